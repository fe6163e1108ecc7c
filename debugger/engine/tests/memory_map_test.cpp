// The memory map's services and SHOW MAP texts over the fake simulator
// and the fake emulator, and the run hooks' source search path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/engine/errors.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/engine/runhooks/run_hooks.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

// The attribute goes into kind and the area type into unused[0]. Value-initialising a leaves the
// remaining members zero, so a test depends only on the four values it passes.
map_area area(uint32_t start, uint32_t end, int32_t attribute, uint32_t type = 0) {
  map_area a{};
  a.start.address = start;
  a.end = end;
  a.kind = attribute;
  a.unused[0] = type;
  return a;
}

// len is the size reported to map_area_text and may be smaller than the buffer to test cutting,
// but must not exceed the 128 bytes of b.
std::string text_of(const map_area& a, int len = 128) {
  char b[128];
  map_area_text(&a, b, len);
  return b;
}

class MemoryMap : public ::testing::Test {
 protected:
  // A debug type of 1 selects the simulator and 0 the emulator. It is set after the reset, which
  // would otherwise wipe it, and before bind(). Target fields that tests change after open() take
  // effect without a second bind.
  void open(int32_t debug_type) {
    fake::reset_engine();
    fake::target().debug_type = debug_type;
    fake::bind();
  }
  void TearDown() override { fake::reset_engine(); }
};

TEST_F(MemoryMap, SimulatorTextsAndCounts) {
  open(1);
  char b[128];
  map_header_text(b, sizeof b);
  EXPECT_STREQ(b, "address          attribute");
  map_undefined_text(b, sizeof b);
  EXPECT_STREQ(b, "000000 .. FFFFFF undefined      ");
  // The attribute text is padded to 15 characters, the width of "code read write", so shorter
  // texts such as this one end in blanks.
  EXPECT_EQ(text_of(area(0x100, 0x7FF, 3)), "000100 .. 0007FF read write     ");
  EXPECT_EQ(text_of(area(0xFF0000, 0xFFFFFF, 7)), "FF0000 .. FFFFFF code read write");
  EXPECT_EQ(text_of(area(0x100, 0x1FF, 9)), "000100 .. 0001FF copy           ");
  // Past the list: the rights the simulator honours.
  EXPECT_EQ(text_of(area(0x100, 0x1FF, 0x0D)), "000100 .. 0001FF code read      ");
  // A size of 10 leaves room for nine characters and the terminator, so the text stops right after
  // the two dots.
  EXPECT_EQ(text_of(area(0x100, 0x7FF, 3), 10), "000100 ..");
  EXPECT_EQ(map_max_count(kMapAll), 32);
  for (int kind : {kMapEmulation, kMapUser, kMapAll}) EXPECT_EQ(map_count(kind), 0) << kind;
  EXPECT_EQ(map_max_count(kMapEmulation), 0);
  EXPECT_EQ(map_max_count(kMapUser), 0);
}

TEST_F(MemoryMap, AnInvertedAreaIsRefusedBeforeTheTarget) {
  open(1);
  // The end lies one below the start, the smallest possible inversion.
  const map_area bad = area(0x1000, 0x0FFF, 3);
  EXPECT_EQ(map_set_area(&bad), -1);
  EXPECT_EQ(err_number_at(0), 13u);
  // Asking for "Map" also finds MapSet, as the next check shows, so an empty answer means that the
  // refused area never reached the target.
  EXPECT_EQ(fake::calls("Map"), "");
  const map_area good = area(0x1000, 0x1FFF, 3);
  EXPECT_EQ(map_set_area(&good), 0);
  EXPECT_EQ(fake::calls("Map"), "MapSet(001000,001FFF,3)");
  EXPECT_EQ(map_clear_all(), 0);
  EXPECT_EQ(fake::calls("MapClear"), "MapClear(1,000000,000000)");
  // A whole-map clear may name no area.
  EXPECT_EQ(map_clear_area(1, nullptr), 0);
  // The log keeps growing, so the first entry is the one from map_clear_all. The second shows that
  // a null area with a first argument of 1 gives the same target call.
  EXPECT_EQ(fake::calls("MapClear"), "MapClear(1,000000,000000); MapClear(1,000000,000000)");
}

TEST_F(MemoryMap, EmulatorAttributesTypesAndCounts) {
  open(0);
  fake::target().map_eml_max = 4;
  fake::target().map_user_max = 9;
  fake::target().map_eml_count = 2;
  fake::target().map_user_count = 3;
  char b[128];
  map_header_text(b, sizeof b);
  EXPECT_STREQ(b, "address          attribute       type");
  EXPECT_EQ(text_of(area(0x1000, 0x1FFF, 0x18, 1)), "001000 .. 001FFF copy            mirror              ");
  EXPECT_EQ(text_of(area(0x1000, 0x1FFF, 0x0C, 2)), "001000 .. 001FFF nocopy          mirror              ");
  EXPECT_EQ(text_of(area(0x1000, 0x1FFF, 5, 6)), "001000 .. 001FFF code read       internal ROM(image) ");
  // Type 9 has no text here, so its column stays blank but keeps its width. Attribute 0 reads as
  // guard or noguard depending on the target's map_guard, which is why the same attribute is
  // printed again below with that field at 0.
  EXPECT_EQ(text_of(area(0x1000, 0x1FFF, 0, 9)), "001000 .. 001FFF guard                               ");
  fake::target().map_guard = 0;
  EXPECT_EQ(text_of(area(0x1000, 0x1FFF, 0, 0)), "001000 .. 001FFF noguard         emulation           ");
  // The maximum for all kinds is not the plain sum of the two kinds: 4 and 9 make 13, yet 15 is
  // expected. The counts do add up, 2 and 3 giving 5.
  EXPECT_EQ(map_max_count(kMapAll), 15);
  EXPECT_EQ(map_max_count(kMapEmulation), 4);
  EXPECT_EQ(map_count(kMapAll), 5);
  EXPECT_EQ(map_count(kMapUser), 3);
}

