/*
 * Reads and writes single pixels through the picture's image, which ends pending drawing first.
 */
#include "ui/drawing/RGBSurface.h"

#include <QImage>

#include "ui/drawing/Picture.h"

Color RGBSurface::Pixel(int x, int y) const {
  const QImage& image = picture_->Image();
  if (!image.valid(x, y)) return RGB(255, 255, 255);
  const QRgb rgb = image.pixel(x, y);
  return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

void RGBSurface::Pixel(int x, int y, Color color) {
  QImage& image = picture_->MutableImage();
  // qRgb gives alpha 255, so a written pixel is always opaque.
  if (image.valid(x, y)) image.setPixel(x, y, qRgb(color.Red, color.Green, color.Blue));
}
