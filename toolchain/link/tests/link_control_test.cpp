// The global-section records of an incremental output: a section of many
// links is written in parts closed after 252 bytes and read back whole.
#include <gtest/gtest.h>

#include "toolchain/link/input_records.h"
#include "toolchain/link/link_control.h"
#include "toolchain/link/output_file.h"
#include "toolchain/link/sections.h"
#include "toolchain/link/tests/linker_fixture.h"

namespace {

using lnk_test::Linker;

// new_section is called once in this run, so the list read back must hold exactly one entry.
TEST_F(Linker, GlobalSectionOfManyLinksRoundTrips) {
  lnk::Section& s = lnk::new_section(run());
  s.keeps_relocatability = true;
  s.size = 0x1234;
  s.alignment = 2;
  s.type = 1;
  s.r = s.w = 1;
  // The third value cycles through 0, 1 and 2, so link 99 carries 99 % 3 = 0, the pair tested at
  // the end.
  for (uint16_t i = 0; i < 100; ++i) s.links.push_back({nullptr, i, static_cast<uint16_t>(i % 3)});
  {
    // The writer lives only in this block and is destroyed before the same file is opened for
    // reading.
    lnk::OutputFile out(run());
    ASSERT_TRUE(out.open(dir_ + "g.il"));
    lnk::write_global_sections(run(), out);
  }
  lnk::InputFile file;
  // A relative name is enough, since SetUp has made dir_ the current folder.
  file.name = "g.il";
  ASSERT_TRUE(lnk::open_input(run(), file));
  lnk::RecordPart part;
  ASSERT_EQ(lnk::read_record(run(), &file, part), 0);
  EXPECT_FALSE(part.last());
  EXPECT_LE(part.length, 252u + 4u);
  lnk::JoinedRecord record;
  // read_joined takes the part already read as its start, so read_record has to come first.
  ASSERT_EQ(lnk::read_joined(run(), file, part, record), 0);
  std::vector<lnk::GlobalSection> read;
  ASSERT_TRUE(lnk::read_global_section(record.body, read));
  lnk::close_input(file);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].placement, 1);
  EXPECT_EQ(read[0].size, 0x1234u);
  EXPECT_EQ(read[0].class_byte, 0x10);
  EXPECT_EQ(read[0].access, 0x50);
  ASSERT_EQ(read[0].links.size(), 100u);
  EXPECT_EQ(read[0].links[99], std::make_pair(uint16_t{99}, uint16_t{0}));
  // Nothing has called queued() before, so this covers any message since SetUp, from writing as
  // well as reading.
  EXPECT_EQ(queued(), "");
}

}  // namespace
