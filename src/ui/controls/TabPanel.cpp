/*
 * Builds a tab panel from a tab bar laid over a set of pages: the bar sits at the top of the
 * pages' panel, and the panel paints the frame beneath it. Captions are kept state, shown by
 * renaming tabs or rebuilding the bar. The current page lives in value_, which Held and Hold read
 * and restore, and quiet_ marks a rebuild so the bar's own index changes then fire no Change.
 */
#include "ui/controls/TabPanel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "ui/controls/DesignLines.h"
#include "ui/drawing/DrawingCaches.h"
#include "ui/drawing/qt/KeptPicture.h"

TabPanel::TabPanel(const ControlSite& site)
    : ControlWithState(site), bar_(new QTabBar(pages_.Panel())), frame_(std::make_unique<KeptPicture>()) {
  // The bar draws no base line, because PaintFrame draws the frame under it. Tabs keep their
  // natural width and scroll when they do not fit.
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  bar_->setUsesScrollButtons(true);
  pages_.Resized = [this] { LayOutBar(); };
  pages_.Paint = [this](QPainter& painter) { PaintFrame(painter); };
  Attach(pages_.Panel());
  QObject::connect(bar_, &QTabBar::currentChanged, Context(), [this](int tab) { Chosen(tab); });
}

TabPanel::~TabPanel() = default;

void TabPanel::SetTabs(const std::string& captions) {
  ChangeState([&](TabPanelState& state) { state.captions = DesignLines(captions); });
}

std::string TabPanel::Caption(int tab) const {
  return tab >= 0 && tab < TabCount() ? Now().captions[std::size_t(tab)] : std::string();
}

void TabPanel::SetCaption(int tab, const std::string& caption) {
  if (tab < 0 || tab >= TabCount()) return;
  ChangeState([&](TabPanelState& state) { state.captions[std::size_t(tab)] = caption; });
}

// Another number of tabs makes the bar anew; the same number only renames the tabs that differ.
void TabPanel::Show(const TabPanelState& was) {
  const std::vector<std::string>& captions = Now().captions;
  // MakeTabs lays out the bar itself.
  if (was.captions.size() != captions.size()) return MakeTabs();
  for (std::size_t i = 0; i < captions.size(); ++i)
    if (was.captions[i] != captions[i]) bar_->setTabText(int(i), QString::fromStdString(captions[i]));
  LayOutBar();
}

void TabPanel::MakeTabs() {
  // Removing and adding tabs moves the bar's current index, and quiet_ keeps Chosen from treating
  // that as a choice.
  quiet_ = true;
  while (bar_->count() > 0) bar_->removeTab(0);
  for (const std::string& caption : Now().captions) bar_->addTab(QString::fromStdString(caption));
  pages_.SetCount(bar_->count());
  // The value is limited to the new tabs: value 4 with 3 tabs becomes 2, and with no tabs it
  // becomes -1. Change does not fire for this.
  value_ = std::min(value_, bar_->count() - 1);
  if (value_ < 0 && bar_->count() > 0) value_ = 0;
  bar_->setCurrentIndex(value_);
  quiet_ = false;
  pages_.Show(value_);
  LayOutBar();
}

void TabPanel::SetValue(int value) {
  if (value < 0 || value >= TabCount()) return;
  bar_->setCurrentIndex(value);  // Chosen follows, once, when it is a change
}

void TabPanel::Hold(int value) {
  if (value_ != value) SetValue(value);
}

void TabPanel::Chosen(int tab) {
  // A negative tab, or the one already current, changes nothing, so setting the current value
  // fires no Change.
  if (quiet_ || tab < 0 || tab == value_) return;
  value_ = tab;
  pages_.Show(tab);
  Fire(Change, "Change");
}

QWidget* TabPanel::ChildArea(int page) const {
  QWidget* area = pages_.Page(page);
  // Raised again so that a page made here stays beneath the bar.
  bar_->raise();
  return area;
}

void TabPanel::LayOutBar() {
  const int height = bar_->sizeHint().height();
  // The bar spans the full width at its preferred height, and the update repaints the frame under
  // it.
  bar_->setGeometry(0, 0, Width(), height);
  bar_->raise();
  pages_.Panel()->update();
}

// The frame of the page area, beneath the tabs: the largest thing the panel paints, kept as a picture while nothing
// it is drawn from changes.
void TabPanel::PaintFrame(QPainter& painter) {
  QWidget* panel = pages_.Panel();
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(panel);
  // The frame starts at the bar's last pixel row, so its top edge lies under the tabs.
  const int top = bar_->height() - 1;
  const QRect area(0, top, panel->width(), panel->height() - top);
  frame.rect = QRect(QPoint(0, 0), area.size());
  frame.tabBarSize = bar_->size();
  frame.shape = QTabBar::RoundedNorth;
  QStyle* style = panel->style();
  // The kept picture is reused while the style, palette, state, direction and bar size give the
  // same key; its size is passed to Draw besides.
  const std::string key = std::to_string(reinterpret_cast<quintptr>(style)) + " " +
                          std::to_string(frame.palette.cacheKey()) + " " + std::to_string(int(frame.state)) + " " +
                          std::to_string(int(frame.direction)) + " " + std::to_string(frame.tabBarSize.width()) + " " +
                          std::to_string(frame.tabBarSize.height());
  if (!DrawingCaches::On(DrawingCaches::TabFrame, style->name().toStdString())) {
    // With caching off for this style, the frame is drawn directly at its place in the panel.
    frame.rect = area;
    return style->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, panel);
  }
  frame_->Draw(painter, area.topLeft(), area.size(), panel->devicePixelRatioF(), key,
               [&](QPainter& on) { style->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &on, panel); });
}
