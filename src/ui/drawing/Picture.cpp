/*
 * Wraps a 32-bit image together with the one ImageGraphics that draws into it, made either blank
 * and white or from a decoded file, with sizes checked first either way. Image and MutableImage
 * end that context's painting before handing out the pixels, so readers see everything drawn so
 * far. ImageForDrawing applies transparency to a copy. Save encodes a PNG in memory and passes the
 * whole byte string to AtomicFileWriter.
 */
#include "ui/drawing/Picture.h"

#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QBuffer>

#include "base/AtomicFileWriter.h"
#include "ui/drawing/qt/ImageGraphics.h"

struct Picture::Impl {
  // The image member is declared before graphics, so it is built first and graphics points at it.
  // Being destroyed after graphics, it outlives the painter.
  explicit Impl(QImage pixels) : image(std::move(pixels)), graphics(&image) {}
  QImage image;
  ImageGraphics graphics;
};

namespace {
// Each side is checked before the product. For example, 16384×16384 passes the side test but is
// 268435456 pixels, over MaxPixels, so it is refused; 8192×8192 equals MaxPixels exactly and is
// allowed.
bool SizeAllowed(long long width, long long height) {
  return width > 0 && height > 0 && width <= Picture::MaxSide && height <= Picture::MaxSide &&
         width * height <= Picture::MaxPixels;
}

QString PathOf(const FolderItem& file) { return QString::fromStdString(file.AbsolutePath()); }
}  // namespace

std::shared_ptr<Picture> NewPicture(int width, int height, int depth) {
  if (depth != 32 || !SizeAllowed(width, height)) return nullptr;
  QImage image(width, height, QImage::Format_RGB32);
  // A null image means the pixels could not be allocated.
  if (image.isNull()) return nullptr;
  // White is the blank colour, matching what RGBSurface reads outside the picture.
  image.fill(Qt::white);
  return std::shared_ptr<Picture>(new Picture(std::make_unique<Picture::Impl>(std::move(image))));
}

std::shared_ptr<Picture> Picture::Open(const FolderItem& file) {
  if (file.AbsolutePath().empty()) return nullptr;
  QImageReader reader(PathOf(file));
  // The size comes from the file's header before decoding, so an oversized file is refused before
  // its pixels are allocated.
  const QSize size = reader.size();
  if (!size.isValid() || !SizeAllowed(size.width(), size.height())) return nullptr;
  QImage image = reader.read();
  if (image.isNull()) return nullptr;
  // Every picture ends up 32 bits per pixel, as Depth reports, so rows can be read as QRgb.
  image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  return std::shared_ptr<Picture>(new Picture(std::make_unique<Impl>(std::move(image))));
}

Picture::Picture(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Picture::~Picture() = default;

int Picture::Width() const { return impl_->image.width(); }

int Picture::Height() const { return impl_->image.height(); }

::Graphics& Picture::Graphics() { return impl_->graphics; }

const QImage& Picture::Image() const {
  impl_->graphics.EndPainting();
  return impl_->image;
}

QImage& Picture::MutableImage() {
  impl_->graphics.EndPainting();
  return impl_->image;
}

QImage Picture::ImageForDrawing() const {
  const QImage& image = Image();
  // Any non-zero value applies the mask.
  if (transparent_ == 0) return image;
  QImage masked = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < masked.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
    for (int x = 0; x < masked.width(); ++x) {
      // Pixels whose colour bits are all white become fully clear whatever their alpha. For
      // example, 0xFFFFFFFF becomes 0, while 0xFFFEFFFF is kept.
      if ((line[x] & 0xFFFFFF) == 0xFFFFFF) line[x] = 0;
    }
  }
  return masked;
}

bool Picture::Save(const FolderItem& file, WriteFailure* why) const {
  // Set first so that the early returns below report Other.
  if (why) *why = WriteFailure::Other;
  if (file.AbsolutePath().empty()) return false;
  // Encoded in memory first, so the file is replaced only by a whole picture.
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&buffer, "png");
  if (!writer.write(Image())) return false;
  return AtomicFileWriter::WriteWhole(
      file.AbsolutePath(), std::string_view(png.constData(), static_cast<std::size_t>(png.size())), why);
}
