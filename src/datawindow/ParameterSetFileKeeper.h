#pragma once
// ParameterSetFileKeeper: the parameter-set file behind the parameter page's two set lists: finding or choosing it
// when the window opens, reading it, replacing it, and remembering whether it was read damaged and what the lists
// were read from. It knows no control and holds no set: the page lends it its lists' sets and their taking of the
// sets that were read.
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "base/FolderItem.h"
#include "base/WriteFailure.h"
#include "model/ParameterSetFile.h"

class ParameterSetFileKeeper {
 public:
  // Set when the file could not be read whole: the lists may lack sets that it holds, so it is replaced only with
  // the user's consent. Cleared by a write that the user agreed to.
  bool ReadDamaged = false;
  // How long a write waits while another copy of the program writes the file; it then gives up and says so.
  std::chrono::milliseconds LockWait{3000};

  // The file to read when the window opens: the one the preferences name (DMdl::DefaultParamFile), or, when it is
  // missing, one the user chooses; none when the user chooses none, who is then told a new file will be made.
  std::optional<FolderItem> FindFile();
  // Reads the file and hands `show` the sets it holds, as far as it is sound; a file that cannot be read whole
  // is reported (after `show`, so the lists hold what could be read) and marked ReadDamaged. A file that
  // cannot be opened is reported and `show` is not called.
  void ReadSets(const FolderItem& file, const std::function<void(const ParameterSets&)>& show);

  // What a write needs of the page's lists: the sets they hold, and their taking of the file's sets instead.
  struct Lists {
    std::function<ParameterSets()> sets;
    std::function<void(const ParameterSets&)> take;
  };
  // A change of the sets, made to them as the file holds them; false when it cannot be made to them (its caller
  // then says why).
  using Change = std::function<bool(ParameterSets&)>;
  // Replaces the file at DMdl::DefaultParamFile (read from the preferences now: they may name another file since the
  // lists were read) with the lists' sets, `change` made to them. Another copy of the program may have written the
  // file since, so under the lock that every copy takes the file is read first: when it holds other bytes than the
  // lists were read from, the lists take its sets and the change is made to those; a file that cannot be read is
  // not written over. A damaged file (read so, or found so there) is replaced only when the user agrees, asked
  // once, by the file's name and what its replacement would lose. Nothing waits on the user while the lock is held:
  // the question comes after it is let go, and an agreement holds for the file only while it keeps the bytes asked
  // about, which the lock taken again checks; what the user is told comes after it is let go (after `written`,
  // which runs once the file holds the change). False when nothing was written: the user declined, was told why,
  // or `change` refused.
  bool WriteFile(const Lists& lists, const Change& change = nullptr, const std::function<void()>& written = nullptr);
  // The commit's rewrite of the lists' sets, as WriteFile without a change; but a commit is made only over the sets
  // as the file holds them, so when the file holds other sets than the lists read, the lists take them, nothing is
  // written and the user is told that nothing was committed: false then, and true otherwise (a write that failed
  // or was declined has been told of, and the commit stands).
  bool WriteForCommit(const Lists& lists);
 private:
  // Asks the user for a file in place of the missing one.
  static std::optional<FolderItem> ChooseInsteadOfMissing();

  // A file's content as read: its first bytes (none when it could not be read) and whether it went on past them.
  struct Content {
    std::optional<std::string> bytes;
    bool more = false;
    friend bool operator==(const Content&, const Content&) = default;
  };
  static Content ContentOf(const FolderItem& file);
  // Hands `show` the sets of `content`, which the lists then hold; whether they were read whole.
  bool Take(const Content& content, const std::function<void(const ParameterSets&)>& show);

  // A damaged file that the write would replace, as the user is asked about it.
  struct Damage {
    Content content;
    bool unreadable = false;             // nothing of it could be read
    std::optional<std::size_t> unread;   // the sets it holds that were not read; none when that is not known
  };
  // What a write met under the lock, told or asked about once it is let go.
  struct Outcome {
    std::string path;
    bool another = false;     // the preferences name another file than the one the lists took
    bool written = false;
    bool busy = false;        // another copy held the lock past the wait
    bool unreadable = false;  // the file now there cannot be read
    bool readAgain = false;   // the lists took the file's other sets
    bool damaged = false;     // and they were not read whole, so it was not replaced
    std::optional<Damage> ask;  // not written until the user agrees to replace this damaged file
    std::optional<WriteFailure> failure;  // the lock or the write failed, and why
  };
  // What a write is for, in what the user is asked and told.
  enum class Purpose { Rewrite, Change, Commit };
  Outcome Write(const Lists& lists, const Change& change, const std::function<void()>& written, Purpose purpose);
  // `agreed`: the file's content that the user agreed to replace.
  Outcome WriteLocked(const Lists& lists, const Change& change, const std::optional<Content>& agreed,
                      Purpose purpose);
  static std::string Question(const Outcome& outcome, Purpose purpose);
  static void Tell(const Outcome& outcome, Purpose purpose);

  // What the lists hold the sets of: the file content they were read from or last written; none when they hold
  // no file's sets (none was found or chosen).
  std::optional<Content> listed_;
  // The file that the preferences named when the lists last took a file's sets; none before a window found one.
  std::optional<std::string> named_;
};
