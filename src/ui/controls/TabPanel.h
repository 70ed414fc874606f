#pragma once
// TabPanel: a panel of pages chosen by tabs. Value is the current page counted from 0; Change follows every change
// of it, by a click on a tab or by code, once, and a value that is current already or names no tab changes nothing.
// The font applies to the tab captions. Disabling the panel disables its tabs and everything on its pages.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/PanelPages.h"
#include "ui/window/Control.h"

class KeptPicture;
class QTabBar;

struct TabPanelState {
  std::vector<std::string> captions;  // one tab each
  bool operator==(const TabPanelState&) const = default;
};

class TabPanel : public ControlWithState<TabPanel, TabPanelState> {
 public:
  explicit TabPanel(const ControlSite& site);
  ~TabPanel() override;

  // The design captions, one a line (see DesignLines); one tab each.
  void SetTabs(const std::string& captions);
  int TabCount() const { return int(Now().captions.size()); }
  std::string Caption(int tab) const;
  void SetCaption(int tab, const std::string& caption);

  int Value() const { return value_; }
  void SetValue(int value);

  // Page `page` (from 1); pages beyond the tabs never show.
  QWidget* ChildArea(int page) const override;

  std::function<void()> Change;

 private:
  friend ControlWithState;
  void Show(const TabPanelState& was);
  // The page the user chose or code set.
  int Held() const { return value_; }
  void Hold(int value);
  void MakeTabs();
  void Chosen(int tab);
  void LayOutBar();
  void PaintFrame(QPainter& painter);

  mutable PanelPages pages_;
  QTabBar* bar_;
  std::unique_ptr<KeptPicture> frame_;
  int value_ = 0;
  bool quiet_ = false;
};
