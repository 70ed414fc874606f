// The parameter-set file: found or chosen at the window's Open, read as far as it is sound, and replaced whole under
// the lock that every copy of the program takes, after it is read again there.
#include "datawindow/ParameterSetFileKeeper.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <type_traits>
#include <variant>

#include "base/AtomicFileWriter.h"
#include "base/Date.h"
#include "base/FileBytes.h"
#include "base/LockedRewrite.h"
#include "base/ReplacedFile.h"
#include "base/SpecialFolder.h"
#include "dialogs/AlartWindow.h"
#include "dialogs/OkCancelWindow.h"
#include "model/DMdl.h"
#include "ui/dialogs/MsgBox.h"
#include "ui/dialogs/OpenDialog.h"
#include "ui/window/NilObjectException.h"

namespace {
constexpr const char* kCannotSave = "薬物動態パラメータファイルを保存できませんでした。";

std::string Named(const std::string& path) { return "薬物動態パラメータファイル「" + path + "」"; }
std::string CannotRead(const std::string& path) { return Named(path) + "を読み込めませんでした。"; }
// The file that the preferences now name, when it is not the one the lists were read from.
std::string AnotherFile(const std::string& path) { return "環境設定で別の" + Named(path) + "が指定されています。"; }

// The file named, so that after the preferences chose another one the user knows which now holds the sets.
std::string ChangedSince(const std::string& path, bool another, bool changing, bool written) {
  const std::string changed = another ? AnotherFile(path) : Named(path) + "が、読み込んだ後に変更されていました。";
  if (!changing) return changed + "ファイルの今のパラメータセットを表示します。";
  if (written) return changed + "ファイルの今のパラメータセットに変更を加えて保存しました。";
  return changed + "変更は保存せずに、ファイルの今のパラメータセットを表示します。";
}

// A file found damaged by a write, whose sets the lists took, and which the write left as it was.
std::string DamagedSince(const std::string& path, bool another, bool changing) {
  const std::string damaged = another ? "環境設定で別の" + Named(path) + "が指定されていて、そのファイルは壊れています。"
                                      : Named(path) + "が、読み込んだ後に変更されていて、壊れています。";
  return damaged + (changing ? "変更は保存せずに、" : "") + "ファイルの今の読み込めたパラメータセットを表示します。";
}

// A visitor made of lambdas, one for each verdict it tells apart.
template <class... Lambda>
struct Overloaded : Lambda... {
  using Lambda::operator()...;
};
// Spelled out for compilers that do not deduce an aggregate's arguments yet.
template <class... Lambda>
Overloaded(Lambda...) -> Overloaded<Lambda...>;
}  // namespace

std::string ParameterSetFileKeeper::CopyName(const std::string& path, const KeptCopy& copy) {
  const std::size_t slash = path.find_last_of('/');
  const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  // Marked before the extension, so that the open dialog's filter still offers the copy.
  std::size_t dot = name.find_last_of('.');
  if (dot == 0 || dot == std::string::npos) dot = name.size();
  return name.substr(0, dot) + " (壊れたファイル " + copy.day + " " + std::to_string(copy.number) + ")" +
         name.substr(dot);
}

ParameterSetFileKeeper::KeptCopy ParameterSetFileKeeper::FreeCopy(const std::string& path) {
  const Date today = Date::Now();
  char day[16];
  std::snprintf(day, sizeof day, "%04d-%02d-%02d", today.Year(), today.Month(), today.Day());
  KeptCopy copy{.day = day, .number = 1};
  const std::string folder = FolderOf(path) + "/";
  struct stat st {};
  while (copy.number < 10000 && ::lstat((folder + CopyName(path, copy)).c_str(), &st) == 0) ++copy.number;
  return copy;
}

std::optional<FolderItem> ParameterSetFileKeeper::FindFile() {
  // A window opening holds no file's sets until one is read.
  listed_.reset();
  const auto parameterFile = GetFolderItem(DMdl::DefaultParamFile);
  if (!parameterFile) throw NilObjectException("DMdl::DefaultParamFile");
  named_ = parameterFile->AbsolutePath();
  if (parameterFile->Exists()) return parameterFile;
  // The preferences keep naming the missing file: the first write of the sets (a commit, or a set appended)
  // creates it there.
  if (auto chosen = ChooseInsteadOfMissing()) return chosen;
  MsgBox("薬物動態パラメータファイルを新規に作成します。");
  return std::nullopt;
}

ParameterSetFileKeeper::Content ParameterSetFileKeeper::ContentOf(const FolderItem& file) {
  Content content;
  content.bytes = ReadFileBytes(file, kMaxParameterFileBytes, content.more);
  return content;
}

