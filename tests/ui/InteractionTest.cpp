// The layer's modal interactions meet whatever watcher is installed: the harness is one watcher among others, and
// the layer reaches it only through that face.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DovixTest.h"
#include "ui/app/Harness.h"
#include "ui/dialogs/MsgBox.h"
#include "ui/dialogs/OpenDialog.h"
#include "ui/dialogs/PrinterSetup.h"
#include "ui/dialogs/SaveAsDialog.h"
#include "ui/dialogs/SelectColor.h"
#include "ui/dialogs/SelectFolderDialog.h"
#include "ui/window/Interaction.h"
#include "ui/window/WindowClass.h"

namespace {
// A dialog that says something; the watcher below closes it.
class Notice : public WindowClass<Notice> {
 protected:
  void Layout() override { SetFrame(FrameType::MovableModal); }
  std::optional<std::string> ShownMessage() const override { return "保存しました"; }
};

// Writes down what it is told and answers everything in its own way.
class Recorder final : public Interaction::Watcher {
 public:
  std::vector<std::string> told;

  void ModalWindowShown(Window& window) override {
    told.push_back("window " + window.Name());
    window.Hide();
  }
  void MessageNoted(const std::string& kind, const std::string& text) override {
    told.push_back("note " + kind + " " + text);
  }
  void MessageBoxShown(const std::string& text) override { told.push_back("box " + text); }
  std::optional<std::string> FileDialogShown(const Interaction::FileDialog& dialog) override {
    told.push_back(dialog.Kind + " " + dialog.Title);
    if (dialog.Kind == "OpenDialog") return std::nullopt;
    return "/tmp/chosen";
  }
  std::optional<Color> ColorPickerShown(const std::string& prompt, Color start) override {
    told.push_back("colour " + prompt);
    return RGB(start.Blue, start.Green, start.Red);
  }
  bool PrintDialogShown(const std::string& kind, PrinterSetup& setup) override {
    told.push_back(kind);
    setup.Landscape(true);
    return true;
  }
};

// Puts the harness back as the watcher, whatever the test did.
struct HarnessBack {
  ~HarnessBack() { Harness::SetFailureHook([](const std::string& what) { ADD_FAILURE() << what; }); }
};
}  // namespace

using InteractionTest = DovixTest;

TEST_F(InteractionTest, EveryModalInteractionAsksTheInstalledWatcherAndTakesItsAnswer) {
  Recorder recorder;
  HarnessBack harnessBack;
  Interaction::Install(&recorder);

  MsgBox("原因不明のエラー");
  Color color = RGB(10, 20, 30);
  EXPECT_TRUE(SelectColor(color, "表示色"));
  EXPECT_EQ(color, RGB(30, 20, 10));
  OpenDialog open;
  open.Title = "開く";
  EXPECT_EQ(open.ShowModal(), std::nullopt);
  SaveAsDialog save;
  save.Title = "保存";
  EXPECT_EQ(save.ShowModal(), FolderItem("/tmp/chosen"));
  SelectFolderDialog folder;
  folder.Title = "フォルダ";
  EXPECT_EQ(folder.ShowModal(), FolderItem("/tmp/chosen"));
  PrinterSetup setup;
  EXPECT_TRUE(setup.PageSetupDialog());
  EXPECT_TRUE(setup.Landscape());
  Notice* notice = Notice::ImplicitInstance();
  notice->ShowModal();
  EXPECT_FALSE(notice->Visible());

  const std::vector<std::string> expected = {"box 原因不明のエラー",       "colour 表示色",
                                            "OpenDialog 開く",            "SaveAsDialog 保存",
                                            "SelectFolderDialog フォルダ", "PageSetupDialog",
                                            "note Notice 保存しました",   "window Notice"};
  EXPECT_EQ(recorder.told, expected);
  // The harness heard nothing: the layer has no way to it but the watcher it installs.
  EXPECT_TRUE(Harness::Messages().empty());
}
