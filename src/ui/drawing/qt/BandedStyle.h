#pragma once
// BandedStyle: the application's style, but a group box frame taller than 90 rows is drawn in bands of 90 rows,
// each clipped to its rows, and a scroll bar taller than that is kept as a picture while nothing it is drawn from
// changes. The pixels are the same; why, and the switch, are in ui/drawing/DrawingCaches.h.
#include <QProxyStyle>
#include <memory>

class KeptPicture;

class BandedStyle : public QProxyStyle {
 public:
  // One for the application, over the application's style as it is now: a style set since the last call becomes
  // the base of the one instance, and so of every widget given it before.
  static BandedStyle* Instance();

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;

 private:
  explicit BandedStyle(QStyle* style);
  ~BandedStyle() override;

  // The scroll bars last drawn, by what they were drawn from (bars alike share a picture); those that fill their
  // widget, whose painter stops at its edges, apart from the others.
  std::unique_ptr<KeptPicture> scrollBars_[2];
};
