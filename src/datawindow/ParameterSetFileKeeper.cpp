// The parameter-set file: found or chosen at the window's Open, read as far as it is sound, replaced whole.
#include "datawindow/ParameterSetFileKeeper.h"

#include "base/AtomicFileWriter.h"
#include "base/SpecialFolder.h"
#include "base/TextInputStream.h"
#include "base/WriteFailure.h"
#include "dialogs/AlartWindow.h"
#include "dialogs/OkCancelWindow.h"
#include "model/DMdl.h"
#include "ui/MsgBox.h"
#include "ui/NilObjectException.h"
#include "ui/OpenDialog.h"

std::optional<FolderItem> ParameterSetFileKeeper::PKFileFind() {
  const auto parameterFile = GetFolderItem(DMdl::DefaultParamFile);
  if (!parameterFile) throw NilObjectException("DMdl::DefaultParamFile");
  if (parameterFile->Exists()) return parameterFile;
  // The preferences keep naming the missing file: the next commit creates it there.
  if (auto chosen = PKFileSelect()) return chosen;
  MsgBox("薬物動態パラメータファイルを新規に作成します。");
  return std::nullopt;
}

void ParameterSetFileKeeper::PKFileRead(const FolderItem& file,
                                   const std::function<void(const ParameterSets&)>& show) {
  // A file that is there but cannot be read still holds the user's sets: it is not replaced unasked.
  PKFileDamaged = true;
  auto in = TextInputStream::Open(file, kMaxParameterFileBytes);
  if (!in) {
    MsgBox("薬物動態パラメータファイルを読み込めませんでした。");
    return;
  }
  const ParameterSetsRead read = ReadParameterSets(*in);
  in->Close();
  PKFileDamaged = !read.sound;
  show(read.sets);
  if (PKFileDamaged)
    MsgBox("薬物動態パラメータファイルが壊れています。読み込めたパラメータセットだけを表示します。"
           "ファイルは書き換える前に確認します。");
}

bool ParameterSetFileKeeper::PKFileWrite(const ParameterSets& sets) {
  if (PKFileDamaged &&
      !OkCancelWindow::Ask("壊れていたパラメータファイルを書き換えますが、よろしいですか？"))
    return false;
  // Written whole or not at all: a failed write keeps the old file.
  const auto file = GetFolderItem(DMdl::DefaultParamFile);
  // Without an item the file's folder is not there.
  WriteFailure why = WriteFailure::FolderMissing;
  if (!file || !AtomicFileWriter::WriteWhole(file->AbsolutePath(), ParameterSetText(sets), &why)) {
    AlartWindow::Warn(WithWriteFailure("薬物動態パラメータファイルを保存できませんでした。", why));
    return false;
  }
  PKFileDamaged = false;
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
