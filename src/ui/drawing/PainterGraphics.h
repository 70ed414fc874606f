#pragma once
// PainterGraphics: a drawing context that draws through a QPainter. It is the base of a picture's and a print
// job's contexts, and the context a canvas hands to its Paint event. Shapes are drawn without smoothing so that
// they land on whole pixels; text is smoothed. Anything reaching far outside the drawing area is clipped or
// dropped before it reaches the painter, so that a runaway coordinate can never upset it.
#include <memory>

#include "ui/drawing/Graphics.h"

class QFont;
class QFontMetricsF;
class QImage;
class QPainter;

class PainterGraphics : public Graphics {
 public:
  // Draws through painter, which stays the caller's, into an area of width × height.
  PainterGraphics(QPainter* painter, int width, int height);
  ~PainterGraphics() override;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void DrawLine(int x1, int y1, int x2, int y2) override;
  void DrawLines(const std::array<int, 4>* lines, std::size_t count) override;
  void DrawRect(int x, int y, int width, int height) override;
  void FillRect(int x, int y, int width, int height) override;
  void DrawOval(int x, int y, int width, int height) override;
  void FillOval(int x, int y, int width, int height) override;
  void ClearRect(int x, int y, int width, int height) override;
  void DrawString(const std::string& text, int x, int y) override;
  double StringWidth(const std::string& text) const override;
  void DrawRotatedString(const std::string& text, int x, int y, int direction) override;
  void DrawPicture(const Picture& picture, int x, int y) override;
  void DrawPicture(const Picture& picture, int x, int y, int width, int height, int sourceX, int sourceY,
                   int sourceWidth, int sourceHeight) override;
  void DrawCautionIcon(int x, int y) override;
  // The area is drawn by the same painter, moved and scaled: lines, shapes and text stay what they are (vector
  // drawing on paper) at whatever resolution the device has.
  std::unique_ptr<Graphics> Area(int x, int y, int width, int height, int fineness) override;

  // Every context draws each text the plain way, laid out anew by the painter: the pixels the laid-out labels
  // must match.
  static void DrawTextPlainlyForTests(bool plainly);

 protected:
  // For contexts that supply their painter through Painter().
  PainterGraphics(int width, int height);
  virtual QPainter& Painter();

 private:
  // The font of the current text settings and its metrics, made again only when the settings change: an axis
  // draws thousands of labels.
  struct FontCache;
  const QFont& Font() const;
  const QFontMetricsF& Metrics() const;

  void Fill(long long x, long long y, long long width, long long height, unsigned rgb);
  void DrawImage(const QImage& image, int x, int y, int width, int height, int sourceX, int sourceY,
                 int sourceWidth, int sourceHeight);

  QPainter* painter_ = nullptr;
  int width_;
  int height_;
  mutable std::unique_ptr<FontCache> font_;
};
