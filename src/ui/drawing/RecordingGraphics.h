#pragma once
// RecordingGraphics: a drawing context that draws nothing and keeps every drawing call made on it as a line of
// text with its whole-number coordinates ("DrawLine 10 20 30 40"), together with the colour, pen and text
// settings in force at the call. Tests read what a drawing did from it. Text measures half the text size per
// character, so that text layouts can be worked out by hand.
#include <string>
#include <vector>

#include "ui/drawing/Graphics.h"

class RecordingGraphics : public Graphics {
 public:
  struct Call {
    std::string Text;
    Color ForeColor;
    int PenWidth;
    int PenHeight;
    int TextSize;
    bool Bold;
    // The text followed by the settings, e.g. "DrawLine 50 20 50 350 | #000000 pen 2x2 text 12".
    std::string WithState() const;
  };

  RecordingGraphics(int width, int height) : width_(width), height_(height) {}

  const std::vector<Call>& Calls() const { return calls_; }
  // The calls' texts, in order.
  std::vector<std::string> Lines() const;
  void Clear() { calls_.clear(); }

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void DrawLine(int x1, int y1, int x2, int y2) override;
  void DrawRect(int x, int y, int width, int height) override;
  void FillRect(int x, int y, int width, int height) override;
  void DrawOval(int x, int y, int width, int height) override;
  void FillOval(int x, int y, int width, int height) override;
  void ClearRect(int x, int y, int width, int height) override;
  void DrawString(const std::string& text, int x, int y) override;
  double StringWidth(const std::string& text) const override;
  // Recorded as "DrawRotatedString x y direction text".
  void DrawRotatedString(const std::string& text, int x, int y, int direction) override;
  void DrawPicture(const Picture& picture, int x, int y) override;
  void DrawPicture(const Picture& picture, int x, int y, int width, int height, int sourceX, int sourceY,
                   int sourceWidth, int sourceHeight) override;
  void DrawCautionIcon(int x, int y) override;
  void NextPage() override;

 private:
  void Record(const std::string& name, std::initializer_list<int> numbers, const std::string& tail = "");

  int width_;
  int height_;
  std::vector<Call> calls_;
};
