#include "model/ParameterSetFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/TextInputStream.h"
#include "model/ParameterFields.h"
#include "model/ParameterFormulas.h"

namespace {
// The order of the values inside a set is the file's own, not the records' or the page's.
constexpr std::array<std::string Parameter::*, 7> kOneCompartmentLines = {
    &Parameter::BW, &Parameter::Ka, &Parameter::CL, &Parameter::Vdst, &Parameter::Ke, &Parameter::BA, &Parameter::Thlf};
constexpr std::array<std::string Parameter2::*, 10> kTwoCompartmentLines = {
    &Parameter2::BW2, &Parameter2::Ka2, &Parameter2::CL2,   &Parameter2::VolD2, &Parameter2::K10,
    &Parameter2::K12, &Parameter2::K21, &Parameter2::alpha, &Parameter2::beta,  &Parameter2::BA2};

// Whether a set's lines hold exactly the fields of its page's table: as many, each line a field of the table and each
// field of the table a line, once. A field added to a table is then written and read, or the build stops here.
template <class Record, std::size_t N, class Field, std::size_t M>
constexpr bool HoldsExactly(const std::array<std::string Record::*, N>& lines, const std::array<Field, M>& fields) {
  if (N != M) return false;
  for (const auto line : lines) {
    std::size_t found = 0;
    for (const Field& field : fields) found += field.text == line ? 1 : 0;
    if (found != 1) return false;
  }
  for (const Field& field : fields) {
    std::size_t found = 0;
    for (const auto line : lines) found += field.text == line ? 1 : 0;
    if (found != 1) return false;
  }
  return true;
}
static_assert(HoldsExactly(kOneCompartmentLines, kOneCompartmentFields));
static_assert(HoldsExactly(kTwoCompartmentLines, kTwoCompartmentFields));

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

// The count a line holds as the writer writes it: digits alone, blanks around them allowed, and no more than the
// lines of any file the reader reads on, so that no set count could be larger. None for any other line.
std::optional<std::size_t> CountIn(const std::string& line) {
  const auto first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const auto last = line.find_last_not_of(" \t");
  std::size_t count = 0;
  for (std::size_t i = first; i <= last; ++i) {
    if (line[i] < '0' || line[i] > '9') return std::nullopt;
    count = count * 10 + std::size_t(line[i] - '0');
    if (count > kMaxLines) return std::nullopt;
  }
  return count;
}

// How many sets each block holds; no two-compartment block when `twos` is empty.
struct Layout {
  std::size_t ones = 0;
  std::optional<std::size_t> twos;
  // The counts place more sets than the lines hold whole: the file ends inside a set.
  bool cut = false;
};

// How a set's lines read where a layout places them.
enum class SetLines {
  Fields,   // its name and its values, each a number
  TooLong,  // a line longer than any of ours, every other value a number: the set is lost, and it alone
  Shifted,  // a value that is no number: the lines may be other sets', shifted out of place
  Pushed,   // shifted, its first value a text: a line put in before it may have pushed its name there
};

// Whether a value's text is the page's computed value as the page writes it with `pattern`: within half a unit of
// the last decimal it rounds to, and of the small error of the shortest text a double reads back from.
bool Near(const std::string& text, double computed, std::string_view pattern) {
  const std::optional<double> value = TypedNumber(text);
  if (!value || !std::isfinite(computed)) return false;
  const double half = 0.5 * std::pow(10.0, -KeptDecimals(computed, pattern));
  return std::abs(*value - computed) <= half * (1 + 1e-9) + 1e-13 * std::abs(computed);
}

// Whether a set read from a file that is not sound reads as one the page stores. A count or a value may stand where
// a name should, so a name that is a number is none.
template <class Named>
bool Stored(const Named& set) {
  return !TypedNumber(set.Name) && ValuesAgree(set.Values);
}

// A line longer than any of ours stands in the lines as an unreadable line: it holds its place, so that the sets
// after it are still found, but it is no count and no blank, and no set is read from it.
//
// A line put in or left out shifts every line after it, and a line read in the wrong place shows only where it
// is read as what it cannot be: a count that is no whole number, a value that is no number (a set's name, or a
// blank line). So a layout places the lines only where every count line holds a count and every value line a
// number; what a rewrite would lose is known only where such a layout places every line of the file, and where no
// count says more sets than follow it (a file cut short after a set's last line looks whole).
class Reader {
 public:
  // `ended`: whether the last line ended with a line ending, as the writer ends every line.
  Reader(std::vector<std::string> lines, std::vector<bool> unreadable, bool ended)
      : lines_(std::move(lines)), unreadable_(std::move(unreadable)), ended_(ended) {
    used_ = lines_.size();
    while (used_ > 0 && !unreadable_[used_ - 1] && Blank(lines_[used_ - 1])) --used_;
  }

