#include "toolchain/link/lists/map_list_parts.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "toolchain/link/tests/linker_fixture.h"

namespace {

using lnk_test::Linker;

struct Range {
  uint32_t start, end;
  bool not_located = false;
};

struct UsageCase {
  const char* what;
  uint32_t area_start, area_end;
  std::vector<Range> records;
  // The usage line, the lines of what found no room and the segments,
  // blanks at their ends dropped.
  std::vector<std::string> lines;
};

class MapListTest : public Linker {
 protected:
  // The lines of one RAM area as the ROM/RAM Used Info List writes them.
  std::vector<std::string> area_lines(const UsageCase& c) {
    lnk::Area area{"A", c.area_start, c.area_end};
    lnk::MapList map(run(), run().results());
    EXPECT_TRUE(map.page.open(dir_ + "u.mp1", lnk::Msg::kWriteFailed));
    map.page.start_list("Control List");
    lnk::AreaUsage usage{&area, {}};
    for (const Range& r : c.records) usage.records.push_back({r.start, r.end, r.end - r.start + 1, false, r.not_located, "S"});
    map.ram.push_back(usage);
    lnk::write_usage_list(map);
    EXPECT_TRUE(map.page.finish(true));
    lnk::name_lists(run());  // the end of a run that ended well
    std::ifstream in(dir_ + "u.mp1", std::ios::binary);
    std::vector<std::string> all, out;
    for (std::string line; std::getline(in, line);) {
      line.erase(line.find_last_not_of(' ') + 1);
      all.push_back(line);
    }
    // Headings and the column header, then the area's line: its lines
    // follow up to the empty line.
    size_t i = 0;
    while (i < all.size() && all[i].rfind("# ", 0) != 0) ++i;
    for (++i; i < all.size() && !all[i].empty(); ++i) out.push_back(all[i]);
    return out;
  }
};

TEST_F(MapListTest, AreaUsageSegments) {
  const std::vector<UsageCase> cases = {
      {"nothing in the area", 0x100, 0x1FF, {}, {"  00000100-........ 00000000 +00000100", "  00000100-000001FF 00000100 --------- FREE"}},
      {"one byte at the start is used", 0x100, 0x1FF, {{0x100, 0x100}},
       {"  00000100-00000100 00000001 +000000FF", "  00000100-00000100 00000001 --------- USED",
        "  00000101-000001FF 000000FF --------- FREE"}},
      {"free space first, touching records joined", 0x100, 0x1FF, {{0x110, 0x11F}, {0x120, 0x12F}, {0x125, 0x128}},
       {"  00000110-0000012F 00000020 +000000E0", "  00000100-0000010F 00000010 --------- FREE",
        "  00000110-0000012F 00000020 --------- USED", "  00000130-000001FF 000000D0 --------- FREE"}},
      {"a record past the end ends the walk", 0x100, 0x1FF, {{0x80, 0xFF}, {0x1F0, 0x2FF}},
       {"  00000080-000002FF 00000280 -00000180", "  00000100-000001EF 000000F0 --------- FREE",
        "  000001F0-000001FF 00000010 --------- USED"}},
      {"a hole over two bank ends", 0x00F000, 0x02FFFF, {{0x00F000, 0x00F0FF}, {0x020100, 0x02FFFF}},
       {"  0000F000-0002FFFF 00021000  00000000", "  0000F000-0000F0FF 00000100 --------- USED",
        "  0000F100-0000FFFF 00000F00 --------- GAP", "  00010000-0001FFFF 00010000 --------- GAP",
        "  00020000-000200FF 00000100 --------- GAP", "  00020100-0002FFFF 0000FF00 --------- USED"}},
      {"what found no room counts as used", 0x100, 0x1FF, {{0x100, 0x10F}, {0, 0x1FF, true}},
       {"  00000100-0000030F 00000210 -00000110", "  ** Not Locate  ** 00000200 --------- S",
        "  00000100-0000010F 00000010 --------- USED", "  00000110-000001FF 000000F0 --------- FREE"}},
      {"only what found no room", 0x100, 0x1FF, {{0, 0xF, true}},
       {"  00000100-0000010F 00000010 +000000F0", "  ** Not Locate  ** 00000010 --------- S",
        "  00000100-000001FF 00000100 --------- FREE"}},
  };
  for (const UsageCase& c : cases) {
    EXPECT_EQ(area_lines(c), c.lines) << c.what;
  }
}

TEST_F(MapListTest, AnAreaEndingBeforeItsStartStopsTheList) {
  lnk::Area bad{"BAD", 0x200, 0x100};
  lnk::Area good{"GOOD", 0x300, 0x3FF};
  lnk::MapList map(run(), run().results());
  ASSERT_TRUE(map.page.open(dir_ + "b.mp1", lnk::Msg::kWriteFailed));
  map.page.start_list("Control List");
  map.ram.push_back({&bad, {}});
  map.rom.push_back({&good, {}});
  lnk::write_usage_list(map);
  ASSERT_TRUE(map.page.finish(true));
  lnk::name_lists(run());  // the end of a run that ended well
  std::ifstream in(dir_ + "b.mp1", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str().find("BAD"), std::string::npos);
  EXPECT_EQ(s.str().find("GOOD"), std::string::npos);
  EXPECT_EQ(s.str().find("RAM --"), std::string::npos);
}

TEST_F(MapListTest, AControlListLineEndsAfterItsLastColumnWithTabs) {
  // An option typed with a tab in a quoted argument: the tab goes to column 16.
  std::fputs("-o \"xx\ty.abs\"\n", run().temps.option_record_stream);
  lnk::MapList map(run(), run().results());
  ASSERT_TRUE(map.page.open(dir_ + "c.mp1", lnk::Msg::kWriteFailed));
  lnk::write_control_list(map);
  ASSERT_TRUE(map.page.finish(true));
  lnk::name_lists(run());  // the end of a run that ended well
  std::ifstream in(dir_ + "c.mp1", std::ios::binary);
  std::string option;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("  -o ", 0) == 0) option = line;
  EXPECT_EQ(option, "  -o \"xx        y.abs\"");
}

