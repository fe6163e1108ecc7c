// The interrupt choice, the vector table and the user-memory slices over
// the fake target; the vector table, the interrupt choice and a masked
// run on the simulators.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/stop/stop_status.h"
#include "debugger/engine/ports/port_services.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/tests/fake_target.h"
#include "debugger/engine/tests/program_image.h"

namespace {

inline constexpr uint32_t kRegIpId = 0x4006;
// Given to run_to_stop as the run's option flags, for that one run only.
inline constexpr uint32_t kMaskInterrupts = 1;

class Ports : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::bind();
  }
  void TearDown() override { fake::reset_engine(); }
  // Joins four bytes, lowest address first: 56 34 12 00 reads as 0x123456. The top byte is widened
  // to unsigned before its shift, because 0x80 or more shifted by 24 would reach the sign bit of
  // an int.
  uint32_t long_at(uint32_t a) {
    const auto& m = fake::target().memory;
    return m[a] | m[a + 1] << 8 | m[a + 2] << 16 | uint32_t{m[a + 3]} << 24;
  }
};

// One choice to make: the requests in the order they are offered, the mask level, and the request
// expected to be raised, or -1 for none.
struct PickCase {
  std::vector<std::pair<int, int>> due;  // request, level
  int ilm;
  int raised;
};

// A lower number is a stronger level, and the winner must be strictly below the mask: level 3
// passes at ILM 4 but not at ILM 3. Swapping the first two requests must not change the winner,
// while equal levels go to the one offered first, 12 before 13.
TEST_F(Ports, TheLowestLevelIsRaisedWhenTheMaskAcceptsIt) {
  const PickCase cases[] = {
      {{{10, 3}, {11, 5}}, 7, 10}, {{{11, 5}, {10, 3}}, 7, 10}, {{{12, 4}, {13, 4}}, 7, 12},
      {{{14, 7}}, 7, -1},          {{{10, 3}}, 3, -1},          {{{10, 3}}, 4, 10},
  };
  for (const PickCase& c : cases) {
    // Levels and log live in the shared target, so both are emptied or the previous case would
    // leak into this one.
    fake::target().irq_levels.clear();
    fake::target().log.clear();
    std::vector<int> requests;
    for (auto [request, level] : c.due) {
      fake::target().irq_levels[request] = level;
      requests.push_back(request);
    }
    fake::target().ilm = c.ilm;
    EXPECT_EQ(intr_raise_best(requests.data(), static_cast<int>(requests.size())), c.raised);
    EXPECT_EQ(fake::calls("SetHit"), c.raised < 0 ? "" : "SetHitInterrupt(" + std::to_string(c.raised) + ")");
  }
}

TEST_F(Ports, VectorsOfARelocatedTableAndTheirCopies) {
  // Vector n lies at table + 0x3FC - 4n, so the numbers run downwards and vector 255 is at the
  // table's start. Vector 0 is the exception: it stays at 0xFFFFFC whatever the table.
  EXPECT_EQ(vec_address(0, 0x123400), 0xFFFFFCu);
  EXPECT_EQ(vec_address(255, kVectorTable), kVectorTable);
  EXPECT_EQ(vec_address(1, kVectorTable), 0xFFFFF8u);
  fake::target().log.clear();
  EXPECT_EQ(vec_write(256, 0x1234), -1);
  EXPECT_EQ(err_number_at(0), 6u);
  EXPECT_EQ(vec_write(-1, 0x1234), -1);
  // The number is checked before any memory access, so a refused write leaves no trace on the
  // target.
  EXPECT_EQ(fake::calls("Mem"), "");
  err_clear();
  // Chip 0x50 finds its table at TBR.
  fake::target().chip = 0x50;
  ASSERT_EQ(reg_write(0x000D, 0xFF0000), 0);  // TBR
  // An address has 24 bits, so the top byte AB is dropped. The slot is 0xFF0000 + 0x3FC - 4 =
  // 0xFF03F8.
  ASSERT_EQ(vec_write(1, 0xAB123456), 0);
  EXPECT_EQ(long_at(0xFF03F8), 0x123456u);
  uint32_t v = 0;
  ASSERT_EQ(vec_read(1, &v), 0);
  EXPECT_EQ(v, 0x123456u);
  ASSERT_EQ(vec_write(0, 0xFF8000), 0);
  EXPECT_EQ(long_at(0xFFFFFC), 0xFF8000u);
  // Vectors 9, 12, 15 from the fixed table; the copy stops where a write
  // fails. Chip 0x50 copies to TBR's table whatever the base.
  for (int n : {9, 12, 15}) fake::target().memory[vec_address(n, kVectorTable)] = static_cast<uint8_t>(n);
  // Vector 9 arrives, 12 fails and 15 is not tried, which shows both the ascending order and that
  // an earlier copy is not undone.
  fake::target().write_fail_at = vec_address(12, 0xFF0000);
  EXPECT_NE(vec_copy(kCopyChipVectors, 0x5000), 0);
  EXPECT_EQ(fake::target().memory[vec_address(9, 0xFF0000)], 9);
  EXPECT_EQ(fake::target().memory[vec_address(15, 0xFF0000)], 0);
  err_clear();
  // Bad selectors on either side: a negative number that names no group, and the first number past
  // vector 255.
  EXPECT_EQ(vec_copy(-3, 0), -1);
  EXPECT_EQ(vec_copy(256, 0), -1);
}

