#include "ui/drawing/PainterGraphics.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStyle>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "base/Numbers.h"
#include "ui/drawing/Picture.h"
#include "ui/drawing/qt/DrawingFont.h"

namespace {

// How far outside the drawing area shapes are still handed to the painter. Far beyond the area a painter works
// in fixed point and misdraws, so coordinates are kept within this margin.
constexpr double kMargin = 4096;

QColor ToQColor(Color c) { return QColor(c.Red, c.Green, c.Blue); }

struct Box {
  double left, top, right, bottom;
  bool Holds(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  bool Holds(double x, double y, double width, double height) const {
    return Holds(x, y) && Holds(x + width, y + height);
  }
};

Box BoxAround(int width, int height) { return {-kMargin, -kMargin, width + kMargin, height + kMargin}; }

// Liang-Barsky: shortens the segment to the part inside the box; false when none of it is inside.
bool ClipSegment(QLineF& line, const Box& box) {
  const double dx = line.dx(), dy = line.dy();
  const std::array<double, 4> p{-dx, dx, -dy, dy};
  const std::array<double, 4> q{line.x1() - box.left, box.right - line.x1(), line.y1() - box.top,
                                box.bottom - line.y1()};
  double t0 = 0, t1 = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  const QPointF start = line.p1();
  line = QLineF(start + QPointF(dx, dy) * t0, start + QPointF(dx, dy) * t1);
  return true;
}

// The area a width × height pen sweeps from one end of the line to the other: the convex hull of the pen
// rectangles at both ends.
QPolygonF PenSweep(const QLineF& line, double penWidth, double penHeight) {
  std::array<QPointF, 8> points;
  int n = 0;
  for (const QPointF& end : {line.p1(), line.p2()}) {
    points[n++] = end;
    points[n++] = end + QPointF(penWidth, 0);
    points[n++] = end + QPointF(penWidth, penHeight);
    points[n++] = end + QPointF(0, penHeight);
  }
  std::sort(points.begin(), points.end(), [](const QPointF& a, const QPointF& b) {
    return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
  });
  auto cross = [](const QPointF& o, const QPointF& a, const QPointF& b) {
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
  };
  QPolygonF hull;
  for (int pass = 0; pass < 2; ++pass) {
    const int start = hull.size();
    for (int k = 0; k < 8; ++k) {
      const QPointF& pt = pass == 0 ? points[k] : points[7 - k];
      while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), pt) <= 0) hull.removeLast();
      hull.append(pt);
    }
    hull.removeLast();
  }
  return hull;
}

// Whether the painter draws into pixels as they are (a picture, a canvas), not onto paper or through a scale.
bool IntoPixels(const QPainter& p) {
  return p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster &&
         p.transform().type() <= QTransform::TxTranslate;
}

}  // namespace

namespace {
// What a short text in one font measures and, for plain labels, the glyphs it is laid out as. An axis draws and
// measures the same labels, thousands of them, at every redraw into a new picture, so they are laid out once per
// run rather than once per picture. Pictures are drawn on the interface's thread only.
struct TextEntry {
  bool measured = false;
  double width = 0;
  bool shaped = false;
  // Empty when the text is drawn the plain way.
  std::optional<QGlyphRun> glyphs;
};

struct FontTexts {
  std::unordered_map<std::string, TextEntry> texts;
};

bool& PlainText() {
  static bool plainly = false;
  return plainly;
}

// A bounded number of texts per font: a program that draws ever new texts does not grow without end.
constexpr std::size_t kTextsPerFont = 8192;

FontTexts& TextsOf(const std::string& family, int size, bool bold) {
  // Never destroyed: the glyphs hold on to fonts, which must not outlive the application's font system.
  static auto* fonts = new std::map<std::tuple<std::string, int, bool>, FontTexts>;
  return (*fonts)[{family, size, bold}];
}

TextEntry& EntryOf(FontTexts& texts, const std::string& text) {
  if (texts.texts.size() >= kTextsPerFont && !texts.texts.count(text)) texts.texts.clear();
  return texts.texts[text];
}

// Plain labels (numbers, short words in one script) are drawn from their laid-out glyphs; anything else, such as
// text that may need a fallback font or a right-to-left run, is drawn the plain way.
bool PlainLabel(const std::string& text) {
  if (text.empty() || text.size() > 64) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

// The glyphs QPainter::drawText lays the text out as, their positions measured from the start of the baseline;
// none when the text does not lie in one run of one font.
std::optional<QGlyphRun> LayOut(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (!line.isValid()) {
    layout.endLayout();
    return std::nullopt;
  }
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.size() != 1 || runs[0].glyphIndexes().size() != text.size()) return std::nullopt;
  QGlyphRun run = runs[0];
  QList<QPointF> positions = run.positions();
  const double ascent = line.ascent();
  for (QPointF& position : positions) position.ry() -= ascent;
  run.setPositions(positions);
  return run;
}
}  // namespace

