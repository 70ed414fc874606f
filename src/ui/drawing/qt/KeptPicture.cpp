#include "ui/drawing/qt/KeptPicture.h"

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

KeptPicture::KeptPicture() = default;
KeptPicture::KeptPicture(Kind kind) : kind_(kind) {}

int KeptPicture::Picture::RowsKept() const {
  int kept = 0;
  for (const Rows& each : rows)
    if (each.opaque) kept += each.end - each.first;
  return kept;
}

int KeptPicture::RowsKept() const { return pictures_.empty() ? 0 : pictures_.front().RowsKept(); }

KeptPicture::Picture KeptPicture::Keep(const std::string& key, QSize size, qreal pixelRatio,
                                       const std::function<void(QPainter&)>& draw) const {
  Picture picture{key, size, pixelRatio, {}, {}};
  // A fractional pixel ratio puts a row of the drawing across rows of pixels: it is drawn afresh.
  const int ratio = int(pixelRatio);
  if (ratio < 1 || ratio != pixelRatio) return picture;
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
      kind_.clippedToRectangle ||
      (All(image, QRect(0, 0, whole.width(), inside.top()), false) &&
       All(image, QRect(0, inside.bottom() + 1, whole.width(), whole.bottom() - inside.bottom()), false) &&
       All(image, QRect(0, inside.top(), inside.left(), inside.height()), false) &&
       All(image, QRect(inside.right() + 1, inside.top(), whole.right() - inside.right(), inside.height()), false));
  if (!keepsToItsRectangle) return picture;
  for (int y = 0; y < size.height(); ++y) {
    const bool opaque = All(image, QRect(inside.left(), inside.top() + y * ratio, inside.width(), ratio), true);
    if (picture.rows.empty() || picture.rows.back().opaque != opaque)
      picture.rows.push_back({y, y + 1, opaque});
    else
      picture.rows.back().end = y + 1;
  }
  if (kind_.whole && picture.RowsKept() < size.height()) picture.rows.clear();
  if (picture.RowsKept() > 0) {
    picture.image = image.copy(inside);
    picture.image.setDevicePixelRatio(ratio);
  }
  return picture;
}

void KeptPicture::Draw(QPainter& painter, QPoint at, QSize size, qreal pixelRatio, const std::string& key,
                       const std::function<void(QPainter&)>& draw) {
  if (size.isEmpty()) return;
  auto found = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& each) {
    return each.key == key && each.size == size && each.pixelRatio == pixelRatio;
  });
  if (found == pictures_.end()) {
    if (pictures_.size() >= kind_.pictures) pictures_.pop_back();
    pictures_.insert(pictures_.begin(), Keep(key, size, pixelRatio, draw));
  } else if (found != pictures_.begin()) {
    std::rotate(pictures_.begin(), found, found + 1);
  }
  const Picture& picture = pictures_.front();
  if (picture.RowsKept() == 0) {
    painter.save();
    painter.translate(at);
    draw(painter);
    painter.restore();
    return;
  }
  // The drawing keeps to its rectangle: the rows not kept are drawn afresh within theirs.
  const int ratio = int(picture.pixelRatio);
  for (const Rows& rows : picture.rows) {
    if (rows.opaque) {
      // In bands of 32 rows: under a clip of several rectangles (a window's children cut out of it) Qt 6.4's raster
      // engine hands a taller copy to worker threads, and waking them costs more than the copy.
      for (int first = rows.first; first < rows.end; first += kCopiedRows) {
        const int end = std::min(first + kCopiedRows, rows.end);
        painter.drawImage(QRect(at.x(), at.y() + first, size.width(), end - first), picture.image,
                          QRect(0, first * ratio, picture.image.width(), (end - first) * ratio));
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
