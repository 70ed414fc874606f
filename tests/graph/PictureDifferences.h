#pragma once
// Comparing two pictures pixel by pixel, for the drawing shortcuts that must leave every pixel as it was.
#include <sstream>
#include <string>

#include "ui/drawing/Picture.h"
#include "ui/drawing/RGBSurface.h"

// "" when both pictures have the same pixels over width × height; otherwise how many differ and where the first
// one is.
inline std::string PictureDifferences(Picture& a, Picture& b, int width, int height) {
  RGBSurface pa = a.RGBSurface(), pb = b.RGBSurface();
  int count = 0;
  std::ostringstream first;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (pa.Pixel(x, y).ToRGB24() != pb.Pixel(x, y).ToRGB24() && count++ == 0) first << " first at " << x << "," << y;
  return count == 0 ? "" : std::to_string(count) + " pixels differ," + first.str();
}
