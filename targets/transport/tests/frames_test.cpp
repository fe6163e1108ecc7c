// The frame formats: what each builder writes, and what the receivers
// make of replies, good and bad, without reading or writing past a
// buffer.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "targets/transport/frames.h"
#include "targets/transport/result_codes.h"

namespace trans {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytes_of(const std::string& text) { return Bytes(text.begin(), text.end()); }

struct BuildCase {
  const char* name;
  FrameFormat format;
  uint8_t channel;
  uint8_t sequence;
  Bytes data;
  Bytes frame;
};
// By its name: printed as raw bytes the case would show its padding.
void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.name; }

const BuildCase kBuildCases[] = {
    {"dle_doubles_data", FrameFormat::kDleBinary, 0, 5, {0x10, 0x20},
     {0x10, 0x02, 0x00, 0x05, 0x10, 0x10, 0x20, 0x10, 0x03, 0xCA}},
    {"dle_doubles_channel_and_sequence", FrameFormat::kDleBinary, 0x10, 0x10, {},
     {0x10, 0x02, 0x10, 0x10, 0x10, 0x10, 0x10, 0x03, 0xDF}},
    {"hex_ascii", FrameFormat::kHexAscii, 0, 1, {0x3A},
     {0x10, 0x02, '0', '0', '0', '1', '3', 'A', 0x10, 0x17, 'C', 'A'}},
    {"length_prefixed", FrameFormat::kLengthPrefixed, 0, 7, {0xAA, 0xBB, 0xCC},
     {0x00, 0x07, 0x00, 0x07, 0xAA, 0xBB, 0xCC}},
    {"raw", FrameFormat::kRaw, 9, 9, {'G', '\r'}, {'G', '\r'}},
};

class BuildTest : public ::testing::TestWithParam<BuildCase> {};

TEST_P(BuildTest, WritesTheFrame) {
  const BuildCase& c = GetParam();
  uint8_t out[64];
  size_t n = build_frame(c.format, c.channel, c.sequence, c.data.data(), c.data.size(), out, sizeof out);
  EXPECT_EQ(Bytes(out, out + n), c.frame);
}

