// The decision of a parameter-set file's replacement: a computation over the file as read again and the request.
#include "model/ParameterSetRewrite.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace ParameterSetRewrite {
namespace {
template <class Named>
bool Holds(const std::vector<Named>& sets, const Named& set) {
  return std::find(sets.begin(), sets.end(), set) != sets.end();
}

// The chosen set, held by the lists as they were read, against the file as it is now: still there as it was, there
// under its name with other values, or not there by its name. A set the lists no longer held was said gone when
// they took the file without it: no change since.
template <class Named>
ChosenInFile ChosenIn(const Named& chosen, const std::vector<Named>& listed, const std::vector<Named>& file) {
  if (!Holds(listed, chosen) || Holds(file, chosen)) return ChosenInFile::Unchanged;
  const bool named = std::any_of(file.begin(), file.end(), [&](const Named& set) { return set.Name == chosen.Name; });
  return named ? ChosenInFile::Changed : ChosenInFile::Gone;
}

ChosenInFile ChosenIn(const ChosenSet& chosen, const ParameterSets& listed, const ParameterSets& file) {
  if (const auto* one = std::get_if<NamedParameter>(&chosen))
    return ChosenIn(*one, listed.OneCompartment, file.OneCompartment);
  if (const auto* two = std::get_if<NamedParameter2>(&chosen))
    return ChosenIn(*two, listed.TwoCompartment, file.TwoCompartment);
  return ChosenInFile::Unchanged;
}
}  // namespace

const Reread* RereadOf(const Decision& decision) {
  return std::visit(
      [](const auto& verdict) -> const Reread* {
        using Verdict = std::decay_t<decltype(verdict)>;
        if constexpr (std::is_same_v<Verdict, Unreadable>) {
          return nullptr;
        } else if constexpr (std::is_same_v<Verdict, ChosenNotAsListed>) {
          return &verdict.reread;
        } else {
          return verdict.reread ? &*verdict.reread : nullptr;
        }
      },
      decision);
}

Decision Decide(const std::optional<Content>& now, const Request& request, const std::optional<Content>& listedFrom,
                bool readDamaged) {
  ParameterSets sets = request.listed;
  std::optional<Reread> reread;
  // No file there holds no set to lose: the write makes it.
  if (now) {
    // A file that cannot be read cannot be kept before it is replaced, so it is not replaced: it may hold the sets.
    if (!now->bytes) return Unreadable{};
    bool damaged = readDamaged;
    // How many sets a damaged file's replacement would lose: from the read below, when the file is read again.
    std::optional<std::size_t> unread;
    // The write's comparison: the file holds what the lists were read from, or other sets, which they take.
    if (!listedFrom || !(*listedFrom == *now)) {
      const ParameterSetsRead read = ReadParameterSets(*now->bytes, now->more);
      reread = Reread{.sets = read.sets, .content = *now, .sound = read.sound};
      damaged = !read.sound;
      unread = read.unread;
      sets = read.sets;
      // The chosen set's comparison (a commit, a correction, a deletion): a change elsewhere in the file is no
      // reason to refuse it.
      if (const ChosenInFile chosen = ChosenIn(request.chosen, request.listed, read.sets);
          chosen != ChosenInFile::Unchanged)
        return ChosenNotAsListed{.chosen = chosen, .reread = *reread};
    }
    // A damaged file is replaced only once the user has agreed to replace it as it is now; asked only about a change
    // that can be made, and only once: a file that changed since the user agreed is left as it is, and the user told.
    if (damaged && !(request.agreed && *request.agreed == *now)) {
      if (request.agreed) return LeftDamaged{.reread = reread};
      ParameterSets changed = sets;
      if (request.change && !request.change(changed)) return Refused{.reread = reread};
      return Ask{.content = *now,
                 .unread = reread ? unread : ReadParameterSets(*now->bytes, now->more).unread,
                 .reread = reread};
    }
  }
  if (request.change && !request.change(sets)) return Refused{.reread = reread};
  return Write{.text = ParameterSetText(sets), .reread = reread};
}
}  // namespace ParameterSetRewrite