TEST_F(Ports, UserMemoryGoesInSlices) {
  fake::target().debug_type = 0;
  // Bound again because the debug type has just changed from the one the fixture bound with.
  fake::bind();
  // The target takes 0x100 bytes at a time. The first range is exactly one slice; the second is
  // one byte longer and needs another call for that byte.
  fake::target().move_count = fake::target().compare_count = 0x100;
  const umem_range one{{0x1000, 0, 0}, 0x10FF}, longer{{0x1000, 0, 0}, 0x1100};
  ASSERT_EQ(umem_copy(&one), 0);
  EXPECT_EQ(fake::calls("CopyUser"), "CopyUserMemory(001000-0010FF)");
  fake::target().log.clear();
  ASSERT_EQ(umem_copy(&longer), 0);
  EXPECT_EQ(fake::calls("CopyUser"), "CopyUserMemory(001000-0010FF); CopyUserMemory(001100-001100)");
  // A difference in the second slice.
  fake::target().memory[0x1180] = 1;
  umem_compare_record r{};
  r.source = {0x1000, 0, 0};
  r.source_end = 0x11FF;
  r.destination = {0x8000, 0, 0};
  // The answer 1 means a difference was found, and the record is rewritten to point at it. Offset
  // 0x180 lies in the second slice and must be counted from the start of the range, on both sides.
  EXPECT_EQ(umem_compare(&r), 1);
  EXPECT_EQ(r.source.address, 0x1180u);
  EXPECT_EQ(r.destination.address, 0x8180u);
  EXPECT_EQ(r.source_byte, 1);
  // Ranges that would never end.
  const umem_range inverted{{0x2000, 0, 0}, 0x1FFF};
  EXPECT_EQ(umem_copy(&inverted), -1);
  EXPECT_EQ(err_number_at(0), 13u);
  err_clear();
  // A slice of zero bytes would make no progress, so it is refused with an error of its own.
  fake::target().move_count = 0;
  EXPECT_EQ(umem_copy(&one), -1);
  EXPECT_EQ(err_number_at(0), 287u);
}

TEST(VectorsOnTarget, TheResetVectorStaysAtTheTop) {
  // The session closes in its destructor, so a failed ASSERT that leaves the test early still
  // unloads the simulator.
  fixture::Session session;
  std::string error;
  ASSERT_TRUE(session.open("Wv513f3", error)) << error;
  ASSERT_EQ(vec_write(0, 0xFF8000), 0);
  // The highest vector number, again with a top byte that must not come back: 0xFEFF1234 reads as
  // 0xFF1234.
  ASSERT_EQ(vec_write(255, 0xFEFF1234), 0);
  uint32_t v = 0;
  ASSERT_EQ(vec_read(0, &v), 0);
  EXPECT_EQ(v, 0xFF8000u);
  ASSERT_EQ(vec_read(255, &v), 0);
  EXPECT_EQ(v, 0xFF1234u);
  deb_addr at{};
  ASSERT_EQ(vec_location(1, &at), 0);
  EXPECT_EQ(at.address, 0xFFFFF8u);
}