// SET MAP is refused only on the emulator of the internal-ROM chip while
// its run mode is not the normal one.
TEST_F(MemoryMap, TheMapCanBeSetUnlessInInternalRomRealTimeMode) {
  // The first row is the refused combination. Each later row changes just one of its values, the
  // run mode, the chip or the debug type, and that alone must lift the refusal.
  const struct {
    int32_t debug_type, chip, run_mode;
    bool can;
  } cases[] = {{0, 0x40, 1, false}, {0, 0x40, 0, true}, {0, 0x44, 1, true}, {1, 0x40, 1, true}};
  for (const auto& c : cases) {
    open(c.debug_type);
    fake::target().chip = c.chip;
    fake::target().run_mode = c.run_mode;
    EXPECT_EQ(map_can_set(), c.can) << c.debug_type << " " << c.chip << " " << c.run_mode;
  }
}

namespace {
// The boot step is a plain function without a context argument, so its calls are counted in a
// namespace-level variable that the test zeroes before each case.
int g_boot_steps = 0;
int32_t failing_boot_step() {
  ++g_boot_steps;
  return -1;
}
}  // namespace

// The simulator of chip 0x50 loads its boot ROM again after every clear,
// and a failing step fails the clear; other chips and the emulator do
// not run it.
TEST_F(MemoryMap, AClearOnTheSimulatorOfChip0x50RunsTheBootRomStep) {
  // Installed once, before the loop: the step survives the engine reset inside open(), so the test
  // has to uninstall it itself at the end.
  map_install_boot_rom_step(failing_boot_step);
  const struct {
    int32_t debug_type, chip;
    int steps;
  } cases[] = {{1, 0x50, 1}, {1, 0x44, 0}, {0, 0x50, 0}};
  for (const auto& c : cases) {
    open(c.debug_type);
    fake::target().chip = c.chip;
    g_boot_steps = 0;
    EXPECT_EQ(map_clear_all(), c.steps ? -1 : 0) << c.debug_type << " " << c.chip;
    EXPECT_EQ(g_boot_steps, c.steps);
    // The target is cleared once in every case, even where the failing step turns the result into
    // -1.
    EXPECT_EQ(fake::calls("MapClear"), "MapClear(1,000000,000000)");
  }
  // Passing null removes the step. A clear for chip 0x50 then succeeds with nothing to run, and
  // later tests do not inherit the failing function.
  map_install_boot_rom_step(nullptr);
  open(1);
  fake::target().chip = 0x50;
  EXPECT_EQ(map_clear_all(), 0);
}

// An emulator that lists more areas than its kind's maximum fills the
// caller's array of that maximum and no more.
TEST_F(MemoryMap, AReadWritesNoMoreAreasThanTheKindsMaximum) {
  // The loop value is used as the debug type, so the emulator is tried first and then the
  // simulator.
  for (int32_t kind : {0, 1}) {
    open(kind);
    for (uint32_t i = 0; i < 40; ++i) fake::target().map_areas.push_back(area(0x1000 * i, 0x1000 * i + 0xFFF, 3));
    const int max = map_max_count(8);
    // One element more than the maximum is allocated as a sentinel. Its start of 0xABCDEF is no
    // multiple of 0x1000, so it cannot be mistaken for a listed area, and an overrun by one would
    // replace it.
    std::vector<map_area> areas(static_cast<size_t>(max) + 1, area(0xABCDEF, 0, 0));
    int count = 0;
    ASSERT_EQ(map_read_area(&count, areas.data()), 0);
    EXPECT_EQ(count, max);
    // The last slot must hold the area of the same index: with a maximum of 32, element 31 starts
    // at 0x1F000.
    EXPECT_EQ(areas[static_cast<size_t>(max) - 1].start.address, 0x1000u * static_cast<uint32_t>(max - 1));
    EXPECT_EQ(areas[static_cast<size_t>(max)].start.address, 0xABCDEFu) << kind;
  }
}

TEST(SourcePath, EntriesAreJoinedByOneSemicolonAndCutAtOneThatFits) {
  // A second argument of 0 replaces the path and 1 appends to it. Starting with an empty
  // replacement drops whatever an earlier test left.
  ASSERT_EQ(src_path_add("", 0), 0);
  EXPECT_STREQ(src_path_get_text(), "");
  src_path_add("src", 0);
  src_path_add("lib\\inc", 1);
  EXPECT_STREQ(src_path_get_text(), "src;lib\\inc");
  // The entry already ends in a semicolon, so appending c must not add another.
  src_path_add("a/b;", 0);
  src_path_add("c", 1);
  EXPECT_STREQ(src_path_get_text(), "a/b;c");
  // The 2040 characters plus ";d1;d2;" make 2047, which with the terminator fills 2048 bytes.
  // Since d3 no longer fits, the cut falls after the last semicolon that does.
  const std::string base(2040, 'x');
  src_path_add(base.c_str(), 0);
  src_path_add("d1;d2;d3;d4", 1);
  EXPECT_EQ(std::string(src_path_get_text()), base + ";d1;d2;");
  // With no semicolon to cut at, the entry is dropped whole and the path stays as it was.
  src_path_add("nosemicolonatall", 1);
  EXPECT_EQ(std::string(src_path_get_text()), base + ";d1;d2;");
  src_path_add("", 0);
}

}  // namespace
