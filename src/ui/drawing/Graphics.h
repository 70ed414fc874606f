#pragma once
// Graphics: a drawing context, as the framework's Graphics: the one context of a picture, a print job's pages or
// a canvas on screen. Coordinates are whole units (pixels, or points on paper) from the top-left corner, y
// downwards. The colour, the pen and the text settings persist from one call to the next.
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "base/Color.h"

class Picture;

class Graphics {
 public:
  // The text size of every context until one is set, in pixels, so that text measures the same everywhere.
  static constexpr int DefaultTextSize = 12;

  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;
  virtual ~Graphics() = default;

  Color ForeColor() const { return foreColor_; }
  void ForeColor(Color color) { foreColor_ = color; }
  // The pen is PenWidth wide and PenHeight high and hangs to the right of and below the points it draws through.
  int PenWidth() const { return penWidth_; }
  void PenWidth(int width);
  int PenHeight() const { return penHeight_; }
  void PenHeight(int height);
  // Text size in pixels (points on paper); 0 gives the default size.
  int TextSize() const { return textSize_; }
  void TextSize(int size);
  // Font family; empty or "System" gives the default family, which also holds the Japanese characters.
  const std::string& TextFont() const { return textFont_; }
  void TextFont(const std::string& family) { textFont_ = family; }
  bool Bold() const { return bold_; }
  void Bold(bool bold) { bold_ = bold; }

  // Size of the drawing area.
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // A line through both end points, both included.
  virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
  // Many lines of the current colour and pen, each {x1, y1, x2, y2} as DrawLine draws it, for a curve's thousands
  // of lines without the cost of one call each.
  virtual void DrawLines(const std::array<int, 4>* lines, std::size_t count);
  // The frame just inside the rectangle, as thick as the pen.
  virtual void DrawRect(int x, int y, int width, int height) = 0;
  virtual void FillRect(int x, int y, int width, int height) = 0;
  // The ellipse inscribed in the rectangle: its outline as thick as the pen, or filled.
  virtual void DrawOval(int x, int y, int width, int height) = 0;
  virtual void FillOval(int x, int y, int width, int height) = 0;
  // Paints the rectangle white, the blank colour of a picture.
  virtual void ClearRect(int x, int y, int width, int height) = 0;
  // One line of text starting at x, with its baseline at y.
  virtual void DrawString(const std::string& text, int x, int y) = 0;
  // Width of the text at the current font and size.
  virtual double StringWidth(const std::string& text) const = 0;
  // One line of text turned a quarter turn, in the box TurnedTextBreadth() wide and StringWidth + 2 (rounded)
  // high whose top-left corner is at x, y. Direction 0 turns it anticlockwise (it reads upwards, the tops of the
  // letters to the left), 1 clockwise (it reads downwards, tops to the right); any other direction draws nothing.
  virtual void DrawRotatedString(const std::string& text, int x, int y, int direction) = 0;
  // The breadth of a turned line: 1.3 times the text size, rounded; the baseline lies TextSize() in from its top.
  int TurnedTextBreadth() const;
  // The whole picture, unscaled, its top-left corner at x, y; a transparent picture leaves its white unpainted.
  virtual void DrawPicture(const Picture& picture, int x, int y) = 0;
  // The source rectangle of the picture scaled into the destination rectangle.
  virtual void DrawPicture(const Picture& picture, int x, int y, int width, int height, int sourceX, int sourceY,
                           int sourceWidth, int sourceHeight) = 0;
  // The system's caution icon with its top-left corner at x, y.
  virtual void DrawCautionIcon(int x, int y) = 0;
  // Ends the page; later drawing goes onto a new page with the same settings. Only paper has pages.
  virtual void NextPage() {}

  // A context for the rectangle x, y, width × height of this one, with its origin at the rectangle's top-left
  // corner and `fineness` of its units to one of this one's: a graph drawn into part of a page at the page's
  // resolution. Its drawing is cut to the rectangle. While it lives nothing else is drawn on this context, whose
  // settings are as before once it has gone.
  virtual std::unique_ptr<Graphics> Area(int x, int y, int width, int height, int fineness);

 protected:
  Graphics() = default;

 private:
  Color foreColor_{};
  int penWidth_ = 1;
  int penHeight_ = 1;
  int textSize_ = DefaultTextSize;
  std::string textFont_;
  bool bold_ = false;
};
