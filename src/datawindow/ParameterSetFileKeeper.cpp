// The parameter-set file: found or chosen at the window's Open, read as far as it is sound, replaced whole, and
// read again before a write when it holds what the lists did not read.
#include "datawindow/ParameterSetFileKeeper.h"

#include "base/AtomicFileWriter.h"
#include "base/FileBytes.h"
#include "base/SpecialFolder.h"
#include "base/WriteFailure.h"
#include "dialogs/AlartWindow.h"
#include "dialogs/OkCancelWindow.h"
#include "model/DMdl.h"
#include "ui/MsgBox.h"
#include "ui/NilObjectException.h"
#include "ui/OpenDialog.h"

namespace {
constexpr const char* kCannotRead = "薬物動態パラメータファイルを読み込めませんでした。";
}  // namespace

std::optional<FolderItem> ParameterSetFileKeeper::PKFileFind() {
  // A window opening holds no file's sets until one is read.
  listed_.reset();
  const auto parameterFile = GetFolderItem(DMdl::DefaultParamFile);
  if (!parameterFile) throw NilObjectException("DMdl::DefaultParamFile");
  if (parameterFile->Exists()) return parameterFile;
  // The preferences keep naming the missing file: the next commit creates it there.
  if (auto chosen = PKFileSelect()) return chosen;
  MsgBox("薬物動態パラメータファイルを新規に作成します。");
  return std::nullopt;
}

ParameterSetFileKeeper::Content ParameterSetFileKeeper::ContentOf(const FolderItem& file) {
  Content content;
  content.bytes = ReadFileBytes(file, kMaxParameterFileBytes, content.more);
  return content;
}

void ParameterSetFileKeeper::Take(const Content& content, const std::function<void(const ParameterSets&)>& show) {
  const ParameterSetsRead read = ReadParameterSets(*content.bytes, content.more);
  listed_ = content;
  PKFileDamaged = !read.sound;
  show(read.sets);
  if (PKFileDamaged)
    MsgBox("薬物動態パラメータファイルが壊れています。読み込めたパラメータセットだけを表示します。"
           "ファイルは書き換える前に確認します。");
}

void ParameterSetFileKeeper::PKFileRead(const FolderItem& file,
                                   const std::function<void(const ParameterSets&)>& show) {
  const Content content = ContentOf(file);
  if (!content.bytes) {
    // A file that is there but cannot be read still holds the user's sets: it is not replaced unasked.
    listed_ = content;
    PKFileDamaged = true;
    MsgBox(kCannotRead);
    return;
  }
  Take(content, show);
}

ParameterSetFileKeeper::Reread ParameterSetFileKeeper::PKFileReread(
    const std::function<void(const ParameterSets&)>& show) {
  const auto file = GetFolderItem(DMdl::DefaultParamFile);
  // No file there holds no set to lose: the write makes it (a failed write says why).
  if (!file || !file->Exists()) return Reread::AsListed;
  const Content now = ContentOf(*file);
  if (listed_ && *listed_ == now) return Reread::AsListed;
  if (!now.bytes) {
    MsgBox(kCannotRead);
    return Reread::Unreadable;
  }
  MsgBox("薬物動態パラメータファイルが、読み込んだ後に変更されています。"
         "ファイルの今のパラメータセットを読み込んでから書き込みます。");
  Take(now, show);
  return Reread::ReadAgain;
}

bool ParameterSetFileKeeper::PKFileWrite(const ParameterSets& sets) {
  if (PKFileDamaged &&
      !OkCancelWindow::Ask("壊れていたパラメータファイルを書き換えますが、よろしいですか？"))
    return false;
  // Written whole or not at all: a failed write keeps the old file.
  const auto file = GetFolderItem(DMdl::DefaultParamFile);
  // Without an item the file's folder is not there.
  WriteFailure why = WriteFailure::FolderMissing;
  const std::string text = ParameterSetText(sets);
  if (!file || !AtomicFileWriter::WriteWhole(file->AbsolutePath(), text, &why)) {
    AlartWindow::Warn(WithWriteFailure("薬物動態パラメータファイルを保存できませんでした。", why));
    return false;
  }
  PKFileDamaged = false;
  listed_ = Content{text, false};
  return true;
}

std::optional<FolderItem> ParameterSetFileKeeper::PKFileSelect() {
  MsgBox("薬物動態パラメータファイルがありません。ファイルを選択して下さい。");
  OpenDialog dialog;
  dialog.InitialDirectory = SpecialFolder::ApplicationFolder();
  dialog.Title = "薬物動態パラメータファイルの選択";
  dialog.PromptText = "薬物動態パラメータファイルを選択して下さい。";
  dialog.Filter = "prmt";
  return dialog.ShowModal();
}
