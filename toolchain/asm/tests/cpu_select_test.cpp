/*
 * Runs analyse_chip_name on one chip name at a time and compares the flags it leaves in CpuState
 * with a table row. The rows pair names that match with near misses, such as a name that ends
 * early or lacks a digit.
 */
#include "toolchain/asm/cpu_select.h"

#include <gtest/gtest.h>

namespace qasm {
namespace {

struct ChipCase {
  const char* chip;  // as the option gives it, already upper-cased
  bool div_replacement;
  bool div486;
  bool a_suffix;
};

void PrintTo(const ChipCase& c, std::ostream* os) { *os << c.chip; }

class ChipNameTest : public ::testing::TestWithParam<ChipCase> {};

TEST_P(ChipNameTest, FlagsFollowTheName) {
  const ChipCase& c = GetParam();
  CpuState cpu;
  // The name must be in place before the analysis; the other fields keep their defaults.
  cpu.chip_upper = c.chip;
  analyse_chip_name(cpu);
  EXPECT_EQ(cpu.div_replacement_chip, c.div_replacement) << c.chip;
  EXPECT_EQ(cpu.div486_series, c.div486) << c.chip;
  // Bit 0x10000 lies above the core number in the low byte, so a core_kind of 0x10003 passes both
  // checks for KQ51247A.
  EXPECT_EQ((cpu.core_kind & 0x10000) != 0, c.a_suffix) << c.chip;
  EXPECT_EQ(cpu.core_kind & 0xFF, 3u) << "the name never changes the core itself";
}

INSTANTIATE_TEST_SUITE_P(
    Names, ChipNameTest,
    ::testing::Values(ChipCase{"KQ51339", true, false, false},
                      ChipCase{"KQ51339SX", true, false, false},  // prefix match
                      ChipCase{"KQ5F338LS", true, false, false},
                      ChipCase{"KQ51337", false, false, false},   // needs the L
                      ChipCase{"KQ51548", false, true, false},    // sub-series 5
                      ChipCase{"KQ51247A", false, false, true},
                      ChipCase{"KQ51X247BA", false, false, true},  // letters after the prefix
                      ChipCase{"KQ512", false, false, false},      // ends early
                      ChipCase{"KQ5124A", false, false, false},    // digit missing
                      ChipCase{"XY51247A", false, false, false}));

}  // namespace
}  // namespace qasm
