#include "ui/Graphics.h"

#include <algorithm>

#include "base/Numbers.h"

namespace {
// A pen wider than this would only ever come from a miscomputed value.
constexpr int kMaxPen = 1024;
}  // namespace

void Graphics::PenWidth(int width) { penWidth_ = std::clamp(width, 0, kMaxPen); }

void Graphics::PenHeight(int height) { penHeight_ = std::clamp(height, 0, kMaxPen); }

void Graphics::TextSize(int size) { textSize_ = size > 0 ? std::min(size, kMaxPen) : DefaultTextSize; }

int Graphics::TurnedTextBreadth() const { return ToInteger(TextSize() * 1.3); }

void Graphics::DrawLines(const std::array<int, 4>* lines, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) DrawLine(lines[i][0], lines[i][1], lines[i][2], lines[i][3]);
}
