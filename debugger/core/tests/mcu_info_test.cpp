/*
 * Feeds chip descriptions to CDebMcuInfo and checks what it keeps, what it falls back to and what
 * it passes on through ToSetup. Texts stands in for the chip row and the run information, both
 * keyed by number, and read() runs Init and ReadChipInformation on it and returns the filled
 * object. The result code is part of each check: 0 for success, -1 when a step fails while the
 * others still run, and 3 when the family is not accepted. No debugger session is involved, so
 * each case builds its own object and shares nothing with the others.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "debugger/core/object/mcu_info.h"

namespace {

// A chip row and run information given column by column.
class Texts : public ChipTexts {
 public:
  Texts(std::map<int, std::string> columns, std::map<int, std::string> run = {}, int32_t model = 0)
      : columns_(std::move(columns)), run_(std::move(run)), model_(model) {}
  bool column(int n, std::string& text) const override { return find(columns_, n, text); }
  bool run_info(int n, std::string& text) const override { return find(run_, n, text); }
  int32_t monitor_id() const override { return model_; }

 private:
  // An empty text counts as missing, just like a number that is not in the map, and the caller's
  // string is left untouched in both cases.
  static bool find(const std::map<int, std::string>& m, int n, std::string& text) {
    const auto it = m.find(n);
    if (it == m.end() || it->second.empty()) return false;
    text = it->second;
    return true;
  }
  std::map<int, std::string> columns_, run_;
  int32_t model_;
};

// Init comes first so that values no column supplies hold their defaults. The object is returned
// even when a failure is expected, which lets a test look at what survived it.
CDebMcuInfo read(const Texts& texts, int expected = 0) {
  CDebMcuInfo mcu;
  mcu.Init();
  EXPECT_EQ(mcu.ReadChipInformation(texts), expected);
  return mcu;
}

// The check is EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
// value; the area starts zeroed.
McuArea area(const CDebMcuInfo& mcu, int list, int index) {
  McuArea a{};
  EXPECT_TRUE(mcu.GetDefaultArea(list, index, &a)) << list << "/" << index;
  return a;
}

TEST(McuInfo, ARowWithTheFamilyAloneKeepsEveryDefault) {
  const CDebMcuInfo mcu = read(Texts({{1, "RQN16LX"}}));
  EXPECT_EQ(mcu.family_index(), 1);
  ASSERT_EQ(mcu.GetDefaultAreaCount(0), 1);
  const McuArea rom = area(mcu, 0, 0);
  EXPECT_EQ(rom.start, 0xFC0000u);
  EXPECT_EQ(rom.end, 0xFFFFFFu);
  EXPECT_EQ(rom.attribute, 5);
  EXPECT_EQ(mcu.bus_width(), 16);
  EXPECT_EQ(mcu.dynamic_bus_widths()[2], 16);
  EXPECT_EQ(mcu.exe_ram_block(), 0);
  EXPECT_EQ(mcu.exe_ram_byte(), 0xFF);
  EXPECT_EQ(mcu.command9(), -1);
  EXPECT_EQ(mcu.dir_vector(), 42);
  EXPECT_DOUBLE_EQ(mcu.GetDefaultLimitVoltage(), 2.0);
  const McuSetup s = mcu.ToSetup();
  EXPECT_FALSE(s.chip_only);
  EXPECT_EQ(s.chip, 1);
  EXPECT_EQ(s.io_max.address, 0xBFu);
  EXPECT_EQ(s.in_ram.address, 0x37Fu);
  EXPECT_EQ(s.stbyc_address, 0xA0u);
  EXPECT_EQ(s.reset_vector[0], 8u);
  EXPECT_EQ(s.reset_vector[1], 0xFFFFDCu);
  EXPECT_EQ(s.max_interrupt, -1) << "no interrupt count known: the target keeps its own";
  EXPECT_EQ(s.power_on_debug, 0);
  // Column 45 gives the record its power-on debugging.
  EXPECT_EQ(read(Texts({{1, "RQN16LX"}, {45, "1"}})).ToSetup().power_on_debug, 1);
}

TEST(McuInfo, AFamilyOutsideTheRootReadsNothingElse) {
  // Columns 8 and 66 hold values here to show that they are ignored: command9 stays -1 although
  // column 66 says 1. A row with no family at all gives the same result code.
  const CDebMcuInfo mcu = read(Texts({{1, "QT16"}, {8, "0:0x1FF"}, {66, "1"}}), 3);
  EXPECT_EQ(mcu.family_index(), -1);
  EXPECT_EQ(mcu.command9(), -1);
  EXPECT_TRUE(mcu.ToSetup().chip_only);
  read(Texts({}), 3);
}

// Column 5 holds start and end pairs, and the first two decide the block. A size is end - start +
// 1, and the larger one is rounded up to a power of two, with 256 for a single byte: 0x1000 to
// 0x3327 is 9000 bytes, which gives 16384. Without the column the block is 0.
TEST(McuInfo, ExecutionRamBlockIsTheLargerSizeRoundedUp) {
  const struct {
    const char* column;
    int32_t block;
  } cases[] = {
      {"0:0:0x100:0x22B:0:0", 512},            // sizes 1 and 300
      {"0x1000:0x1000:0:0:0:0", 256},          // one byte
      {"0x1000:0x3327:0:0:0:0", 16384},        // 9000
      {"0x1000:0x1FFF:0x2000:0x27FF:0:0", 4096},
  };
  for (const auto& c : cases) EXPECT_EQ(read(Texts({{1, "RQN16"}, {5, c.column}})).exe_ram_block(), c.block) << c.column;
  EXPECT_EQ(read(Texts({{1, "RQN16"}})).exe_ram_block(), 0);
}

TEST(McuInfo, RunInformationNarrowsBusWidthsAndBusType) {
  // Run item 0 lowers the bus width to 8, and the three dynamic widths come out as 8 too, although
  // items 1 to 3 ask for 16.
  const CDebMcuInfo eight = read(Texts({{1, "RQN16"}}, {{0, "8"}, {1, "16"}, {2, "16"}, {3, "16"}}));
  EXPECT_EQ(eight.bus_width(), 8);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(eight.dynamic_bus_widths()[i], 8);
  const struct {
    const char* letters;
    const char* limit;
    int32_t type;
  } cases[] = {{"NB", "3", 1}, {"NB", "2", 0}, {"BA", "3", 2}, {"A", "1", 1}, {"A", "7", 0}, {"N", nullptr, 0}};
  for (const auto& c : cases) {
    std::map<int, std::string> run;
    // A null limit leaves item 4 out altogether. The type depends on letters and limit together:
    // NB gives 1 with limit 3 but 0 with limit 2.
    if (c.limit) run[4] = c.limit;
    EXPECT_EQ(read(Texts({{1, "RQN16"}, {7, c.letters}}, run)).ext_bus_type(), c.type) << c.letters << " " << (c.limit ? c.limit : "-");
  }
}

TEST(McuInfo, DefaultAreaListsTakeTheirTriples) {
  std::string forty = "40";
  // Builds forty triples of start, end and rights, written in hex without a prefix. Only 32 are
  // kept, so the last one has i = 31 and starts at 62, which is 0x3E.
  for (int i = 0; i < 40; ++i) {
    char triple[32];
    std::snprintf(triple, sizeof triple, ":%X:%X:R", i * 2, i * 2 + 1);
    forty += triple;
  }
  const CDebMcuInfo mcu = read(Texts({{1, "RQN16"}, {39, forty}, {40, "2:0x100:0x1FF:RW:0x200:0x2FF:x"}}));
  EXPECT_EQ(mcu.GetDefaultAreaCount(0), 32);
  EXPECT_EQ(area(mcu, 0, 31).start, 0x3Eu);
  ASSERT_EQ(mcu.GetDefaultAreaCount(1), 2);
  EXPECT_EQ(area(mcu, 1, 0).attribute, 3);
  EXPECT_EQ(area(mcu, 1, 1).attribute, 7) << "no letter gives every right";
  EXPECT_EQ(area(mcu, 1, 1).kind, 1);
  EXPECT_EQ(mcu.ToSetup().rom_table_count, 32);
  // A missing item fails the step and keeps the list as the default made it.
  const CDebMcuInfo short_list = read(Texts({{1, "RQN16"}, {41, "2:0x10:0x1F:R"}}), -1);
  // The count promises two areas but only one triple follows, so not even the complete one is
  // kept.
  EXPECT_EQ(short_list.GetDefaultAreaCount(2), 0);
}

TEST(McuInfo, RomImageRangeFollowsTheInternalRam) {
  // The third pair of column 5 is the internal RAM. When it ends at 0x37F the image starts at
  // 0x4000, and when it ends at 0x7FFF the image starts right after it, at 0x8000. A range in
  // column 42 takes precedence, and without column 3 the start is 0.
  const CDebMcuInfo low = read(Texts({{1, "RQN16"}, {3, "1"}, {5, "0:0:0:0:0x180:0x37F"}}));
  EXPECT_EQ(low.HasInromImage(), 1);
  EXPECT_EQ(low.rom_image_start(), 0x4000u);
  EXPECT_EQ(low.rom_image_end(), 0xFFFFu);
  const CDebMcuInfo high = read(Texts({{1, "RQN16"}, {3, "1"}, {5, "0:0:0:0:0x180:0x7FFF"}}));
  EXPECT_EQ(high.rom_image_start(), 0x8000u);
  const CDebMcuInfo given = read(Texts({{1, "RQN16"}, {3, "1"}, {42, "x:0x5000:0x6FFF"}}));
  EXPECT_EQ(given.rom_image_start(), 0x5000u);
  EXPECT_EQ(read(Texts({{1, "RQN16"}})).rom_image_start(), 0u);
}

TEST(McuInfo, AFailingStepLetsTheOthersRun) {
  // Only column 2 is bad, in its second item. It costs the ROM flag and makes the result -1, while
  // columns 66, 49 and 13 are still taken.
  const CDebMcuInfo mcu = read(Texts({{1, "RQN16"}, {2, "0xFF8000:zz"}, {66, "3"}, {49, "3.3"}, {13, "7"}}), -1);
  EXPECT_EQ(mcu.ToSetup().rom_flag, 0);
  EXPECT_EQ(mcu.command9(), 3);
  EXPECT_DOUBLE_EQ(mcu.GetDefaultLimitVoltage(), 3.3);
  EXPECT_EQ(mcu.dir_vector(), 7);
  // Unreadable text in column 66 keeps the default and still succeeds, unlike column 49 below,
  // which keeps its default but returns -1.
  EXPECT_EQ(read(Texts({{1, "RQN16"}, {66, "nine"}})).command9(), -1);
  EXPECT_EQ(read(Texts({{1, "RQN16"}, {49, "volts"}}), -1).GetDefaultLimitVoltage(), 2.0);
  // A DIR vector outside the chip's vectors is refused and not kept.
  EXPECT_EQ(read(Texts({{1, "RQN16"}, {13, "99"}}), -1).dir_vector(), 42);
}

TEST(McuInfo, InterruptSourceNamesEndAtAnEmptyVectorAndFailOnABadOne) {
  // The column alternates vector and name. The empty vector before X ends the list without an
  // error, so 12 gets no name; ZZ, being no number, fails the step.
  const CDebMcuInfo ended = read(Texts({{1, "RQN16L"}, {23, "11:INT0::X:12:INT1"}}));
  EXPECT_STREQ(ended.VectorFactorName(11), "INT0");
  EXPECT_EQ(ended.VectorFactorName(12), nullptr);
  read(Texts({{1, "RQN16L"}, {23, "11:INT0:ZZ:INT1"}}), -1);
}

TEST(McuInfo, Model336WithoutAVoltageColumnWatchesFrom2Point5) {
  EXPECT_DOUBLE_EQ(read(Texts({{1, "RQN16"}}, {}, 336)).GetDefaultLimitVoltage(), 2.5);
  EXPECT_DOUBLE_EQ(read(Texts({{1, "RQN16"}}, {}, 328)).GetDefaultLimitVoltage(), 2.0);
}

TEST(McuInfo, InterruptControlsAndTheResetVectorReachTheSetUp) {
  // Column 12 pairs an interrupt number with its value: 1 gets 9 and 4 gets 7. Number 40 lies
  // beyond the six interrupts and the final 5 has no value, so neither changes anything. Column 30
  // gives name, address and vector of the reset.
  const CDebMcuInfo mcu = read(Texts({{1, "RQN16"}, {11, "6"}, {12, "1:9:4:7:40:1:5"}, {30, "RST:0xFF8000:3"}},
                                     {{7, "0x1000..0x1FFF:0x8000.0xFFFF:bad"}, {9, "5A"}}));
  EXPECT_EQ(mcu.interrupt_count(), 6);
  const McuSetup s = mcu.ToSetup();
  // The set-up carries the highest interrupt number, not the count: six interrupts give 5.
  ASSERT_EQ(s.max_interrupt, 5);
  // Entries that column 12 does not set hold their index halved, so 2 and 3 give 1 and 5 gives 2.
  const int32_t expected[] = {0, 9, 1, 1, 7, 2};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(s.icr[i], expected[i]) << i;
  EXPECT_EQ(s.reset_vector[0], 3u);
  EXPECT_EQ(s.reset_vector[1], 0xFF8000u);
  EXPECT_STREQ(mcu.VectorFactorName(3), "RST");
  ASSERT_EQ(s.out_bus_count, 2) << "an item without its dots ends the list";
  EXPECT_EQ(s.out_bus[0].start.address, 0x1000u);
  EXPECT_EQ(s.out_bus[0].end.address, 0x1FFFu);
  // This range was written with a single dot, which is accepted like two.
  EXPECT_EQ(s.out_bus[1].start.address, 0x8000u);
  // Run item 9 is read as hex without a prefix; text that is not hex, such as XY, leaves the
  // default 0xFF.
  EXPECT_EQ(s.exe_ram_byte, 0x5A);
  EXPECT_EQ(read(Texts({{1, "RQN16"}}, {{9, "XY"}})).exe_ram_byte(), 0xFF);
}

}  // namespace