bool ParameterSetFileKeeper::Take(const Content& content, const std::function<void(const ParameterSets&)>& show) {
  const ParameterSetsRead read = ReadParameterSets(*content.bytes, content.more);
  listed_ = content;
  ReadDamaged = !read.sound;
  show(read.sets);
  return read.sound;
}

void ParameterSetFileKeeper::ReadSets(const FolderItem& file,
                                      const std::function<void(const ParameterSets&)>& show) {
  const Content content = ContentOf(file);
  if (!content.bytes) {
    // A file that is there but cannot be read still holds the user's sets: it is not replaced unasked.
    listed_ = content;
    ReadDamaged = true;
    MsgBox(WithReadFailure(CannotRead(file.AbsolutePath()), ReadFailureOf(file.AbsolutePath())));
    return;
  }
  if (!Take(content, show))
    MsgBox(Named(file.AbsolutePath()) +
           "が壊れています。読み込めたパラメータセットだけを表示します。ファイルは書き換える前に確認します。");
}

ParameterSetFileKeeper::WriteResult ParameterSetFileKeeper::WriteFile(const Lists& lists, const Change& change,
                                                                      const std::function<void()>& written) {
  const Outcome outcome = WriteFor(change ? Purpose::Change : Purpose::Rewrite, lists, {}, change, written);
  return outcome.done == Done::Written ? WriteResult::Written : WriteResult::NotWritten;
}

ParameterSetFileKeeper::CommitWrite ParameterSetFileKeeper::WriteForCommit(const Lists& lists,
                                                                         const ChosenSet& chosen) {
  return CommitWriteOf(WriteFor(Purpose::Commit, lists, chosen, nullptr, nullptr));
}

ParameterSetFileKeeper::CommitWrite ParameterSetFileKeeper::WriteChosenChange(const Lists& lists,
                                                                            const ChosenSet& chosen,
                                                                            const Change& change,
                                                                            const std::function<void()>& written) {
  return CommitWriteOf(WriteFor(Purpose::Change, lists, chosen, change, written));
}

ParameterSetFileKeeper::CommitWrite ParameterSetFileKeeper::CommitWriteOf(const Outcome& outcome) {
  CommitWrite write{.chosen = ChosenInFile::Unchanged,
                    .path = outcome.path,
                    .another = outcome.another,
                    .damaged = false,
                    .unread = false};
  if (!outcome.decision) return write;
  const ParameterSetRewrite::Reread* const reread = ParameterSetRewrite::RereadOf(*outcome.decision);
  write.damaged = reread && !reread->sound;
  write.unread = std::holds_alternative<ParameterSetRewrite::Unreadable>(*outcome.decision);
  if (const auto* notAsListed = std::get_if<ParameterSetRewrite::ChosenNotAsListed>(&*outcome.decision))
    write.chosen = notAsListed->chosen;
  return write;
}

ParameterSetFileKeeper::Outcome ParameterSetFileKeeper::WriteFor(Purpose purpose, const Lists& lists,
                                                                 const ChosenSet& chosen, const Change& change,
                                                                 const std::function<void()>& written) {
  const Request request{.purpose = purpose,
                        .decide = {.listed = lists.sets, .change = change, .chosen = chosen, .agreed = std::nullopt},
                        .keep = std::nullopt};
  return Write(lists, written, request);
}

ParameterSetFileKeeper::Outcome ParameterSetFileKeeper::Write(const Lists& lists,
                                                              const std::function<void()>& written,
                                                              const Request& request) {
  Outcome outcome = WriteLocked(lists, request);
  const auto* const ask = outcome.decision ? std::get_if<ParameterSetRewrite::Ask>(&*outcome.decision) : nullptr;
  if (ask) {
    // Asked with the lock let go: while the user thinks, another copy may write, which the read under the lock
    // taken again sees; the agreement is to replace the file as asked about, and no other.
    const KeptCopy copy = FreeCopy(outcome.path);
    if (!OkCancelWindow::Ask(Question(outcome, *ask, copy, request.purpose))) {
      outcome.declined = true;
      return outcome;
    }
    Request agreed = request;
    agreed.decide.agreed = ask->content;
    agreed.keep = copy;
    // The lists hold the file's sets, if they took them.
    if (ask->reread) agreed.decide.listed = ask->reread->sets;
    outcome = WriteLocked(lists, agreed);
    outcome.asked = CopyName(outcome.path, *agreed.keep);
  }
  if (outcome.done == Done::Written && written) written();
  Tell(outcome, request.purpose);
  return outcome;
}

