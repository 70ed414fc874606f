// Pictures: blank pictures, pixels after drawing, pixel access, drawing pictures into pictures, PNG files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <climits>

#include "support/DovixTest.h"
#include "support/FileSizeLimit.h"
#include "ui/drawing/Picture.h"
#include "ui/drawing/qt/DrawingFont.h"

using PictureTest = DovixTest;

namespace {

const Color kWhite = RGB(255, 255, 255);
const Color kBlack = RGB(0, 0, 0);
const Color kRed = RGB(255, 0, 0);

// Defaults to 100 by 80 pixels at depth 32; a failed NewPicture is recorded as a test failure.
std::shared_ptr<Picture> Blank(int width = 100, int height = 80) {
  auto picture = NewPicture(width, height, 32);
  EXPECT_TRUE(picture);
  return picture;
}

// The channel sum must be below 384: (127, 127, 127) counts as dark and (128, 128, 128) does not.
bool IsDark(Color c) { return c.Red + c.Green + c.Blue < 3 * 128; }

// The number of dark pixels with left <= x < right and top <= y < bottom.
int DarkPixels(Picture& picture, int left, int top, int right, int bottom) {
  RGBSurface surface = picture.RGBSurface();
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) count += IsDark(surface.Pixel(x, y));
  return count;
}

// The pixels set in one row or column, as "x0-x1" runs, to compare whole shapes at a glance.
std::string Row(Picture& picture, int y) {
  // Every non-white pixel joins a run, grey included; pixels set only at 20 and 29 give "20-20
  // 29-29".
  std::string runs;
  RGBSurface surface = picture.RGBSurface();
  for (int x = 0; x < picture.Width(); ++x) {
    if (surface.Pixel(x, y) == kWhite) continue;
    int end = x;
    while (end + 1 < picture.Width() && surface.Pixel(end + 1, y) != kWhite) ++end;
    runs += (runs.empty() ? "" : " ") + std::to_string(x) + "-" + std::to_string(end);
    // Jumps to the run's end so that the loop's ++x moves past it.
    x = end;
  }
  return runs;
}

std::string Column(Picture& picture, int x) {
  std::string runs;
  RGBSurface surface = picture.RGBSurface();
  for (int y = 0; y < picture.Height(); ++y) {
    if (surface.Pixel(x, y) == kWhite) continue;
    int end = y;
    while (end + 1 < picture.Height() && surface.Pixel(x, end + 1) != kWhite) ++end;
    runs += (runs.empty() ? "" : " ") + std::to_string(y) + "-" + std::to_string(end);
    y = end;
  }
  return runs;
}

}  // namespace

TEST_F(PictureTest, NewPictureIsBlankWhiteOfTheGivenSize) {
  auto picture = Blank(640, 400);
  EXPECT_EQ(picture->Width(), 640);
  EXPECT_EQ(picture->Height(), 400);
  EXPECT_EQ(picture->Depth(), 32);
  EXPECT_EQ(picture->Transparent(), 0);
  EXPECT_EQ(DarkPixels(*picture, 0, 0, 640, 400), 0);
  EXPECT_EQ(picture->RGBSurface().Pixel(639, 399), kWhite);
  EXPECT_EQ(picture->Graphics().Width(), 640);
  EXPECT_EQ(picture->Graphics().Height(), 400);
}

// Zero, negative and oversized sides all give null, and so does depth 8.
TEST_F(PictureTest, SizesThatCannotBeMadeGiveNull) {
  struct Case { int width, height, depth; };
  for (Case c : {Case{0, 10, 32}, Case{10, 0, 32}, Case{-5, 10, 32}, Case{Picture::MaxSide + 1, 1, 32},
                 Case{10000, 10000, 32}, Case{INT_MAX, INT_MAX, 32}, Case{10, 10, 8}}) {
    EXPECT_EQ(NewPicture(c.width, c.height, c.depth), nullptr) << c.width << "x" << c.height << "x" << c.depth;
  }
}

