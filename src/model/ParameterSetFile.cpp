#include "model/ParameterSetFile.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/Numbers.h"
#include "base/TextInputStream.h"

namespace {
// The order of the values inside a set is the file's own, not the records' or the page's.
constexpr std::array<std::string Parameter::*, 7> kOneCompartmentLines = {
    &Parameter::BW, &Parameter::Ka, &Parameter::CL, &Parameter::Vdst, &Parameter::Ke, &Parameter::BA, &Parameter::Thlf};
constexpr std::array<std::string Parameter2::*, 10> kTwoCompartmentLines = {
    &Parameter2::BW2, &Parameter2::Ka2, &Parameter2::CL2,   &Parameter2::VolD2, &Parameter2::K10,
    &Parameter2::K12, &Parameter2::K21, &Parameter2::alpha, &Parameter2::beta,  &Parameter2::BA2};
constexpr std::size_t kOneSetLines = kOneCompartmentLines.size() + 1;
constexpr std::size_t kTwoSetLines = kTwoCompartmentLines.size() + 1;
// The most lines a file of ours has: the two counts and each model's sets, its name and values.
constexpr std::size_t kMaxFileLines = 2 + std::size_t(ParameterSets::kMaxSets) * (kOneSetLines + kTwoSetLines);
// Every line at its longest, with "\r\n", after a byte-order mark.
static_assert(kMaxParameterFileBytes >= 3 + (kMaxParameterLineBytes + 2) * kMaxFileLines);
// Far more lines than the largest file of ours has; a file with more is not read on.
constexpr std::size_t kMaxLines = 4096;
static_assert(kMaxLines > kMaxFileLines);

void AddLine(std::string& text, const std::string& value) {
  for (const char c : value)
    if (c != '\n' && c != '\r') text += c;
  text += '\n';
}

bool Blank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// The count a line holds as the writer writes it: digits alone, blanks around them allowed. Counts far past
// what any file can hold are kept at a bound that still tells them too large.
std::optional<std::size_t> CountIn(const std::string& line) {
  const auto first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const auto last = line.find_last_not_of(" \t");
  std::size_t count = 0;
  for (std::size_t i = first; i <= last; ++i) {
    if (line[i] < '0' || line[i] > '9') return std::nullopt;
    count = std::min<std::size_t>(count * 10 + std::size_t(line[i] - '0'), 1u << 30);
  }
  return count;
}

// How many sets each block holds; no two-compartment block when `twos` is empty.
struct Layout {
  std::size_t ones = 0;
  std::optional<std::size_t> twos;
};

// A line longer than any of ours stands in the lines as an unreadable line: it holds its place, so that the sets
// after it are still found, but it is no count and no blank, and no set is read from it.
class Reader {
 public:
  Reader(std::vector<std::string> lines, std::vector<bool> unreadable)
      : lines_(std::move(lines)), unreadable_(std::move(unreadable)) {
    used_ = lines_.size();
    while (used_ > 0 && !unreadable_[used_ - 1] && Blank(lines_[used_ - 1])) --used_;
  }

  ParameterSetsRead Read() {
    ParameterSetsRead read;
    if (used_ == 0) return read;  // an empty file holds no sets
    const std::optional<std::size_t> announced = CountAt(0);
    std::optional<Layout> layout = announced ? Fits(*announced, false) : std::nullopt;
    if (!layout) {
      read.sound = false;
      layout = OnlyFit(false);
      if (!layout && announced) layout = Fits(*announced, true);
      if (!layout) layout = OnlyFit(true);
    }
    std::size_t at = 1;
    std::size_t passed = 0;
    if (layout) {
      passed += TakeSets(at, layout->ones, kOneCompartmentLines, read.sets.OneCompartment, read.sound);
      if (layout->twos) {
        ++at;  // the count line
        passed += TakeSets(at, *layout->twos, kTwoCompartmentLines, read.sets.TwoCompartment, read.sound);
      }
      read.unread = passed;
    } else {
      // Nothing places the whole file: the announced sets as far as they are whole, and nothing after them, where
      // any number of sets may stand.
      read.unread.reset();
      if (announced) {
        const std::size_t whole = std::min(*announced, (lines_.size() - 1) / kOneSetLines);
        TakeSets(at, whole, kOneCompartmentLines, read.sets.OneCompartment, read.sound);
      }
    }
    return read;
  }