ParameterSetFileKeeper::Outcome ParameterSetFileKeeper::WriteLocked(const Lists& lists, const Request& request) {
  Outcome outcome;
  const auto file = GetFolderItem(DMdl::DefaultParamFile);
  // Without an item the file's folder is not there.
  if (!file) {
    outcome.done = Done::Failed;
    outcome.failure = WriteFailure::FolderMissing;
    return outcome;
  }
  outcome.path = file->AbsolutePath();
  outcome.another = named_ && *named_ != outcome.path;
  // Under the lock: read, decide, write; nothing else.
  const LockedRewrite::Outcome rewrite = LockedRewrite::Rewrite(
      outcome.path, {.wait = LockWait, .maxBytes = kMaxParameterFileBytes},
      [&](const LockedRewrite::Found& found) -> std::optional<std::string> {
        const std::optional<Content> now =
            found.there ? std::optional<Content>(Content{found.bytes, found.more}) : std::nullopt;
        outcome.decision = ParameterSetRewrite::Decide(now, request.decide, listed_, ReadDamaged);
        if (std::holds_alternative<ParameterSetRewrite::Unreadable>(*outcome.decision))
          outcome.unreadable = ReadFailureOf(outcome.path);
        const auto* const write = std::get_if<ParameterSetRewrite::Write>(&*outcome.decision);
        if (!write) return std::nullopt;
        // The damaged file replaced as the user agreed: its bytes are kept first, or it is not replaced.
        if (request.keep && now && request.decide.agreed && *request.decide.agreed == *now &&
            !KeepCopy(*now, *request.keep, outcome))
          return std::nullopt;
        return write->text;
      });
  // The lock let go, the lists take the file's sets, which the change, when written, was made to.
  if (const ParameterSetRewrite::Reread* const reread =
          outcome.decision ? ParameterSetRewrite::RereadOf(*outcome.decision) : nullptr) {
    listed_ = reread->content;
    named_ = outcome.path;
    ReadDamaged = !reread->sound;
    lists.take(reread->sets);
  }
  switch (rewrite.result) {
    case LockedRewrite::Result::Written:
      ReadDamaged = false;
      listed_ = Content{std::get<ParameterSetRewrite::Write>(*outcome.decision).text, false};
      named_ = outcome.path;
      outcome.done = Done::Written;
      break;
    case LockedRewrite::Result::Busy:
      outcome.done = Done::Busy;
      break;
    case LockedRewrite::Result::LockFailed:
    case LockedRewrite::Result::NotCreated:
    case LockedRewrite::Result::WriteFailed:
      outcome.done = Done::Failed;
      outcome.failure = rewrite.failure;
      break;
    case LockedRewrite::Result::Declined:
      break;
  }
  return outcome;
}

bool ParameterSetFileKeeper::KeepCopy(const Content& content, const KeptCopy& copy, Outcome& outcome) {
  std::optional<std::string> bytes = content.bytes;
  if (content.more) bytes = ReadFileBytes(FolderItem(outcome.path));
  WriteFailure why = WriteFailure::Other;
  if (bytes) {
    // A name taken since the question was asked (by another program, or a copy kept by another Dovix) is left as
    // it is; the next free one is used, and the user told.
    for (KeptCopy next = copy; next.number < copy.number + 1000; ++next.number) {
      const std::string name = CopyName(outcome.path, next);
      if (AtomicFileWriter::WriteNew(FolderOf(outcome.path) + "/" + name, *bytes, &why)) {
        outcome.kept = name;
        return true;
      }
      if (why != WriteFailure::Exists) break;
    }
  }
  outcome.keepFailure = why;
  return false;
}

// One question, naming the file, what happened to it, and what its replacement would lose, as far as it is known.
std::string ParameterSetFileKeeper::Question(const Outcome& outcome, const ParameterSetRewrite::Ask& ask,
                                             const KeptCopy& copy, Purpose purpose) {
  const bool readAgain = ask.reread.has_value();
  std::string question;
  if (outcome.another) {
    question = "環境設定で別の" + Named(outcome.path) + "が指定されていて、そのファイルは壊れています。";
  } else if (readAgain) {
    question = Named(outcome.path) + "が、読み込んだ後に変更されていて、壊れています。";
  } else {
    question = Named(outcome.path) + "は壊れています。";
  }
  if (readAgain) question += "ファイルの今の読み込めたパラメータセットを表示します。";
  if (!ask.unread) {
    question += "書き換えると、読み込めなかった部分が失われます。そこにパラメータセットがいくつあったかはわかりません。";
  } else if (*ask.unread == 0) {
    // Every line placed, but not as the writer lays them out: what the file meant is not known beyond the sets read.
    question += "ファイルの行はすべて読み込めたパラメータセットに当てはまりましたが、ファイルの形は正しくありません。"
                "書き換えると、ファイルは読み込めたパラメータセットだけになります。";
  } else {
    question += "書き換えると、読み込めなかったパラメータセット" + std::to_string(*ask.unread) + "個が失われます。";
  }
  question += "書き換える前に、ファイルの今の中身を同じフォルダに「" + CopyName(outcome.path, copy) +
              "」として残します。";
  if (purpose == Purpose::Commit)
    question += "パラメータセットは、この答えにかかわらず設定します。答えで決まるのは、ファイルを書き換えるかどうかだけです。";
  return question + (purpose == Purpose::Change ? "変更を加えて" : "") + "ファイルを書き換えますが、よろしいですか？";
}

