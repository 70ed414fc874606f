#pragma once
// ParameterSetFileKeeper: the parameter-set file behind the parameter page's two set lists: finding or choosing it
// when the window opens, reading it, replacing it, and remembering whether it was read damaged. It knows no control
// and holds no set: the page hands it the sets of its lists and takes the sets that were read.
#include <functional>
#include <optional>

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
  // Replaces the file at DMdl::DefaultParamFile with `sets`, after asking when the file read was damaged. On a
  // failure it says so and returns false, as when the user declines: the old file stays as it was.
  bool PKFileWrite(const ParameterSets& sets);
  // Asks the user for a file in place of the missing one.
  std::optional<FolderItem> PKFileSelect();
};
