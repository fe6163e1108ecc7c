/*
 * Checks the engine's link to a target, the error table handed to that target, and the message
 * lines made from its errors, with a fake target in place of a real one. A test fills
 * fake::target() first and binds it afterwards; the calls then answer from it until WvdiWrapReset.
 * Errors pushed through the callback record land on the same stack that the err_ functions read.
 * message_line turns an entry of that stack into text, and judge_message_line decides from such
 * text whether a run failed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/callback_record.h"
#include "debugger/core/messages/message_line.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

// The bound target and the error stack outlive a test, so they are reset on both sides: before,
// for a start with no target and no errors, and after, to leave nothing to the next test.
class Core : public ::testing::Test {
 protected:
  void SetUp() override { fake::reset_engine(); }
  void TearDown() override { fake::reset_engine(); }
};

TEST_F(Core, WithoutATargetEveryCallAnswersZero) {
  // No target is -1 and not 0, because 0 is a real type, as the next test binds it.
  EXPECT_EQ(DebInfoGetDebugType(), -1);
  EXPECT_EQ(CallWvdiEnvGetMonitorID(), 0);
  EXPECT_EQ(CallWvdiExecGoMCU(), 0);
  WvdiArchInformation arch{};
  EXPECT_EQ(CallWvdiDllGetArchInformation(&arch), nullptr);
  // Returns nothing to compare; the check is that the call comes back with no target bound.
  CallWvdiExecSetStepRange(3);
  EXPECT_EQ(ArchInfoGetBigEndian(), 0);
}

TEST_F(Core, BindingReadsTheInformationAndLeavesMissingNamesEmpty) {
  fake::target().debug_type = 0;
  fake::target().monitor_id = 336;
  fake::target().arch[9] = 1;
  fake::target().arch[4] = 109;
  // The list names the functions the target is to lack. CallWvdiEnvGetMonitorID therefore answers
  // 0 below, although monitor_id is 336.
  fake::bind({"WvdiEnvGetMonitorID"});
  EXPECT_EQ(DebInfoGetDebugType(), 0);
  EXPECT_EQ(ArchInfoGetBigEndian(), 1);
  EXPECT_EQ(ArchInfoGetRegisterCount(), 109);
  EXPECT_EQ(CallWvdiEnvGetMonitorID(), 0);
  WvdiWrapReset();
  EXPECT_EQ(DebInfoGetDebugType(), -1);
  EXPECT_EQ(CallWvdiExecGoMCU(), 0);
  // The empty log shows that the go after the reset was answered without reaching the fake target.
  EXPECT_TRUE(fake::target().log.empty());
}

TEST_F(Core, TheCallbackRecordsErrorTableIsTheErrorStack) {
  const DebuggerCallbackTables& r = dbg::fill_callback_record();
  ASSERT_NE(r.error, nullptr);
  // The result tells the class of the number: errors such as 6 or 515 answer -1, the warning 4353
  // answers 0.
  EXPECT_EQ(r.error->push(6), -1);
  EXPECT_EQ(r.error->push(4353), 0);
  EXPECT_EQ(r.error->push_text(515, "file"), -1);
  const deb_addr failed{0x123, 0, 0};
  EXPECT_EQ(r.error->push_value(267, &failed), -1);
  EXPECT_EQ(r.error->count(), 4);
  EXPECT_EQ(r.error->noop(5), 0);
  // remove answers how many entries are left, 3 of 4. The others move down, so 4353 is now at 0
  // and the entry with the address at 2.
  EXPECT_EQ(r.error->remove(0), 3);
  EXPECT_EQ(err_number_at(0), 4353u);
  EXPECT_EQ(err_entry_at(2)->value.low, 0x123u);
  EXPECT_EQ(r.error->clear(), 0);
  EXPECT_EQ(err_count(), 0);
  EXPECT_EQ(r.spare, nullptr);
  // With no port simulation nothing is requested and nothing stops a run.
  EXPECT_EQ(r.port->take_interrupt_request(), -1);
  EXPECT_EQ(r.port->advance_cycles(100), 0);
  EXPECT_EQ(r.port->port_access(&failed, 1, 0, 0), 0);
  // The debug-information slots answer "nothing" while no program is loaded.
  ASSERT_NE(r.info->symbol_text_of_address, nullptr);
  const uint32_t address = 0x1000;
  char text[2049] = "x";
  EXPECT_EQ(r.info->symbol_text_of_address(&address, text), 0);
  DebSourcePosition position{};
  ASSERT_NE(r.info->source_pos_of_address, nullptr);
  EXPECT_EQ(r.info->source_pos_of_address(&position, &failed, 1), 0);
}

TEST_F(Core, MessageLinesShowTheClassAndTheDigits) {
  struct Case {
    uint32_t number;
    const char* prefix;
    int digits;
  } cases[] = {{515, "E4", 203}, {4353, "W1", 101}, {257, "E4", 101}, {8705, "F9", 201}, {1, "E4", 1}};
  // The number splits into a class above bit 11, a group in bits 8 to 11 and a low byte; the
  // digits are group times 100 plus low byte, in decimal. 8705 is 0x2201: class 2 gives F9, and 2
  // * 100 + 1 gives 201.
  for (const Case& c : cases) {
    const MessageCode m = message_code(c.number);
    EXPECT_STREQ(m.prefix, c.prefix) << c.number;
    EXPECT_EQ(m.digits, c.digits) << c.number;
  }
  err_push_text(515, "prog.abs");
  err_push(16);
  err_push(4099);
  EXPECT_EQ(message_line(*err_entry_at(0), MessageLanguage::kEnglish), "*** E4203S: the file cannot be opened \"prog.abs\"");
  EXPECT_EQ(message_line(*err_entry_at(1), MessageLanguage::kEnglish), "*** E4016S: wrong register name");
  // A number with no text still gets its code, and the line ends after the colon and space.
  EXPECT_EQ(message_line(*err_entry_at(2), MessageLanguage::kEnglish), "*** W1003S: ");
  // The Japanese texts are Shift-JIS bytes: "レジスタ名に誤りがあります。"
  const std::string ja = message_line(*err_entry_at(1), MessageLanguage::kShiftJis);
  // The first 12 bytes are the plain prefix, followed by two characters of two bytes each; the EUC
  // check below skips the same 12.
  EXPECT_EQ(ja.substr(0, 16), "*** E4016S: \x83\x8C\x83\x57");
  const std::string euc = message_line(*err_entry_at(1), MessageLanguage::kEuc);
  EXPECT_EQ(euc.substr(12, 4), "\xA5\xEC\xA5\xB8");
}

TEST(MessageLineVerdict, ErrorsAndFatalErrorsFailARunAndTheLastFatalOneIsKept) {
  struct Case {
    const char* line;
    bool fails;
    const char* fatal;  // the kept line afterwards
  } cases[] = {{"*** E4203S: x", true, "before"},  {"*** F9903S: lost", true, "*** F9903S: lost"},
               {"*** W1902S: note", false, "before"}, {"  *** E4203S: x", false, "before"},
               {"*** e4203S", false, "before"},    {"", false, "before"}};
  // Both variables start afresh for each row, because judge_message_line only ever sets them;
  // "before" staying in place shows that a line was not taken as fatal. The code must stand at the
  // very start of the line with a capital letter, so the indented row and the e4203S row do not
  // fail.
  for (const Case& c : cases) {
    bool failed = false;
    std::string fatal = "before";
    judge_message_line(c.line, failed, fatal);
    EXPECT_EQ(failed, c.fails) << c.line;
    EXPECT_EQ(fatal, c.fatal) << c.line;
  }
  // A failed run stays failed whatever comes after.
  bool failed = true;
  std::string fatal;
  judge_message_line("*** W1003S: ", failed, fatal);
  EXPECT_TRUE(failed);
}

}  // namespace
