// The base of every test fixture: each case starts and ends with all process-wide state as a fresh
// process has it (engine::Globals::ResetAll), so no case sees what another left behind.
// A fixture member such as the runtime is made after the first reset and gone before the second.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/globals.h"

namespace test_support {

template <class Base>
class CleanState : public Base {
 protected:
  CleanState() { engine::Globals::ResetAll(); }
  ~CleanState() override { engine::Globals::ResetAll(); }
};

using CleanStateTest = CleanState<::testing::Test>;
// For TEST_P: CleanStateTestWithParam<Case>.
template <class Param>
using CleanStateTestWithParam = CleanState<::testing::TestWithParam<Param>>;

}  // namespace test_support