INSTANTIATE_TEST_SUITE_P(Formats, BuildTest, ::testing::ValuesIn(kBuildCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BuildTest, AcknowledgementOfSequence3) {
  uint8_t out[16];
  size_t n = build_ack_frame(0, 3, out, sizeof out);
  EXPECT_EQ(Bytes(out, out + n), (Bytes{0x10, 0x02, 0x00, 0x03, 0x00, 0x10, 0x03, 0xFC}));
}

TEST(BuildTest, FramesThatDoNotFitAreRefused) {
  static uint8_t out[kWireBufferSize];
  Bytes dles(32816, 0x10);
  EXPECT_EQ(build_dle_frame(0x10, 0x10, dles.data(), 32815, out, sizeof out), 32815u * 2 + 9);
  EXPECT_EQ(build_dle_frame(0x10, 0x10, dles.data(), dles.size(), out, sizeof out), 0u);
  EXPECT_EQ(build_hex_frame(0, 0, dles.data(), 32815, out, sizeof out), 32815u * 2 + 10);
  EXPECT_EQ(build_hex_frame(0, 0, dles.data(), dles.size(), out, sizeof out), 0u);
  Bytes all(65536, 0x10);
  EXPECT_EQ(build_length_frame(0, 0, all.data(), 65531, out, sizeof out), 65535u);
  // Its length field has 16 bits.
  EXPECT_EQ(build_length_frame(0, 0, all.data(), all.size(), out, sizeof out), 0u);
}

// A reply on the wire: the source answers 17 past its end, as a silent
// line does.
class WireSource : public ByteSource {
 public:
  explicit WireSource(Bytes b) : bytes_(std::move(b)) {}
  int Read(uint8_t* b, int mode) override {
    modes_ |= 1 << mode;
    if (at_ == bytes_.size()) return kReadFailed;
    *b = bytes_[at_++];
    return 0;
  }
  int GetTimeout() override { return timeout_; }
  int SetTimeout(int ms) override {
    timeout_ = ms;
    return 0;
  }
  size_t consumed() const { return at_; }
  int modes() const { return modes_; }

 private:
  Bytes bytes_;
  size_t at_ = 0;
  int timeout_ = 700;
  int modes_ = 0;
};

struct ReplyCase {
  const char* name;
  int protocol, format, framing;
  Bytes wire;
  int result;
  Bytes data;
};
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

Bytes prompt_reply() { return bytes_of("OK T1\r\nTM>"); }

const ReplyCase kReplyCases[] = {
    {"dle", 0, 0, 1, {0x10, 0x02, 0x00, 0x05, 0x00, 0x10, 0x10, 0x10, 0x03, 0xEA}, 0, {0x00, 0x10}},
    {"dle_check_byte_0x10", 0, 0, 1, {0x10, 0x02, 0x00, 0x05, 0xEA, 0x10, 0x03, 0x10}, 0, {0xEA}},
    {"dle_restart_at_second_stx",
     0, 0, 1, {0x10, 0x02, 0x00, 0x05, 0x77, 0x10, 0x02, 0x00, 0x05, 0x01, 0x10, 0x03, 0xF9}, 0, {0x01}},
    {"dle_lone_stx_and_noise_before", 0, 0, 1, {0x55, 0x0D, 0x02, 0x00, 0x05, 0x01, 0x10, 0x03, 0xF9}, 0, {0x01}},
    {"dle_channel_not_compared", 0, 0, 1, {0x10, 0x02, 0x07, 0x05, 0x10, 0x03, 0xF3}, 0, {}},
    {"dle_wrong_check", 0, 0, 1, {0x10, 0x02, 0x00, 0x05, 0x01, 0x10, 0x03, 0xF8}, kCheckError, {}},
    {"dle_bad_control", 0, 0, 1, {0x10, 0x02, 0x00, 0x05, 0x10, 0x04}, kFrameFormat, {}},
    {"dle_previous_sequence", 0, 0, 1, {0x10, 0x02, 0x00, 0x04, 0x10, 0x03, 0xFB}, kRepeatedReply, {}},
    {"dle_other_sequence", 0, 0, 1, {0x10, 0x02, 0x00, 0x06, 0x10, 0x03, 0xF9}, kWrongSequence, {}},
    {"nak_while_waiting", 0, 0, 1, {0x00, 0x15, 0x10, 0x02}, kNak, {}},
    {"silent_line", 0, 0, 1, {}, kReadFailed, {}},
    {"hex", 0, 0, 0, {0x10, 0x02, '0', '0', '0', '5', '3', 'A', 0x10, 0x17, 'C', '6'}, 0, {0x3A}},
    {"hex_lower_case", 0, 0, 0, {0x10, 0x02, '0', '0', '0', '5', '3', 'a', 0x10, 0x17, 'A', '6'}, kNotHex, {}},
    {"hex_wrong_channel", 0, 0, 0, {0x10, 0x02, '0', '1', '0', '5', 0x10, 0x17, '3', '9'}, kWrongChannel, {}},
    {"hex_check_not_hex", 0, 0, 0, {0x10, 0x02, '0', '0', '0', '5', 0x10, 0x17, 'x', '9'}, kNotHex, {}},
    {"length", 0, 1, 1, {0x00, 0x06, 0x00, 0x05, 0xAB, 0xCD}, 0, {0xAB, 0xCD}},
    {"length_wrong_channel", 0, 1, 1, {0x00, 0x04, 0x03, 0x05}, kWrongChannel, {}},
    {"length_below_4", 0, 1, 1, {0x00, 0x03, 0x00, 0x05}, kFrameFormat, {}},
    {"length_cut_short", 0, 1, 1, {0x00, 0x08, 0x00, 0x05, 0x01}, kReadFailed, {}},
    {"prompt_keeps_a_lone_t", 0, 2, 1, prompt_reply(), 0, bytes_of("OK T1\r\n")},
    {"prompt_tm_broken_off", 0, 2, 1, bytes_of("TMxTM>"), 0, bytes_of("TMx")},
    {"protocol_1_length_receiver", 1, 2, 1, {0x00, 0x05, 0x00, 0x05, 0x00}, 0, {0x00}},
};

class ReplyTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ReplyTest, TakesTheReplyApart) {
  const ReplyCase& c = GetParam();
  WireSource source(c.wire);
  ReplyRules rules{c.protocol, c.format, c.framing, 0, 5};
  static uint8_t wire[kWireBufferSize];
  uint8_t data[64] = {};
  int length = -1;
  EXPECT_EQ(receive_reply(source, rules, wire, data, sizeof data, &length), c.result);
  if (c.result == 0) {
    EXPECT_EQ(Bytes(data, data + length), c.data);
  }
  // The in-frame time-out never outlives the frame.
  EXPECT_EQ(source.GetTimeout(), 700);
}

