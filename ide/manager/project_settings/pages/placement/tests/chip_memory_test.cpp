// The chip's internal ROM and RAM areas read from its CPU-information
// row: the area lists, the older single fields, a damaged field ending
// the list, and the range test that decides the area dialog's question.
#include "ide/manager/project_settings/pages/placement/chip_memory.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

class Record {
 public:
  explicit Record(std::map<int, std::string> items) {
    const int last = items.empty() ? 0 : items.rbegin()->first;
    for (int n = 0; n <= last; ++n) list.AddTail(new CManChipValue(items.count(n) ? items[n] : std::string()));
  }
  ~Record() { list.DeleteAll(); }
  ManChipList list;
};

using Areas = std::vector<std::pair<uint32_t, uint32_t>>;

// Every area the enumeration gives.
Areas all(int (*next)(int&, uint32_t&, uint32_t&, const ManChipList*), const ManChipList* r) {
  Areas out;
  int i = 0;
  uint32_t s = 0, e = 0;
  while (next(i, s, e, r)) out.push_back({s, e});
  return out;
}
Areas rom(const ManChipList* r) { return all(ManCpuNextInternalRom, r); }
Areas ram(const ManChipList* r) { return all(ManCpuNextInternalRam, r); }

TEST(ChipMemory, ListsFirstThenTheSingleFields) {
  struct Case {
    std::map<int, std::string> items;
    int rom_count, ram_count;
    Areas roms, rams;
  } cases[] = {
      {{{39, "2:0xF0000:0xF7FFF:0:0xF8000:0xFFFFF:0"}, {40, "1:0x100:0x4FF:0"}, {2, "1:2"}, {5, "0:0:0:0:7:8"}},
       2, 1, {{0xF0000, 0xF7FFF}, {0xF8000, 0xFFFFF}}, {{0x100, 0x4FF}}},
      {{{2, "0xFF0000:0xFFFFFF"}, {5, "0:0:0:0:0x180:0x97F"}}, 1, 1, {{0xFF0000, 0xFFFFFF}}, {{0x180, 0x97F}}},
      {{{39, "0"}, {2, "0xFF0000:0xFFFFFF"}}, 0, 0, {}, {}},
      // A count the list does not hold ends at the first damaged area.
      {{{39, "3:0x1000:0x1FFF:0:0xZZ:0x2FFF:0"}}, 3, 0, {{0x1000, 0x1FFF}}, {}},
      {{{39, "x:0x1000:0x1FFF"}, {2, "0x10:0x20"}}, 1, 0, {{0x10, 0x20}}, {}},
      {{{14, "0x00"}}, 0, 0, {}, {}},
  };
  for (const Case& c : cases) {
    Record r(c.items);
    EXPECT_EQ(ManCpuInternalRomCount(&r.list), c.rom_count);
    EXPECT_EQ(ManCpuInternalRamCount(&r.list), c.ram_count);
    EXPECT_EQ(rom(&r.list), c.roms);
    EXPECT_EQ(ram(&r.list), c.rams);
  }
  EXPECT_EQ(ManCpuInternalRomCount(nullptr), 0);
  EXPECT_TRUE(rom(nullptr).empty());
}

TEST(ChipMemory, ARangeLiesInTheFirstAreaHoldingItsStart) {
  Record r({{39, "2:0x1000:0x1FFF:0:0x1800:0x3FFF:0"}});
  EXPECT_EQ(ManCpuRangeInInternalRom(0x1000, 0x1FFF, &r.list), 1);
  EXPECT_EQ(ManCpuRangeInInternalRom(0x1800, 0x2000, &r.list), 0) << "the first area holding the start decides";
  EXPECT_EQ(ManCpuRangeInInternalRom(0x2000, 0x3000, &r.list), 1);
  EXPECT_EQ(ManCpuRangeInInternalRom(0x0, 0x10, &r.list), 0);
  EXPECT_EQ(ManCpuRangeInInternalRam(0x0, 0xFFFFFFFF, &r.list), 1) << "no RAM area: every range";
  EXPECT_EQ(ManCpuRangeInInternalRom(5, 6, nullptr), 1);
}

}  // namespace