  // A file is sound only where writing what was read gives its lines again: whatever the reading passed over or
  // took loosely (a count of no sets after the last set, blank lines, blanks around a count, "01" for 1) is then
  // said, and a rewrite is asked before it is made.
  //
  // From a file that is not sound, a set is listed only where its lines read as one the page stores: a line put in,
  // doubled or lost that leaves every value line a number (a count, a value, a name of digits) otherwise gives a set
  // of other lines' values, which a user could choose and commit.
  ParameterSetsRead Read() {
    ParameterSetsRead read = Placed(false);
    if (read.sound && Rewritten(read.sets)) return read;
    read = Placed(true);
    read.sound = false;
    return read;
  }

 private:
  // Whether the writer, given `sets`, writes the file's lines. A file of no lines holds nothing a rewrite could
  // lose.
  bool Rewritten(const ParameterSets& sets) const {
    if (lines_.empty()) return true;
    const std::string text = ParameterSetText(sets);
    std::size_t start = 0;
    for (const std::string& line : lines_) {
      const std::size_t end = text.find('\n', start);
      if (end == std::string::npos || text.compare(start, end - start, line) != 0) return false;
      start = end + 1;
    }
    return start == text.size();
  }

  // The sets as the lines place them, and whether the file is as the writer makes it as far as the layout shows.
  // `strictly`: only the sets whose lines read as a set the page stores, the others passed over.
  ParameterSetsRead Placed(bool strictly) const {
    ParameterSetsRead read;
    if (used_ == 0) return read;  // nothing but blank lines: no sets
    const std::optional<std::size_t> announced = CountAt(0);
    std::optional<Layout> layout = announced ? Placing(Fits(*announced, false)) : std::nullopt;
    if (!layout) {
      read.sound = false;
      layout = OnlyFit(false);
      if (!layout && announced) layout = Placing(Fits(*announced, true));
      if (!layout) layout = OnlyFit(true);
    }
    if (!layout) {
      // No layout places the lines: the sets where the counts place them, as far as they are whole, and nothing
      // after them, where any number of sets may stand.
      read.unread.reset();
      if (announced) Take(AsCounted(*announced), false, strictly, read.sets);
      return read;
    }
    // A count below the sets that follow it lacks no line; one above them may lack the lines of whole sets.
    const std::optional<std::size_t> twos = layout->twos ? CountAt(CountLine(*layout)) : std::nullopt;
    const bool counted =
        announced && *announced <= layout->ones && (!layout->twos || (twos && *twos <= *layout->twos));
    const std::size_t passed = Take(*layout, counted, strictly, read.sets);
    if (passed > 0) read.sound = false;
    if (counted) {
      read.unread = passed;
    } else {
      read.unread.reset();
    }
    return read;
  }

  static std::size_t CountLine(const Layout& layout) { return 1 + layout.ones * kOneSetLines; }

  // The layout with `ones` one-compartment sets that places every line up to the last that is not blank (the last
  // set may reach into blank lines after it, which Placing then finds no numbers), the two-compartment block as its
  // count line says. Loosely, with as many whole two-compartment sets as the lines after a count line that is wrong
  // hold. The lines are placed by their number alone: Placing reads them.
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
    if (!twos) return std::nullopt;
    if (ends(*twos)) return Layout{ones, twos};
    if (loosely) {
      const std::size_t whole = (lines_.size() - countLine - 1) / kTwoSetLines;
      if (ends(whole)) return Layout{ones, whole};
    }
    return std::nullopt;
  }

