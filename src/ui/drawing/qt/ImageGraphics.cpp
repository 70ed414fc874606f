/*
 * Opens its painter on the image at the first drawing call and ends it through EndPainting or the
 * destructor; the next drawing call reopens it.
 */
#include "ui/drawing/qt/ImageGraphics.h"

#include <QImage>

ImageGraphics::ImageGraphics(QImage* image) : PainterGraphics(image->width(), image->height()), image_(image) {}

ImageGraphics::~ImageGraphics() { EndPainting(); }

void ImageGraphics::EndPainting() {
  if (painter_.isActive()) painter_.end();
}

QPainter& ImageGraphics::Painter() {
  if (!painter_.isActive()) painter_.begin(image_);
  return painter_;
}
