// The common settings as the module exports them.
#include "targets/iface/settings.h"
#include "targets/wv513f3/tests/module_fixture.h"

namespace {

using CommonSettings = ModuleTest;

// The send length is kept within 100 to 1024. Setting 5000 stores and returns 1024; setting 20
// stores 100 but returns 0, so the getter has to be asked for what was kept.
TEST_F(CommonSettings, SendLengthIsClipped) {
  EXPECT_EQ(call("WvdiEnvSetSendLength", {5000}), 1024);
  EXPECT_EQ(call("WvdiEnvGetSendLength"), 1024);
  EXPECT_EQ(call("WvdiEnvSetSendLength", {20}), 0);
  EXPECT_EQ(call("WvdiEnvGetSendLength"), 100);
  EXPECT_EQ(call("WvdiEnvSetReceiveLength", {2000}), 1024);
  EXPECT_EQ(call("WvdiEnvGetReceiveLength"), 1024);
  int32_t s = 0, r = 0;
  // The send getter has just returned 100, yet the first number read here is 1024, so the two
  // calls do not report the same value.
  EXPECT_EQ(call("WvdiEnvReadComNumber", {ptr(&s), ptr(&r)}), 0);
  EXPECT_EQ(s, 1024);
  EXPECT_EQ(r, 1024);
}

TEST_F(CommonSettings, StatusKinds) {
  int32_t out = 0, out2 = 5;
  EXPECT_EQ(call("WvdiEnvGetStatus", {1, ptr(&out), ptr(&out2)}), 0);
  EXPECT_EQ(out, -1);  // no peripheral plug-in enabled
  EXPECT_EQ(call("WvdiEnvGetStatus", {5, ptr(&out), ptr(&out2)}), 0);
  EXPECT_EQ(out, 1);
  EXPECT_EQ(call("WvdiEnvSendCommand", {5, 42, 0}), 0);
  EXPECT_EQ(call("WvdiEnvGetStatus", {5, ptr(&out), ptr(&out2)}), 0);
  EXPECT_EQ(out, 42);
  // out2 still has its initial 5 after kinds 1 and 5, while kind 9 below sets both outputs to zero
  // and also returns 0.
  EXPECT_EQ(out2, 5);
  EXPECT_EQ(go_budget_at_load_, 100000);
  EXPECT_EQ(call("WvdiEnvSendCommand", {0, 250, 0}), 0);
  EXPECT_EQ(call("WvdiEnvGetStatus", {0, ptr(&out), 0}), 0);
  EXPECT_EQ(out, 250);
  EXPECT_EQ(call("WvdiEnvGetStatus", {9, ptr(&out), ptr(&out2)}), 0);
  EXPECT_EQ(out, 0);
  EXPECT_EQ(out2, 0);
  // The plug-in's switch changes nothing while no plug-in is enabled.
  EXPECT_EQ(call("WvdiEnvSendCommand", {1, 0, 0}), 0);
  EXPECT_EQ(call("WvdiEnvGetStatus", {1, ptr(&out), 0}), 0);
  EXPECT_EQ(out, -1);
  EXPECT_EQ(errors(), "[]");
}

TEST_F(CommonSettings, CommandSevenPassesARecord) {
  // The buffer ends exactly where the record's byte field ends, so a read past that field would
  // leave the vector. A null record also returns 0.
  std::vector<uint8_t> record(wvdi::kRecordBytesOffset + wvdi::kRecordBytesSize, 3);
  EXPECT_EQ(call("WvdiEnvSendCommand", {7, ptr(record.data()), 0}), 0);
  EXPECT_EQ(call("WvdiEnvSendCommand", {7, 0, 0}), 0);
}

TEST_F(CommonSettings, AnalyzerErrorsCarryTheCode) {
  EXPECT_EQ(call("WvdiOtherGetAnlError", {38, ptr("")}), -1);
  EXPECT_EQ(errors(), "[1537 \"(38)\"]");
  // errors() is compared as a whole list, so the first report must go before the next code is
  // tried: 38 gives 1537, 34 gives 264.
  simrun::clear_stand_in_results();
  EXPECT_EQ(call("WvdiOtherGetAnlError", {34, ptr("")}), -1);
  EXPECT_EQ(errors(), "[264 \"(34)\"]");
}

TEST_F(CommonSettings, ChangeInformation) {
  EXPECT_EQ(call("WvdiChangeInfClearRegister"), 0);  // an earlier test's registers
  EXPECT_EQ(call("WvdiChangeInfSetPC"), 0);
  EXPECT_EQ(call("WvdiChangeInfGetPC"), 1);
  EXPECT_EQ(call("WvdiChangeInfGetRegister"), 0);
  EXPECT_EQ(call("WvdiChangeInfClearPC"), 0);
  EXPECT_EQ(call("WvdiChangeInfGetPC"), 0);
  EXPECT_EQ(call("WvdiChangeSetBusStatus"), 0);
  EXPECT_EQ(call("WvdiChangeGetBusStatus"), 1);
}

TEST_F(CommonSettings, KeptSettings) {
  int pin = 0;
  EXPECT_EQ(call("WvdiEnvSetModePin", {ptr(&pin)}), static_cast<int64_t>(ptr(&pin)));
  EXPECT_EQ(call("WvdiEnvGetModePin"), static_cast<int64_t>(ptr(&pin)));
  deb_addr a{0x123456, 0, 0};
  EXPECT_EQ(call("WvdiEnvSetResetAfterMode", {1, ptr(&a), 9}), 0);
  deb_addr out{};
  int32_t value = 0;
  // The 1 comes back as the return value, the address and the 9 through the pointers.
  EXPECT_EQ(call("WvdiEnvGetResetAfterMode", {ptr(&out), ptr(&value)}), 1);
  EXPECT_EQ(out.address, 0x123456u);
  EXPECT_EQ(value, 9);
  EXPECT_EQ(call("WvdiEnvCondExecJudgeA", {ptr(&a), ptr(&value)}), 1);
  EXPECT_EQ(call("WvdiEnvInstCondCheckC", {ptr(&a), ptr(&value)}), 0);
  EXPECT_EQ(call("WvdiEnvSetComNumber", {0, 500}), 0);
  EXPECT_EQ(call("WvdiEnvInitComNumber", {3}), 0);
  EXPECT_EQ(call("WvdiExecPermitToAccessTargetResource"), 0);
  EXPECT_EQ(call("WvdiExecForbidToAccessTragetResource"), 0);
}

TEST_F(CommonSettings, InstructionGroupNeedsMemoryWithoutBytes) {
  deb_addr low{3, 0, 0};
  EXPECT_EQ(call("WvdiEnvGetVLIWTop", {ptr(&low), 0, 0, 0}), -1);
  EXPECT_EQ(errors(), "[13]");
  simrun::clear_stand_in_results();
  deb_addr a{0x100, 0, 0};
  EXPECT_EQ(call("WvdiEnvGetVLIWTop", {ptr(&a), 0, 0, 0}), -1);  // no simulated memory to read
  const uint8_t bytes[7] = {0, 0, 0, 0x80, 0, 0, 0};
  // Seven bytes from the caller make the same address succeed. The failed call before it left no
  // entry in the error list, unlike address 3, which reports 13.
  EXPECT_EQ(call("WvdiEnvGetVLIWTop", {ptr(&a), ptr(bytes), 7, 0}), 0);
  EXPECT_EQ(errors(), "[]");
  // The symbol lookups the query asks for.
  EXPECT_EQ(simrun::log_text(), "[info.line_start(000100), info.line_start(000100)]");
}

}  // namespace
