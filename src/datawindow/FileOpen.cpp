#include "datawindow/FileOpen.h"

#include "datawindow/DataWindow.h"
#include "datawindow/ScheduleFile.h"
#include "graph/GraphWindow.h"
#include "model/DMdl.h"
#include "shell/AlartWindow.h"
#include "ui/NilObjectException.h"
#include "base/Numbers.h"
#include "ui/OpenDialog.h"
#include "base/TextInputStream.h"

namespace DMdl {
namespace {
std::optional<FolderItem> AskForFile() {
  OpenDialog dialog;
  dialog.Title = "スケジュール・ファイル読込み";
  dialog.PromptText = "投与スケジュールデータファイルを読込む";
  dialog.Filter = "TEXT";
  dialog.InitialDirectory = GetFolderItem(DefaultSchDataFolder);
  return dialog.ShowModal();
}

// Outside overlay mode the file gets a fresh data window and the graph steps aside.
void MakeRoom() {
  if (OverWriteFlag) return;
  if (DataWindow* data = DataWindow::Existing()) data->Close();
  if (GraphHasOpn) {
    if (GraphWindow* graph = GraphWindow::Existing()) graph->Hide();
  }
}

void Load(const FolderItem& file, TextInputStream& in, bool version2) {
  MakeRoom();
  DataWindow* data = DataWindow::ImplicitInstance();
  Document = file;
  v2Flag = version2;
  ReadScheduleRows(in, version2);
  SchFileName = file.Name();
  FileHasOpen = true;
  if (!OverWriteFlag) {
    PKSetFlag = false;
    GraphSetFlag = false;
  }
  data->DosageTo->SetText(Str(DosageNumber));
  data->XmaxCalc(1, DosageNumber);
  data->Show();
}
}  // namespace

void FileOpen() {
  try {
    // Unsaved data are asked about in the data window that holds them.
    if (DataHasChange) {
      DataWindow* data = DataWindow::Existing();
      if (data && !data->DataChanged("データが保存されていません")) return;
    }
    auto file = AskForFile();
    if (!file) return;
    auto in = TextInputStream::Open(*file);
    const std::string header = in ? in->ReadLine() : "";
    if (header.empty() || header.front() != 'v') {
      AlartWindow::Warn("選択したファイルはDovix Ver.1あるいはVer.2用ではありません。");
      return;
    }
    Load(*file, *in, header.rfind("v2", 0) == 0);
  } catch (const NilObjectException&) {
    QuitForMissingParameterFile();
  }
}
}  // namespace DMdl