TEST_F(PictureTest, LinesCoverBothEndsAndThePenHangsRightAndDown) {
  auto picture = Blank();
  Graphics& g = picture->Graphics();
  // Both ends are drawn: 10 to 30 is 21 pixels.
  g.DrawLine(10, 20, 30, 20);  // horizontal
  g.DrawLine(5, 30, 5, 40);    // vertical
  g.DrawLine(70, 70, 70, 70);  // a single point
  EXPECT_EQ(Row(*picture, 20), "10-30");
  EXPECT_EQ(Column(*picture, 5), "30-40");
  EXPECT_EQ(Row(*picture, 70), "70-70");

  g.DrawLine(0, 0, 9, 9);  // diagonal: one pixel per row, ends included
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Row(*picture, i), std::to_string(i) + "-" + std::to_string(i));

  auto axes = Blank();
  Graphics& a = axes->Graphics();
  // A 2 by 2 pen hangs right and down from the path. The vertical line covers x 50–51, and the
  // horizontal one at y 60 covers rows 60–61 and reaches x 91.
  a.PenWidth(2);
  a.PenHeight(2);
  a.DrawLine(50, 20, 50, 60);
  a.DrawLine(50, 60, 90, 60);
  EXPECT_EQ(Row(*axes, 30), "50-51");
  EXPECT_EQ(Column(*axes, 50), "20-61");
  EXPECT_EQ(Row(*axes, 61), "50-91");
  EXPECT_EQ(Row(*axes, 62), "");

  a.PenWidth(0);
  a.DrawLine(0, 5, 99, 5);
  EXPECT_EQ(Row(*axes, 5), "") << "a zero pen draws nothing";
}

TEST_F(PictureTest, RectanglesAndOvalsStayInsideTheirRectangle) {
  auto picture = Blank();
  Graphics& g = picture->Graphics();
  // Width and height count pixels: 4 by 3 from (5, 5) covers x 5–8 and y 5–7.
  g.FillRect(5, 5, 4, 3);
  EXPECT_EQ(Row(*picture, 5), "5-8");
  EXPECT_EQ(Column(*picture, 5), "5-7");

  // The outline stays within 10 by 8, so x runs 20–29 and y runs 20–27.
  g.DrawRect(20, 20, 10, 8);
  EXPECT_EQ(Row(*picture, 20), "20-29");
  EXPECT_EQ(Row(*picture, 23), "20-20 29-29");
  EXPECT_EQ(Row(*picture, 27), "20-29");
  EXPECT_EQ(Row(*picture, 28), "");

  g.PenWidth(2);
  g.PenHeight(2);
  // The 2-pixel pen is drawn inside the rectangle: the right edge takes x 48–49 and the bottom
  // edge takes row 14.
  g.DrawRect(40, 5, 10, 10);
  EXPECT_EQ(Row(*picture, 9), "40-41 48-49");
  EXPECT_EQ(Row(*picture, 14), "40-49");

  // An 11 by 11 oval from (60, 40) is centred at (65, 45), and its middle row spans all 11 pixels.
  g.FillOval(60, 40, 11, 11);
  EXPECT_EQ(picture->RGBSurface().Pixel(65, 45), kBlack);
  EXPECT_EQ(picture->RGBSurface().Pixel(60, 40), kWhite) << "corner of the rectangle is outside the oval";
  EXPECT_EQ(Row(*picture, 45), "60-70");

  g.PenWidth(1);
  g.PenHeight(1);
  g.DrawOval(10, 50, 21, 21);
  EXPECT_EQ(picture->RGBSurface().Pixel(20, 60), kWhite) << "an outline leaves the inside";
  EXPECT_EQ(Row(*picture, 60), "10-10 30-30");

  g.ClearRect(0, 0, 100, 80);
  EXPECT_EQ(DarkPixels(*picture, 0, 0, 100, 80), 0);
}

