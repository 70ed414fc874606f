#include "ui/qt/KeptPicture.h"

#include <QRect>
#include <QRgb>
#include <algorithm>

namespace {
// Around the rectangle, where a drawing that reaches past it shows: such a drawing is never kept.
constexpr int kMargin = 4;
constexpr int kCopiedRows = 32;

// Whether the picture's pixels in `area` are all opaque (or, with `opaque` false, all clear).
bool All(const QImage& image, const QRect& area, bool opaque) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x)
      if ((qAlpha(row[x]) == 255) != opaque || (!opaque && row[x] != 0)) return false;
  }
  return true;
}
}  // namespace

int KeptPicture::RowsKept() const {
  int kept = 0;
  for (const Rows& rows : rows_)
    if (rows.opaque) kept += rows.end - rows.first;
  return kept;
}

void KeptPicture::Keep(QSize size, qreal pixelRatio, const std::function<void(QPainter&)>& draw) {
  rows_.clear();
  image_ = QImage();
  // A fractional pixel ratio puts a row of the drawing across rows of pixels: it is drawn afresh.
  const int ratio = int(pixelRatio);
  if (ratio < 1 || ratio != pixelRatio) return;
  QImage image((size + QSize(2 * kMargin, 2 * kMargin)) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  {
    QPainter onImage(&image);
    onImage.translate(kMargin, kMargin);
    draw(onImage);
  }
  const QRect inside(kMargin * ratio, kMargin * ratio, size.width() * ratio, size.height() * ratio);
  const QRect whole = image.rect();
  const bool keepsToItsRectangle =
      All(image, QRect(0, 0, whole.width(), inside.top()), false) &&
      All(image, QRect(0, inside.bottom() + 1, whole.width(), whole.bottom() - inside.bottom()), false) &&
      All(image, QRect(0, inside.top(), inside.left(), inside.height()), false) &&
      All(image, QRect(inside.right() + 1, inside.top(), whole.right() - inside.right(), inside.height()), false);
  if (!keepsToItsRectangle) return;
  for (int y = 0; y < size.height(); ++y) {
    const bool opaque = All(image, QRect(inside.left(), inside.top() + y * ratio, inside.width(), ratio), true);
    if (rows_.empty() || rows_.back().opaque != opaque)
      rows_.push_back({y, y + 1, opaque});
    else
      rows_.back().end = y + 1;
  }
  if (whole_ && RowsKept() < size.height()) rows_.clear();
  if (RowsKept() > 0) image_ = image.copy(inside);
  image_.setDevicePixelRatio(ratio);
}

void KeptPicture::Draw(QPainter& painter, QPoint at, QSize size, qreal pixelRatio, const std::string& key,
                       const std::function<void(QPainter&)>& draw) {
  if (size.isEmpty()) return;
  if (key != key_ || size != size_ || pixelRatio != pixelRatio_) {
    key_ = key;
    size_ = size;
    pixelRatio_ = pixelRatio;
    Keep(size, pixelRatio, draw);
  }
  if (RowsKept() == 0) {
    painter.save();
    painter.translate(at);
    draw(painter);
    painter.restore();
    return;
  }
  // The drawing keeps to its rectangle: the rows not kept are drawn afresh within theirs.
  const int ratio = int(pixelRatio_);
  for (const Rows& rows : rows_) {
    if (rows.opaque) {
      // In bands of a few rows: under a clip of several rectangles (a window's children cut out of it) the raster
      // engine hands a taller copy to worker threads, and waking them costs more than the copy.
      for (int first = rows.first; first < rows.end; first += kCopiedRows) {
        const int end = std::min(first + kCopiedRows, rows.end);
        painter.drawImage(QRect(at.x(), at.y() + first, size.width(), end - first), image_,
                          QRect(0, first * ratio, image_.width(), (end - first) * ratio));
      }
      continue;
    }
    painter.save();
    painter.translate(at);
    painter.setClipRect(QRect(0, rows.first, size.width(), rows.end - rows.first), Qt::IntersectClip);
    draw(painter);
    painter.restore();
  }
}