INSTANTIATE_TEST_SUITE_P(Formats, ReplyTest, ::testing::ValuesIn(kReplyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReplyTest, DataAreCutToTheCapacity) {
  WireSource source({0x00, 0x08, 0x00, 0x05, 1, 2, 3, 4});
  static uint8_t wire[kWireBufferSize];
  uint8_t data[4] = {};
  int length = 0;
  EXPECT_EQ(receive_reply(source, {0, 1, 1, 0, 5}, wire, data, 3, &length), 0);
  EXPECT_EQ(length, 3);
  EXPECT_EQ(data[3], 0);
}

TEST(ReplyTest, LengthReceiverReadsInMode0AndTheOthersInMode1) {
  WireSource length({0x00, 0x04, 0x00, 0x05});
  WireSource dle({0x10, 0x02, 0x00, 0x05, 0x10, 0x03, 0xFA});
  static uint8_t wire[kWireBufferSize];
  uint8_t data[4];
  int n;
  ASSERT_EQ(receive_reply(length, {0, 1, 1, 0, 5}, wire, data, 4, &n), 0);
  ASSERT_EQ(receive_reply(dle, {0, 0, 1, 0, 5}, wire, data, 4, &n), 0);
  EXPECT_EQ(length.modes(), 1);
  EXPECT_EQ(dle.modes(), 2);
}

TEST(ReplyTest, EndlessRepliesEndWith7AtTheWireBuffer) {
  static uint8_t wire[kWireBufferSize];
  uint8_t data[4];
  int n;
  bool overrun = false;
  Bytes endless(70000, 0x55);
  endless[0] = kDle;
  endless[1] = kStx;
  WireSource frame(endless);
  EXPECT_EQ(receive_reply(frame, {0, 0, 1, 0, 5}, wire, data, 4, &n, &overrun), kFrameFormat);
  EXPECT_TRUE(overrun);
  // The start, the buffer's worth and the byte that did not fit.
  EXPECT_LE(frame.consumed(), kWireBufferSize + 3);
  WireSource noise(Bytes(70000, 0x55));
  EXPECT_EQ(receive_reply(noise, {0, 0, 1, 0, 5}, wire, data, 4, &n, &overrun), kFrameFormat);
  EXPECT_TRUE(overrun);
  WireSource prompt(Bytes(70000, 'x'));
  EXPECT_EQ(receive_reply(prompt, {0, 2, 1, 0, 5}, wire, data, 4, &n, &overrun), kFrameFormat);
  EXPECT_TRUE(overrun);
  // A frame that ends, however wrong, is no overrun: a repeat may mend it.
  WireSource bad_check({0x10, 0x02, 0x00, 0x05, 0x10, 0x03, 0x00});
  EXPECT_EQ(receive_reply(bad_check, {0, 0, 1, 0, 5}, wire, data, 4, &n, &overrun), kCheckError);
  EXPECT_FALSE(overrun);
}

// A peer that sends a byte every few milliseconds and never ends its
// frame: each read is quick, so only a bound on the whole frame ends it.
// Its reads fail once the deadline the receiver set has passed, as a
// device's do.
class TrickleSource : public ByteSource {
 public:
  explicit TrickleSource(int64_t deadline) : deadline_(deadline) {}
  int Read(uint8_t* b, int) override {
    if (deadline_ && plat::monotonic_ms() >= deadline_) return kReadFailed;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    *b = sent_++ < 2 ? (sent_ == 1 ? kDle : kStx) : 0x41;
    return 0;
  }
  int GetTimeout() override { return 25000; }
  int SetTimeout(int) override { return 0; }
  void SetDeadline(int64_t at) override { deadline_ = at; }
  int64_t GetDeadline() override { return deadline_; }

 private:
  int64_t deadline_;
  int sent_ = 0;
};

TEST(ReplyTest, AFrameThatTricklesEndsAtItsInFrameBoundAndTheDeadlineIsKept) {
  static uint8_t wire[kWireBufferSize];
  uint8_t data[4];
  int n;
  ReplyRules rules{0, 0, 1, 0, 5};
  rules.in_frame_ms = 150;
  TrickleSource source(0);
  const int64_t start = plat::monotonic_ms();
  EXPECT_EQ(receive_reply(source, rules, wire, data, 4, &n), kReadFailed);
  const int64_t took = plat::monotonic_ms() - start;
  EXPECT_GE(took, 140);
  EXPECT_LT(took, 2000);
  EXPECT_EQ(source.GetDeadline(), 0) << "the frame's own bound outlives it";
  // An exchange's deadline nearer than the frame's bound stays the bound.
  TrickleSource near(plat::monotonic_ms() + 40);
  const int64_t kept = near.GetDeadline();
  rules.in_frame_ms = 25000;
  EXPECT_EQ(receive_reply(near, rules, wire, data, 4, &n), kReadFailed);
  EXPECT_LT(plat::monotonic_ms() - kept, 2000);
  EXPECT_EQ(near.GetDeadline(), kept);
}

}  // namespace
}  // namespace trans