TEST_F(PictureTest, ColourAndPenPersistInThePicturesOneContext) {
  auto picture = Blank();
  picture->Graphics().ForeColor(kRed);
  picture->Graphics().PenWidth(3);
  // Each call returns the same context, so the colour and pen set through one call apply to the
  // next.
  EXPECT_EQ(&picture->Graphics(), &picture->Graphics());
  picture->Graphics().DrawLine(10, 10, 20, 10);
  EXPECT_EQ(picture->RGBSurface().Pixel(15, 10), kRed);
  // A width-3 pen stretches the line from 10–20 to 10–22.
  EXPECT_EQ(Row(*picture, 10), "10-22");
}

TEST_F(PictureTest, TextStandsOnItsBaselineWithinItsMeasuredWidth) {
  auto picture = Blank(200, 60);
  Graphics& g = picture->Graphics();
  EXPECT_EQ(g.TextSize(), 12);
  const std::string label = "Conc 100";
  const int width = static_cast<int>(g.StringWidth(label));
  EXPECT_GT(width, 30);
  EXPECT_LT(width, 90);
  g.DrawString(label, 20, 40);
  // y is the baseline: glyphs of size 12 fall between rows 28 and 40.
  EXPECT_GT(DarkPixels(*picture, 20, 40 - 12, 21 + width, 41), 20);
  EXPECT_EQ(DarkPixels(*picture, 0, 0, 200, 40 - 14), 0) << "nothing above a 12-pixel text";
  EXPECT_EQ(DarkPixels(*picture, 0, 0, 19, 60), 0) << "nothing left of its start";
  EXPECT_EQ(DarkPixels(*picture, 22 + width, 0, 200, 60), 0) << "nothing right of its width";

  g.TextSize(24);
  EXPECT_GT(g.StringWidth(label), 1.8 * width);
  // Size 0 sets the default size of 12.
  g.TextSize(0);
  EXPECT_EQ(g.TextSize(), 12) << "0 is the default size";
}

TEST_F(PictureTest, JapaneseTextIsDrawnInAJapaneseFont) {
  // An empty face name resolves to the Japanese family.
  EXPECT_EQ(QFontInfo(DrawingFont("", 12, false)).family(), "IPAPGothic");
  auto picture = Blank(200, 40);
  Graphics& g = picture->Graphics();
  const std::string text = "投与経路";
  const int width = static_cast<int>(g.StringWidth(text));
  EXPECT_GE(width, 40);  // four full-width characters
  g.DrawString(text, 10, 25);
  EXPECT_GT(DarkPixels(*picture, 10, 12, 11 + width, 28), 40);
}

TEST_F(PictureTest, PixelsCanBeReadAndWrittenBetweenDrawings) {
  auto picture = Blank(10, 10);
  // A surface taken once stays live: later drawings show through it, and its writes survive later
  // drawing elsewhere.
  RGBSurface surface = picture->RGBSurface();
  surface.Pixel(3, 4, RGB(201, 202, 203));
  EXPECT_EQ(surface.Pixel(3, 4), RGB(201, 202, 203));
  picture->Graphics().DrawLine(0, 0, 9, 0);
  EXPECT_EQ(surface.Pixel(9, 0), kBlack);
  surface.Pixel(9, 0, kRed);
  picture->Graphics().DrawLine(0, 1, 9, 1);
  EXPECT_EQ(surface.Pixel(9, 0), kRed);
  EXPECT_EQ(surface.Pixel(9, 1), kBlack);

  // Outside the picture: reads give the blank colour, writes go nowhere.
  EXPECT_EQ(surface.Pixel(-1, 0), kWhite);
  EXPECT_EQ(surface.Pixel(10, 10), kWhite);
  surface.Pixel(10, 0, kBlack);
  surface.Pixel(0, -1, kBlack);
  EXPECT_EQ(DarkPixels(*picture, 0, 2, 10, 10), 0);
}