// The Symbol List in the names' byte order, whatever order the table
// holds them in: names alike in their first sixteen bytes and beyond,
// names that are prefixes of others, bytes above 0x7F (after the letters)
// and names that differ only in their first byte, among enough others
// that every byte of the keys varies.
TEST_F(MapListTest, SymbolListInByteOrder) {
  std::vector<std::string> names = {"abcdefghijklmnopZ", "abcdefghijklmnop", "abcdefghijklmnopA", "abcdefghijklmnopAB",
                                    "abcdefghijklmnoq",  "ab",               "abc",               "a",
                                    "b",                 "\xE0x",            "zz",                "Abcdefghijklmnop"};
  for (int i = 0; i < 300; ++i) {
    std::string name = "n";
    name += std::to_string(i * 7919 % 1000);
    name += '_';
    name += std::to_string(i);
    names.push_back(name);
  }
  std::vector<std::string> pool = names;  // the symbols' names outlive the table
  for (const std::string& name : pool) {
    lnk::Symbol& s = run().resolution.symbols.emplace_back();
    s.name = name;
    s.flags = lnk::kSymbolPublic;
    run().resolution.publics.try_emplace(s.name, &s);
  }
  lnk::MapList map(run(), run().results());
  ASSERT_TRUE(map.page.open(dir_ + "s.mp1", lnk::Msg::kWriteFailed));
  lnk::write_symbol_list(map);
  ASSERT_TRUE(map.page.finish(true));
  lnk::name_lists(run());
  std::ifstream in(dir_ + "s.mp1", std::ios::binary);
  std::vector<std::string> listed;
  bool table = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Symbol Value", 0) == 0) {
      table = true;
      continue;
    }
    if (!table || line.size() < 35 || line[0] == '\f' || line.rfind("Z4QN", 0) == 0) continue;
    line.erase(line.find_last_not_of(' ') + 1);
    listed.push_back(line.substr(34));
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(listed, names);
}

}  // namespace
