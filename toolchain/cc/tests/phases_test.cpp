/*
 * Checks the phase name and code tables, the text and exit status of an internal error, and how
 * floating-point faults end up in arith_status. That variable is global, so the last test zeroes
 * it between faults and before it returns.
 */
#include "toolchain/cc/common/phases.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace cc {
namespace {

TEST(Phases, NamesAndCodes) {
  EXPECT_EQ(phase_code_by_name("co"), 0x8A0000u);
  EXPECT_EQ(phase_code_by_name("CO"), 0u);
  EXPECT_EQ(phase_code_by_name("parser"), 0u);
  EXPECT_STREQ(phase_name_by_code(0x440000), "mpa2");
  EXPECT_STREQ(phase_name_by_code(0x8C0001), "unknown");
}

TEST(Phases, InternalErrorLines) {
  // The code prints in two parts: 0xF1000A gives its top byte in hex, 0xf1, and its low part in
  // decimal, 10.
  EXPECT_EQ(internal_error_line("ccores", 0xF1000A), "ccores: failed for compiler internal error: 0xf1(10) in unknown");
  EXPECT_EQ(internal_error_line("cc", 0x110000), "cc: failed for compiler internal error: 0x11(0) in cfe");
  EXPECT_EQ(internal_error_line("cc", 0x420001), "cc: failed for compiler internal error: 0x42(1) in mp");
  EXPECT_EXIT(internal_error("./ccores", 0xF1000A), ::testing::ExitedWithCode(3), "abnormal program termination");
}

TEST(Phases, FloatingFaultsSetTheStatus) {
  fpe_install();
  arith_status = 0;
  // volatile keeps the compiler from folding the product, so the overflow really happens between
  // fpe_install and fpe_check.
  volatile double big = DBL_MAX;
  volatile double r = big * 4.0;
  (void)r;
  fpe_check();
  EXPECT_EQ(arith_status, 6);
  arith_status = 0;
  volatile double zero = 0.0;
  r = 1.0 / zero;
  fpe_check();
  EXPECT_EQ(arith_status, 5);
  arith_status = 0;
}

}  // namespace
}  // namespace cc
