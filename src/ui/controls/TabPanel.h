#pragma once
// TabPanel: a panel of pages chosen by tabs. Value is the current page counted from 0; Change follows every change
// of it, by a click on a tab or by code, once, and a value that is current already or names no tab changes nothing.
// The font applies to the tab captions. Disabling the panel disables its tabs and everything on its pages.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/window/Control.h"
#include "ui/controls/PanelPages.h"

class KeptPicture;
class QTabBar;

class TabPanel : public Control {
 public:
  explicit TabPanel(const ControlSite& site);
  ~TabPanel() override;

  // The design captions, one a line (see DesignLines); one tab each.
  void SetTabs(const std::string& captions);
  int TabCount() const;
  std::string Caption(int tab) const;
  void SetCaption(int tab, const std::string& caption);

  int Value() const { return value_; }
  void SetValue(int value);

  // Page `page` (from 1); pages beyond the tabs never show.
  QWidget* ChildArea(int page) const override;

  std::function<void()> Change;

  std::function<void()> Snapshot() override;

 private:
  void MakeTabs(const std::vector<std::string>& captions);
  void Chosen(int tab);
  void LayOutBar();
  void PaintFrame(QPainter& painter);

  mutable PanelPages pages_;
  QTabBar* bar_;
  std::unique_ptr<KeptPicture> frame_;
  int value_ = 0;
  bool quiet_ = false;
};
