// The emulator command path: the reply check on replies of each kind, the
// transport error table, another target's entry layout, and the transfer
// lengths cut at the communication maxima.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "targets/emu/command.h"
#include "targets/emu/reply_check.h"
#include "targets/emu/transport_errors.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/settings.h"
#include "targets/transport/monitor_protocol.h"
#include "targets/transport/transport.h"
#include "tools/simrun/standins.h"

namespace emu {
namespace {

class ReplyCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wvdi::take_callback_tables(&simrun::callback_record());
    simrun::clear_stand_in_results();
  }
  void TearDown() override {
    // The entry layout outlives a test, so the one AnotherTargetsEntryLayout sets is taken back
    // before another test decodes its entries.
    set_error_list_format(nullptr);
    wvdi::forget_callback_tables();
  }
  // Answers the check's result and the error stack as one string, so a case states both in one
  // literal. The stack is cleared first because cases run in a loop. A reply shorter than two
  // bytes is padded with zeros: {0x00} goes in as 00 00.
  static std::string check(std::vector<uint8_t> reply, int result = 0) {
    simrun::clear_stand_in_results();
    reply.resize(std::max<size_t>(reply.size(), 2));
    int r = CheckReply(result, reply.data(), static_cast<int>(reply.size()));
    return std::to_string(r) + " " + simrun::error_stack_text();
  }
};

TEST_F(ReplyCheckTest, RepliesOfEachKind) {
  struct Case {
    std::vector<uint8_t> reply;
    const char* answer;
  };
  // An entry here is seven bytes: code, a byte that is 0 in these cases, address flag, four
  // address bytes. In the third case 42 00 01 00 12 34 56 gives 1025 with address 00123456, and 84
  // with a zero flag gives 285 alone. Code 80 gives 9219, and the 42 after it is not pushed.
  const Case cases[] = {
      {{0x00, 0x42, 0x01}, "0 []"},
      {{0x01, 0xF2}, "-1 [1537 \"(42)\"]"},
      {{0x02, 0x42, 0x00, 0x01, 0x00, 0x12, 0x34, 0x56, 0x84, 0x00, 0x00, 0, 0, 0, 0},
       "-1 [1025 {00123456 00000000 00000000}, 285]"},
      {{0x02, 0x80, 0, 0, 0, 0, 0, 0, 0x42, 0, 0, 0, 0, 0, 0}, "-1 [9219]"},
      {{0x01, 0x00, 0, 0, 0, 0, 0, 0}, "-1 []"},
      {{0x80, 0x42, 0, 0, 0, 0, 0, 0}, "-1 []"},
      {{0x01, 0x55, 0, 0, 0, 0, 0, 0}, "-1 [9219]"},
      // The address is cut to 24 bits.
      {{0x01, 0x84, 0x00, 0x01, 0xFF, 0xAB, 0xCD, 0xEF}, "-1 [285 {00ABCDEF 00000000 00000000}]"},
      // Entries only as far as they came whole.
      {{0x03, 0x42, 0, 0, 0, 0, 0, 0, 0x43, 0, 0}, "-1 [1025, 1537]"},
  };
  for (const Case& c : cases) EXPECT_EQ(check(c.reply), c.answer);
}

TEST_F(ReplyCheckTest, TransportResultsThroughTheTable) {
  // The reply itself reads as success, so a non-zero transport result decides alone. The text
  // keeps the code even where the number is the general 1537, as for 38.
  EXPECT_EQ(check({0x00}, 4), "-1 [1543 \"(4)\"]");
  EXPECT_EQ(check({0x00}, 32), "-1 [9223 \"(32)\"]");
  EXPECT_EQ(check({0x00}, 38), "-1 [1537 \"(38)\"]");
  EXPECT_EQ(check({0x00}, -1), "-1 [1537 \"(-1)\"]");
  struct Row {
    int code;
    uint16_t error;
  };
  for (Row r : {Row{0, 0}, {1, 1537}, {17, 1537}, {29, 1537}, {33, 1537}, {34, 264}, {36, 1542}, {37, 1537},
                {39, 9732}, {40, 1540}, {41, 1541}, {42, 1537}, {1000, 1537}})
    EXPECT_EQ(transport_error_of(r.code), r.error) << r.code;
  // The check with -1 above left its error on the stack, which would hide whether code 0 pushes
  // anything.
  simrun::clear_stand_in_results();
  EXPECT_EQ(PushTransError(0), 0);
  EXPECT_EQ(simrun::error_stack_text(), "[]");
}

