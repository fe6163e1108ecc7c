// The module's frame: its information records, the binding, the session
// calls, and every export called once with zeroed records.
#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "targets/wv513f3/tests/module_fixture.h"

namespace {

using Session = ModuleTest;

TEST_F(Session, BindsEveryName) { EXPECT_EQ(module_.missing_count(), 0); }

TEST_F(Session, DescribesItselfAsTheFirstCoreSimulator) {
  // Word 8 is the first external number of the chip set, 11 until one
  // with code 80 is chosen.
  const int32_t want[12] = {1, 16, 16, 32, 109, 256, 1, 1, 11, 0, 0, 0};
  EXPECT_TRUE(std::equal(std::begin(want), std::end(want), binding_.arch.word));
  ASSERT_NE(binding_.arch.block, nullptr);
  const auto* block = static_cast<const uint8_t*>(binding_.arch.block);
  EXPECT_TRUE(std::all_of(block, block + 2052, [](uint8_t b) { return b == 0; }));
  EXPECT_EQ(binding_.deb.target_kind, 1);
  EXPECT_EQ(binding_.deb.list_count, 0);
  EXPECT_EQ(binding_.deb.list[0], binding_.caller_list[0]);
  EXPECT_EQ(binding_.deb.list[1], binding_.caller_list[1]);
  EXPECT_EQ(binding_.deb.limit[0], 0);
  EXPECT_EQ(binding_.deb.limit[1], 0xFFFF);
  EXPECT_EQ(binding_.deb.limit[2], 0xFFFF);
  EXPECT_EQ(binding_.deb.limit[3], 10);
}

TEST_F(Session, InformationCallsAnswerTheirRecord) {
  WvdiDebInformation deb{};
  int marker = 0;
  deb.list[0] = &marker;
  EXPECT_EQ(call("WvdiDllGetDebInformation", {ptr(&deb)}), static_cast<int64_t>(ptr(&deb)));
  EXPECT_EQ(deb.list[0], &marker);
  EXPECT_EQ(deb.list[1], nullptr);
  WvdiArchInformation arch{};
  EXPECT_EQ(call("WvdiDllGetArchInformation", {ptr(&arch)}), static_cast<int64_t>(ptr(&arch)));
  EXPECT_EQ(call("WvdiDllGetArchInformation", {0}), 0);
}

// The debugger counts SET INTERRUPT's entries from word 8, and the core
// counts them from the chip's first level-controlled number: both move
// with the chip.
TEST_F(Session, FirstExternalNumberFollowsTheChip) {
  WvdiArchInformation arch{};
  for (const auto& [chip, first] : {std::pair{5, 12}, std::pair{2, 11}}) {
    ASSERT_EQ(call("WvdiEnvSetChip", {static_cast<uint64_t>(chip)}), 0);
    call("WvdiDllGetArchInformation", {ptr(&arch)});
    EXPECT_EQ(arch.word[8], first) << chip;
  }
}

// Without the plug-in host beside the module the binding answers 4; with
// it and no peripheral chosen the host's InitDLL answers -1 and the module
// lets it go. Either way the simulator runs without plug-ins.
TEST_F(Session, NoPlugInHostToLoad) {
  EXPECT_TRUE(binding_.init_peripheral == 4 || binding_.init_peripheral == -1) << binding_.init_peripheral;
  EXPECT_EQ(call("WvdiDllSetCommonHandle", {0x1234}), 0x1234);
}

TEST_F(Session, OpensAndClosesADebugSession) {
  call("WvdiInitClose");
  EXPECT_EQ(call("WvdiInitIsDebugSession"), 0);
  EXPECT_EQ(call("WvdiInitialize"), 0);
  EXPECT_EQ(call("WvdiInitOpen"), 0);
  EXPECT_EQ(call("WvdiInitInfoMCU"), 0);
  EXPECT_EQ(call("WvdiInitIsDebugSession"), 1);
  EXPECT_EQ(call("WvdiInitClose"), 0);
  EXPECT_EQ(call("WvdiInitIsDebugSession"), 0);
  EXPECT_EQ(call("WvdiExit"), 0);
  // A new session follows a closed one.
  EXPECT_EQ(call("WvdiInitialize"), 0);
  EXPECT_EQ(call("WvdiInitOpen"), 0);
  EXPECT_EQ(call("WvdiInitIsDebugSession"), 1);
  EXPECT_EQ(call("WvdiInitClose"), 0);
  EXPECT_EQ(errors(), "[]");
}

TEST_F(Session, CloseAndExitWithoutASessionAnswerZero) {
  call("WvdiInitClose");
  EXPECT_EQ(call("WvdiInitClose"), 0);
  EXPECT_EQ(call("WvdiExit"), 0);
  EXPECT_EQ(call("WvdiInitIsDebugSession"), 0);
  EXPECT_EQ(call("WvdiDllExit"), 0);
  EXPECT_EQ(errors(), "[]");
}

// The names the binding calls, which the sweep below leaves alone.
const std::set<std::string> kBindingCalls = {"WvdiDllGetArchInformation", "WvdiDllGetDebInformation",
                                             "WvdiDllInitialize", "WvdiDllSetCommonHandle",
                                             "WvdiDllInitPeripheral"};

TEST_F(Session, EveryOtherExportTakesZeroedRecords) {
  for (size_t i = 0; i < wvdi::kExportCount; ++i) {
    if (kBindingCalls.count(std::string(wvdi::kExports[i].name))) continue;
    Call c = records_for(i, 0);
    call(i, c);
    EXPECT_LE(simrun::stand_ins().errors.size(), simrun::kErrorStackDepth);
    simrun::clear_stand_in_results();
  }
  // The module still answers after the sweep.
  EXPECT_EQ(call("WvdiInitialize"), 0);
  EXPECT_EQ(call("WvdiInitOpen"), 0);
  EXPECT_EQ(call("WvdiInitClose"), 0);
}

}  // namespace
