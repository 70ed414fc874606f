#pragma once
// KeptPicture: a drawing kept as a picture, drawn once for a key and copied thereafter in bands of 32 rows. A tall
// drawing is costly for the raster engine (it hands the rows to worker threads and waits for them), and so is a tall
// copy; a copy in bands is not (ui/drawing/DrawingCaches.h). The rows the drawing covers with opaque pixels are copied:
// nothing beneath shows through them, so the copy is the drawing, pixel for pixel; any other row is drawn afresh,
// clipped to it. A drawing that reaches past its rectangle, or at a fractional pixel ratio, is drawn afresh whole.
// The last few keys are kept (a window active and not, enabled and not; scroll bars alike of several lists).
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class KeptPicture {
 public:
  struct Kind {
    // Kept only when every row is opaque, for a drawing that sets clips of its own, which a row drawn afresh within
    // its band would lose.
    bool whole = false;
    // The painter never draws past the rectangle (it is the widget's own): what the drawing puts there is lost as it
    // would be, and does not keep it from being kept.
    bool clippedToRectangle = false;
    // Pictures kept at once, the one drawn last first.
    std::size_t pictures = 4;
  };
  KeptPicture();
  explicit KeptPicture(Kind kind);

  // Draws at `at` what `draw` draws into the rectangle of `size` at the origin; `key` names everything the drawing
  // depends on besides the size and the pixel ratio.
  void Draw(QPainter& painter, QPoint at, QSize size, qreal pixelRatio, const std::string& key,
            const std::function<void(QPainter&)>& draw);
  // The rows of the last drawing copied from its picture.
  int RowsKept() const;

 private:
  // Rows [first, end) of the drawing: opaque ones are copied, the others drawn afresh.
  struct Rows {
    int first, end;
    bool opaque;
  };
  struct Picture {
    std::string key;
    QSize size;
    qreal pixelRatio = 0;
    QImage image;
    std::vector<Rows> rows;
    int RowsKept() const;
  };

  Picture Keep(const std::string& key, QSize size, qreal pixelRatio,
               const std::function<void(QPainter&)>& draw) const;

  Kind kind_;
  std::vector<Picture> pictures_;  // the one drawn last first
};
