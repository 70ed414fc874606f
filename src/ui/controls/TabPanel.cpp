#include "ui/controls/TabPanel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "ui/controls/DesignLines.h"
#include "ui/drawing/DrawingCaches.h"
#include "ui/drawing/qt/KeptPicture.h"

TabPanel::TabPanel(const ControlSite& site)
    : Control(site), bar_(new QTabBar(pages_.Panel())), frame_(std::make_unique<KeptPicture>()) {
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  bar_->setUsesScrollButtons(true);
  pages_.Resized = [this] { LayOutBar(); };
  pages_.Paint = [this](QPainter& painter) { PaintFrame(painter); };
  Attach(pages_.Panel());
  QObject::connect(bar_, &QTabBar::currentChanged, Context(), [this](int tab) { Chosen(tab); });
}

TabPanel::~TabPanel() = default;

void TabPanel::SetTabs(const std::string& captions) { MakeTabs(DesignLines(captions)); }

void TabPanel::MakeTabs(const std::vector<std::string>& captions) {
  quiet_ = true;
  while (bar_->count() > 0) bar_->removeTab(0);
  for (const std::string& caption : captions) bar_->addTab(QString::fromStdString(caption));
  pages_.SetCount(bar_->count());
  value_ = std::min(value_, bar_->count() - 1);
  if (value_ < 0 && bar_->count() > 0) value_ = 0;
  bar_->setCurrentIndex(value_);
  quiet_ = false;
  pages_.Show(value_);
  LayOutBar();
}

int TabPanel::TabCount() const { return bar_->count(); }

std::string TabPanel::Caption(int tab) const { return bar_->tabText(tab).toStdString(); }

void TabPanel::SetCaption(int tab, const std::string& caption) {
  bar_->setTabText(tab, QString::fromStdString(caption));
  LayOutBar();
}

void TabPanel::SetValue(int value) {
  if (value < 0 || value >= TabCount()) return;
  bar_->setCurrentIndex(value);  // Chosen follows, once, when it is a change
}

void TabPanel::Chosen(int tab) {
  if (quiet_ || tab < 0 || tab == value_) return;
  value_ = tab;
  pages_.Show(tab);
  Fire(Change, "Change");
}

QWidget* TabPanel::ChildArea(int page) const {
  QWidget* area = pages_.Page(page);
  bar_->raise();
  return area;
}

void TabPanel::LayOutBar() {
  const int height = bar_->sizeHint().height();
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
  const int top = bar_->height() - 1;
  const QRect area(0, top, panel->width(), panel->height() - top);
  frame.rect = QRect(QPoint(0, 0), area.size());
  frame.tabBarSize = bar_->size();
  frame.shape = QTabBar::RoundedNorth;
  QStyle* style = panel->style();
  const std::string key = std::to_string(reinterpret_cast<quintptr>(style)) + " " +
                          std::to_string(frame.palette.cacheKey()) + " " + std::to_string(int(frame.state)) + " " +
                          std::to_string(int(frame.direction)) + " " + std::to_string(frame.tabBarSize.width()) + " " +
                          std::to_string(frame.tabBarSize.height());
  if (!DrawingCaches::On(DrawingCaches::TabFrame, style->name().toStdString())) {
    frame.rect = area;
    return style->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, panel);
  }
  frame_->Draw(painter, area.topLeft(), area.size(), panel->devicePixelRatioF(), key,
               [&](QPainter& on) { style->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &on, panel); });
}

std::function<void()> TabPanel::Snapshot() {
  std::vector<std::string> captions;
  for (int i = 0; i < TabCount(); ++i) captions.push_back(Caption(i));
  return [this, common = SnapshotCommon(), captions = std::move(captions), value = value_] {
    common();
    if (TabCount() != int(captions.size())) MakeTabs(captions);
    for (int i = 0; i < TabCount(); ++i)
      if (Caption(i) != captions[std::size_t(i)]) SetCaption(i, captions[std::size_t(i)]);
    if (value_ != value) SetValue(value);
  };
}