TEST_F(PictureTest, DrawingAPictureCopiesItWholeOrScaledAndTransparentLeavesWhiteOut) {
  auto stamp = Blank(4, 4);
  stamp->RGBSurface().Pixel(1, 1, kBlack);

  auto target = Blank(20, 20);
  Graphics& g = target->Graphics();
  g.ForeColor(kRed);
  g.FillRect(0, 0, 20, 20);
  g.DrawPicture(*stamp, 2, 2);
  EXPECT_EQ(target->RGBSurface().Pixel(3, 3), kBlack);
  // Without transparency the stamp's white covers the red ground.
  EXPECT_EQ(target->RGBSurface().Pixel(2, 2), kWhite) << "an opaque picture brings its white";

  // With Transparent set to 1, the white pixels are skipped.
  stamp->Transparent(1);
  g.DrawPicture(*stamp, 10, 10);
  EXPECT_EQ(target->RGBSurface().Pixel(11, 11), kBlack);
  EXPECT_EQ(target->RGBSurface().Pixel(10, 10), kRed) << "a transparent picture leaves its white out";

  // One column copied to the same place, as a cursor is wiped from a canvas.
  auto source = Blank(20, 20);
  source->Graphics().DrawLine(0, 5, 19, 5);
  // The arguments give the destination first and the source second, each as x, y, width, height;
  // column 7 of the source replaces column 7 of the target.
  g.DrawPicture(*source, 7, 0, 1, 20, 7, 0, 1, 20);
  EXPECT_EQ(Column(*target, 7), "5-5") << "white but for the line";
  EXPECT_EQ(target->RGBSurface().Pixel(7, 5), kBlack);
  EXPECT_EQ(target->RGBSurface().Pixel(7, 6), kWhite);
  EXPECT_EQ(target->RGBSurface().Pixel(6, 6), kRed);

  // Scaled to half size: the line lands halfway, in grey where it was thinned.
  auto half = Blank(10, 10);
  // Halving puts the source's row 5 at row 2. Its thinned grey is still non-white, so Row sees all
  // ten pixels.
  half->Graphics().DrawPicture(*source, 0, 0, 10, 10, 0, 0, 20, 20);
  EXPECT_EQ(Column(*half, 4), "2-2");
  EXPECT_EQ(Row(*half, 2), "0-9");
}

