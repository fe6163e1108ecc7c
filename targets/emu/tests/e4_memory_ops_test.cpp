// The EQ7098 model's memory operations byte by byte against a scripted
// stand-in: pieces cut at bus-width and inaccessible areas, the part
// before an inaccessible area done and its first address reported, the
// extended I/O bus, and what is refused before anything is sent.
#include <string>
#include <vector>

#include "targets/emu/state.h"
#include "targets/iface/exports.h"
#include "targets/iface/memory_settings.h"
#include "targets/transport/tests/fake_fixture.h"

// The module's one target object, which this test stands in for.
constinit emu::Target emu::g_target{};

namespace {

using transport_test::FakeDevice;
using Kind = FakeDevice::Kind;
using Lines = std::vector<std::string>;

std::string line(const std::vector<uint8_t>& bytes, int sequence) {
  char b[16];
  std::snprintf(b, sizeof b, "dle 00 %02X", sequence & 0xFF);
  std::string s = b;
  for (uint8_t v : bytes) {
    std::snprintf(b, sizeof b, " %02X", v);
    s += b;
  }
  return s;
}

class E4MemoryOps : public transport_test::TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    reset();
  }
  void TearDown() override {
    reset();
    TransportTest::TearDown();
  }
  static void reset() {
    wvdi::MemorySettings& s = wvdi::memory_settings();
    s.width1_count = s.width2_count = s.inaccessible_count = s.access_area_count = 0;
    s.access_area_mode = false;
  }
  void open(FakeDevice& d) { ASSERT_EQ(TransOpenRS(d.address().c_str(), 115200, 1), 0); }
  Lines close(FakeDevice& d) {
    TransClose();
    return d.stop();
  }
  static void blocked(uint32_t start, uint32_t end) {
    const deb_addr_range r{{start, 0, 0}, {end, 0, 0}};
    ASSERT_EQ(WvdiMemSetInaccessibleArea(&r, 0), 0);
  }
  static void width_area(uint32_t start, uint32_t end, int32_t width) {
    const deb_addr_range r{{start, 0, 0}, {end, 0, 0}};
    ASSERT_EQ(WvdiMemSetAccessBusWidth2(&r, width), 0);
  }
};

TEST_F(E4MemoryOps, WriteBeforeAnInaccessibleAreaThenReportsIt) {
  FakeDevice d(Kind::kPty, "30=00 00 00 00 04\n");
  open(d);
  blocked(0x2000, 0x2FFF);
  const deb_addr at{0x1FFC, 0, 0};
  const uint8_t data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_NE(WvdiMemWrite(&at, 0, 8, data), 0);
  EXPECT_EQ(simrun::error_stack_text(), "[267 {00002000 00000000 00000000}]");
  EXPECT_EQ(close(d), (Lines{line({0x30, 0, 0, 0, 0, 0, 0x1F, 0xFC, 0, 0, 0, 4, 1, 2, 3, 4, 0, 0}, 0)}));
}

TEST_F(E4MemoryOps, ReadPiecesCarryTheirAreasWidthCode) {
  FakeDevice d(Kind::kPty, "31=00 00 00 00 04 AA BB CC DD\n31=00 00 00 00 04 11 22 33 44\n");
  open(d);
  width_area(0x1000, 0x1003, 1);
  const deb_addr at{0x1000, 0, 0};
  uint16_t count = 8;
  uint8_t out[8] = {};
  ASSERT_EQ(WvdiMemRead(&at, 0, &count, out), 0);
  EXPECT_EQ(count, 8);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 8), (std::vector<uint8_t>{0xAA, 0xBB, 0xCC, 0xDD, 0x11, 0x22, 0x33, 0x44}));
  EXPECT_EQ(close(d), (Lines{line({0x31, 0, 1, 0, 0, 0, 0x10, 0, 0, 0, 0, 4, 0}, 0),
                             line({0x31, 0, 0, 0, 0, 0, 0x10, 4, 0, 0, 0, 4, 0}, 1)}));
}

