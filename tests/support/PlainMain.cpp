// Test entry point of the Qt-free libraries: no application object, nothing of the window layer.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