// A six-byte layout with a table of its own, as the second emulator
// model's.
ErrorEntry read_six(const uint8_t* e) {
  // Bytes 2 to 5 are the address, high byte first, cut to 24 bits: 16 01 00 01 23 45 reads as code
  // 16, address present, 00012345.
  return {e[0], e[1] != 0, (uint32_t{e[2]} << 24 | uint32_t{e[3]} << 16 | uint32_t{e[4]} << 8 | e[5]) & 0xFFFFFF};
}
// Code 17 in the test below has no number here and so shows as 9219.
uint32_t six_error(uint8_t code) { return code == 0x16 ? 267 : code == 0x0D ? 1025 : kEndsDecoding; }
const ErrorListFormat kSix{6, read_six, six_error};

TEST_F(ReplyCheckTest, AnotherTargetsEntryLayout) {
  set_error_list_format(&kSix);
  EXPECT_EQ(check({0x02, 0x16, 0x01, 0x00, 0x01, 0x23, 0x45, 0x0D, 0x00, 0, 0, 0, 0}),
            "-1 [267 {00012345 00000000 00000000}, 1025]");
  EXPECT_EQ(check({0x01, 0x17, 0, 0, 0, 0, 0}), "-1 [9219]");
}

TEST_F(ReplyCheckTest, UnsupportedPushesError1) {
  EXPECT_EQ(PushUnsupported(), -1);
  EXPECT_EQ(simrun::error_stack_text(), "[1]");
}

TEST_F(ReplyCheckTest, CommandWithoutATransportIs9223) {
  Command c(0x40, 0x00, 2);
  EXPECT_EQ(c.transact(), -1);
  EXPECT_EQ(simrun::error_stack_text(), "[9223 \"(32)\"]");
  EXPECT_EQ(c.frame().send_length, 2);
  // Ten bytes at 65530 would reach to 65540, and the command answers null instead of a pointer.
  EXPECT_EQ(c.data(65530, 10), nullptr);
  // High byte first: bytes 2 to 5 become 12 34 56 78, bytes 6 and 7 AB CD.
  c.be32(2, 0x12345678).be16(6, 0xABCD);
  EXPECT_EQ(c.frame().send[2], 0x12);
  EXPECT_EQ(c.frame().send[7], 0xCD);
}

// The monitor protocol's short commands go through the same check: a
// failure reaches the debugger's error stack, not a bare -1.
TEST_F(ReplyCheckTest, ShortCommandsAreCheckedAsEveryCommandIs) {
  EXPECT_EQ(MonSendShortCommand(0x201, 0, 0), -1);
  EXPECT_EQ(simrun::error_stack_text(), "[9223 \"(32)\"]");
  simrun::clear_stand_in_results();
  EXPECT_EQ(MonSendCommandByte(0x110, -1), -1);
  EXPECT_EQ(simrun::error_stack_text(), "[9223 \"(32)\"]");
}

TEST(TransferLengthTest, CutAtTheCommunicationMaxima) {
  // The maxima and lengths outlive a test and the fixture is not used here, so both are reset on
  // entry and again at the end.
  trans::reset_monitor_protocol();
  wvdi::reset_settings();
  MonSetComNumber(4000, 0);
  // A length over the maximum is cut, and the maximum is the answer. 50 is raised to 100 yet
  // answers 0, so 0 does not mean that the length was stored as given.
  EXPECT_EQ(set_send_length(5000), 4000);
  EXPECT_EQ(wvdi::send_length(), 4000);
  EXPECT_EQ(set_send_length(50), 0);
  EXPECT_EQ(wvdi::send_length(), 100);
  // 0 keeps the receive maximum of 64 as it was.
  EXPECT_EQ(set_receive_length(1024), 64);
  MonSetComNumber(0, 500);
  int s = 0, r = 0;
  MonReadComNumber(&s, &r);
  EXPECT_EQ(s, 4000);
  EXPECT_EQ(r, 500);
  EXPECT_EQ(set_receive_length(500), 0);
  EXPECT_EQ(wvdi::receive_length(), 500);
  trans::reset_monitor_protocol();
  wvdi::reset_settings();
}

}  // namespace
}  // namespace emu
