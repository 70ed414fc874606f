#pragma once
// DovixTest: the base of every test fixture. Before and after each test it returns the program's shared state to
// its start, so that tests pass in any order: the model (DMdl, ModuleGW), the folder, clock and disk overrides of
// the base library and, in the programs with windows, the ui layer (windows, scripted answers, log, overrides).
// A fixture that overrides SetUp or TearDown calls this one's first (SetUp) or last (TearDown).
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>

#include "base/AtomicFileWriter.h"
#include "base/Clock.h"
#include "base/Date.h"
#include "base/SpecialFolder.h"
#include "model/DMdl.h"
#include "model/ModuleGW.h"

class DovixTest : public testing::Test {
 public:
  // Set by the entry point of the programs with windows: resets the ui layer and returns how many scripted
  // answers were left unused.
  static inline std::function<std::size_t()> ResetWindowLayer;

  // The whole reset, also for code outside a fixture (the entry point, after the last test).
  static std::size_t ResetProgramState() {
    const std::size_t unused = ResetWindowLayer ? ResetWindowLayer() : 0;
    DMdl::Reset();
    ModuleGW::Reset();
    SpecialFolder::SetPreferencesFolderForTests(std::nullopt);
    SpecialFolder::SetApplicationFolderForTests(std::nullopt);
    SpecialFolder::SetResourcesFolderForTests(std::nullopt);
    Date::SetClockForTests(std::nullopt);
    Clock::SetForTests(std::nullopt);
    AtomicFileWriter::SimulateDiskFullForTests(false);
    return unused;
  }

 protected:
  void SetUp() override { ResetProgramState(); }
  void TearDown() override {
    if (const std::size_t unused = ResetProgramState()) ADD_FAILURE() << unused << " scripted answer(s) left unused";
  }
};
