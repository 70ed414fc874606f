/*
 * Clamps the shared pen and text settings and supplies ForwardingArea as the default Area: a
 * sub-context that divides each call's positions by its fineness and replays it on the parent with
 * its own settings, putting the parent's settings back when destroyed.
 */
#include "ui/drawing/Graphics.h"

#include <algorithm>

#include "base/Numbers.h"
#include "ui/drawing/Picture.h"

namespace {
// A pen wider than this would only ever come from a miscomputed value.
constexpr int kMaxPen = 1024;
}  // namespace

void Graphics::PenWidth(int width) { penWidth_ = std::clamp(width, 0, kMaxPen); }

void Graphics::PenHeight(int height) { penHeight_ = std::clamp(height, 0, kMaxPen); }

// Zero or a negative size gives DefaultTextSize; anything above 1024 is cut to 1024.
void Graphics::TextSize(int size) { textSize_ = size > 0 ? std::min(size, kMaxPen) : DefaultTextSize; }

// Text size 12 gives 12 × 1.3 = 15.6, rounded to 16.
int Graphics::TurnedTextBreadth() const { return ToInteger(TextSize() * 1.3); }

void Graphics::DrawLines(const std::array<int, 4>* lines, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) DrawLine(lines[i][0], lines[i][1], lines[i][2], lines[i][3]);
}

namespace {
// An area drawn through its parent's own calls, each position brought back to the parent's units: a context that
// knows no finer units (a recording) still receives the same drawing, at its own resolution.
class ForwardingArea : public Graphics {
 public:
  // Width and height are in the area's finer units: 100 × 50 at fineness 10 reports 1000 × 500.
  // The parent's settings are copied for the destructor to restore.
  ForwardingArea(Graphics& parent, int x, int y, int width, int height, int fineness)
      : parent_(parent), x_(x), y_(y), width_(width * fineness), height_(height * fineness), k_(fineness),
        colour_(parent.ForeColor()), penWidth_(parent.PenWidth()), penHeight_(parent.PenHeight()),
        textSize_(parent.TextSize()), font_(parent.TextFont()), bold_(parent.Bold()) {
    // The area's text size starts at fineness times the parent's, so Sync's division gives the
    // parent its own size back: 12 at fineness 10 becomes 120, then 12.
    TextSize(parent.TextSize() * fineness);
    TextFont(parent.TextFont());
  }
  ~ForwardingArea() override {
    parent_.ForeColor(colour_);
    parent_.PenWidth(penWidth_);
    parent_.PenHeight(penHeight_);
    parent_.TextSize(textSize_);
    parent_.TextFont(font_);
    parent_.Bold(bold_);
  }

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void DrawLine(int x1, int y1, int x2, int y2) override {
    Sync();
    parent_.DrawLine(X(x1), Y(y1), X(x2), Y(y2));
  }
  void DrawRect(int x, int y, int width, int height) override {
    Sync();
    parent_.DrawRect(X(x), Y(y), L(width), L(height));
  }
  void FillRect(int x, int y, int width, int height) override {
    Sync();
    parent_.FillRect(X(x), Y(y), L(width), L(height));
  }
  void DrawOval(int x, int y, int width, int height) override {
    Sync();
    parent_.DrawOval(X(x), Y(y), L(width), L(height));
  }
  void FillOval(int x, int y, int width, int height) override {
    Sync();
    // A small filled oval never vanishes: width 3 at fineness 10 is 0.3, rounded to 0, then raised
    // to 1.
    parent_.FillOval(X(x), Y(y), std::max(1, L(width)), std::max(1, L(height)));
  }
  void ClearRect(int x, int y, int width, int height) override {
    Sync();
    parent_.ClearRect(X(x), Y(y), L(width), L(height));
  }
  void DrawString(const std::string& text, int x, int y) override {
    Sync();
    parent_.DrawString(text, X(x), Y(y));
  }
  double StringWidth(const std::string& text) const override {
    Sync();
    // The parent measures at the divided text size, so multiplying by k_ gives the width in the
    // area's units.
    return parent_.StringWidth(text) * k_;
  }
  void DrawRotatedString(const std::string& text, int x, int y, int direction) override {
    Sync();
    parent_.DrawRotatedString(text, X(x), Y(y), direction);
  }
  void DrawPicture(const Picture& picture, int x, int y) override {
    // The picture's size is multiplied by fineness so that L brings it back to its natural size in
    // the parent.
    DrawPicture(picture, x, y, picture.Width() * k_, picture.Height() * k_, 0, 0, picture.Width(), picture.Height());
  }
  void DrawPicture(const Picture& picture, int x, int y, int width, int height, int sourceX, int sourceY,
                   int sourceWidth, int sourceHeight) override {
    Sync();
    parent_.DrawPicture(picture, X(x), Y(y), L(width), L(height), sourceX, sourceY, sourceWidth, sourceHeight);
  }
  void DrawCautionIcon(int x, int y) override { parent_.DrawCautionIcon(X(x), Y(y)); }

 private:
  // 27 units at fineness 10 become 3 of the parent's.
  int L(int length) const { return ToInteger(double(length) / k_); }
  int X(int x) const { return x_ + L(x); }
  int Y(int y) const { return y_ + L(y); }
  // The parent draws with this area's settings, in its own units.
  void Sync() const {
    parent_.ForeColor(ForeColor());
    // A zero pen stays zero so nothing is drawn; any other pen is at least one parent unit, so
    // thin lines at high fineness do not disappear.
    parent_.PenWidth(PenWidth() == 0 ? 0 : std::max(1, L(PenWidth())));
    parent_.PenHeight(PenHeight() == 0 ? 0 : std::max(1, L(PenHeight())));
    parent_.TextSize(std::max(1, L(TextSize())));
    parent_.TextFont(TextFont());
    parent_.Bold(Bold());
  }

  Graphics& parent_;
  int x_, y_, width_, height_, k_;
  Color colour_;
  int penWidth_, penHeight_, textSize_;
  std::string font_;
  bool bold_;
};
}  // namespace

std::unique_ptr<Graphics> Graphics::Area(int x, int y, int width, int height, int fineness) {
  // Fineness is kept between 1 and 1000, so L never divides by zero, and negative sizes become 0.
  fineness = std::clamp(fineness, 1, 1000);
  return std::make_unique<ForwardingArea>(*this, x, y, std::max(width, 0), std::max(height, 0), fineness);
}
