#pragma once
// A graph window with the program's folders in temporary places, every drawing step it runs written down, and the
// user's resize of a window.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "base/SpecialFolder.h"
#include "core/FileTypes.h"
#include "graph/GraphWindow.h"
#include "graph/Plot.h"
#include "model/DMdl.h"
#include "model/ModuleGW.h"
#include "shell/ShellFixture.h"
#include "support/TempFolder.h"
#include "ui/app/Harness.h"

class GraphTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    SetPlotStepObserverForTests([this](const std::string& step) { steps.push_back(step); });
  }
  void TearDown() override {
    SetPlotStepObserverForTests(nullptr);
    ShellTest::TearDown();
  }

  // The graph window made and shown, with the steps of its first activation forgotten.
  GraphWindow& ShownGraph() {
    GraphWindow& graph = *GraphWindow::ImplicitInstance();
    graph.Show();
    steps.clear();
    return graph;
  }

  // The user drags the window's corner by dw, dh.
  static void UserResize(Window& window, int dw, int dh) {
    QWidget* frame = window.Content()->window();
    frame->resize(frame->width() + dw, frame->height() + dh);
  }

  std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }

  std::vector<std::string> steps;
};
