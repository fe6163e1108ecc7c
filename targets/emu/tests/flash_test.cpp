// The emulator's configuration and flash commands and the raw frame,
// byte by byte against a scripted stand-in, and what they refuse to send.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "targets/emu/e2/flash_records.h"
#include "targets/iface/exports.h"
#include "targets/transport/tests/fake_fixture.h"

namespace {

using transport_test::FakeDevice;
using Kind = FakeDevice::Kind;

inline constexpr long kLoggedBytes = 32;

std::string hex_line(const std::vector<uint8_t>& bytes, int sequence = 0) {
  char b[16];
  std::snprintf(b, sizeof b, "dle 00 %02X", sequence & 0xFF);
  std::string s = b;
  for (uint8_t v : bytes) {
    std::snprintf(b, sizeof b, " %02X", v);
    s += b;
  }
  return s;
}

class FlashTest : public transport_test::TransportTest {
 protected:
  void open(FakeDevice& d) { ASSERT_EQ(TransOpenRS(d.address().c_str(), 115200, 1), 0); }
  std::vector<std::string> close(FakeDevice& d) {
    TransClose();
    return d.stop();
  }
  std::unique_ptr<emu::FlexInfoRecord> flex = std::make_unique<emu::FlexInfoRecord>();
  uint8_t* record() { return reinterpret_cast<uint8_t*>(flex.get()); }
};

TEST_F(FlashTest, ZeroLengthMonitorBlockIsTenBytes) {
  FakeDevice d(Kind::kPty);
  open(d);
  const deb_addr at{0x123456, 0, 0};
  EXPECT_EQ(WvdiInitLoadMon(0x11, 0x22, &at, 0, nullptr), 0);
  const uint8_t fpga[3] = {0xA1, 0xA2, 0xA3};
  EXPECT_EQ(WvdiInitLoadFpga(0x01, 0x02, 3, fpga), 0);
  EXPECT_EQ(close(d), (std::vector<std::string>{hex_line({0xF2, 0x00, 0x11, 0x22, 0x00, 0x12, 0x34, 0x56, 0x00, 0x00}),
                                                hex_line({0xF3, 0x00, 0x01, 0x02, 0x00, 0x03, 0xA1, 0xA2, 0xA3}, 1)}));
}

// Two entries of texts of 3 and 0 bytes go back to back: 3 + 38 + 35 + 1.
TEST_F(FlashTest, FlexTableEntriesGoBackToBack) {
  FakeDevice d(Kind::kPty);
  open(d);
  flex->count = 2;
  flex->identifiers[0] = 0x07;
  flex->identifiers[1] = 0x09;
  flex->text_lengths[0] = 3;
  flex->text_lengths[1] = 0;
  std::memset(flex->names[0], 'A', emu::kFlexNameBytes);
  std::memset(flex->names[1], 'B', emu::kFlexNameBytes);
  flex->kinds[0] = 0x31;
  flex->kinds[1] = 0x32;
  std::memcpy(flex->texts[0], "xyz", 3);
  EXPECT_EQ(WvdiInitLoadFlexInfo(record()), 0);
  std::vector<uint8_t> want{0xF5, 0x00, 0x02, 0x07, 0x03};
  want.insert(want.end(), emu::kFlexNameBytes, 'A');
  want.insert(want.end(), {0x31, 'x', 'y', 'z', 0x09, 0x00});
  want.insert(want.end(), emu::kFlexNameBytes, 'B');
  want.insert(want.end(), {0x32, 0x00});
  ASSERT_EQ(want.size(), 77u);
  // The stand-in logs the first bytes of a long frame and its length.
  const std::vector<uint8_t> logged(want.begin(), want.begin() + kLoggedBytes);
  EXPECT_EQ(close(d), std::vector<std::string>{hex_line(logged) + " ... (77 bytes)"});
}

TEST_F(FlashTest, FlexTableReadTakesOnlyWholeEntriesOfTheReply) {
  // Count 0; then three entries promised, the third cut short.
  FakeDevice d(Kind::kPty, "F6=00 01 00 00 00 2A 00\nF6=00 00 11 22 33 44 03 05 02 68 69 06 00 08 04 61\n");
  open(d);
  std::memset(flex.get(), 0xEE, sizeof *flex);
  ASSERT_EQ(WvdiInitGetFlexInfo(record()), 0);
  EXPECT_EQ(flex->flag, 1);
  EXPECT_EQ(flex->value, 0x2Au);
  EXPECT_EQ(flex->count, 0);
  EXPECT_EQ(flex->identifiers[0], 0xEE);
  EXPECT_EQ(flex->text_lengths[0], static_cast<int32_t>(0xEEEEEEEE));
  ASSERT_EQ(WvdiInitGetFlexInfo(record()), 0);
  EXPECT_EQ(flex->value, 0x11223344u);
  EXPECT_EQ(flex->count, 2);
  EXPECT_EQ(flex->identifiers[0], 5);
  EXPECT_EQ(flex->text_lengths[0], 2);
  EXPECT_EQ(std::memcmp(flex->texts[0], "hi", 2), 0);
  EXPECT_EQ(flex->texts[0][2], 0xEE);
  EXPECT_EQ(flex->identifiers[1], 6);
  EXPECT_EQ(flex->text_lengths[1], 0);
  EXPECT_EQ(flex->identifiers[2], 0xEE);
  EXPECT_EQ(flex->names[0][0], 0xEE);  // names are not in the reply
  close(d);
}

TEST_F(FlashTest, CancelForms) {
  FakeDevice d(Kind::kPty);
  open(d);
  const int16_t monitors[2] = {0x0102, 0x0304};
  const char flexes[2] = {0x05, 0x06};
  EXPECT_EQ(WvdiInitCancelFlashMem(), 0);
  EXPECT_EQ(WvdiInitCancelFlashMon(2, monitors), 0);
  EXPECT_EQ(WvdiInitCancelFlashMon(0, nullptr), 0);
  EXPECT_EQ(WvdiInitCancelFlashFlex(2, flexes), 0);
  EXPECT_EQ(WvdiInitCancelFlashFlex(0, nullptr), 0);
  const uint8_t script[2] = {0x10, 0x20};
  EXPECT_EQ(WvdiInitExeConfig(2, script), 0);
  EXPECT_EQ(close(d), (std::vector<std::string>{
                          hex_line({0xF7, 0x00, 0x00, 0x00, 0x00}, 0),
                          hex_line({0xF7, 0x00, 0x04, 0x02, 0x00, 0x01, 0x02, 0x03, 0x04}, 1),
                          hex_line({0xF7, 0x00, 0x02, 0x00, 0x00}, 2),
                          hex_line({0xF7, 0x00, 0x10, 0x00, 0x02, 0x05, 0x06}, 3),
                          hex_line({0xF7, 0x00, 0x08, 0x00, 0x00}, 4),
                          hex_line({0xFA, 0x00, 0x02, 0x10, 0x20}, 5),
                      }));
}

// What no frame or count byte can carry is refused with 6 before anything
// is sent.
TEST_F(FlashTest, OversizedBlocksAndCountsSendNothing) {
  FakeDevice d(Kind::kPty);
  open(d);
  std::vector<uint8_t> big(65536);
  const deb_addr at{0, 0, 0};
  std::vector<int16_t> numbers(256);
  flex->count = 256;
  struct Case {
    const char* what;
    int result;
  };
  const Case cases[] = {
      {"monitor block of 65527", WvdiInitLoadMon(0, 0, &at, 65527, big.data())},
      {"FPGA block of 65531", WvdiInitLoadFpga(0, 0, 65531, big.data())},
      {"configuration of 256", WvdiInitExeConfig(256, big.data())},
      {"monitor cancel of 256", WvdiInitCancelFlashMon(256, numbers.data())},
      {"flex cancel of 256", WvdiInitCancelFlashFlex(256, reinterpret_cast<const char*>(big.data()))},
      {"flex table of 256", WvdiInitLoadFlexInfo(record())},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, -1) << c.what;
  EXPECT_EQ(simrun::error_stack_text(), "[6, 6, 6, 6, 6, 6]");
  // The largest blocks that fit go out.
  EXPECT_EQ(WvdiInitLoadMon(0, 0, &at, 65526, big.data()), 0);
  EXPECT_EQ(WvdiInitLoadFpga(0, 0, 65530, big.data()), 0);
  EXPECT_EQ(close(d).size(), 2u);
}

TEST_F(FlashTest, ConfigurationAndQueueReplies) {
  FakeDevice d(Kind::kPty, "E1=00 FE 80 01 12 34 56 78 FF\nE2=00 5A\nE3=00 05 41 42\n");
  open(d);
  int32_t a = 0, c = 0, dd = 0;
  int16_t b = 0;
  ASSERT_EQ(WvdiInitReadConfig(&a, &b, &c, &dd), 0);
  EXPECT_EQ(a, -2);
  EXPECT_EQ(b, static_cast<int16_t>(0x8001));
  EXPECT_EQ(c, 0x12345678);
  EXPECT_EQ(dd, -1);
  char answer = 0;
  ASSERT_EQ(WvdiInitComAbort(3, 7, &answer), 0);
  EXPECT_EQ(answer, 0x5A);
  // Five promised, two came: only those two are written and counted.
  int32_t count = 0;
  char queue[8];
  std::memset(queue, '.', sizeof queue);
  ASSERT_EQ(WvdiInitReadComQue(&count, queue), 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(std::string(queue, 4), "AB..");
  const auto log = close(d);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1], hex_line({0xE2, 0x00, 0x07, 0x03}, 1));
}