TEST_F(E4MemoryOps, ShortReadReplyFailsWithTheUnitsRead) {
  FakeDevice d(Kind::kPty, "31=00 00 00 00 02 AA BB\n");
  open(d);
  const deb_addr at{0x1000, 0, 0};
  uint16_t count = 4;
  uint8_t out[4] = {};
  EXPECT_NE(WvdiMemRead(&at, 0, &count, out), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(simrun::error_stack_text(), "[1537]");
  close(d);
}

TEST_F(E4MemoryOps, ExtendedIoBusWrite) {
  FakeDevice d(Kind::kPty, "30=00 00 00 00 01\n31=00 00 00 00 01 77\n");
  open(d);
  const deb_addr at{0xC0, 0, 0};
  EXPECT_EQ(WvdiMemWriteEIB(&at, 0x5A), 0);
  uint8_t v = 0;
  EXPECT_EQ(WvdiMemReadEIB(&at, &v), 0);
  EXPECT_EQ(v, 0x77);
  EXPECT_EQ(close(d), (Lines{line({0x30, 0, 0x40, 0, 0, 0, 0, 0xC0, 0, 0, 0, 1, 0x5A, 0, 0}, 0),
                             line({0x31, 0, 0x40, 0, 0, 0, 0, 0xC0, 0, 0, 0, 1, 0}, 1)}));
}

TEST_F(E4MemoryOps, RefusedBeforeAnythingIsSent) {
  FakeDevice d(Kind::kPty);
  open(d);
  // A word fill at an odd address.
  const deb_addr_range odd{{0x1001, 0, 0}, {0x10FF, 0, 0}};
  const uint8_t pattern[2] = {0x12, 0x34};
  EXPECT_NE(WvdiMemFill(&odd, 1, 1, pattern), 0);
  EXPECT_EQ(simrun::error_stack_text(), "[285]");
  // A read whose start lies in an inaccessible area.
  simrun::clear_stand_in_results();
  blocked(0x4000, 0x4FFF);
  const deb_addr in{0x4010, 0, 0};
  uint16_t count = 4;
  uint8_t out[4];
  EXPECT_NE(WvdiMemRead(&in, 0, &count, out), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(simrun::error_stack_text(), "[267 {00004010 00000000 00000000}]");
  EXPECT_EQ(close(d), Lines{});
}

TEST_F(E4MemoryOps, MoveIntoALongAreaAndFillRepeatsThePattern) {
  FakeDevice d(Kind::kPty, "32=00 00 00 00 06\n35=00 00 00 00 08\n");
  open(d);
  width_area(0x2000, 0x2FFF, 2);
  const deb_addr_range source{{0x1000, 0, 0}, {0x1004, 0, 0}};
  const deb_addr to{0x2000, 0, 0};
  EXPECT_EQ(WvdiMemMove(&source, &to, 0), 0);
  const deb_addr_range range{{0x2000, 0, 0}, {0x2009, 0, 0}};
  const uint8_t pattern[1] = {0xEE};
  EXPECT_EQ(WvdiMemFill(&range, 0, 1, pattern), 0);
  EXPECT_EQ(close(d),
            (Lines{line({0x32, 0, 2, 0, 0, 0, 0x10, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0x20, 0, 0, 0}, 0),
                   line({0x35, 0, 2, 0, 0, 0, 0x20, 0, 0, 0, 0, 8, 0, 0, 0, 4, 0xEE, 0xEE, 0xEE, 0xEE, 0}, 1)}));
}

TEST_F(E4MemoryOps, SearchCutBeforeAnInaccessibleAreaReportsItWhenNotFound) {
  FakeDevice d(Kind::kPty, "34=00 00 00 00 10 01\n");
  open(d);
  blocked(0x1010, 0x1FFF);
  deb_addr_range range{{0x1000, 0, 0}, {0x10FF, 0, 0}};
  const uint8_t pattern[2] = {0xAB, 0xCD};
  EXPECT_NE(WvdiMemSearch(&range, 0, pattern, 2, 0), 0);
  EXPECT_EQ(range.end.address, 0x10FFu);
  EXPECT_EQ(simrun::error_stack_text(), "[267 {00001010 00000000 00000000}]");
  EXPECT_EQ(close(d), (Lines{line({0x34, 0, 0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 2, 0xAB, 0xCD, 0}, 0)}));
}

TEST_F(E4MemoryOps, CompareMovesToTheFirstDifferenceAndReadsBothValues) {
  FakeDevice d(Kind::kPty, "33=00 00 00 00 03 01\n31=00 00 00 00 01 5A\n31=00 00 00 00 01 A5\n");
  open(d);
  DebCompareRecord r{};
  r.source.address = 0x1000;
  r.source_end = 0x100F;
  r.destination.address = 0x3000;
  EXPECT_EQ(WvdiMemCompare(&r, 0), 1);
  EXPECT_EQ(r.source.address, 0x1002u);
  EXPECT_EQ(r.destination.address, 0x3002u);
  EXPECT_EQ(r.source_end, 0x100Fu);
  EXPECT_EQ(r.source_byte, 0x5A);
  EXPECT_EQ(r.destination_byte, 0xA5);
  EXPECT_EQ(close(d), (Lines{line({0x33, 0, 0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0x10, 0, 0, 0, 0, 0x30, 0, 0, 0}, 0),
                             line({0x31, 0, 0, 0, 0, 0, 0x10, 2, 0, 0, 0, 1, 0}, 1),
                             line({0x31, 0, 0, 0, 0, 0, 0x30, 2, 0, 0, 0, 1, 0}, 2)}));
}

}  // namespace
