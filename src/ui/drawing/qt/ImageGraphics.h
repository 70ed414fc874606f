#pragma once
// ImageGraphics: the one drawing context of a picture's pixels. It opens its painter when drawing starts and ends
// it whenever the pixels are read, written, copied or saved, so that they always hold everything drawn.
#include <QPainter>

#include "ui/drawing/PainterGraphics.h"

class ImageGraphics : public PainterGraphics {
 public:
  explicit ImageGraphics(QImage* image);
  ~ImageGraphics() override;

  void EndPainting();

 protected:
  QPainter& Painter() override;

 private:
  QImage* image_;
  QPainter painter_;
};