struct PainterGraphics::FontCache {
  std::string family;
  int size;
  bool bold;
  QFont font;
  std::optional<QFontMetricsF> metrics;
  // The widths and glyphs of the texts drawn in this font, shared by every picture.
  FontTexts* texts = nullptr;
};

PainterGraphics::PainterGraphics(QPainter* painter, int width, int height)
    : painter_(painter), width_(width), height_(height) {}

PainterGraphics::PainterGraphics(int width, int height) : width_(width), height_(height) {}

PainterGraphics::~PainterGraphics() = default;

const QFont& PainterGraphics::Font() const {
  if (!font_ || font_->family != TextFont() || font_->size != TextSize() || font_->bold != Bold())
    font_.reset(new FontCache{TextFont(), TextSize(), Bold(), DrawingFont(TextFont(), TextSize(), Bold()), {},
                              &TextsOf(TextFont(), TextSize(), Bold())});
  return font_->font;
}

const QFontMetricsF& PainterGraphics::Metrics() const {
  const QFont& font = Font();
  if (!font_->metrics) font_->metrics.emplace(font);
  return *font_->metrics;
}

QPainter& PainterGraphics::Painter() { return *painter_; }

void PainterGraphics::DrawLine(int x1, int y1, int x2, int y2) {
  if (PenWidth() == 0 || PenHeight() == 0) return;
  QLineF line(x1, y1, x2, y2);
  if (!ClipSegment(line, BoxAround(width_, height_))) return;
  QPainter& p = Painter();
  p.setRenderHint(QPainter::Antialiasing, false);
  if (PenWidth() == 1 && PenHeight() == 1 && line.p1() != line.p2()) {
    p.setPen(QPen(ToQColor(ForeColor()), 1, Qt::SolidLine, Qt::SquareCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(line);
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(ForeColor()));
    p.drawPolygon(PenSweep(line, PenWidth(), PenHeight()));
  }
}

void PainterGraphics::DrawLines(const std::array<int, 4>* lines, std::size_t count) {
  const bool square = PenWidth() == PenHeight() && PenWidth() > 0;
  if (square && PenWidth() > 1 && !IntoPixels(Painter())) {
    // On paper a wide square pen is stroked as lines of its width, centred where the pen hanging right of and
    // below the points would lie: the curve stays a few strokes rather than thousands of shapes.
    const double w = PenWidth();
    const Box box = BoxAround(width_, height_);
    std::vector<QLineF> batch;
    batch.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      QLineF line(lines[i][0], lines[i][1], lines[i][2], lines[i][3]);
      if (ClipSegment(line, box)) batch.push_back(line.translated(w / 2, w / 2));
    }
    if (batch.empty()) return;
    QPainter& p = Painter();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(ToQColor(ForeColor()), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLines(batch.data(), static_cast<int>(batch.size()));
    return;
  }
  if (PenWidth() != 1 || PenHeight() != 1) {
    Graphics::DrawLines(lines, count);
    return;
  }
  // The one-pixel lines go to the painter in one call with the pen set once; a line of no length is drawn as
  // DrawLine draws it.
  const Box box = BoxAround(width_, height_);
  std::vector<QLineF> batch;
  batch.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    QLineF line(lines[i][0], lines[i][1], lines[i][2], lines[i][3]);
    if (!ClipSegment(line, box)) continue;
    if (line.p1() == line.p2())
      DrawLine(lines[i][0], lines[i][1], lines[i][2], lines[i][3]);
    else
      batch.push_back(line);
  }
  if (batch.empty()) return;
  QPainter& p = Painter();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(ToQColor(ForeColor()), 1, Qt::SolidLine, Qt::SquareCap));
  p.setBrush(Qt::NoBrush);
  p.drawLines(batch.data(), static_cast<int>(batch.size()));
}

