#pragma once
// ParameterSetRewrite: what a replacement of the parameter-set file makes of the file as it is read again under the
// lock, from the file alone and what it is given: write a text, leave the file as it is and why, or ask first. It
// reads no file and asks nobody: the keeper (ParameterSetFileKeeper) does both, around it.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "model/ParameterSetFile.h"

namespace ParameterSetRewrite {
// A file's content as read: its first bytes (none when it could not be read) and whether it went on past them.
struct Content {
  std::optional<std::string> bytes;
  bool more = false;
  friend bool operator==(const Content&, const Content&) = default;
};

// The set a commit is made under, as the user chose it from its list; none when the page chose none.
using ChosenSet = std::variant<std::monostate, NamedParameter, NamedParameter2>;
// How the file read again holds the chosen set.
enum class ChosenInFile { Unchanged, Changed, Gone };
// A change of the sets, made to them as the file holds them; false when it cannot be made to them. It is made under
// the lock, so it reads nothing but the sets.
using Change = std::function<bool(ParameterSets&)>;

// What the lists hold and what the write is to do.
struct Request {
  ParameterSets listed;
  Change change;
  ChosenSet chosen;
  std::optional<Content> agreed;  // the file's content that the user agreed to replace
};

// The file held other bytes than the lists were read from: its sets, which the lists take.
struct Reread {
  ParameterSets sets;
  Content content;
  bool sound = true;
};

// One type per verdict, each with only what it says.
struct Write {
  std::string text;               // the whole new file
  std::optional<Reread> reread;   // the change, if any, was made to these sets
};
// The commit's chosen set is not the file's any more (changed or gone): nothing written.
struct ChosenNotAsListed {
  ChosenInFile chosen = ChosenInFile::Changed;
  Reread reread;
};
// The change cannot be made to the file's sets.
struct Refused {
  std::optional<Reread> reread;
};
// Damaged and changed since the user agreed to replace it: left as it is.
struct LeftDamaged {
  std::optional<Reread> reread;
};
// Damaged: written only once the user agrees to replace it as it is now.
struct Ask {
  Content content;                    // the file as asked about
  std::optional<std::size_t> unread;  // the sets it holds that were not read; none when that is not known
  std::optional<Reread> reread;
};
// The file there cannot be read: its bytes cannot be kept, so it is not replaced.
struct Unreadable {};

using Decision = std::variant<Write, ChosenNotAsListed, Refused, LeftDamaged, Ask, Unreadable>;

// The file's sets that the lists are to take, when it held other bytes than they were read from.
const Reread* RereadOf(const Decision& decision);

// The decision over the file as found now (none: no file there), for `request`, when the lists were read from
// `listedFrom` (none: no file's sets) and `readDamaged` says whether that read was not whole. A file that holds
// other bytes than the lists were read from is read again here, and its sets replace the lists' in what is decided.
Decision Decide(const std::optional<Content>& now, const Request& request, const std::optional<Content>& listedFrom,
                bool readDamaged);
}  // namespace ParameterSetRewrite
