#pragma once
// ParameterSetFileKeeper: the parameter-set file behind the parameter page's two set lists: finding or choosing it
// when the window opens, reading it, replacing it, and remembering whether it was read damaged and what the lists
// were read from. It knows no control and holds no set: the page hands it the sets of its lists and takes the sets
// that were read.
#include <functional>
#include <optional>
#include <string>

#include "base/FolderItem.h"
#include "model/ParameterSetFile.h"

class ParameterSetFileKeeper {
 public:
  // Set when the file could not be read whole: the lists may lack sets that it holds, so it is replaced only with
  // the user's consent. Cleared by a write that the user agreed to.
  bool PKFileDamaged = false;

  // The file to read when the window opens: the one the preferences name (DMdl::DefaultParamFile), or, when it is
  // missing, one the user chooses; none when the user chooses none, who is then told a new file will be made.
  std::optional<FolderItem> PKFileFind();
  // Reads the file and hands `show` the sets it holds, as far as it is sound; a file that cannot be read whole
  // is reported (after `show`, so the lists hold what could be read) and marked PKFileDamaged. A file that
  // cannot be opened is reported and `show` is not called.
  void PKFileRead(const FolderItem& file, const std::function<void(const ParameterSets&)>& show);

  // What a write finds at DMdl::DefaultParamFile before it replaces the file.
  enum class Reread {
    AsListed,    // what the lists were read from or last wrote, or no file, which the write makes
    ReadAgain,   // other sets, which the lists now hold
    Unreadable,  // a file that cannot be read: nothing is to be written over it
  };
  // Before a write. The preferences may name another file since the lists were read (the path is stored at once),
  // and another copy of the program may have written the file since: a write of the lists' sets would then replace
  // sets they never held. So when the file there holds other bytes than the lists were read from, the user is told
  // and it is read as PKFileRead reads it, handing `show` its sets, to which the change is then made.
  Reread PKFileReread(const std::function<void(const ParameterSets&)>& show);
  // Replaces the file at DMdl::DefaultParamFile with `sets`, after asking when the file read was damaged. On a
  // failure it says so and returns false, as when the user declines: the old file stays as it was.
  bool PKFileWrite(const ParameterSets& sets);
  // Asks the user for a file in place of the missing one.
  std::optional<FolderItem> PKFileSelect();

 private:
  // A file's content as read: its first bytes (none when it could not be read) and whether it went on past them.
  struct Content {
    std::optional<std::string> bytes;
    bool more = false;
    friend bool operator==(const Content&, const Content&) = default;
  };
  static Content ContentOf(const FolderItem& file);
  // Hands `show` the sets of `content`, which the lists then hold.
  void Take(const Content& content, const std::function<void(const ParameterSets&)>& show);

  // What the lists hold the sets of: the file content they were read from or last written; none when they hold
  // no file's sets (none was found or chosen).
  std::optional<Content> listed_;
};
