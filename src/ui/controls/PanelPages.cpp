/*
 * Owns a panel widget and its page widgets, which are made on demand as children covering the
 * panel; page i shows only when i is current and below the count, and both Page and Show apply
 * that rule.
 */
#include "ui/controls/PanelPages.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace {
class PanelWidget : public QWidget {
 public:
  std::function<void()> resized;
  std::function<void(QPainter&)> paint;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (resized) resized();
  }
  void paintEvent(QPaintEvent*) override {
    if (!paint) return;
    QPainter painter(this);
    paint(painter);
  }
};
}  // namespace

PanelPages::PanelPages() : panel_(new PanelWidget) {
  auto* panel = static_cast<PanelWidget*>(panel_);
  panel->resized = [this] {
    // Pages are fitted first, so Resized already sees them at the panel's size.
    Fit();
    if (Resized) Resized();
  };
  panel->paint = [this](QPainter& painter) {
    if (Paint) Paint(painter);
  };
}

// The panel widget belongs to the window and may outlive its control by a moment.
PanelPages::~PanelPages() {
  auto* panel = static_cast<PanelWidget*>(panel_);
  panel->resized = nullptr;
  panel->paint = nullptr;
}

QWidget* PanelPages::Page(int page) {
  // Below 1 counts as 1; Page(3) on a panel with no pages makes three and returns the third.
  const std::size_t wanted = std::max(page, 1);
  while (pages_.size() < wanted) {
    auto* widget = new QWidget(panel_);
    widget->setObjectName(QString("page%1").arg(pages_.size() + 1));
    widget->setGeometry(panel_->rect());
    widget->lower();  // beneath a tab bar
    widget->setVisible(int(pages_.size()) == current_ && current_ < count_);
    pages_.push_back(widget);
  }
  return pages_[wanted - 1];
}

void PanelPages::SetCount(int count) {
  count_ = std::max(count, 0);
  Show(current_);
}

void PanelPages::Show(int current) {
  current_ = current;
  // Showing index 2 with a count of 2 hides every page.
  for (int i = 0; i < int(pages_.size()); ++i) pages_[i]->setVisible(i == current_ && i < count_);
}

void PanelPages::Fit() {
  for (QWidget* page : pages_) page->setGeometry(panel_->rect());
}