void ParameterSetFileKeeper::Tell(const Outcome& outcome, Purpose purpose) {
  const bool changing = purpose == Purpose::Change;
  if (outcome.done == Done::Busy)
    AlartWindow::Warn("薬物動態パラメータファイルを、ほかのDovixが書き込み中のため保存できませんでした。"
                      "もう一度操作して下さい。");
  if (outcome.decision)
    std::visit(Overloaded{
                   [&](const ParameterSetRewrite::Unreadable&) {
                     std::string text = CannotRead(outcome.path) + "中身を残せないため、ファイルは書き換えていません。";
                     if (changing) text += "変更は保存していません。";
                     if (purpose == Purpose::Commit) text += "パラメータセットは、ファイルに保存せずに設定します。";
                     MsgBox(WithReadFailure(text, outcome.unreadable));
                   },
                   // The commit's caller tells, once the page shows what it shows.
                   [](const ParameterSetRewrite::ChosenNotAsListed&) {},
                   [&](const auto& verdict) {
                     if (!verdict.reread) return;
                     constexpr bool written =
                         std::is_same_v<std::decay_t<decltype(verdict)>, ParameterSetRewrite::Write>;
                     if (!verdict.reread->sound && !written) {
                       MsgBox(DamagedSince(outcome.path, outcome.another, changing));
                     } else if (purpose != Purpose::Commit || outcome.another) {
                       // A commit over a file changed elsewhere is made without a word; the lists show the file's
                       // sets.
                       MsgBox(ChangedSince(outcome.path, outcome.another, changing, outcome.done == Done::Written));
                     }
                   },
               },
               *outcome.decision);
  if (outcome.keepFailure) {
    std::string text = Named(outcome.path) + "の今の中身を「" + outcome.asked +
                       "」として残せなかったため、ファイルは書き換えていません。";
    if (changing) text += "変更は保存していません。";
    AlartWindow::Warn(WithWriteFailure(text, *outcome.keepFailure));
  }
  if (!outcome.kept.empty() && outcome.kept != outcome.asked)
    MsgBox("「" + outcome.asked + "」は、ほかのファイルが使っていたため、" + Named(outcome.path) +
           "の書き換える前の中身は、同じフォルダの「" + outcome.kept + "」として残しました。");
  if (outcome.failure) AlartWindow::Warn(WithWriteFailure(kCannotSave, *outcome.failure));
}

std::string ParameterSetFileKeeper::ChosenSetNotCommitted(const CommitWrite& write, const std::string& name,
                                                          bool typedKept, NotMade notMade) {
  const std::string set = "選択したパラメータセット「" + name + "」";
  const bool gone = write.chosen == ChosenInFile::Gone;
  std::string text;
  if (write.another) {
    text = AnotherFile(write.path) + set + (gone ? "は、そのファイルにありません。" : "は、そのファイルでは値が違います。");
  } else if (write.damaged) {
    text = Named(write.path) + "が、読み込んだ後に変更されていて、壊れています。" + set +
           (gone ? "は、読み込めたパラメータセットの中にありません。" : "は、読み込めたパラメータセットでは値が変わっています。");
  } else {
    text = set + "は、読み込んだ後に、ほかのDovixか別のプログラムによって" + Named(write.path) +
           (gone ? "から削除されたか、名前を変えられていました。" : "の中で変更されていました。");
  }
  switch (notMade) {
    case NotMade::Commit: text += "パラメータセットは設定していません。"; break;
    case NotMade::Correction: text += "修正は保存していません。"; break;
    case NotMade::Deletion: text += "削除していません。"; break;
  }
  if (gone) return text + "ページには、選択したときの「" + name + "」の値" + (typedKept ? "と入力した値" : "") +
                   "をそのまま表示しています。";
  return text + "ページには、ファイルの今の「" + name + "」の値を表示しています。" +
         (typedKept ? "入力した値は、その上にそのまま残しています。" : "");
}

std::optional<FolderItem> ParameterSetFileKeeper::ChooseInsteadOfMissing() {
  MsgBox("薬物動態パラメータファイルがありません。ファイルを選択して下さい。");
  OpenDialog dialog;
  dialog.InitialDirectory = SpecialFolder::ApplicationFolder();
  dialog.Title = "薬物動態パラメータファイルの選択";
  dialog.PromptText = "薬物動態パラメータファイルを選択して下さい。";
  dialog.Filter = "prmt";
  return dialog.ShowModal();
}