  // The layout, where each set it places reads as a set (or holds a line too long to read).
  std::optional<Layout> Placing(const std::optional<Layout>& layout) const {
    if (!layout) return std::nullopt;
    for (const SetLines set : SetsOf(*layout))
      if (set == SetLines::Shifted || set == SetLines::Pushed) return std::nullopt;
    return layout;
  }

  // The one layout that places every line, or none when no layout or more than one does.
  std::optional<Layout> OnlyFit(bool loosely) const {
    std::optional<Layout> found;
    for (std::size_t ones = 0; 1 + ones * kOneSetLines <= lines_.size(); ++ones) {
      const std::optional<Layout> layout = Placing(Fits(ones, loosely));
      if (!layout) continue;
      if (found) return std::nullopt;
      found = layout;
    }
    return found;
  }

  // The sets where the counts place them, as far as the lines hold them whole: the two-compartment block only
  // after every one-compartment set the first count gives, and when the line after them is a count.
  Layout AsCounted(std::size_t announced) const {
    Layout layout{std::min(announced, (lines_.size() - 1) / kOneSetLines), std::nullopt};
    layout.cut = layout.ones < announced;
    const std::size_t countLine = CountLine(layout);
    if (layout.cut || countLine >= lines_.size()) return layout;
    if (const std::optional<std::size_t> twos = CountAt(countLine)) {
      layout.twos = std::min(*twos, (lines_.size() - countLine - 1) / kTwoSetLines);
      layout.cut = *layout.twos < *twos;
    }
    return layout;
  }

  std::optional<std::size_t> CountAt(std::size_t line) const {
    return unreadable_[line] ? std::nullopt : CountIn(lines_[line]);
  }

  // The first line of each set the layout places, one-compartment sets first.
  std::vector<std::size_t> Starts(const Layout& layout) const {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < layout.ones; ++i) starts.push_back(1 + i * kOneSetLines);
    for (std::size_t i = 0; i < layout.twos.value_or(0); ++i)
      starts.push_back(CountLine(layout) + 1 + i * kTwoSetLines);
    return starts;
  }

  // How each set the layout places reads, in the order of Starts.
  std::vector<SetLines> SetsOf(const Layout& layout) const {
    std::vector<SetLines> sets;
    for (const std::size_t at : Starts(layout)) {
      const std::size_t values = sets.size() < layout.ones ? kOneCompartmentLines.size() : kTwoCompartmentLines.size();
      bool tooLong = unreadable_[at];
      std::optional<SetLines> shifted;
      for (std::size_t k = at + 1; k <= at + values && !shifted; ++k) {
        if (unreadable_[k]) {
          tooLong = true;
        } else if (!TypedNumber(lines_[k])) {
          shifted = k == at + 1 && !Blank(lines_[k]) ? SetLines::Pushed : SetLines::Shifted;
        }
      }
      sets.push_back(shifted ? *shifted : tooLong ? SetLines::TooLong : SetLines::Fields);
    }
    return sets;
  }

  // Lists the sets the layout places that read as sets, at most 64 a model; the sets passed over that hold no line
  // of another set (a line too long, or past the 64) are counted. A line put in among a set's values that is a
  // number leaves the set reading as one, and shows only in the set after it, whose name it pushes among the
  // values; so that set's place is not trusted either, nor that of the last one-compartment set where the line
  // after it, which should be a count, is none. Unless the counts place every line (`counted`), a last line that
  // did not end may have been cut short, and its set is not listed either. `strictly`, a set whose lines do not read
  // as one the page stores is passed over and counted: the layout placed it, so it is one of the file's sets.
  std::size_t Take(const Layout& layout, bool counted, bool strictly, ParameterSets& into) const {
    const std::vector<std::size_t> starts = Starts(layout);
    const std::vector<SetLines> sets = SetsOf(layout);
    const std::size_t countLine = CountLine(layout);
    std::size_t passed = 0;
    for (std::size_t i = 0; i < sets.size(); ++i) {
      const bool one = i < layout.ones;
      const std::size_t size = one ? kOneSetLines : kTwoSetLines;
      bool pushed = false;
      if (i + 1 < sets.size()) {
        pushed = sets[i + 1] == SetLines::Pushed;
      } else if (!layout.cut) {
        pushed = one ? countLine < used_ && !CountAt(countLine) : starts[i] + size < used_;
      }
      const bool cut = !counted && !ended_ && starts[i] + size == lines_.size();
      if (sets[i] == SetLines::Shifted || sets[i] == SetLines::Pushed || pushed || cut) continue;
      const std::size_t listed = one ? into.OneCompartment.size() : into.TwoCompartment.size();
      if (sets[i] == SetLines::TooLong) {
        ++passed;  // said, and counted
        continue;
      }
      const auto take = [&](auto set, auto& list) {
        if (listed == std::size_t(ParameterSets::kMaxSets) || (strictly && !Stored(set))) {
          ++passed;
        } else {
          list.push_back(std::move(set));
        }
      };
      if (one) {
        take(SetAt<NamedParameter>(starts[i], kOneCompartmentLines), into.OneCompartment);
      } else {
        take(SetAt<NamedParameter2>(starts[i], kTwoCompartmentLines), into.TwoCompartment);
      }
    }
    return passed;
  }

  template <class Named, std::size_t N, class Record>
  Named SetAt(std::size_t at, const std::array<std::string Record::*, N>& fields) const {
    Named set;
    set.Name = lines_[at];
    for (std::size_t k = 0; k < N; ++k) set.Values.*fields[k] = lines_[at + 1 + k];
    return set;
  }

  std::vector<std::string> lines_;
  std::vector<bool> unreadable_;  // by line
  bool ended_ = true;
  std::size_t used_ = 0;  // the lines up to the last that is not blank
};
}  // namespace

