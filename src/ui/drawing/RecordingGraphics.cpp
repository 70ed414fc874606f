/*
 * Each drawing call goes through Record, which turns it into text and snapshots the colour, pen
 * and text settings. Lines gives the bare texts, while WithState appends the settings. StringWidth
 * is a fixed estimate rather than a measurement.
 */
#include "ui/drawing/RecordingGraphics.h"

#include <cstdio>

#include "ui/drawing/Picture.h"

// The settings go into a fixed 96-character buffer, which snprintf truncates rather than overruns.
// %06X pads the colour to six hex digits, as in " | #000000 pen 2x2 text 12".
std::string RecordingGraphics::Call::WithState() const {
  char state[96];
  std::snprintf(state, sizeof state, " | #%06X pen %dx%d text %d%s", ForeColor.ToRGB24(), PenWidth, PenHeight,
                TextSize, Bold ? " bold" : "");
  return Text + state;
}

std::vector<std::string> RecordingGraphics::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(calls_.size());
  for (const Call& call : calls_) lines.push_back(call.Text);
  return lines;
}

// The name is followed by each number and then the tail, one space apart. For example,
// Record("DrawString", {10, 20}, "Hi") gives "DrawString 10 20 Hi". An empty tail adds nothing.
void RecordingGraphics::Record(const std::string& name, std::initializer_list<int> numbers,
                               const std::string& tail) {
  std::string text = name;
  for (int n : numbers) text += " " + std::to_string(n);
  if (!tail.empty()) text += " " + tail;
  // The settings are read at the call, so later changes leave earlier records as they were.
  calls_.push_back(Call{text, ForeColor(), PenWidth(), PenHeight(), TextSize(), Bold()});
}

void RecordingGraphics::DrawLine(int x1, int y1, int x2, int y2) { Record("DrawLine", {x1, y1, x2, y2}); }

void RecordingGraphics::DrawRect(int x, int y, int width, int height) {
  Record("DrawRect", {x, y, width, height});
}

void RecordingGraphics::FillRect(int x, int y, int width, int height) {
  Record("FillRect", {x, y, width, height});
}

void RecordingGraphics::DrawOval(int x, int y, int width, int height) {
  Record("DrawOval", {x, y, width, height});
}

void RecordingGraphics::FillOval(int x, int y, int width, int height) {
  Record("FillOval", {x, y, width, height});
}

void RecordingGraphics::ClearRect(int x, int y, int width, int height) {
  Record("ClearRect", {x, y, width, height});
}

void RecordingGraphics::DrawString(const std::string& text, int x, int y) { Record("DrawString", {x, y}, text); }

double RecordingGraphics::StringWidth(const std::string& text) const {
  long long characters = 0;
  for (unsigned char byte : text) {
    if ((byte & 0xC0) != 0x80) ++characters;  // count code points, not UTF-8 continuation bytes
  }
  // Bytes of the form 10xxxxxx are skipped, so "aé" (3 bytes) counts as 2. At text size 12 that is
  // 12.0; the 2.0 keeps halves, so 3 characters at size 11 give 16.5.
  return characters * TextSize() / 2.0;
}

void RecordingGraphics::DrawRotatedString(const std::string& text, int x, int y, int direction) {
  Record("DrawRotatedString", {x, y, direction}, text);
}

void RecordingGraphics::DrawPicture(const Picture& picture, int x, int y) {
  // The picture's size is recorded as the tail, as in "DrawPicture 5 6 100x50".
  Record("DrawPicture", {x, y}, std::to_string(picture.Width()) + "x" + std::to_string(picture.Height()));
}

void RecordingGraphics::DrawPicture(const Picture& picture, int x, int y, int width, int height, int sourceX,
                                    int sourceY, int sourceWidth, int sourceHeight) {
  Record("DrawPicture", {x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight},
         std::to_string(picture.Width()) + "x" + std::to_string(picture.Height()));
}

void RecordingGraphics::DrawCautionIcon(int x, int y) { Record("DrawCautionIcon", {x, y}); }

// With no numbers and no tail, the line is just "NextPage".
void RecordingGraphics::NextPage() { Record("NextPage", {}); }
