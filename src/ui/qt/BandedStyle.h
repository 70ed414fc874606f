#pragma once
// BandedStyle: the application's style, but a tall group box frame is drawn in bands of a few rows, each clipped to
// its rows. The raster engine hands a fill of more than about a hundred rows to worker threads and
// waits for them, which costs the main thread more than the fill; drawn in bands, the pixels are the same.
#include <QProxyStyle>

class BandedStyle : public QProxyStyle {
 public:
  // One for the application, over its style.
  static BandedStyle* Instance();

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;

 private:
  using QProxyStyle::QProxyStyle;
};
