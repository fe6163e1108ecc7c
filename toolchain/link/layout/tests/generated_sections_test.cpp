// What the linker makes itself, where the command line cannot reach: the
// name of a copy cut at 255 characters, the copies' indices after their
// modules' own sections, the banks' module kept out of the input files.
#include <gtest/gtest.h>

#include "toolchain/link/layout/generated_sections.h"
#include "toolchain/link/tests/linker_fixture.h"

namespace {

using lnk_test::Linker;

// Adds nothing to the base fixture; the tests get their own suite name and use its run() and
// queued().
class Generated : public Linker {};

TEST_F(Generated, CopyNameIsCutAt255Characters) {
  struct Case {
    size_t name_length;
    bool cut;
  };
  // The prefix "_ROM_" takes 5 characters, so 250 gives exactly 255 and no warning, while 251
  // gives 256 and is the first length to be cut.
  for (const Case c : {Case{250, false}, Case{251, true}, Case{255, true}}) {
    const std::string piece(c.name_length, 'S');
    const std::string name = lnk::rom_copy_name(run(), piece);
    EXPECT_EQ(name.size(), std::min<size_t>(5 + c.name_length, 255)) << c.name_length;
    EXPECT_EQ(name.substr(0, 6), "_ROM_S");
    EXPECT_EQ(queued().find("W0263L: ROM copy name cut to 255 characters") != std::string::npos, c.cut)
        << c.name_length;
  }
}

TEST_F(Generated, CopiesAreNumberedAfterTheirModulesSections) {
  lnk::InputState& m = run().input;
  run().inputs.resize(1);
  lnk::ModuleSet& set = m.sets.emplace_back();
  m.set_of_input.push_back(&set);
  // Two modules: pieces 0 and 2 of three copied, then piece 0 of one.
  const std::vector<std::vector<bool>> copied = {{true, false, true}, {true}};
  for (const auto& pieces : copied) {
    lnk::Module& module = m.modules.emplace_back();
    module.section_count = static_cast<uint16_t>(pieces.size());
    for (bool b : pieces) {
      lnk::SectionPiece& p = m.pieces.emplace_back();
      // b_fixed marks the piece as copied, and index is its place in its own module, read before
      // the push so that it starts at 0.
      p.b_fixed = b;
      p.index = static_cast<uint16_t>(module.pieces.size());
      module.pieces.push_back(&p);
    }
    set.modules.push_back(&module);
  }
  lnk::number_rom_copies(run(), run().input);
  const lnk::Module& first = *set.modules[0];
  EXPECT_EQ(first.copy_count, 2);
  // The module's own sections hold indices 0 to 2, so the copies go on at 3 and 4; piece 1 has no
  // copy and uses up no index.
  EXPECT_EQ(first.pieces[0]->copy_index, 3);
  EXPECT_EQ(first.pieces[2]->copy_index, 4);
  EXPECT_EQ(set.modules[1]->copy_count, 1);
  // Numbering starts again for each module: one section at 0, so its copy is 1.
  EXPECT_EQ(set.modules[1]->pieces[0]->copy_index, 1);
}

TEST_F(Generated, BanksTakeTheNextModuleNumberAndNoInputFile) {
  run().lists.banks_given = true;
  run().lists.banks[1] = run().lists.banks[31] = true;
  // Three modules read take the numbers 0 to 2, which leaves 3 for the banks.
  run().input.modules_read = 3;
  lnk::add_register_banks(run(), run().input, run().layout);
  const lnk::Module* banks = run().layout.register_banks;
  ASSERT_NE(banks, nullptr);
  EXPECT_EQ(banks->set, nullptr);
  EXPECT_EQ(banks->number, 3u);
  EXPECT_EQ(banks->name, "_QLNK 513_");
  EXPECT_EQ(banks->language, "L_V3QN-16");
  EXPECT_EQ(banks->section_count, 2);
  ASSERT_EQ(banks->pieces.size(), 2u);
  const lnk::SectionPiece& last = *banks->pieces[1];
  EXPECT_EQ(last.name, "Register Bank No. 31");
  EXPECT_EQ(last.a.address, 0x370u);
  EXPECT_EQ(last.index, 1);
  EXPECT_TRUE(last.a_fixed);
  EXPECT_FALSE(last.relocatable());
  EXPECT_EQ(last.size, 16u);
  EXPECT_EQ(last.type, lnk::kTypeData);
  EXPECT_EQ(last.combine, lnk::kCombineNotCombined);
  // The four access flags are weighed as binary digits, so 12 = 8 + 4 means r and w are set and x
  // and i are clear.
  EXPECT_EQ(last.r * 8 + last.w * 4 + last.x * 2 + last.i, 12);
}

}  // namespace
