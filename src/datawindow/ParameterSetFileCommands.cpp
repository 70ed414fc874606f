// The data window's commands on the parameter-set file behind both set lists (its text format is in
// model/ParameterSetFile): read when the window opens, written whole by the commit, and the clearing of the
// parameter pages' fields that reading and the set lists use.
#include "datawindow/DataWindow.h"

#include "base/AtomicFileWriter.h"
#include "base/SpecialFolder.h"
#include "base/TextInputStream.h"
#include "model/DMdl.h"
#include "model/ParameterSetFile.h"
#include "shell/AlartWindow.h"
#include "shell/OkCancelWindow.h"
#include "ui/MsgBox.h"
#include "ui/OpenDialog.h"

void DataWindow::PKFileRead(const FolderItem& file) {
  DataClear();
  ParameterList1->DeleteAllRows();
  // A file that is there but cannot be read still holds the user's sets: it is not replaced unasked.
  PKFileDamaged = true;
  auto in = TextInputStream::Open(file, kMaxParameterFileBytes);
  if (!in) {
    MsgBox("薬物動態パラメータファイルを読み込めませんでした。");
    return;
  }
  const ParameterSetsRead read = ReadParameterSets(*in);
  in->Close();
  const ParameterSets& sets = read.sets;
  PKFileDamaged = !read.sound;
  SetNum = int(sets.OneCompartment.size());
  for (int i = 0; i < SetNum; ++i) {
    SetName(i) = sets.OneCompartment[std::size_t(i)].Name;
    DMdl::Prm(i) = sets.OneCompartment[std::size_t(i)].Values;
    ParameterList1->AddRow(SetName(i));
  }
  SetNum2 = int(sets.TwoCompartment.size());
  for (int i = 0; i < SetNum2; ++i) {
    SetName2(i) = sets.TwoCompartment[std::size_t(i)].Name;
    DMdl::Prm2(i) = sets.TwoCompartment[std::size_t(i)].Values;
    ParameterList2->AddRow(SetName2(i));
  }
  if (PKFileDamaged)
    MsgBox("薬物動態パラメータファイルが壊れています。読み込めたパラメータセットだけを表示します。"
           "ファイルは書き換える前に確認します。");
}

bool DataWindow::PKFileWrite() {
  if (PKFileDamaged &&
      !OkCancelWindow::Ask("壊れていたパラメータファイルを書き換えますが、よろしいですか？"))
    return false;
  ParameterSets sets;
  const int count = std::min(ParameterList1->ListCount(), ParameterSets::kMaxSets);
  for (int i = 0; i < count; ++i) sets.OneCompartment.push_back({SetName(i), DMdl::Prm(i)});
  const int count2 = std::min(ParameterList2->ListCount(), ParameterSets::kMaxSets);
  for (int i = 0; i < count2; ++i) sets.TwoCompartment.push_back({SetName2(i), DMdl::Prm2(i)});
  // Written whole or not at all: a failed write keeps the old file, and the sets stay in memory.
  const auto file = GetFolderItem(DMdl::DefaultParamFile);
  if (!file || !AtomicFileWriter::WriteWhole(file->AbsolutePath(), ParameterSetText(sets))) {
    AlartWindow::Warn("薬物動態パラメータファイルを保存できませんでした。");
    return false;
  }
  SetNum = count;
  SetNum2 = count2;
  PKFileDamaged = false;
  return true;
}

std::optional<FolderItem> DataWindow::PKFileSelect() {
  MsgBox("薬物動態パラメータファイルがありません。ファイルを選択して下さい。");
  OpenDialog dialog;
  dialog.InitialDirectory = SpecialFolder::ApplicationFolder();
  dialog.Title = "薬物動態パラメータファイルの選択";
  dialog.PromptText = "薬物動態パラメータファイルを選択して下さい。";
  dialog.Filter = "prmt";
  return dialog.ShowModal();
}

// Each field's change handling runs; with empty inputs it computes nothing.
void DataWindow::DataClear() {
  for (EditField* field :
       {SetNameField1, BodyWeight1, Kabsorb1, Clearance1, VolDistr1, Keliminate1, BioAvail1, HalfLife1})
    field->SetText("");
}

void DataWindow::DataClear2() {
  for (EditField* field : {SetNameField2, BodyWeight2, Clearance2, VolDistr2, Rc12, Rc21, Rc10, alpha, beta,
                           Kabsorb2, BioAvail2})
    field->SetText("");
}
