// The parameter-set file: found or chosen at the window's Open, read as far as it is sound, and replaced whole under
// the lock that every copy of the program takes, after it is read again there.
#include "datawindow/ParameterSetFileKeeper.h"

#include "base/FileBytes.h"
#include "base/LockedRewrite.h"
#include "base/SpecialFolder.h"
#include "dialogs/AlartWindow.h"
#include "dialogs/OkCancelWindow.h"
#include "model/DMdl.h"
#include "ui/MsgBox.h"
#include "ui/NilObjectException.h"
#include "ui/OpenDialog.h"

namespace {
constexpr const char* kCannotRead = "薬物動態パラメータファイルを読み込めませんでした。";
constexpr const char* kCannotSave = "薬物動態パラメータファイルを保存できませんでした。";
constexpr const char* kDamaged =
    "薬物動態パラメータファイルが壊れています。読み込めたパラメータセットだけを表示します。"
    "ファイルは書き換える前に確認します。";

std::string Named(const std::string& path) { return "薬物動態パラメータファイル「" + path + "」"; }
// The file that the preferences now name, when it is not the one the lists were read from.
std::string AnotherFile(const std::string& path) { return "環境設定で別の" + Named(path) + "が指定されています。"; }

// The file named, so that after the preferences chose another one the user knows which now holds the sets.
std::string ChangedSince(const std::string& path, bool another, bool changing, bool written, bool committing) {
  const std::string changed = another ? AnotherFile(path) : Named(path) + "が、読み込んだ後に変更されていました。";
  if (committing) return changed + "パラメータセットは設定せずに、ファイルの今のパラメータセットを表示します。";
  if (!changing) return changed + "ファイルの今のパラメータセットを表示します。";
  if (written) return changed + "ファイルの今のパラメータセットに変更を加えて保存しました。";
  return changed + "変更は保存せずに、ファイルの今のパラメータセットを表示します。";
}

// A file found damaged by a write, whose sets the lists took, and which the write left as it was.
std::string DamagedSince(const std::string& path, bool another, bool changing, bool committing) {
  const std::string damaged = another ? "環境設定で別の" + Named(path) + "が指定されていて、そのファイルは壊れています。"
                                      : Named(path) + "が、読み込んだ後に変更されていて、壊れています。";
  const char* const notMade = changing ? "変更は保存せずに、" : committing ? "パラメータセットは設定せずに、" : "";
  return damaged + notMade + "ファイルの今の読み込めたパラメータセットを表示します。";
}
}  // namespace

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
    MsgBox(kCannotRead);
    return;
  }
  if (!Take(content, show)) MsgBox(kDamaged);
}

bool ParameterSetFileKeeper::WriteFile(const Lists& lists, const Change& change,
                                         const std::function<void()>& written) {
  return Write(lists, change, written, change ? Purpose::Change : Purpose::Rewrite).written;
}

bool ParameterSetFileKeeper::WriteForCommit(const Lists& lists) {
  return !Write(lists, nullptr, nullptr, Purpose::Commit).readAgain;
}

ParameterSetFileKeeper::Outcome ParameterSetFileKeeper::Write(const Lists& lists, const Change& change,
                                                              const std::function<void()>& written,
                                                              Purpose purpose) {
  Outcome outcome = WriteLocked(lists, change, std::nullopt, purpose);
  if (outcome.ask) {
    // Asked with the lock let go: while the user thinks, another copy may write, which the read under the lock
    // taken again sees; the agreement is to replace the file as asked about, and no other.
    if (!OkCancelWindow::Ask(Question(outcome, purpose))) return {};
    outcome = WriteLocked(lists, change, outcome.ask->content, purpose);
  }
  if (outcome.written && written) written();
  Tell(outcome, purpose);
  return outcome;
}

