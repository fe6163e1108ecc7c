// The free blocks of an area, and the choices of best fit and first fit
// that the linker's output does not show: ties, and the marks a section
// that finds no room keeps.
#include "toolchain/link/layout/area_allocation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "toolchain/link/layout/sections.h"
#include "toolchain/link/tests/linker_fixture.h"

namespace {

using lnk_test::Linker;

std::string blocks_text(const lnk::FreeBlocks& f) {
  std::string out;
  for (const auto& [first, last] : f.blocks()) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%X-%X", out.empty() ? "" : " ", first, last);
    out += text;
  }
  return out;
}

TEST(FreeBlocks, RemoveRange) {
  struct Case {
    uint32_t first, last;
    const char* left;
  };
  const Case cases[] = {
      {0x100, 0x1FF, "300-3FF 500-5FF"},             // a whole block
      {0x180, 0x18F, "100-17F 190-1FF 300-3FF 500-5FF"},  // inside one: split
      {0x000, 0x17F, "180-1FF 300-3FF 500-5FF"},     // over its start
      {0x1F0, 0x2FF, "100-1EF 300-3FF 500-5FF"},     // over its end
      {0x1F0, 0x50F, "100-1EF 510-5FF"},             // over several
      {0x200, 0x2FF, "100-1FF 300-3FF 500-5FF"},     // between blocks
      {0x3FF, 0x3FF, "100-1FF 300-3FE 500-5FF"},     // a block's last byte
      {0x300, 0x300, "100-1FF 301-3FF 500-5FF"},     // a block's first byte
      {0x000, 0xFFFFFF, ""},                         // everything
  };
  for (const Case& c : cases) {
    lnk::FreeBlocks f(0x100, 0x5FF);
    f.remove_range(0x200, 0x2FF);
    f.remove_range(0x400, 0x4FF);
    ASSERT_EQ(blocks_text(f), "100-1FF 300-3FF 500-5FF");
    f.remove_range(c.first, c.last);
    EXPECT_EQ(blocks_text(f), c.left) << std::hex << c.first << "-" << c.last;
  }
}

class Areas : public Linker {
 protected:
  lnk::Section& section(const char* name, uint8_t type, uint32_t size) {
    lnk::SectionPiece& p = run().input.pieces.emplace_back();
    p.name = name;
    p.type = type;
    p.size = size;
    p.alignment = 1;
    p.w = type == lnk::kTypeData;
    lnk::Section& s = lnk::new_section(run().layout);
    static_cast<lnk::SectionShape&>(s) = p;
    s.links.push_back({&p, 0, 0});
    p.section = &s;
    lnk::name_section(run().layout, s);
    return s;
  }
  void place_in(const char* area, std::initializer_list<const char*> names) {
    lnk::Placement& p = run().lists.placements.emplace_back();
    p.at = lnk::Placement::At::kSymbol;
    p.symbol = area;
    for (const char* n : names) {
      lnk::PlacedSection named;
      named.name = n;
      p.sections.push_back(named);
    }
  }
};

// Of two names alike the earlier is placed first, and of two blocks with
// the same room the later is taken.
TEST_F(Areas, BestFitTies) {
  run().lists.rom.push_back({"R", 0x0000, 0x02FF});
  lnk::Section& fixed = section("FIXED", lnk::kTypeCode, 0x100);
  fixed.placement = 0;
  fixed.a.address = 0x100;
  fixed.a_fixed = true;
  lnk::Section& s1 = section("S1", lnk::kTypeCode, 0x80);
  lnk::Section& s2 = section("S2", lnk::kTypeCode, 0x80);
  place_in("R", {"S1", "S2"});
  lnk::allocate_best_fit(run(), run().layout);
  EXPECT_EQ(s1.a.address, 0x200u);
  EXPECT_EQ(s2.a.address, 0x280u);
  EXPECT_TRUE(s1.placed_by_option && s2.placed_by_option);
  EXPECT_EQ(queued(), "");
}

// Each type goes to the first area of its kind with room; a section too
// big for all of them is marked and left at 0:0000.
TEST_F(Areas, FirstFitByType) {
  run().lists.rom.push_back({"R", 0xF000, 0xF0FF});
  run().lists.ram.push_back({"A1", 0x0100, 0x01FF});
  run().lists.ram.push_back({"A2", 0x1000, 0x10FF});
  lnk::Section& d1 = section("D1", lnk::kTypeData, 0x80);
  lnk::Section& d2 = section("D2", lnk::kTypeData, 0x100);
  lnk::Section& huge = section("HUGE", lnk::kTypeData, 0x200);
  lnk::Section& code = section("C", lnk::kTypeCode, 0x10);
  lnk::allocate_free_map(run(), run().layout);
  EXPECT_EQ(d1.a.address, 0x100u);
  EXPECT_EQ(d1.a.area, "A1");
  EXPECT_EQ(d2.a.address, 0x1000u);
  EXPECT_EQ(d2.a.area, "A2");
  EXPECT_EQ(code.a.address, 0xF000u);
  EXPECT_EQ(huge.a.address, 0u);
  EXPECT_TRUE(huge.placement_failed);
  EXPECT_FALSE(d1.placement_failed || d2.placement_failed || code.placement_failed);
  EXPECT_EQ(queued(), "*** E4366L: No area has room for the section : HUGE\n");
}

}  // namespace
