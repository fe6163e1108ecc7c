// The faults tests/whole_programs.sh is there to find, as M513_PROBE asks:
// "order", a case that holds only alone (it finds what an earlier case of
// the process left); "leftover", a case that writes where it was started.
// Without it every case passes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

bool g_earlier_ran = false;

std::string probe() {
  const char* p = std::getenv("M513_PROBE");
  return p ? p : "";
}

TEST(Probe, AnEarlierCase) { g_earlier_ran = true; }

TEST(Probe, ACaseThatHoldsOnlyAlone) {
  if (probe() == "order") {
    EXPECT_FALSE(g_earlier_ran);
  }
}

TEST(Probe, ACaseThatWritesWhereItStarts) {
  if (probe() == "leftover") std::ofstream("stray") << "x";
}

}  // namespace
