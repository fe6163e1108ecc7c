// The copies of the debugger's tables: what a hand-over takes and keeps,
// and the forwarders' answers for slots the debugger left empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "targets/iface/callbacks.h"
#include "targets/iface/layer_state.h"

namespace {

int32_t spare_one() { return 11; }
int32_t spare_two() { return 22; }
uint32_t g_pushed = 0;
std::string g_text;
int32_t push(uint32_t n) {
  g_pushed = n;
  return 7;
}
int32_t push_text(uint32_t n, const char* t) {
  g_pushed = n;
  g_text = t;
  return 8;
}
int32_t g_port[4];
const deb_addr* g_port_address = nullptr;
int32_t access(const deb_addr* a, int32_t d, int32_t s, uint32_t c) {
  g_port_address = a;
  g_port[0] = d;
  g_port[1] = s;
  g_port[2] = static_cast<int32_t>(c);
  return 9;
}

const DebSpareCallbacks kSpare{{spare_one, nullptr, spare_two, nullptr, nullptr}};
const DebErrorCallbacks kError{push, push_text, nullptr, nullptr, nullptr, nullptr, nullptr};
DebPortCallbacks port_table() {
  DebPortCallbacks p{};
  p.port_access = access;
  return p;
}
const DebPortCallbacks kPort = port_table();

class Callbacks : public ::testing::Test {
 protected:
  void TearDown() override { wvdi::forget_callback_tables(); }
};

TEST_F(Callbacks, SpareSlotsAnswerMinusOneUntilGiven) {
  for (auto slot : {wvdi::cb::spare_slot0, wvdi::cb::spare_slot1, wvdi::cb::spare_slot2, wvdi::cb::spare_slot3,
                    wvdi::cb::spare_slot4})
    EXPECT_EQ(slot(), -1);
}

TEST_F(Callbacks, NullSpareWordKeepsTheSpareSlots) {
  DebuggerCallbackTables with{};
  with.spare = &kSpare;
  ASSERT_TRUE(wvdi::take_callback_tables(&with));
  EXPECT_EQ(wvdi::cb::spare_slot0(), 11);
  EXPECT_EQ(wvdi::cb::spare_slot1(), -1);
  DebuggerCallbackTables without{};
  without.error = &kError;
  ASSERT_TRUE(wvdi::take_callback_tables(&without));
  EXPECT_EQ(wvdi::cb::spare_slot0(), 11);
  EXPECT_EQ(wvdi::cb::spare_slot2(), 22);
  EXPECT_EQ(wvdi::cb::err_push(5), 7);
}

TEST_F(Callbacks, ForwardersPassArgumentsAndAnswersUnchanged) {
  DebuggerCallbackTables t{};
  t.error = &kError;
  t.port = &kPort;
  ASSERT_TRUE(wvdi::take_callback_tables(&t));
  EXPECT_EQ(wvdi::cb::err_push_text(515, "a.cpf"), 8);
  EXPECT_EQ(g_pushed, 515u);
  EXPECT_EQ(g_text, "a.cpf");
  deb_addr a{0x123, 0, 0};
  EXPECT_EQ(wvdi::cb::port_access(&a, 2, 1, 0xFFFFFFFF), 9);
  EXPECT_EQ(g_port_address, &a);
  EXPECT_EQ(g_port[0], 2);
  EXPECT_EQ(g_port[1], 1);
  EXPECT_EQ(g_port[2], -1);
}

TEST_F(Callbacks, TablesAreCopiedNotReferenced) {
  DebErrorCallbacks changing = kError;
  DebuggerCallbackTables t{};
  t.error = &changing;
  ASSERT_TRUE(wvdi::take_callback_tables(&t));
  changing.push = nullptr;
  EXPECT_EQ(wvdi::cb::err_push(1), 7);
}

TEST_F(Callbacks, EmptySlotsAnswerWithoutBeingCalled) {
  DebuggerCallbackTables t{};
  t.error = &kError;
  ASSERT_TRUE(wvdi::take_callback_tables(&t));
  EXPECT_EQ(wvdi::cb::err_push_value(267, nullptr), -1);
  EXPECT_EQ(wvdi::cb::progress_check_abort(), -1);
  EXPECT_EQ(wvdi::cb::reg_value_array(), nullptr);
  EXPECT_FALSE(wvdi::take_callback_tables(nullptr));
  EXPECT_EQ(wvdi::cb::err_push(3), 7);
}

// The port slots a step calls without a test: the debugger's where it
// filled them, else stand-ins that answer -1 as the forwarders do; kept
// with every hand-over and forgotten with the tables.
TEST_F(Callbacks, ThePortSlotsAnsweringAreTheGivenOnesOrAnswerMinusOne) {
  const deb_addr a{0x123, 0, 0};
  auto answers = [&] {
    const DebPortCallbacks& p = wvdi::layer_state().callbacks.port_answering;
    return std::vector<int32_t>{p.take_interrupt_request(), p.ack_interrupt(1), p.advance_cycles(2),
                                p.count_down_timers(3),     p.cycles_to_next_event(), p.hold_flag(),
                                p.port_access(&a, 1, 2, 3)};
  };
  const std::vector<int32_t> kEmpty(7, -1);
  EXPECT_EQ(answers(), kEmpty) << "before any hand-over";
  DebuggerCallbackTables t{};
  t.port = &kPort;
  ASSERT_TRUE(wvdi::take_callback_tables(&t));
  std::vector<int32_t> given = kEmpty;
  given[6] = 9;
  EXPECT_EQ(answers(), given);
  EXPECT_EQ(g_port_address, &a) << "the debugger's slot itself is called";
  t.port = nullptr;
  ASSERT_TRUE(wvdi::take_callback_tables(&t));
  EXPECT_EQ(answers(), kEmpty) << "a hand-over without the table";
  t.port = &kPort;
  ASSERT_TRUE(wvdi::take_callback_tables(&t));
  wvdi::forget_callback_tables();
  EXPECT_EQ(answers(), kEmpty) << "forgotten";
}

}  // namespace