void PainterGraphics::DrawRect(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0 || PenWidth() == 0 || PenHeight() == 0) return;
  const long long pw = std::min(PenWidth(), width), ph = std::min(PenHeight(), height);
  const long long right = static_cast<long long>(x) + width, bottom = static_cast<long long>(y) + height;
  const unsigned rgb = ForeColor().ToRGB24();
  Fill(x, y, width, ph, rgb);
  Fill(x, bottom - ph, width, ph, rgb);
  Fill(x, y, pw, height, rgb);
  Fill(right - pw, y, pw, height, rgb);
}

void PainterGraphics::FillRect(int x, int y, int width, int height) {
  Fill(x, y, width, height, ForeColor().ToRGB24());
}

void PainterGraphics::ClearRect(int x, int y, int width, int height) { Fill(x, y, width, height, 0xFFFFFF); }

void PainterGraphics::Fill(long long x, long long y, long long width, long long height, unsigned rgb) {
  const Box box = BoxAround(width_, height_);
  const double left = std::max<double>(x, box.left), top = std::max<double>(y, box.top);
  const double right = std::min<double>(x + width, box.right), bottom = std::min<double>(y + height, box.bottom);
  if (right <= left || bottom <= top) return;
  Painter().fillRect(QRectF(left, top, right - left, bottom - top), QColor::fromRgb(rgb));
}

void PainterGraphics::DrawOval(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0 || PenWidth() == 0 || PenHeight() == 0) return;
  if (!BoxAround(width_, height_).Holds(x, y, width, height)) return;
  QPainterPath ring;
  ring.setFillRule(Qt::OddEvenFill);
  ring.addEllipse(QRectF(x, y, width, height));
  const double innerWidth = width - 2.0 * PenWidth(), innerHeight = height - 2.0 * PenHeight();
  if (innerWidth > 0 && innerHeight > 0) {
    ring.addEllipse(QRectF(x + PenWidth(), y + PenHeight(), innerWidth, innerHeight));
  }
  QPainter& p = Painter();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillPath(ring, ToQColor(ForeColor()));
}

void PainterGraphics::FillOval(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return;
  if (!BoxAround(width_, height_).Holds(x, y, width, height)) return;
  QPainter& p = Painter();
  const QColor colour = ToQColor(ForeColor());
  if (!IntoPixels(p)) {
    // On paper the disc itself, at the page's resolution.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(x, y, width, height));
    return;
  }
  // Into pixels, row by row: a pixel is filled when its centre lies inside the ellipse, and every row of the
  // rectangle holds at least its middle pixels, so that the disc fills its width × height square (a one- or
  // two-pixel mark is its whole square) and never loses a row or a column.
  const double a = width / 2.0, b = height / 2.0;
  for (int row = 0; row < height; ++row) {
    const double dy = (row + 0.5 - b) / b;
    const double half = a * std::sqrt(std::max(0.0, 1 - dy * dy));
    int first = int(std::ceil(a - half - 0.5)), last = int(std::floor(a + half - 0.5));
    if (first > last) {
      first = int(std::floor(a - 0.5));
      last = int(std::ceil(a - 0.5));
    }
    first = std::max(first, 0);
    last = std::min(last, width - 1);
    p.fillRect(QRect(x + first, y + row, last - first + 1, 1), colour);
  }
}