TEST_F(FlashTest, RawFrameOnAClosedDeviceAnswersZeroWithLengthZero) {
  std::vector<uint8_t> bytes{0x02, 0x00};
  int32_t length = 2;
  EXPECT_EQ(WvdiCommFrame(bytes.data(), &length), 0);
  EXPECT_EQ(length, 0);
}

TEST_F(FlashTest, RawFrameGoesAsItStandsAndTheReplyComesBackUnchecked) {
  FakeDevice d(Kind::kPty, "77=01 02 03\n");
  open(d);
  std::vector<uint8_t> bytes(65536, 0);
  bytes[0] = 0x77;
  bytes[1] = 0x99;
  int32_t length = 2;
  EXPECT_EQ(WvdiCommFrame(bytes.data(), &length), 0);
  EXPECT_EQ(length, 3);
  EXPECT_EQ(bytes[0], 0x01);
  EXPECT_EQ(bytes[2], 0x03);
  EXPECT_EQ(simrun::error_stack_text(), "[]");  // an error status is not checked
  for (int32_t bad : {-1, 65537}) {
    length = bad;
    EXPECT_EQ(WvdiCommFrame(bytes.data(), &length), 0);
    EXPECT_EQ(length, 0);
  }
  EXPECT_EQ(close(d), std::vector<std::string>{hex_line({0x77, 0x99})});
}

}  // namespace
