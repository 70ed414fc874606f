#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "datawindow/DataWindow.h"
#include "graph/GraphWindow.h"
#include "shell/DovixMain.h"
#include "shell/ShellFixture.h"
#include "ui/controls/BevelButton.h"

namespace {
// The test programs' two screens (support/screens.json), the first the primary one; neither has panels, so their
// available areas are whole.
const QRect kWard(0, 0, 1600, 1200);
const QRect kSide(1600, 0, 1280, 1024);

QRect OuterOf(const Window& window) { return window.Content()->window()->frameGeometry(); }

// Where a window stands on one axis after opening: at its place relative to the main window, or moved in to the
// area's start or end edge.
enum class Axis { Kept, ToStart, ToEnd };

void ExpectAxis(Axis axis, int at, int relative, int outerStart, int outerEnd, int areaStart, int areaEnd,
                const std::string& where) {
  switch (axis) {
    case Axis::Kept:
      EXPECT_EQ(at, relative) << where;
      break;
    case Axis::ToStart:
      EXPECT_EQ(outerStart, areaStart) << where;
      break;
    case Axis::ToEnd:
      EXPECT_EQ(outerEnd, areaEnd) << where;
      break;
  }
}

// The whole window (frame and menu bar included) lies in the area; on each axis it stands where expected.
void ExpectPlaced(const Window& window, const QRect& area, int relativeLeft, int relativeTop, Axis horizontal,
                  Axis vertical, const std::string& where) {
  const QRect outer = OuterOf(window);
  EXPECT_TRUE(area.contains(outer)) << where << ": " << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                                    << outer.height();
  ExpectAxis(horizontal, window.Left(), relativeLeft, outer.x(), outer.x() + outer.width(), area.x(),
             area.x() + area.width(), where + ", left");
  ExpectAxis(vertical, window.Top(), relativeTop, outer.y(), outer.y() + outer.height(), area.y(),
             area.y() + area.height(), where + ", top");
}

class WindowPlacementTest : public ShellTest {
 protected:
  DovixMain* main = nullptr;
  void SetUp() override {
    ShellTest::SetUp();
    main = DovixMain::ImplicitInstance();
  }
};
}  // namespace

TEST_F(WindowPlacementTest, TheTestScreensAreTheConfiguredOnes) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  EXPECT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), kWard);
  EXPECT_TRUE(screens[0]->availableGeometry() == kSide || screens[1]->availableGeometry() == kSide);
}

// New Data's data window and the Graph button's graph window open wholly on the screen that holds the main window,
// wherever the user has put it; where their places below and beside it fit, they keep them.
TEST_F(WindowPlacementTest, NewDataAndTheGraphOpenWhollyOnTheMainWindowsScreen) {
  struct Case {
    const char* where;
    int left, top;  // the main window's
    QRect screen;
    Axis dataLeft, dataTop, graphLeft, graphTop;
  };
  using A = Axis;
  const std::vector<Case> cases = {
      {"where it opens", 10, 45, kWard, A::Kept, A::Kept, A::Kept, A::Kept},
      {"low on the screen", 10, 1057, kWard, A::Kept, A::ToEnd, A::Kept, A::ToEnd},
      {"at the right edge", 988, 300, kWard, A::ToEnd, A::Kept, A::ToEnd, A::Kept},
      {"in the bottom-right corner", 1061, 1126, kWard, A::ToEnd, A::ToEnd, A::ToEnd, A::ToEnd},
      {"partly off the left edge", -200, 300, kWard, A::ToStart, A::Kept, A::Kept, A::Kept},
      {"partly above the top edge", 300, -150, kWard, A::Kept, A::ToStart, A::Kept, A::ToStart},
      {"on the side screen, where it fits", 1610, 45, kSide, A::Kept, A::Kept, A::Kept, A::Kept},
      {"low and right on the side screen", 2300, 900, kSide, A::ToEnd, A::ToEnd, A::ToEnd, A::ToEnd},
  };
  for (const Case& c : cases) {
    const std::string where = std::string("main window ") + c.where;
    if (DataWindow* open = DataWindow::Existing()) {
      ASSERT_TRUE(open->Close()) << where;
    }
    if (GraphWindow* open = GraphWindow::Existing()) {
      ASSERT_TRUE(open->Close()) << where;
    }
    main->SetLeft(c.left);
    main->SetTop(c.top);
    QApplication::processEvents();
    // Moved there, give or take the width of a frame that the platform keeps in reach.
    ASSERT_LE(std::abs(main->Left() - c.left), 2) << where;
    ASSERT_LE(std::abs(main->Top() - c.top), 2) << where;

    main->ControlOf<BevelButton>("NewData")->Push();
    DataWindow* data = DataWindow::Existing();
    ASSERT_NE(data, nullptr) << where;
    ASSERT_TRUE(data->Visible()) << where;
    ExpectPlaced(*data, c.screen, main->Left(), main->Top() + main->Height() + 40, c.dataLeft, c.dataTop,
                 where + ", data window");

    main->ControlOf<BevelButton>("GraphPanel")->Push();
    GraphWindow* graph = GraphWindow::Existing();
    ASSERT_NE(graph, nullptr) << where;
    ASSERT_TRUE(graph->Visible()) << where;
    ExpectPlaced(*graph, c.screen, main->Left() + main->Width() + 15, main->Top() + main->Height() + 40,
                 c.graphLeft, c.graphTop, where + ", graph window");
  }
}
