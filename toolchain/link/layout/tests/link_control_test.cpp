// The records of an incremental output: a section of many links is
// written in parts closed after 252 bytes and read back whole; a saved
// -sc list fills its part up to the last entry that keeps it below 2000
// bytes.
#include <gtest/gtest.h>

#include "toolchain/link/input/input_records.h"
#include "toolchain/link/layout/allocation.h"
#include "toolchain/link/layout/link_control.h"
#include "toolchain/link/layout/sections.h"
#include "toolchain/link/output/output_file.h"
#include "toolchain/link/tests/linker_fixture.h"

namespace {

using lnk_test::Linker;

TEST_F(Linker, GlobalSectionOfManyLinksRoundTrips) {
  lnk::Section& s = lnk::new_section(run().layout);
  s.keeps_relocatability = true;
  s.size = 0x1234;
  s.alignment = 2;
  s.type = 1;
  s.r = s.w = 1;
  for (uint16_t i = 0; i < 100; ++i) s.links.push_back({nullptr, i, static_cast<uint16_t>(i % 3)});
  {
    lnk::OutputFile out(run());
    ASSERT_TRUE(out.open(dir_ + "g.il"));
    lnk::write_global_sections(run().layout, out);
  }
  lnk::InputFile file;
  file.name = "g.il";
  ASSERT_TRUE(lnk::open_input(run(), file));
  lnk::RecordPart part;
  ASSERT_EQ(lnk::read_record(run(), &file, part), 0);
  EXPECT_FALSE(part.last());
  EXPECT_LE(part.length, 252u + 4u);
  lnk::JoinedRecord record;
  ASSERT_EQ(lnk::read_joined(run(), file, part, record), 0);
  std::vector<lnk::GlobalSection> read;
  omf::OmfReader decoder;
  omf::omf_reader_init(decoder, omf::kAddressFieldWidth, 1, 0, 1);
  ASSERT_TRUE(lnk::read_global_section(decoder, record.body, read));
  lnk::close_input(file);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].placement, 1);
  EXPECT_EQ(read[0].size, 0x1234u);
  EXPECT_EQ(read[0].class_byte, 0x10);
  EXPECT_EQ(read[0].access, 0x50);
  ASSERT_EQ(read[0].links.size(), 100u);
  EXPECT_EQ(read[0].links[99], std::make_pair(uint16_t{99}, uint16_t{0}));
  EXPECT_EQ(queued(), "");
}

// The first part's entries take 1993 bytes before the check byte; an
// area entry's head (kind, counted "A", name count) is 5 bytes more, which
// still keeps the part below 2000 bytes.
TEST_F(Linker, SavedPlacementsFillTheirPartToTheLimit) {
  lnk::Placement first;
  first.at = lnk::Placement::At::kNumber;
  first.high = 1;
  first.low = 0x2000;
  const std::string long_name(252, 'N'), short_name(192, 'S');
  std::vector<std::string> names;
  for (int i = 0; i < 7; ++i) names.push_back(long_name + char('0' + i));
  names.push_back(short_name);
  for (const std::string& n : names) first.sections.push_back({n, false, lnk::kTypeAny, std::nullopt});
  lnk::Placement second;
  second.at = lnk::Placement::At::kSymbol;
  second.symbol = "A";
  run().lists.placements = {first, second};
  {
    lnk::OutputFile out(run());
    ASSERT_TRUE(out.open(dir_ + "c.il"));
    lnk::write_linker_control(run(), out);
  }
  run().lists.placements.clear();
  lnk::InputFile file;
  file.name = "c.il";
  ASSERT_TRUE(lnk::open_input(run(), file));
  lnk::RecordPart part;
  ASSERT_EQ(lnk::read_record(run(), &file, part), 0);
  EXPECT_EQ(part.kind_byte(), 0xF0);
  EXPECT_EQ(part.length, 1999u);
  ASSERT_TRUE(lnk::read_linker_control(run(), part.body()));
  lnk::close_input(file);
  const auto& read = run().lists.placements;
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].at, lnk::Placement::At::kNumber);
  EXPECT_EQ(read[0].high, 1);
  EXPECT_EQ(read[0].low, 0x2000);
  ASSERT_EQ(read[0].sections.size(), names.size());
  EXPECT_EQ(read[0].sections.back().name, short_name);
  EXPECT_EQ(read[1].at, lnk::Placement::At::kSymbol);
  EXPECT_EQ(read[1].symbol, "A");
  EXPECT_TRUE(read[1].sections.empty());
  EXPECT_EQ(queued(), "");
}

// A saved ROM area of form 1 (16-bit bounds) cannot be placed into: an
// -sc entry naming it is an internal error; one of form 2 is not.
TEST_F(Linker, SavedAreaOfTheOldFormIsRefusedWhenUsed) {
  const std::vector<uint8_t> body = {'1', 4, 0, 2,                                  // ROM areas, 2 entries
                                     1, 0x10, 0x00, 0x1F, 0xFF, 2, 'R', '1',        // form 1
                                     2, 0, 0, 0x20, 0x00, 0, 0, 0x2F, 0xFF, 2, 'R', '2'};
  ASSERT_TRUE(lnk::read_linker_control(run(), body));
  ASSERT_EQ(run().lists.rom.size(), 2u);
  EXPECT_EQ(run().lists.rom[0].end, 0x1FFFu);
  EXPECT_EQ(run().lists.rom[1].start, 0x2000u);
  for (const char* area : {"R2", "R1"}) {
    lnk::Placement p;
    p.at = lnk::Placement::At::kSymbol;
    p.symbol = area;
    run().lists.placements = {p};
    lnk::allocate_sequential(run(), run().layout);
    EXPECT_EQ(queued(), area == std::string("R1") ? "*** F0999L: Internal error : NOTSGTYP\n" : "") << area;
  }
}

}  // namespace
