// The stand-ins the target calls in place of the debugger.
#include "tools/simrun/standins.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class StandIns : public ::testing::Test {
 protected:
  // The state outlives each test, and clear_stand_in_results keeps symbols and the abort script,
  // so both are reset here, or one test's would reach the next.
  void SetUp() override {
    simrun::clear_stand_in_results();
    simrun::stand_ins().symbols.clear();
    simrun::stand_ins().abort_from_poll = 0;
  }
  const DebuggerCallbackTables& t = simrun::callback_record();
};

TEST_F(StandIns, NoticesAnswerZeroOtherErrorsMinusOne) {
  EXPECT_EQ(t.error->push(0), 0);
  // 0x1005 (4101) answers 0 yet goes on the stack, while 0 leaves no entry at all.
  EXPECT_EQ(t.error->push(0x1005), 0);
  EXPECT_EQ(t.error->push(0x2005), -1);
  EXPECT_EQ(t.error->push(267), -1);
  EXPECT_EQ(simrun::error_stack_text(), "[4101, 8197, 267]");
}

TEST_F(StandIns, StackKeepsEightEntriesButAnswersEveryPush) {
  for (uint32_t n = 1; n <= 10; ++n) EXPECT_EQ(t.error->push(n), -1);
  // Pushes 9 and 10 still answered -1 but were dropped: the oldest eight entries stay.
  EXPECT_EQ(t.error->count(), 8);
  EXPECT_EQ(simrun::error_stack_text(), "[1, 2, 3, 4, 5, 6, 7, 8]");
  // The answer is the count left: 8 - 1 = 7. Index 9 names no entry, so nothing goes and it is 7
  // again.
  EXPECT_EQ(t.error->remove(0), 7);
  EXPECT_EQ(t.error->remove(9), 7);
  t.error->clear();
  EXPECT_EQ(t.error->count(), 0);
}

TEST_F(StandIns, EntriesCarryTextAndValue) {
  std::string long_text(3000, 'x');
  t.error->push_text(515, long_text.c_str());
  ASSERT_EQ(simrun::stand_ins().errors.size(), 1u);
  EXPECT_EQ(simrun::stand_ins().errors[0].text, long_text.substr(0, 2048));
  t.error->clear();
  t.error->push_text(515, "a.cpf");
  const uint32_t v[3] = {0x123, 0, 7};
  t.error->push_value(267, v);
  EXPECT_EQ(simrun::error_stack_text(), "[515 \"a.cpf\", 267 {00000123 00000000 00000007}]");
}

TEST_F(StandIns, SymbolTextOfAGivenAddressOnly) {
  simrun::stand_ins().symbols[0x0F1000] = "main";
  // Room for 2048 characters and the closing zero. The preset text shows that a miss empties the
  // buffer.
  char text[2049] = "left over";
  uint32_t a = 0x0F1000;
  EXPECT_EQ(t.info->symbol_text_of_address(&a, text), 1);
  EXPECT_STREQ(text, "main");
  a = 0x0F1001;
  EXPECT_EQ(t.info->symbol_text_of_address(&a, text), 0);
  EXPECT_STREQ(text, "");
  simrun::stand_ins().symbols[0x10] = std::string(2100, 's');
  a = 0x10;
  EXPECT_EQ(t.info->symbol_text_of_address(&a, text), 1);
  EXPECT_EQ(std::string(text).size(), 2048u);
}

TEST_F(StandIns, AbortPollFollowsItsScript) {
  EXPECT_EQ(t.progress->check_abort(), 0);
  // Clearing sets the poll count back to 0, so the poll above does not count and the next one is
  // number 1 again.
  simrun::clear_stand_in_results();
  simrun::stand_ins().abort_from_poll = 2;
  EXPECT_EQ(t.progress->check_abort(), 0);
  EXPECT_EQ(t.progress->check_abort(), 1);
  EXPECT_EQ(t.progress->check_abort(), 1);
  EXPECT_EQ(simrun::log_text(), "[progress.poll(1)=0, progress.poll(2)=1, progress.poll(3)=1]");
}

TEST_F(StandIns, PortSlotsLogTheirCalls) {
  deb_addr a{0x000123, 0, 0};
  EXPECT_EQ(t.port->advance_cycles(5), 0);
  EXPECT_EQ(t.port->port_access(&a, 2, 1, 40), 0);
  // -1 means that no request is pending, which relies on none having been scripted, as SetUp does
  // not empty the requests.
  EXPECT_EQ(t.port->take_interrupt_request(), -1);
  EXPECT_EQ(simrun::log_text(), "[port.advance(5), port.access(000123,2,1,40), port.take_interrupt()]");
}

TEST_F(StandIns, RecordHasNoSpareTable) {
  EXPECT_EQ(t.spare, nullptr);
  for (const void* w : t.reserved) EXPECT_EQ(w, nullptr);
  EXPECT_NE(t.brk, nullptr);
  // A table that is present can still have null slots.
  EXPECT_EQ(t.reg->slot2, nullptr);
  EXPECT_EQ(t.output->slot1, nullptr);
}

}  // namespace
