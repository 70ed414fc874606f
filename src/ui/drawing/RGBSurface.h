#pragma once
// RGBSurface: direct access to a picture's pixels, as the framework's RGBSurface. It refers to its picture and
// lives no longer than it. Reading outside the picture gives white, its blank colour; writing there does nothing.
#include "base/Color.h"

class Picture;

class RGBSurface {
 public:
  explicit RGBSurface(Picture& picture) : picture_(&picture) {}

  Color Pixel(int x, int y) const;
  void Pixel(int x, int y, Color color);

 private:
  Picture* picture_;
};
