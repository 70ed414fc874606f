/*
 * Checks that the model's schedule slots and fixed arrays accept indices up to their declared
 * bounds and throw std::out_of_range just outside them.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/DMdl.h"
#include "model/FixedArray.h"
#include "support/DovixTest.h"

using FixedArrayTest = DovixTest;

TEST_F(FixedArrayTest, SlotsHaveTheirBoundsAndRefuseOthers) {
  EXPECT_NO_THROW(DMdl::Sch(0));
  EXPECT_NO_THROW(DMdl::Sch(256));
  EXPECT_THROW(DMdl::Sch(257), std::out_of_range);
  EXPECT_THROW(DMdl::Sch(-1), std::out_of_range);
  FixedArray<Parameter, 0, 63> sets;
  EXPECT_THROW(sets(64), std::out_of_range);
  FixedArray<std::string, 0, 10> names;
  EXPECT_THROW(names(11), std::out_of_range);
}
