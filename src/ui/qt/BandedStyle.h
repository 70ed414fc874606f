#pragma once
// BandedStyle: the application's style, but a tall group box frame is drawn in bands of a few rows, each clipped to
// its rows, and a tall scroll bar is kept as a picture while nothing it is drawn from changes. The raster engine
// hands a fill of more than about a hundred rows to worker threads and waits for them, which costs the main thread
// more than the fill; in bands, or copied from the picture, the pixels are the same.
#include <QProxyStyle>
#include <memory>

class KeptPicture;

class BandedStyle : public QProxyStyle {
 public:
  // One for the application, over its style.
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
