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
#include <variant>

#include "base/FolderItem.h"
#include "base/ReadFailure.h"
#include "base/WriteFailure.h"
#include "model/ParameterSetFile.h"
#include "model/ParameterSetRewrite.h"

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

  // What a write needs of the page's lists: the sets they hold, and their taking of the file's sets instead, which
  // comes once the lock is let go.
  struct Lists {
    ParameterSets sets;
    std::function<void(const ParameterSets&)> take;
  };
  // A change of the sets, made to them as the file holds them; false when it cannot be made to them (its caller
  // then says why). It runs under the lock, so it reads nothing but the sets.
  using Change = ParameterSetRewrite::Change;

  enum class WriteResult { Written, NotWritten };
  // Replaces the file at DMdl::DefaultParamFile (read from the preferences now: they may name another file since the
  // lists were read) with the lists' sets, `change` made to them. Another copy of the program may have written the
  // file since, so under the lock that every copy takes the file is read first: when it holds other bytes than the
  // lists were read from, the change is made to its sets, and the lists take them; a file that cannot be read is
  // not written over, nor is one that cannot be read at all, whose bytes could not be kept: the user is told why.
  // A damaged file (read so or found so there) is replaced only when the user agrees, asked once, by the file's
  // name, what its replacement would lose and the name of the copy of its bytes kept beside it first (under the
  // lock, before the replacement; no copy, no replacement). Nothing waits on the user while the lock is held:
  // the question comes after it is let go, and an agreement holds for the file only while it keeps the bytes asked
  // about, which the lock taken again checks; what the user is told comes after it is let go (after `written`,
  // which runs once the file holds the change and the lists took the file's sets). NotWritten when the user
  // declined, was told why, or `change` refused.
  WriteResult WriteFile(const Lists& lists, const Change& change = nullptr,
                        const std::function<void()>& written = nullptr);

  // The set the commit is made under, as the user chose it from its list; none when the page chose none.
  using ChosenSet = ParameterSetRewrite::ChosenSet;
  // How the file that a commit reads again holds the chosen set.
  using ChosenInFile = ParameterSetRewrite::ChosenInFile;
  struct CommitWrite {
    ChosenInFile chosen = ChosenInFile::Unchanged;
    std::string path;      // the file read
    bool another = false;  // the preferences named another file than the lists were read from
    bool damaged = false;  // the file read was not sound
    bool unread = false;   // the file there could not be read, so nothing in it shows the chosen set's values
  };
  // The commit's rewrite of the lists' sets, as WriteFile without a change. A commit is made over the chosen set as
  // the file holds it: when the file read again no longer holds it as the lists did, nothing is written, the lists
  // take the file's sets and the commit is not to be made (`chosen` says how), which its caller tells, once the
  // page shows what it then shows (ChosenSetNotCommitted). A change elsewhere in the file is taken by the lists
  // without a word. Otherwise the commit stands, whether the file was written or not (a failure or a declined
  // question about a damaged file has been told of).
  CommitWrite WriteForCommit(const Lists& lists, const ChosenSet& chosen);
  // WriteFile for a correction or deletion of the chosen set, judged as the commit judges it: when the file read
  // again no longer holds the set as the lists did, nothing is written, the lists take the file's sets and nothing
  // is said here (`chosen` says how; the caller tells, once the page shows what it shows).
  CommitWrite WriteChosenChange(const Lists& lists, const ChosenSet& chosen, const Change& change,
                                const std::function<void()>& written);
  // What was not made for the chosen set: the commit, its correction (修正) or its deletion (削除).
  enum class NotMade { Commit, Correction, Deletion };
  // What the user is told of a commit, correction or deletion not made for the chosen set `name`: the file, the
  // set, that another writer changed it, and what the page now shows (`typedKept`: values the user typed kept over
  // the file's).
  static std::string ChosenSetNotCommitted(const CommitWrite& write, const std::string& name, bool typedKept,
                                           NotMade notMade);

 private:
  // Asks the user for a file in place of the missing one.
  static std::optional<FolderItem> ChooseInsteadOfMissing();

  using Content = ParameterSetRewrite::Content;
  static Content ContentOf(const FolderItem& file);
  // Hands `show` the sets of `content`, which the lists then hold; whether they were read whole.
  bool Take(const Content& content, const std::function<void(const ParameterSets&)>& show);

  // What a write is for, in what is decided, asked and told.
  enum class Purpose { Rewrite, Change, Commit };
  // The name of the copy of a damaged file's bytes kept beside it: the file's name marked with the day and a number.
  struct KeptCopy {
    std::string day;
    int number = 1;
  };
  static std::string CopyName(const std::string& path, const KeptCopy& copy);
  // The first copy name of today that nothing in the file's folder has.
  static KeptCopy FreeCopy(const std::string& path);
  // What the write is for, the decision's request, and where the user was told a damaged file's bytes are kept.
  struct Request {
    Purpose purpose;
    ParameterSetRewrite::Request decide;
    std::optional<KeptCopy> keep;
  };

  enum class Done { Written, NotWritten, Busy, Failed };
  struct Outcome {
    std::string path;
    bool another = false;  // the preferences name another file than the one the lists took
    Done done = Done::NotWritten;
    // None when no decision was reached: the folder is missing, or the lock was busy or could not be taken.
    std::optional<ParameterSetRewrite::Decision> decision;
    std::optional<WriteFailure> failure;  // the folder, the lock or the write failed, and why
    bool declined = false;  // the user would not have the damaged file replaced
    ReadFailure unreadable = ReadFailure::None;  // why the file there could not be read
    std::string asked;  // the name of the copy of the damaged file that the question gave
    std::string kept;   // the name the copy was written under
    std::optional<WriteFailure> keepFailure;  // the copy could not be written, and why: nothing was replaced
  };
  // A write for `purpose` of the lists' sets, `change` made to them, over the chosen set as the file holds it.
  Outcome WriteFor(Purpose purpose, const Lists& lists, const ChosenSet& chosen, const Change& change,
                   const std::function<void()>& written);
  Outcome Write(const Lists& lists, const std::function<void()>& written, const Request& request);
  // What a commit, or a change of the chosen set, tells its caller of `outcome`.
  static CommitWrite CommitWriteOf(const Outcome& outcome);
  Outcome WriteLocked(const Lists& lists, const Request& request);
  // Writes the copy of the damaged file `content` (the whole file, read again when it goes on past it), as a new
  // file under the first free name from `copy` on; false, with the reason in `outcome`, when it cannot be written.
  static bool KeepCopy(const Content& content, const KeptCopy& copy, Outcome& outcome);
  // The question about the damaged file that `ask` found, naming `copy` as where its bytes are kept.
  static std::string Question(const Outcome& outcome, const ParameterSetRewrite::Ask& ask, const KeptCopy& copy,
                              Purpose purpose);
  static void Tell(const Outcome& outcome, Purpose purpose);

  // What the lists hold the sets of: the file content they were read from or last written; none when they hold
  // no file's sets (none was found or chosen).
  std::optional<Content> listed_;
  // The file that the preferences named when the lists last took a file's sets; none before a window found one.
  std::optional<std::string> named_;
};
