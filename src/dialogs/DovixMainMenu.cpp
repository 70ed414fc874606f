#include "dialogs/DovixMainMenu.h"

#include <stdexcept>

namespace {
std::unique_ptr<DovixMainMenu>& Instance() {
  static std::unique_ptr<DovixMainMenu> bar;
  return bar;
}
}  // namespace

DovixMainMenu* DovixMainMenu::ImplicitInstance() {
  auto& bar = Instance();
  if (!bar) bar.reset(new DovixMainMenu);
  return bar.get();
}

void DovixMainMenu::Release() { Instance().reset(); }

DovixMainMenu::DovixMainMenu() : MenuBar("DovixMainMenu") {
  Untitled1();
  Untitled2();
}

void DovixMainMenu::Untitled1() {
  MenuItem& file = Append("UntitledMenu3", "ファイル");
  file.Append("NewFile", "新規データ作成", "Cmd+N");
  file.Append("OpenFile", "開く...", "Cmd+O");
  file.Append("SaveFile", "保存...");
  file.Append("FileSaveAs", "別名で保存...");
  file.Append("SaveOnlySchd", "スケジュールのみ保存...");
  file.Append("UntitledMenu6", "-");
  file.Append("SaveGraph", "グラフ保存...");
  file.Append("UntitledMenu5", "-");
  file.Append("PageSetupMenuItem", "ページ設定...");
  file.Append("PrintMenuItem", "印刷...", "Cmd+P");
  file.Append("UntitledMenu4", "-");
  file.Append("FileQuit", "終　了", "Cmd+Q", true);
}

void DovixMainMenu::Untitled2() {
  MenuItem& edit = Append("UntitledMenu0", "編集");
  edit.Append("EditUndo", "取り消し", "Cmd+Z");
  edit.Append("UntitledMenu2", "-");
  edit.Append("EditCut", "カット", "Cmd+X");
  edit.Append("EditCopy", "コピー", "Cmd+C");
  edit.Append("EditPaste", "ペースト", "Cmd+V");
  edit.Append("EditClear", "クリア");
  edit.Append("UntitledMenu1", "-");
  edit.Append("PrefSet", "環境設定...");
  edit.Append("AppleDovix", "Dovix2について...");
}

MenuItem& DovixMainMenu::Named(const std::string& name) {
  MenuItem* item = Child(name);
  if (!item) throw std::logic_error("menu item " + name + " is not on the bar");
  return *item;
}
