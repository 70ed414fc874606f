#include "ui/drawing/qt/BandedStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <algorithm>

#include "ui/drawing/DrawingCaches.h"
#include "ui/drawing/qt/KeptPicture.h"

namespace {
// Rows a band holds: Qt 6.4's raster engine keeps a fill of fewer than 96 rows, under a clip of one rectangle, on
// the main thread; each band draws the frame anew, so the bands are as tall as that allows.
constexpr int kBandRows = 90;
// Scroll bars kept as pictures at once, of each kind.
constexpr std::size_t kScrollBars = 8;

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
  const QString name = QApplication::style()->name();
  if (!instance) {
    instance = new BandedStyle(QStyleFactory::create(name));
    instance->setParent(qApp);
  } else if (instance->baseStyle()->name() != name) {
    instance->setBaseStyle(QStyleFactory::create(name));
  }
  return instance;
}

BandedStyle::BandedStyle(QStyle* style)
    : QProxyStyle(style),
      scrollBars_{std::make_unique<KeptPicture>(KeptPicture::Kind{.whole = true, .pictures = kScrollBars}),
                  std::make_unique<KeptPicture>(
                      KeptPicture::Kind{.whole = true, .clippedToRectangle = true, .pictures = kScrollBars})} {}

BandedStyle::~BandedStyle() = default;

void BandedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const {
  const std::string baseName = baseStyle()->name().toStdString();
  // A scroll bar sets clips of its own, so it is not drawn in bands but kept whole, which it is, being opaque.
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (DrawingCaches::On(DrawingCaches::ScrollBars, baseName) && control == CC_ScrollBar && bar && painter &&
      option->rect.height() > kBandRows && painter->transform().type() <= QTransform::TxTranslate) {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    // A bar that fills its widget, whose painter stops at its edges, may be kept though the style draws past them.
    const bool fillsWidget = widget && option->rect == widget->rect();
    // Besides its size and pixel ratio, which the picture compares itself.
    const std::string key =
        std::to_string(int(option->state)) + " " + std::to_string(int(option->direction)) + " " +
        std::to_string(option->palette.cacheKey()) + " " + std::to_string(int(bar->subControls)) + " " +
        std::to_string(int(bar->activeSubControls)) + " " + std::to_string(int(bar->orientation)) + " " +
        std::to_string(bar->minimum) + " " + std::to_string(bar->maximum) + " " + std::to_string(bar->sliderPosition) +
        " " + std::to_string(bar->sliderValue) + " " + std::to_string(bar->singleStep) + " " +
        std::to_string(bar->pageStep) + " " + std::to_string(bar->upsideDown);
    QStyleOptionSlider atOrigin = *bar;
    atOrigin.rect.moveTo(0, 0);
    scrollBars_[fillsWidget]->Draw(
        *painter, option->rect.topLeft(), option->rect.size(), ratio, key,
        [&](QPainter& on) { QProxyStyle::drawComplexControl(control, &atOrigin, &on, widget); });
    return;
  }
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (!DrawingCaches::On(DrawingCaches::GroupBoxBands, baseName) || control != CC_GroupBox || !box || !painter ||
      option->rect.height() <= kBandRows)
    return QProxyStyle::drawComplexControl(control, option, painter, widget);
  // The frame in bands; the title, its focus frame and its check box once, after it, as the style draws them.
  QStyleOptionGroupBox frame = *box;
  frame.subControls &= SC_GroupBoxFrame;
  InBands(*painter, option->rect, [&] { QProxyStyle::drawComplexControl(control, &frame, painter, widget); });
  QStyleOptionGroupBox rest = *box;
  rest.subControls &= ~SC_GroupBoxFrame;
  if (rest.subControls) QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}
