// The services the engine reaches the debugger object through, one row
// of the table each, checked through the command that uses it where one
// does: the settings the commands keep, the project's chip information,
// the execution thread's word, the listings' page, the sleep of the
// target's waits and the questions of the session's start.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>

#include "debugger/core/menu/setup_menu.h"
#include "debugger/core/object/engine_services.h"
#include "debugger/core/object/service_texts.h"
#include "debugger/core/state/var_table.h"
#include "debugger/core/tests/interp_fixture.h"
#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/emulator/ram_checker.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/symbols/class_members.h"
#include "debugger/engine/target/optional_features.h"

namespace {

// Declared ahead because the two types need each other: a row's check takes the fixture, and the
// fixture is parameterised on the row.
class ServiceRows;

// One line of the table, and one test. The check is a function rather than data because each
// service needs its own commands and expectations.
struct Row {
  const char* name;     // the service
  const char* command;  // what uses it
  std::function<void(ServiceRows&)> check;
};
// GoogleTest finds this overload by the argument's type and prints the service's name for a
// parameter instead of the raw bytes of the struct.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// The checks are lambdas outside the class, so they reach the fixture's state through these public
// accessors. Each test gets a fixture object of its own.
class ServiceRows : public fixture::InterpFixture, public ::testing::WithParamInterface<Row> {
 public:
  CDebCore& core() { return *core_; }
  StandInIde& ide() { return *ide_; }
  fixture::RecordingHost& host() { return host_; }
  // Goes through the interpreter like a typed command, so a row covers the path from the command
  // text to the service. The rows take 0 as success.
  int run(const char* line) { return core_->interpreter().Execute(line); }
};

// All other fields stay zero, so the kind and the storage alone decide what the check sees.
dbg_symbol symbol(uint8_t kind, uint8_t storage) {
  dbg_symbol s{};
  s.kind = kind;
  s.storage = storage;
  return s;
}

// An optional feature whose condition tests bit 2 of chip item 20.
size_t usable_features(ServiceRows& t, const char* item) {
  // The row's text holds two features: Plain without a condition, Checked with 20&4. The result is
  // 2 when the item has the bit with value 4, otherwise 1. The item is put in place before the
  // text is parsed.
  t.ide().chip_items[20] = item;
  opt_table_init(1);
  opt_row_set_text(0, "1/2:Plain,3/4:Checked:C:20&4");
  // Taken before the second opt_table_init call, which follows so that the table does not keep
  // this row.
  const size_t n = opt_table_state().rows[0].features.size();
  opt_table_init(-1);
  return n;
}

const Row kRows[] = {
    {"DebGetCommunicationKind", "trace, RAM check",
     [](ServiceRows& t) { EXPECT_EQ(DebGetCommunicationKind(), t.core().setup().target().communication); }},
    {"DebGetSystemLineCount", "SHOW SYSTEM", [](ServiceRows&) { EXPECT_EQ(DebGetSystemLineCount(), 6); }},
    {"DebGetSystemLine", "SHOW SYSTEM",
     [](ServiceRows&) {
       // Filled beforehand so that the last check proves something: index 6 is the first one past
       // the six lines, and the refused call has to empty the buffer, not just return -1.
       char line[2049] = "x";
       EXPECT_EQ(DebGetSystemLine(0, line), 0);
       EXPECT_NE(line[0], 0);
       EXPECT_EQ(DebGetSystemLine(6, line), -1);
       EXPECT_STREQ(line, "");
     }},
    {"DebGetItemName", "SHOW of target items",
     [](ServiceRows&) {
       char name[8] = "";
       // The limit of 3 counts characters without the terminator: "Sys" takes four bytes of the
       // eight, and the return value is 3.
       EXPECT_EQ(DebGetItemName(-1, name, 3), 3);
       EXPECT_STREQ(name, "Sys") << "the first characters of System reserved";
     }},
    {"DebSetStepKind", "SET STEP",
     [](ServiceRows& t) {
       // The command sets and the getter reads back. ASSERT is used for the command because the
       // value read afterwards says nothing if the command failed.
       ASSERT_EQ(t.run("SET STEP /INSTRUCTION"), 0);
       EXPECT_EQ(DebGetStepMode(), kStepInstruction);
       ASSERT_EQ(t.run("SET STEP /LINE"), 0);
       EXPECT_EQ(DebGetStepMode(), kStepLine);
     }},
    {"DebSetProcedureStep", "CMD PRCSTEP",
     [](ServiceRows& t) {
       ASSERT_EQ(t.run("CMD PRCSTEP=ON"), 0);
       // The switch is looked at from both sides, in the batch runner that holds it and through
       // the service, and the two must agree.
       EXPECT_EQ(t.core().batch_runner().GetStepMode(), 1);
       EXPECT_EQ(DebGetProcedureStep(), 1);
       ASSERT_EQ(t.run("CMD PRCSTEP=OFF"), 0);
       EXPECT_EQ(t.core().batch_runner().GetStepMode(), 0);
     }},
    {"DebGetListLines", "LIST",
     [](ServiceRows&) {
       EXPECT_EQ(DebGetListLines(), 20);
       EXPECT_EQ(DebGetPageLines(), 20);
     }},
    {"DebSetEcho", "CMD ECHO",
     [](ServiceRows& t) {
       ASSERT_EQ(t.run("CMD ECHO=ON"), 0);
       EXPECT_EQ(t.core().setup().environment().command_echo, 1);
       ASSERT_EQ(t.run("CMD ECHO=OFF"), 0);
       EXPECT_EQ(DebGetEcho(), 0);
     }},
    // CMD TRANS and the communication-log command switch one thing.
    {"DebSetTrans", "CMD TRANS",
     [](ServiceRows& t) {
       ASSERT_EQ(t.run("CMD TRANS=ON"), 0);
       EXPECT_EQ(DebCommLogSwitch(), 1);
       EXPECT_EQ(DebCmdCommLog(nullptr), 0);
       EXPECT_EQ(DebCommLogSwitch(), 0) << "the menu's command turns it off again";
       // Switched on once more, since the menu's command has just turned it off and CMD TRANS=OFF
       // would otherwise have nothing to change.
       ASSERT_EQ(t.run("CMD TRANS=ON"), 0);
       ASSERT_EQ(t.run("CMD TRANS=OFF"), 0);
       EXPECT_EQ(DebCommLogSwitch(), 0);
     }},
    {"DebSetTimeStamp", "CMD TIME",
     [](ServiceRows& t) {
       ASSERT_EQ(t.run("CMD TIME=TRANS_ON"), 0);
       EXPECT_EQ(DebGetTimeStamp(), 1);
       ASSERT_EQ(t.run("CMD TIME=TRANS_OFF"), 0);
       EXPECT_EQ(DebGetTimeStamp(), 0);
     }},
    // The set-up's words, as a fresh set-up has them and as CMD sets them.
    {"DebSetCoverageRefresh", "CMD COV_REF",
     [](ServiceRows& t) {
       // The value is checked three times: 0 in a fresh set-up, 1 after AUTO, and 0 again after
       // SetDefaults.
       EXPECT_EQ(t.core().setup().GetCoverageOption(), 0);
       ASSERT_EQ(t.run("CMD COV_REF=AUTO"), 0);
       EXPECT_EQ(t.core().setup().GetCoverageOption(), 1);
       EXPECT_EQ(DebGetCoverageRefresh(), 1);
       t.core().setup().SetDefaults();
       EXPECT_EQ(DebGetCoverageRefresh(), 0);
     }},
    {"DebSetSourceSizeMode", "CMD SRC_SIZE",
     [](ServiceRows& t) {
       // The other way round from the coverage word: here automatic is the default and reads as 1,
       // and FIXED makes it 0.
       EXPECT_TRUE(t.core().setup().IsSourceSizeAuto());
       ASSERT_EQ(t.run("CMD SRC_SIZE=FIXED"), 0);
       EXPECT_FALSE(t.core().setup().IsSourceSizeAuto());
       EXPECT_EQ(DebGetSourceSizeMode(), 0);
       t.core().setup().SetDefaults();
       EXPECT_EQ(DebGetSourceSizeMode(), 1);
     }},
    {"DebGetLoadModuleName", "SAVE, coverage", [](ServiceRows&) { EXPECT_STREQ(DebGetLoadModuleName(), ""); }},
    {"DebIsSimpleVariable", "EXAMINE, the variable windows",
     [](ServiceRows&) {
       struct Case {
         uint8_t kind, storage;
         bool skipped;
       };
       // True means that the symbol is passed over, whatever the name suggests. A function is
       // passed over, and so is a member with static or frame storage; a member with kStorageNone
       // and a global variable are kept.
       for (const Case& c : {Case{kSymFunction, kStorageGlobal, true}, Case{kSymMember, kStorageStatic, true},
                             Case{kSymMember, kStorageStatic5, true}, Case{kSymMember, kStorageFrame, true},
                             Case{kSymMember, kStorageNone, false}, Case{kSymVariable, kStorageGlobal, false}}) {
         const dbg_symbol s = symbol(c.kind, c.storage);
         EXPECT_EQ(DebIsSimpleVariable(&s), c.skipped) << int(c.kind) << " " << int(c.storage);
         // The service and the variable table answer the same question and must not drift apart.
         EXPECT_EQ(CDebVarTable::IsSimpleVariable(&s), c.skipped);
       }
       // A null symbol counts as passed over, so the call must cope with one without reading it.
       EXPECT_TRUE(DebIsSimpleVariable(nullptr));
     }},
    {"DebGetResetAddress", "target start-up",
     [](ServiceRows&) {
       deb_addr at{};
       uint32_t value = 7;
       EXPECT_EQ(DebGetResetAddress(&at, &value), 0) << "no @reset option";
     }},
    // The RAM checker's notice reaches the execution controller.
    {"DebSetExecThreadWord", "RAM check",
     [](ServiceRows& t) {
       // The word is set through the checker's notice and cleared through the service directly, so
       // both ways in are seen to reach the same flag.
       ramchk_notice(1);
       EXPECT_EQ(t.core().exec_control().IsRamCheckOnGo(), 1);
       DebSetExecThreadWord(0);
       EXPECT_EQ(t.core().exec_control().IsRamCheckOnGo(), 0);
     }},
    {"DebGetChipInfo", "MCU options",
     [](ServiceRows& t) {
       t.ide().chip_items = {{20, "5"}, {21, ""}};
       char text[kChipInfoRoom] = "old";
       EXPECT_EQ(DebGetChipInfo(20, text), 0);
       EXPECT_STREQ(text, "5");
       EXPECT_EQ(DebGetChipInfo(21, text), -1);
       // Item 22 is not in the map at all, and a missing item is reported as -1.
       EXPECT_EQ(DebGetChipInfo(22, text), -1);
       // A feature's condition reads the item: bit 2 of 5 is set, of 3 not.
       EXPECT_EQ(usable_features(t, "5"), 2u);
       EXPECT_EQ(usable_features(t, "3"), 1u);
       // An item longer than the condition's own buffer is cut, not run over.
       EXPECT_EQ(usable_features(t, (std::string(3000, '4')).c_str()), 2u);
       t.ide().chip_items.clear();
     }},
    {"DebEntryCall", "CMD ENTRY",
     [](ServiceRows& t) {
       ASSERT_EQ(t.run("CMD ENTRY=FileSave"), 0);
       // Searched for anywhere in the recorded calls, since the command may cause others before or
       // after it.
       EXPECT_NE(std::find(t.ide().calls.begin(), t.ide().calls.end(), "ExecEntry FileSave"), t.ide().calls.end());
     }},
    {"DebSleep", "target I/O",
     [](ServiceRows&) {
       // A steady clock is not moved by changes of the system time. Only the lower bound is
       // checked, because a sleep may run longer on a busy machine.
       const auto start = std::chrono::steady_clock::now();
       deb_sleep(30);
       EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
     }},
    // The questions of the start-up sequence: 8 goes on.
    {"DebAskPowerOn", "target open",
     [](ServiceRows& t) {
       // The host gives its queued answers in order, one for each question: OK for the first call,
       // Cancel for the second.
       t.host().answers = {ide::kAnswerOk, ide::kAnswerCancel};
       EXPECT_EQ(ask_open_retry(), kAnswerGoOn);
       EXPECT_NE(ask_open_retry(), kAnswerGoOn);
     }},
    {"DebAskContinueCrTrimming", "target open",
     [](ServiceRows& t) {
       t.host().answers = {ide::kAnswerYes, ide::kAnswerNo};
       EXPECT_EQ(ask_cr_trimming(), kAnswerGoOn);
       EXPECT_NE(ask_cr_trimming(), kAnswerGoOn);
     }},
    {"DebAskEraseProtectedFlash", "target open",
     [](ServiceRows& t) {
       // Only one answer is queued, so the second question is met with an empty queue and shows
       // the default.
       t.host().answers = {ide::kAnswerYes};
       EXPECT_EQ(ask_flash_protected(), kAnswerGoOn);
       EXPECT_NE(ask_flash_protected(), kAnswerGoOn) << "No is the default";
     }},
    {"DebAskLoadAllInformation", "absolute-file loader",
     [](ServiceRows& t) {
       t.host().answers = {ide::kAnswerYes, ide::kAnswerNo};
       // This question answers with plain 1 and 0, not with kAnswerGoOn as the three above do.
       EXPECT_EQ(ask_full_load(), 1);
       EXPECT_EQ(ask_full_load(), 0);
     }},
    {"DebTellTargetFileChanged", "module loader", [](ServiceRows&) { EXPECT_EQ(notice_file_changed(), 1); }},
};

TEST_P(ServiceRows, DoesWhatItsRowSays) {
  GetParam().check(*this);
  // Some rows provoke failures, and errors they leave on the list must not be carried into the
  // next test.
  err_clear();
}

// The service's name becomes the test's name, so a name may appear in the table only once.
INSTANTIATE_TEST_SUITE_P(Table, ServiceRows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
