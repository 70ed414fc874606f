#include "ui/qt/BandedStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace {
// Rows a band holds: the raster engine keeps a fill of fewer than 96 rows, under a clip of one rectangle, on the
// main thread; each band draws the frame anew, so the bands are as tall as that allows.
constexpr int kBandRows = 90;

template <typename Draw>
void InBands(QPainter& painter, const QRect& rect, const Draw& draw) {
  for (int top = rect.top(); top <= rect.bottom(); top += kBandRows) {
    painter.save();
    painter.setClipRect(QRect(rect.left(), top, rect.width(), std::min(kBandRows, rect.bottom() + 1 - top)),
                        Qt::IntersectClip);
    draw();
    painter.restore();
  }
}
}  // namespace

BandedStyle* BandedStyle::Instance() {
  static QPointer<BandedStyle> instance;
  if (!instance) {
    instance = new BandedStyle(QStyleFactory::create(QApplication::style()->name()));
    instance->setParent(qApp);
  }
  return instance;
}

void BandedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const {
  // (A scroll bar is not: the style draws its slider otherwise when clipped.)
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !box || !painter || option->rect.height() <= kBandRows)
    return QProxyStyle::drawComplexControl(control, option, painter, widget);
  // The frame in bands; the title, its focus frame and its check box once, after it, as the style draws them.
  QStyleOptionGroupBox frame = *box;
  frame.subControls &= SC_GroupBoxFrame;
  InBands(*painter, option->rect, [&] { QProxyStyle::drawComplexControl(control, &frame, painter, widget); });
  QStyleOptionGroupBox rest = *box;
  rest.subControls &= ~SC_GroupBoxFrame;
  if (rest.subControls) QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}
