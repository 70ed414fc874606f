#pragma once
// KeptPicture: a drawing kept as a picture, drawn once for a key and copied thereafter. A large translucent line is
// costly for the raster engine (it hands the rows to worker threads and waits for them), a copy of an opaque picture
// is not. The rows the drawing covers with opaque pixels are copied: nothing beneath shows through them, so the copy
// is the drawing, pixel for pixel; any other row is drawn afresh, clipped to it. A drawing that reaches past its
// rectangle, or at a fractional pixel ratio, is drawn afresh whole.
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

class KeptPicture {
 public:
  // `whole`: kept only when every row is opaque, for a drawing that sets clips of its own, which a row drawn afresh
  // within its band would lose.
  explicit KeptPicture(bool whole = false) : whole_(whole) {}

  // Draws at `at` what `draw` draws into the rectangle of `size` at the origin; `key` names everything the drawing
  // depends on besides the size and the pixel ratio.
  void Draw(QPainter& painter, QPoint at, QSize size, qreal pixelRatio, const std::string& key,
            const std::function<void(QPainter&)>& draw);
  // The rows of the last drawing copied from the picture.
  int RowsKept() const;

 private:
  void Keep(QSize size, qreal pixelRatio, const std::function<void(QPainter&)>& draw);

  // Rows [first, end) of the drawing: opaque ones are copied, the others drawn afresh.
  struct Rows {
    int first, end;
    bool opaque;
  };

  bool whole_;
  std::string key_;
  QSize size_;
  qreal pixelRatio_ = 0;
  QImage image_;
  std::vector<Rows> rows_;
};