ParameterSetFileKeeper::Outcome ParameterSetFileKeeper::WriteLocked(const Lists& lists, const Change& change,
                                                                    const std::optional<Content>& agreed,
                                                                    Purpose purpose) {
  Outcome outcome;
  const auto file = GetFolderItem(DMdl::DefaultParamFile);
  // Without an item the file's folder is not there.
  if (!file) {
    outcome.failure = WriteFailure::FolderMissing;
    return outcome;
  }
  outcome.path = file->AbsolutePath();
  outcome.another = named_ && *named_ != outcome.path;
  std::string text;
  const LockedRewrite::Outcome rewrite = LockedRewrite::Rewrite(
      outcome.path, {.wait = LockWait, .maxBytes = kMaxParameterFileBytes},
      [&](const LockedRewrite::Found& found) -> std::optional<std::string> {
        // No file there holds no set to lose: the write makes it.
        if (found.there) {
          const Content now{found.bytes, found.more};
          bool damaged = ReadDamaged;
          if (!listed_ || !(*listed_ == now)) {
            if (!now.bytes) {
              outcome.unreadable = true;
              return std::nullopt;
            }
            outcome.readAgain = true;
            named_ = outcome.path;
            damaged = !Take(now, lists.take);
            // A commit's page was checked against the sets as read: the file's are the user's to see first.
            if (purpose == Purpose::Commit) {
              outcome.damaged = damaged;
              return std::nullopt;
            }
          }
          // A damaged file is replaced only once the user has agreed to replace it as it is now.
          if (damaged && !(agreed && *agreed == now)) {
            // Asked only about a change that can be made, and only once: a file that changed since the user agreed
            // is left as it is, and the user told.
            ParameterSets sets = lists.sets();
            if (agreed || (change && !change(sets))) {
              outcome.damaged = outcome.readAgain;
              return std::nullopt;
            }
            Damage damage{.content = now, .unreadable = !now.bytes, .unread = std::nullopt};
            if (now.bytes) damage.unread = ReadParameterSets(*now.bytes, now.more).unread;
            outcome.ask = damage;
            return std::nullopt;
          }
        }
        ParameterSets sets = lists.sets();
        if (change && !change(sets)) return std::nullopt;
        return text = ParameterSetText(sets);
      });
  switch (rewrite.result) {
    case LockedRewrite::Result::Written:
      ReadDamaged = false;
      listed_ = Content{text, false};
      named_ = outcome.path;
      outcome.written = true;
      break;
    case LockedRewrite::Result::Busy:
      outcome.busy = true;
      break;
    case LockedRewrite::Result::LockFailed:
    case LockedRewrite::Result::NotCreated:
    case LockedRewrite::Result::WriteFailed:
      outcome.failure = rewrite.failure;
      break;
    case LockedRewrite::Result::Declined:
      break;
  }
  return outcome;
}

// One question, naming the file, what happened to it, and what its replacement would lose, as far as it is known.
std::string ParameterSetFileKeeper::Question(const Outcome& outcome, Purpose purpose) {
  const Damage& damage = *outcome.ask;
  const char* const state = damage.unreadable ? "読み込めません。" : "壊れています。";
  std::string question;
  if (outcome.another) {
    question = "環境設定で別の" + Named(outcome.path) + "が指定されていて、そのファイルは" + state;
  } else if (outcome.readAgain) {
    question = Named(outcome.path) + "が、読み込んだ後に変更されていて、" + state;
  } else {
    question = Named(outcome.path) + "は" + state;
  }
  if (outcome.readAgain) question += "ファイルの今の読み込めたパラメータセットを表示します。";
  if (damage.unreadable) {
    question += "書き換えると、ファイルにあるパラメータセットはすべて失われます。";
  } else if (!damage.unread) {
    question += "書き換えると、読み込めなかった部分が失われます。そこにパラメータセットがいくつあったかはわかりません。";
  } else if (*damage.unread == 0) {
    question += "パラメータセットはすべて読み込めたので、書き換えても失われません。";
  } else {
    question += "書き換えると、読み込めなかったパラメータセット" + std::to_string(*damage.unread) + "個が失われます。";
  }
  return question + (purpose == Purpose::Change ? "変更を加えて" : "") + "ファイルを書き換えますが、よろしいですか？";
}

void ParameterSetFileKeeper::Tell(const Outcome& outcome, Purpose purpose) {
  const bool changing = purpose == Purpose::Change, committing = purpose == Purpose::Commit;
  if (outcome.busy)
    AlartWindow::Warn("薬物動態パラメータファイルを、ほかのDovixが書き込み中のため保存できませんでした。"
                      "もう一度操作して下さい。");
  if (outcome.unreadable) MsgBox(kCannotRead);
  if (outcome.damaged) {
    MsgBox(DamagedSince(outcome.path, outcome.another, changing, committing));
  } else if (outcome.readAgain) {
    MsgBox(ChangedSince(outcome.path, outcome.another, changing, outcome.written, committing));
  }
  if (outcome.failure) AlartWindow::Warn(WithWriteFailure(kCannotSave, *outcome.failure));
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
