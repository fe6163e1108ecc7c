// The second and third cores' modules as the debugger binds them: their
// export set, architecture record and register set, and every export
// called once with zeroed records.
#include <algorithm>
#include <set>
#include <string>

#include "common/i64/i64.h"
#include "targets/iface/records.h"
#include "targets/wv513f3/tests/module_fixture.h"

namespace {

using OtherCore = ModuleTest;

constexpr auto kNoRegister = static_cast<int32_t>(0x80000001);

TEST_F(OtherCore, LacksOnlyTheIceTraceRead) {
  EXPECT_EQ(module_.missing_count(), 1);
  const wvdi::CallArg none[wvdi::kMaxParams] = {};
  EXPECT_EQ(module_.call("Wvdi16TrcReadIceData", none), 0);
}

TEST_F(OtherCore, DescribesItselfAsASecondCoreSimulator) {
  const int32_t want[12] = {1, 16, 16, 32, 32, 256, 1, 1, 11, 0, 0, 0};
  EXPECT_TRUE(std::equal(std::begin(want), std::end(want), binding_.arch.word));
  ASSERT_NE(binding_.arch.block, nullptr);
  const auto* block = static_cast<const uint8_t*>(binding_.arch.block);
  EXPECT_TRUE(std::all_of(block, block + 2052, [](uint8_t b) { return b == 0; }));
}

TEST_F(OtherCore, HasNoTableBaseRegister) {
  ASSERT_EQ(call("WvdiInitialize"), 0);
  ASSERT_EQ(call("WvdiInitOpen"), 0);
  uint32_t value = 0x5A5A;
  EXPECT_EQ(static_cast<int32_t>(call("WvdiRegRead", {13, ptr(&value)})), kNoRegister);
  EXPECT_EQ(value, 0x5A5Au);
  EXPECT_EQ(call("WvdiRegWrite", {13, 0x1234}), -1);
  // A name that is no register at all answers the same.
  EXPECT_EQ(static_cast<int32_t>(call("WvdiRegRead", {0x77, ptr(&value)})), kNoRegister);
  uint32_t all[35];
  std::fill(std::begin(all), std::end(all), 0xA5A5A5A5u);
  EXPECT_EQ(call("WvdiRegReadAll", {ptr(all)}), 0);
  EXPECT_EQ(all[11], 0xA5A5A5A5u);
  EXPECT_EQ(all[10], 0u);  // ADB
  EXPECT_EQ(all[12], 0u);  // RL0
  EXPECT_EQ(all[31], 0u);
  EXPECT_EQ(call("WvdiInitClose"), 0);
}

// An external interrupt takes its level from its ICR byte: while that
// byte cannot be read (no ICR start set, or its interrupt without an
// ICR) the request answers -1 and posts nothing.
TEST_F(OtherCore, AnExternalInterruptWhoseIcrCannotBeReadAnswersMinusOne) {
  ASSERT_EQ(call("WvdiInitialize"), 0);
  ASSERT_EQ(call("WvdiInitOpen"), 0);
  const WvdiMapRecord bank0{{0, 0, 0}, 0xFFFF, 3, {}};
  ASSERT_EQ(call("WvdiMapSet", {ptr(&bank0)}), 0);
  const i64_value period = i64_from_uint(100);
  int32_t kind = -1;
  EXPECT_EQ(static_cast<int32_t>(call("WvdiEnvSetExternalInterrupt", {3, 2, ptr(&period)})), -1);
  EXPECT_EQ(call("WvdiEnvGetExternalInterrupt", {3, ptr(&kind), 0}), 0);
  EXPECT_EQ(kind, 0);
  const deb_addr icr{0xB0, 0, 0};
  ASSERT_EQ(call("WvdiEnvSetICRStartAddr", {ptr(&icr)}), 0);
  ASSERT_EQ(call("WvdiEnvSetMaxINT", {20}), 0);
  EXPECT_EQ(call("WvdiEnvSetExternalInterrupt", {3, 2, ptr(&period)}), 0);
  EXPECT_EQ(call("WvdiEnvGetExternalInterrupt", {3, ptr(&kind), 0}), 1);
  EXPECT_EQ(kind, 2);
  ASSERT_EQ(call("WvdiEnvSetIrqIcr", {4, static_cast<uint64_t>(-1)}), 0);
  EXPECT_EQ(static_cast<int32_t>(call("WvdiEnvSetExternalInterrupt", {4, 1, ptr(&period)})), -1);
  EXPECT_EQ(call("WvdiEnvGetExternalInterrupt", {4, ptr(&kind), 0}), 0);
  EXPECT_EQ(call("WvdiInitClose"), 0);
}

const std::set<std::string> kBindingCalls = {"WvdiDllGetArchInformation", "WvdiDllGetDebInformation",
                                             "WvdiDllInitialize", "WvdiDllSetCommonHandle",
                                             "WvdiDllInitPeripheral"};

TEST_F(OtherCore, EveryOtherExportTakesZeroedRecords) {
  for (size_t i = 0; i < wvdi::kExportCount; ++i) {
    if (kBindingCalls.count(std::string(wvdi::kExports[i].name))) continue;
    Call c = records_for(i, 0);
    call(i, c);
    EXPECT_LE(simrun::stand_ins().errors.size(), simrun::kErrorStackDepth);
    simrun::clear_stand_in_results();
  }
  EXPECT_EQ(call("WvdiInitialize"), 0);
  EXPECT_EQ(call("WvdiInitOpen"), 0);
  EXPECT_EQ(call("WvdiInitClose"), 0);
}

}  // namespace
