/*
 * Draws a sunken line that starts horizontal and turns vertical on any resize that leaves it
 * taller than wide. It keeps no state beyond the common part.
 */
#include "ui/controls/Separator.h"

#include <QFrame>
#include <QResizeEvent>

namespace {
// A line that turns with its shape.
class Line : public QFrame {
 protected:
  void resizeEvent(QResizeEvent* event) override {
    setFrameShape(height() > width() ? QFrame::VLine : QFrame::HLine);
    QFrame::resizeEvent(event);
  }
};
}  // namespace

Separator::Separator(const ControlSite& site) : ControlWithState(site), line_(new Line) {
  line_->setFrameShape(QFrame::HLine);
  line_->setFrameShadow(QFrame::Sunken);
  Attach(line_);
}