TEST_F(PictureTest, RunawayCoordinatesNeverReachThePainter) {
  auto picture = Blank(50, 50);
  Graphics& g = picture->Graphics();
  // Lines at the int extremes are cut to the picture and still span it.
  g.DrawLine(INT_MIN, 10, INT_MAX, 10);
  EXPECT_EQ(Row(*picture, 10), "0-49");
  g.DrawLine(25, INT_MIN, 25, INT_MAX);
  EXPECT_EQ(Column(*picture, 25), "0-49");
  g.DrawLine(INT_MAX, INT_MAX, INT_MAX - 1, INT_MIN);  // wholly outside
  // The rectangle's right edge is at 100000000, so it covers all of row 45.
  g.FillRect(-2000000000, 40, 2100000000, INT_MAX);
  EXPECT_EQ(Row(*picture, 45), "0-49");
  g.ClearRect(0, 0, 50, 50);
  // After the clear, none of the calls that follow leaves a dark pixel in the picture.
  g.FillOval(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  g.DrawOval(-10, -10, INT_MAX, INT_MAX);
  g.DrawRect(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
  g.DrawString("x", INT_MAX, INT_MIN);
  g.DrawPicture(*picture, INT_MAX, 0);
  g.DrawPicture(*picture, 0, 0, INT_MAX, INT_MAX, 0, 0, 50, 50);
  EXPECT_EQ(DarkPixels(*picture, 0, 0, 50, 50), 0);
}

// Files live in a fresh temporary folder. Contents gives an empty array when the file cannot be
// opened.
class PictureFileTest : public DovixTest {
 protected:
  FolderItem File(const std::string& name) { return FolderItem(dir_.filePath(QString::fromStdString(name)).toStdString()); }
  static QByteArray Contents(const FolderItem& file) {
    QFile f(QString::fromStdString(file.AbsolutePath()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir dir_;
};

TEST_F(PictureFileTest, SavedPngReadsBackPixelForPixel) {
  auto picture = Blank(64, 48);
  picture->Graphics().ForeColor(RGB(0, 153, 153));
  picture->Graphics().FillOval(10, 10, 20, 20);
  picture->Graphics().ForeColor(kBlack);
  picture->Graphics().DrawString("グラフ 1", 5, 45);
  const FolderItem file = File("グラフ.png");
  // Saving uses a Japanese file name and writes the PNG signature; reading the file back must give
  // every pixel, edge-smoothed text included.
  ASSERT_TRUE(picture->Save(file));
  EXPECT_TRUE(Contents(file).startsWith("\x89PNG"));

  auto read = Picture::Open(file);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->Width(), 64);
  ASSERT_EQ(read->Height(), 48);
  RGBSurface a = picture->RGBSurface(), b = read->RGBSurface();
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(a.Pixel(x, y), b.Pixel(x, y)) << x << "," << y;
}

TEST_F(PictureFileTest, MissingOrBadFilesGiveNull) {
  QFile bad(QString::fromStdString(File("bad.png").AbsolutePath()));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  // The file carries only the PNG signature, followed by text.
  bad.write("\x89PNG\r\n\x1a\nnot really a picture");
  bad.close();
  // A bad file, a missing one, an empty FolderItem and a folder all give null.
  EXPECT_EQ(Picture::Open(File("bad.png")), nullptr);
  EXPECT_EQ(Picture::Open(File("missing.png")), nullptr);
  EXPECT_EQ(Picture::Open(FolderItem()), nullptr);
  EXPECT_EQ(Picture::Open(FolderItem(dir_.path().toStdString())), nullptr) << "a folder";
}

TEST_F(PictureFileTest, FailedSaveLeavesTheOldFileAsItWas) {
  auto old = Blank(8, 8);
  const FolderItem file = File("graph.png");
  ASSERT_TRUE(old->Save(file));
  const QByteArray before = Contents(file);

  // A path in a missing folder and an empty FolderItem both fail to save.
  EXPECT_FALSE(Blank()->Save(File("no such folder/graph.png")));
  EXPECT_FALSE(Blank()->Save(FolderItem()));

  // A write that runs out of room at once or part way (the file-size limit is a device that really fails).
  auto noisy = Blank(300, 300);
  RGBSurface surface = noisy->RGBSurface();
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 300; ++x) surface.Pixel(x, y, RGB(x * 7 % 256, y * 13 % 256, (x * y) % 256));
  for (rlim_t limit : {rlim_t{0}, rlim_t{5}, rlim_t{4096}}) {
    bool wrote;
    {
      // The limit holds only inside the braces, so the reads that follow are not limited.
      FileSizeLimit fsize(limit);
      wrote = noisy->Save(file);
    }
    EXPECT_FALSE(wrote) << limit;
    EXPECT_EQ(Contents(file), before) << limit;
    // Only graph.png remains in the folder after each failed save.
    EXPECT_EQ(EntriesIn(dir_.path().toStdString()), 1) << "no temporary file is left behind";
  }
  // With no limit the save succeeds and the bytes change.
  ASSERT_TRUE(noisy->Save(file));
  EXPECT_NE(Contents(file), before);
}

TEST_F(PictureTest, MacFacesOfTheDesignsGetTheirInstalledStandIns) {
  // The fonts named in the designs resolve to installed families.
  EXPECT_EQ(QFontInfo(DrawingFont("Times New Roman", 12, false)).family(), "Liberation Serif");
  EXPECT_EQ(QFontInfo(DrawingFont("osaka", 12, false)).family(), "IPAPGothic");
  EXPECT_EQ(QFontInfo(DrawingFont("System", 12, false)).family(), "IPAPGothic");
}
