// The one form of the registries through which code below a window reaches it: a hook left empty answers as if its
// window were not there, and an installed one is called with what it is given.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogs/InstalledHooks.h"

namespace {
// A registry of this test's own, so that nothing the program installs is touched.
struct Hooks {
  std::function<int*()> Find;
  std::function<bool(int)> Holds;
  std::function<void(const std::string&)> Tell;
};
}  // namespace

TEST(InstalledHooksTest, EmptyHooksGiveTheEmptyAnswerAndInstalledOnesAreCalled) {
  InstalledHooks::Install(Hooks{});
  EXPECT_EQ(InstalledHooks::Call(&Hooks::Find), nullptr);
  EXPECT_FALSE(InstalledHooks::Call(&Hooks::Holds, 3));
  InstalledHooks::Call(&Hooks::Tell, std::string("nothing is installed to hear this"));

  int window = 0;
  std::string told;
  InstalledHooks::Install(Hooks{
      .Find = [&] { return &window; },
      .Holds = [](int n) { return n == 3; },
      .Tell = [&](const std::string& text) { told = text; },
  });
  EXPECT_EQ(InstalledHooks::Call(&Hooks::Find), &window);
  EXPECT_TRUE(InstalledHooks::Call(&Hooks::Holds, 3));
  EXPECT_FALSE(InstalledHooks::Call(&Hooks::Holds, 4));
  InstalledHooks::Call(&Hooks::Tell, std::string("heard"));
  EXPECT_EQ(told, "heard");

  // Installed again, the set is replaced whole.
  InstalledHooks::Install(Hooks{.Find = nullptr, .Holds = [](int) { return true; }, .Tell = nullptr});
  EXPECT_EQ(InstalledHooks::Call(&Hooks::Find), nullptr);
  EXPECT_TRUE(InstalledHooks::Call(&Hooks::Holds, 4));
}
