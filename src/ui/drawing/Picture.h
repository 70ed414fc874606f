#pragma once
// Picture: an off-screen picture, as the framework's Picture: pixels 32 bits deep with one drawing context whose
// settings persist, pixel access, and PNG files. Pictures are shared by reference; a missing picture (the
// framework's nil) is a null pointer.
#include <memory>

#include "base/FolderItem.h"
#include "base/WriteFailure.h"
#include "ui/drawing/Graphics.h"
#include "ui/drawing/RGBSurface.h"

class QImage;

class Picture {
 public:
  // Sides above this, or more pixels than MaxPixels, are refused rather than exhausting the memory.
  static constexpr int MaxSide = 16384;
  static constexpr long long MaxPixels = 64LL * 1024 * 1024;

  // The picture in a PNG (or other image) file; null when the file is missing, unreadable or too large.
  static std::shared_ptr<Picture> Open(const FolderItem& file);

  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  ~Picture();

  int Width() const;
  int Height() const;
  int Depth() const { return 32; }
  // 1: the picture's white pixels are left out when it is drawn into another context; 0: it is drawn whole.
  int Transparent() const { return transparent_; }
  void Transparent(int transparent) { transparent_ = transparent; }

  // The picture's one drawing context.
  ::Graphics& Graphics();
  ::RGBSurface RGBSurface() { return ::RGBSurface(*this); }

  // Writes the picture as a PNG file, whole or not at all: on failure an earlier file stays as it was.
  // Returns whether it wrote; when it did not, `why` says why.
  bool Save(const FolderItem& file, WriteFailure* why = nullptr) const;

  // For the ui layer: the pixels with all drawing finished, and the image to draw, transparency applied.
  const QImage& Image() const;
  QImage& MutableImage();
  QImage ImageForDrawing() const;

 private:
  struct Impl;
  explicit Picture(std::unique_ptr<Impl> impl);
  friend std::shared_ptr<Picture> NewPicture(int width, int height, int depth);

  std::unique_ptr<Impl> impl_;
  int transparent_ = 0;
};

// A new blank (white) picture; null when the size is not positive or too large, or the depth is not 32.
std::shared_ptr<Picture> NewPicture(int width, int height, int depth);