void PainterGraphics::DrawString(const std::string& text, int x, int y) {
  if (text.empty() || !BoxAround(width_, height_).Holds(x, y)) return;
  QPainter& p = Painter();
  const QFont& font = Font();
  // Only into pixels drawn untransformed, where the glyphs land exactly where the painter's own layout puts
  // them; a printer or a scaled screen is given the text itself.
  if (!PlainText() && PlainLabel(text) && p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster &&
      p.transform().type() == QTransform::TxNone) {
    TextEntry& entry = EntryOf(*font_->texts, text);
    if (!entry.shaped) {
      entry.glyphs = LayOut(font, QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
      entry.shaped = true;
    }
    if (entry.glyphs) {
      p.setPen(ToQColor(ForeColor()));
      p.drawGlyphRun(QPointF(x, y), *entry.glyphs);
      return;
    }
  }
  if (p.font() != font) p.setFont(font);
  p.setPen(ToQColor(ForeColor()));
  p.drawText(QPointF(x, y), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void PainterGraphics::DrawTextPlainlyForTests(bool plainly) { PlainText() = plainly; }

double PainterGraphics::StringWidth(const std::string& text) const {
  const QFontMetricsF& metrics = Metrics();
  TextEntry& entry = EntryOf(*font_->texts, text);
  if (!entry.measured) {
    entry.width = metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    entry.measured = true;
  }
  return entry.width;
}

void PainterGraphics::DrawRotatedString(const std::string& text, int x, int y, int direction) {
  if (text.empty() || (direction != 0 && direction != 1)) return;
  const int breadth = TurnedTextBreadth();
  const double width = StringWidth(text) + 2;
  if (!(width < Picture::MaxSide * 64.0) || !BoxAround(width_, height_).Holds(x, y)) return;
  const int length = ToInteger(width);
  const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  QPainter& p = Painter();
  if (!IntoPixels(p)) {
    // On paper the text itself, turned: it stays text in the page.
    p.save();
    p.translate(direction == 0 ? QPointF(x, y + length) : QPointF(x + breadth, y));
    p.rotate(direction == 0 ? -90 : 90);
    p.setFont(Font());
    p.setPen(ToQColor(ForeColor()));
    p.drawText(QPointF(0, TextSize()), line);
    p.restore();
    return;
  }
  if (!(width < Picture::MaxSide)) return;
  // The line is drawn upright into a clear strip, which is then turned whole: a quarter turn of an image moves
  // pixels without resampling them, so the turned text has exactly the pixels of the upright one.
  QImage strip(length, breadth, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  {
    QPainter sp(&strip);
    sp.setFont(Font());
    sp.setPen(ToQColor(ForeColor()));
    sp.drawText(QPointF(0, TextSize()), line);
  }
  const QImage turned = strip.transformed(QTransform().rotate(direction == 0 ? -90 : 90));
  DrawImage(turned, x, y, turned.width(), turned.height(), 0, 0, turned.width(), turned.height());
}

void PainterGraphics::DrawPicture(const Picture& picture, int x, int y) {
  DrawPicture(picture, x, y, picture.Width(), picture.Height(), 0, 0, picture.Width(), picture.Height());
}

void PainterGraphics::DrawPicture(const Picture& picture, int x, int y, int width, int height, int sourceX,
                                  int sourceY, int sourceWidth, int sourceHeight) {
  if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return;
  if (!BoxAround(width_, height_).Holds(x, y, width, height)) return;
  DrawImage(picture.ImageForDrawing(), x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight);
}

void PainterGraphics::DrawImage(const QImage& image, int x, int y, int width, int height, int sourceX,
                                int sourceY, int sourceWidth, int sourceHeight) {
  QPainter& p = Painter();
  p.setRenderHint(QPainter::SmoothPixmapTransform, width != sourceWidth || height != sourceHeight);
  // A picture goes onto paper with every pixel it has, never through a lossy encoding.
  p.setRenderHint(QPainter::LosslessImageRendering, true);
  p.drawImage(QRectF(x, y, width, height), image, QRectF(sourceX, sourceY, sourceWidth, sourceHeight));
}

void PainterGraphics::DrawCautionIcon(int x, int y) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  if (!BoxAround(width_, height_).Holds(x, y)) return;
  const QPixmap icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32);
  Painter().drawPixmap(x, y, icon);
}

namespace {
// An area of a painter's drawing: the painter's state is kept for as long as the area lives, with the origin moved
// to the area's corner, its units made finer and its drawing cut to it.
class PainterArea : public PainterGraphics {
 public:
  PainterArea(QPainter& painter, int x, int y, int width, int height, int fineness)
      : PainterGraphics(&painter, width * fineness, height * fineness), painter_(painter) {
    painter_.save();
    painter_.translate(x, y);
    painter_.scale(1.0 / fineness, 1.0 / fineness);
    painter_.setClipRect(QRect(0, 0, width * fineness, height * fineness), Qt::IntersectClip);
  }
  ~PainterArea() override { painter_.restore(); }

 private:
  QPainter& painter_;
};
}  // namespace

std::unique_ptr<Graphics> PainterGraphics::Area(int x, int y, int width, int height, int fineness) {
  fineness = std::clamp(fineness, 1, 1000);
  width = std::clamp(width, 0, Picture::MaxSide);
  height = std::clamp(height, 0, Picture::MaxSide);
  return std::make_unique<PainterArea>(Painter(), x, y, width, height, fineness);
}
