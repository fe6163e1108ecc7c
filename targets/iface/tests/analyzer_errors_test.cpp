#include <gtest/gtest.h>

#include "targets/iface/analyzer_errors.h"
#include "targets/iface/tests/layer_fixture.h"

namespace {

struct AnlCase {
  int32_t code;
  const char* text;
  int32_t result;
  const char* errors;
};

class AnalyzerErrors : public LayerTest, public ::testing::WithParamInterface<AnlCase> {};

TEST_P(AnalyzerErrors, PushesTheMessageOfTheCode) {
  const AnlCase& c = GetParam();
  EXPECT_EQ(wvdi::report_analyzer_error(c.code, c.text), c.result);
  EXPECT_EQ(errors(), c.errors);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, AnalyzerErrors,
    ::testing::Values(AnlCase{38, "x", -1, "[1537 \"(38)\"]"}, AnlCase{34, "", -1, "[264 \"(34)\"]"},
                      AnlCase{4, nullptr, -1, "[1543 \"(4)\"]"}, AnlCase{32, "", -1, "[9223 \"(32)\"]"},
                      AnlCase{41, "", -1, "[1541 \"(41)\"]"}, AnlCase{-5, "", -1, "[1537 \"(-5)\"]"},
                      AnlCase{0, "", 0, "[]"}, AnlCase{0, nullptr, 0, "[]"},
                      AnlCase{0, "\x01\xF2", -1, "[1537 \"(42)\"]"}, AnlCase{0, "ok", -1, "[]"}));

}  // namespace
