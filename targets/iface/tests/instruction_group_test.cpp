// The instruction-group query: the debugger's line information first,
// then the end mark of the slot before the address.
#include <gtest/gtest.h>

#include <vector>

#include "targets/iface/instruction_group.h"
#include "targets/iface/tests/layer_fixture.h"

namespace {

// Addresses asked for by the code under test, so that a test can check where it read as well as
// what it answered.
std::vector<uint32_t> g_reads;
uint8_t g_memory_word[4];
bool read_memory(uint32_t address, uint8_t* out, int count) {
  g_reads.push_back(address);
  for (int i = 0; i < count; ++i) out[i] = g_memory_word[i];
  return true;
}
bool no_memory(uint32_t, uint8_t*, int) { return false; }

using InstructionGroup = LayerTest;

TEST_F(InstructionGroup, AddressZeroIsATop) {
  // The low 24 bits are zero, so this counts as address 0 and is answered without memory, which
  // no_memory would refuse.
  deb_addr a{0x1000000, 0, 0};
  EXPECT_EQ(wvdi::instruction_group_top(&a, nullptr, 0, no_memory), 0);
}

TEST_F(InstructionGroup, NoSlotBelowSeven) {
  deb_addr a{6, 0, 0};
  EXPECT_EQ(wvdi::instruction_group_top(&a, nullptr, 0, no_memory), -1);
  EXPECT_EQ(errors(), "[13]");
  EXPECT_EQ(a.address, 6u);
}

TEST_F(InstructionGroup, EndMarkOfTheSlotBeforeFromTheBytes) {
  // Ten bytes before the address; the slot before it starts three in.
  uint8_t bytes[10] = {0, 0, 0, 0x01, 0x02, 0x03, 0x80, 0, 0, 0};
  deb_addr a{0x1234, 0, 0};
  EXPECT_EQ(wvdi::instruction_group_top(&a, bytes, 10, no_memory), 0);
  EXPECT_EQ(a.address, 0x1234u);
  // The slot before the address is the last seven bytes, indexes 3 to 9. Its end mark is bit 7 of
  // the fourth byte, index 6, so 0x7F clears it.
  bytes[6] = 0x7F;
  EXPECT_EQ(wvdi::instruction_group_top(&a, bytes, 10, no_memory), -1);
  EXPECT_EQ(errors(), "[]");
}

TEST_F(InstructionGroup, TooFewBytesReadMemory) {
  g_reads.clear();
  g_memory_word[3] = 0x80;
  deb_addr a{0xFF1234, 0, 0};
  uint8_t bytes[3] = {};
  EXPECT_EQ(wvdi::instruction_group_top(&a, bytes, 3, read_memory), 0);
  // One slot below the address: 0xFF1234 - 7 = 0xFF122D.
  EXPECT_EQ(g_reads, std::vector<uint32_t>{0xFF122D});
  // With neither bytes nor readable memory the answer is -1.
  EXPECT_EQ(wvdi::instruction_group_top(&a, nullptr, 0, no_memory), -1);
}

uint32_t g_slots = 0;
int32_t knows_line(const deb_addr*, DebSourcePosition* p) {
  p->line = 12;
  return 1;
}
int32_t slot_of_line(const DebSourcePosition* p, deb_addr*, uint32_t* attribute) {
  *attribute = g_slots;
  return p->line == 12;
}

TEST_F(InstructionGroup, LineInformationMovesBackBySlots) {
  DebInfoCallbacks info{};
  info.line_start_of_address = knows_line;
  info.address_of_source_pos = slot_of_line;
  DebuggerCallbackTables t = simrun::callback_record();
  t.info = &info;
  wvdi::take_callback_tables(&t);
  g_slots = 2;
  deb_addr a{0x0100, 0, 0};
  EXPECT_EQ(wvdi::instruction_group_top(&a, nullptr, 0, no_memory), 0);
  // Two slots of seven bytes each make 14.
  EXPECT_EQ(a.address, 0x0100u - 14);
  g_slots = 100;
  // 100 slots are 700 bytes, more than the address left by the first call (0xF2, or 242), so the
  // move is refused with error 13.
  EXPECT_EQ(wvdi::instruction_group_top(&a, nullptr, 0, no_memory), -1);
  EXPECT_EQ(errors(), "[13]");
}

}  // namespace