// The page stores no bioavailability above 1; a line shifted into its place often is one.
bool Bioavailable(const std::string& text) { return TypedNumber(text).value_or(2) <= 1; }

bool ValuesAgree(const Parameter& set) {
  using namespace ParameterFormulas;
  if (!Bioavailable(set.BA)) return false;
  const double clearance = FieldValue(set.CL), volume = FieldValue(set.Vdst);
  const double kel = FieldValue(set.Ke), halfLife = FieldValue(set.Thlf);
  // The page computes the other two of CL, Ke and t1/2 from the one its mode has typed, and the volume.
  const KelAndHalfLife fromClearance = FromClearance(clearance, volume);
  if (Near(set.Ke, fromClearance.kel, kRatePattern) && Near(set.Thlf, fromClearance.thalf, kHalfLifePattern))
    return true;
  const ClearanceAndHalfLife fromKel = FromKel(kel, volume);
  if (Near(set.CL, fromKel.clr, kClearancePattern) && Near(set.Thlf, fromKel.thalf, kHalfLifePattern)) return true;
  const KelAndClearance fromHalfLife = FromHalfLife(halfLife, volume);
  return Near(set.Ke, fromHalfLife.kel, kRatePattern) && Near(set.CL, fromHalfLife.clr, kClearancePattern);
}

bool ValuesAgree(const Parameter2& set) {
  using namespace ParameterFormulas;
  if (!Bioavailable(set.BA2)) return false;
  if (!Near(set.K10, K10(FieldValue(set.CL2), FieldValue(set.VolD2)), kRatePattern)) return false;
  // α and β, or k12 and k21, are computed from the other pair and k10 as its field shows it. α is the larger root;
  // k12 and k21 from a pair typed the other way round are the same, so such a pair is taken as no set of the page's.
  if (!(FieldValue(set.alpha) >= FieldValue(set.beta))) return false;
  const double k10 = FieldValue(set.K10);
  const HybridRates hybrid = FromTransferRates(FieldValue(set.K12), FieldValue(set.K21), k10);
  if (Near(set.alpha, hybrid.alpha, kRatePattern) && Near(set.beta, hybrid.beta, kRatePattern)) return true;
  const TransferRates transfer = FromHybridRates(FieldValue(set.alpha), FieldValue(set.beta), k10);
  return Near(set.K21, transfer.k21, kRatePattern) && Near(set.K12, transfer.k12, kRatePattern);
}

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
  bool ended = true;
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
    ended = in.LineEnded();
  }
  ParameterSetsRead read = Reader(std::move(lines), std::move(unreadable), ended).Read();
  // Bytes that are not UTF-8 were read as U+FFFD, which a rewrite would write in their place.
  if (in.Replaced()) read.sound = false;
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