 private:
  // The layout with `ones` one-compartment sets that places every line up to the last that is not blank (blank
  // lines after it may be the last set's empty values, or nothing), the two-compartment block as its count line
  // says. Loosely, with as many whole two-compartment sets as the lines after a count line that is wrong hold.
  std::optional<Layout> Fits(std::size_t ones, bool loosely) const {
    if (ones > lines_.size()) return std::nullopt;
    const std::size_t countLine = 1 + ones * kOneSetLines;
    if (countLine > lines_.size()) return std::nullopt;
    if (countLine >= used_) return Layout{ones, std::nullopt};
    const auto ends = [&](std::size_t twos) {
      const std::size_t end = countLine + 1 + twos * kTwoSetLines;
      return end >= used_ && end <= lines_.size();
    };
    const std::optional<std::size_t> twos = CountAt(countLine);
    if (twos && *twos <= lines_.size() && ends(*twos)) return Layout{ones, twos};
    if (loosely) {
      const std::size_t whole = (lines_.size() - countLine - 1) / kTwoSetLines;
      if (ends(whole)) return Layout{ones, whole};
    }
    return std::nullopt;
  }

  // The one layout that places every line, or none when no layout or more than one does.
  std::optional<Layout> OnlyFit(bool loosely) const {
    std::optional<Layout> found;
    for (std::size_t ones = 0; 1 + ones * kOneSetLines <= lines_.size(); ++ones) {
      const std::optional<Layout> layout = Fits(ones, loosely);
      if (!layout) continue;
      if (found) return std::nullopt;
      found = layout;
    }
    return found;
  }

  std::optional<std::size_t> CountAt(std::size_t line) const {
    return unreadable_[line] ? std::nullopt : CountIn(lines_[line]);
  }

  // The sets passed over.
  template <class Named, std::size_t N, class Record>
  std::size_t TakeSets(std::size_t& at, std::size_t count, const std::array<std::string Record::*, N>& fields,
                       std::vector<Named>& into, bool& sound) const {
    std::size_t passed = 0;
    for (std::size_t i = 0; i < count; ++i, at += N + 1) {
      if (into.size() == std::size_t(ParameterSets::kMaxSets)) {
        sound = false;  // more than the stores hold: the surplus is passed over, and said
        ++passed;
        continue;
      }
      const auto first = unreadable_.begin() + std::ptrdiff_t(at);
      if (std::find(first, first + std::ptrdiff_t(N + 1), true) != first + std::ptrdiff_t(N + 1)) {
        sound = false;  // a set with a line that could not be read is passed over, and said
        ++passed;
        continue;
      }
      Named set;
      set.Name = lines_[at];
      for (std::size_t k = 0; k < N; ++k) set.Values.*fields[k] = lines_[at + 1 + k];
      into.push_back(std::move(set));
    }
    return passed;
  }

  std::vector<std::string> lines_;
  std::vector<bool> unreadable_;  // by line
  std::size_t used_ = 0;  // the lines up to the last that is not blank
};
}  // namespace

std::string ParameterSetText(const ParameterSets& sets) {
  std::string text;
  AddLine(text, Str(sets.OneCompartment.size()));
  for (const NamedParameter& set : sets.OneCompartment) {
    AddLine(text, set.Name);
    for (auto field : kOneCompartmentLines) AddLine(text, set.Values.*field);
  }
  if (!sets.TwoCompartment.empty()) {
    AddLine(text, Str(sets.TwoCompartment.size()));
    for (const NamedParameter2& set : sets.TwoCompartment) {
      AddLine(text, set.Name);
      for (auto field : kTwoCompartmentLines) AddLine(text, set.Values.*field);
    }
  }
  return text;
}

namespace {
ParameterSetsRead ReadLines(TextInputStream& in, bool more) {
  std::vector<std::string> lines;
  std::vector<bool> unreadable;
  bool cut = false;
  while (!in.Eof()) {
    std::string line = in.ReadLine();
    // A line that reaches the end of a stream cut short may itself be cut, and a file longer than any of ours is
    // not read on. A line longer than any of ours only costs the set it belongs to: it keeps its place.
    if ((more && in.Eof()) || lines.size() == kMaxLines) {
      cut = true;
      break;
    }
    const bool tooLong = line.size() > kMaxParameterLineBytes;
    lines.push_back(tooLong ? std::string() : std::move(line));
    unreadable.push_back(tooLong);
  }
  ParameterSetsRead read = Reader(std::move(lines), std::move(unreadable)).Read();
  if (cut) {
    read.sound = false;
    read.unread.reset();
  }
  return read;
}
}  // namespace

ParameterSetsRead ReadParameterSets(TextInputStream& in) { return ReadLines(in, in.Truncated()); }

ParameterSetsRead ReadParameterSets(const std::string& bytes, bool more) {
  return ReadLines(*TextInputStream::FromBytes(bytes), more);
}