// The choice on the simulator that reads interrupt levels from its
// interrupt-control registers and checks them against ILM in PS.
TEST(InterruptsOnTarget, TheLowestLevelTheMaskAcceptsIsRaised) {
  fixture::Session session;
  std::string error;
  ASSERT_TRUE(session.open("Wd513s1", error)) << error;
  const deb_addr icr_start{0xB0, 0, 0};
  // The simulator is told where the control registers start before they are written, since the
  // choice reads the levels from there.
  ASSERT_EQ(CallWvdiEnvSetICRStartAddr(&icr_start), 0);
  // The byte at offset n is the level of request n, so requests 2 and 3 tie at level 4.
  const uint8_t levels[] = {3, 5, 4, 4, 7};
  ASSERT_EQ(CallWvdiMemWrite(&icr_start, 0, sizeof levels, levels), 0);
  const PickCase cases[] = {
      {{{0, 3}, {1, 5}}, 7, 0}, {{{1, 5}, {0, 3}}, 7, 0}, {{{2, 4}, {3, 4}}, 7, 2},
      {{{4, 7}}, 7, -1},        {{{0, 3}}, 3, -1},        {{{0, 3}}, 4, 0},
  };
  for (const PickCase& c : cases) {
    // ILM starts at bit 13 of PS: level 4 is written as 0x8000 and level 7 as 0xE000.
    ASSERT_EQ(reg_write(reg_id_of_name("PS"), static_cast<uint32_t>(c.ilm) << 13), 0);
    std::vector<int> requests;
    for (auto [request, level] : c.due) requests.push_back(request);
    EXPECT_EQ(intr_raise_best(requests.data(), static_cast<int>(requests.size())), c.raised)
        << requests.front() << " ilm " << c.ilm;
  }
}

// A go with the mask option leaves the due request untaken; the next go
// without it takes the request at once.
TEST(InterruptsOnTarget, AGoWithTheMaskOptionLeavesARequestUntaken) {
  fixture::Session session;
  fixture::ProgramImage image;
  std::string error;
  ASSERT_TRUE(session.open("Wv513f3", error)) << error;
  const std::string path = std::string(M513_PROGRAMS) + "/masked_irq.abs";
  ASSERT_TRUE(fixture::load_program(path, image, error)) << error;
  const deb_addr icr_start{0xB0, 0, 0};
  ASSERT_EQ(CallWvdiEnvSetICRStartAddr(&icr_start), 0);
  const uint8_t level3 = 3, bf = 0x0B;
  const deb_addr icr0{0xB0, 0, 0}, icr_last{0xBF, 0, 0};
  ASSERT_EQ(CallWvdiMemWrite(&icr_last, 0, 1, &bf), 0);
  // Level 3 for request 0 is below the ILM of 7 set further down, so only the run option can hold
  // the request back.
  ASSERT_EQ(CallWvdiMemWrite(&icr0, 0, 1, &level3), 0);
  ASSERT_EQ(reg_write(reg_id_of_name("SSP"), 0x800), 0);
  ASSERT_EQ(reg_write(reg_id_of_name("PS"), 0xE060), 0);  // ILM 7, interrupts on, system stack
  ASSERT_EQ(reg_write(kRegIpId, image.symbols.at("start")), 0);
  const i64_value due{0, 4, 0};  // due after four cycles
  ASSERT_EQ(CallWvdiEnvSetExternalInterrupt(0, 1, &due), 0);
  const deb_addr stop{image.symbols.at("stop"), 0, 0}, handler{image.symbols.at("handler"), 0, 0};
  // Breakpoints on both paths tell the outcomes apart: the run ends at stop if the request was
  // left alone and at handler if it was taken.
  ASSERT_EQ(brk_set_at(&stop), 0);
  ASSERT_EQ(brk_set_at(&handler), 0);
  // Only the low 24 bits of the saved word are the address, so the rest is masked off before
  // comparing.
  const auto stopped_at = [] { return static_cast<uint32_t>(exec_state().saved.word[kStopAddress]) & 0xFFFFFF; };
  ASSERT_NE(fixture::run_to_stop(kRunGo, 0, kMaskInterrupts).find("by breakpoint"), std::string::npos);
  EXPECT_EQ(stopped_at(), stop.address);
  ASSERT_NE(fixture::run_to_stop(kRunGo).find("by breakpoint"), std::string::npos);
  EXPECT_EQ(stopped_at(), handler.address);
}

}  // namespace
