// Opening a schedule data file into the data window: the window's File Open.
#include "datawindow/DataWindow.h"

#include "base/ActionSteps.h"
#include "base/Numbers.h"
#include "base/TextInputStream.h"
#include "dialogs/AlartWindow.h"
#include "graph/GraphWindow.h"
#include "model/DMdl.h"
#include "model/Limits.h"
#include "model/ListsToModel.h"
#include "model/ModuleGW.h"
#include "model/ScheduleDataFile.h"
#include "ui/dialogs/OpenDialog.h"
#include "ui/window/NilObjectException.h"

namespace {
std::optional<FolderItem> AskForFile() {
  OpenDialog dialog;
  dialog.Title = "スケジュール・ファイル読込み";
  dialog.PromptText = "投与スケジュールデータファイルを読込む";
  dialog.Filter = "TEXT";
  dialog.InitialDirectory = GetFolderItem(DMdl::DefaultSchDataFolder);
  return dialog.ShowModal();
}

// A file accepted: what it holds, and the bytes that were read from it.
struct Accepted {
  ScheduleDataFile::Contents contents;
  std::string bytes;
};

// The whole file, checked; nothing when it was refused, the user having been told why.
std::optional<Accepted> ReadChecked(const FolderItem& file) {
  const ActionSteps::Step step("reading");
  // Never more than a file of ours can hold: a huge file is refused at once, not read whole first.
  auto in = TextInputStream::Open(file, ScheduleDataFile::kMaxFileBytes);
  if (!in) {
    AlartWindow::Warn("ファイルを読み込めませんでした。");
    return std::nullopt;
  }
  ScheduleDataFile::ReadResult read = ScheduleDataFile::Read(*in);
  if (read.problem != ScheduleDataFile::Problem::None) {
    AlartWindow::Warn(ScheduleDataFile::Message(read));
    return std::nullopt;
  }
  // The curve's time grid must hold the whole schedule, or it would be evaluated at wrapped times.
  if (!DMdl::ScheduleFitsTimeGrid(read.contents.schedule)) {
    AlartWindow::Warn(DMdl::ScheduleTooLongToOpenMessage());
    return std::nullopt;
  }
  return Accepted{std::move(read.contents), in->Bytes()};
}

// Outside overlay mode the file gets a data window as new: the open one is closed and opened again in place, which
// leaves it as a new one at a fraction of a build. In overlay mode the open window keeps everything but its lists.
// Null when the open window would not close.
DataWindow* MakeRoom() {
  const ActionSteps::Step step("the window");
  if (!DMdl::OverWriteFlag) {
    if (DataWindow* data = DataWindow::Existing()) return data->Renew() ? data : nullptr;
  }
  return DataWindow::ImplicitInstance();
}

void Load(const FolderItem& file, const Accepted& accepted) {
  const ScheduleDataFile::Contents& contents = accepted.contents;
  // The lists are replaced now: what they held unsaved has been saved or given up in the question, and the old
  // window must not ask about it again as it closes.
  const bool unsaved = DMdl::DataHasChange;
  DMdl::ClearUnsaved();
  DataWindow* data = MakeRoom();
  if (!data) {
    if (unsaved) DMdl::MarkUnsaved();
    return;
  }
  // Outside overlay mode the window is new, and its opening has reset the document and its committed flags; in it
  // the parameters and graph settings committed stay for the curve laid over the others.
  // A save into the file checks it still holds what was read here.
  DMdl::DocumentIsFile(file, accepted.bytes);
  data->ShowFileName();
  // The levels keep the unit they were typed in, which becomes the committed one, shown on the graph settings
  // page; overlay mode opens only a file in the unit it holds fixed.
  if (!DMdl::OverWriteFlag) data->GraphSettings.CommitUnit(contents.unit);
  {
    const ActionSteps::Step step("the lists");
    data->LoadScheduleFile(contents);
  }
  // Outside overwrite mode the graph steps aside; in it the window stays, but its scans read the lists just
  // replaced.
  GraphWindow::DocumentEnded(DMdl::OverWriteFlag ? GraphWindow::DocumentEnd::ReplacedInOverlay
                                                 : GraphWindow::DocumentEnd::Replaced);
  data->GraphSettings.DosageTo->SetText(Str(DMdl::DosageNumber));
  data->GraphSettings.XmaxCalc(1, DMdl::DosageNumber);
  data->Show();
}
}  // namespace

void DataWindow::FileOpen() {
  try {
    // Unsaved data are asked about in the data window that holds them. Don't Save leaves them marked until a
    // file has been accepted in their place.
    if (DMdl::DataHasChange) {
      DataWindow* data = DataWindow::Existing();
      if (data && !data->DataChanged("データが保存されていません")) return;
    }
    const auto file = AskForFile();
    if (!file) return;
    const auto accepted = ReadChecked(*file);
    if (!accepted) return;
    // Curves laid over one another share one frame and its unit: a level in another unit is never converted.
    if (DMdl::OverWriteFlag && accepted->contents.unit != ModuleGW::Unit)
      return AlartWindow::Warn(ScheduleDataFile::OverlayUnitMessage(accepted->contents.unit, ModuleGW::Unit));
    Load(*file, *accepted);
  } catch (const NilObjectException&) {
    QuitForMissingParameterFile();
  }
}
