// The tables the list phases build from the link model, the pools and
// block tables behind them, the completion line and the overlap marks of
// the section map list: what the command line reaches only through
// several list phases at once, or not at all.
#include <gtest/gtest.h>

#include "toolchain/link/lists/list_completion.h"
#include "toolchain/link/lists/list_tables.h"
#include "toolchain/link/lists/record_pool.h"
#include "toolchain/link/lists/section_map_list.h"
#include "toolchain/link/tests/linker_fixture.h"

namespace {

using lnk_test::Linker;

// Builds a link model by hand, in the order input, module, piece. The helpers keep pointers to
// entries they have just appended, so the containers of the model must leave their entries in
// place while they grow.
class ListTables : public Linker {
 protected:
  lnk::ModuleSet& input(const char* name) {
    lnk::InputFile& file = run().inputs.emplace_back();
    file.name = run().pool.copy(name);
    lnk::ModuleSet& set = run().input.sets.emplace_back();
    set.input = run().inputs.size() - 1;
    // set_of_input runs parallel to inputs: entry i is the module set of input file i, the same
    // index that set.input holds.
    run().input.set_of_input.push_back(&set);
    return set;
  }
  lnk::Module& module(lnk::ModuleSet& set, const char* name, std::string_view language = "A_V3QN-16") {
    lnk::Module& m = run().input.modules.emplace_back();
    m.name = run().pool.copy(name);
    m.language = language;
    // Numbers go on from modules_read, so a test that sets it to 1 beforehand keeps number 0 free.
    m.number = run().input.modules_read++;
    m.set = &set;
    set.modules.push_back(&m);
    return m;
  }
  // A section of the link and one piece of it in the module.
  lnk::SectionPiece& piece(lnk::Module& m, const char* name, uint32_t address, uint32_t size, uint8_t placement = 1,
                           uint8_t combine = lnk::kCombineConcatenated) {
    // Every call adds a section of its own, even for a name already used. The tests for doubled
    // names depend on that.
    lnk::Section& s = run().layout.sections.emplace_back();
    s.name = run().pool.copy(name);
    s.a.address = address;
    s.size = size;
    s.placement = placement;
    s.combine = combine;
    lnk::SectionPiece& p = run().input.pieces.emplace_back();
    // Copies the common shape by value, so it has to follow the assignments to the section. From
    // here on piece and section are independent: a test that changes one must change the other
    // too, or wants them to differ.
    static_cast<lnk::SectionShape&>(p) = s;
    p.index = static_cast<uint16_t>(m.pieces.size());
    p.module = &m;
    p.section = &s;
    m.pieces.push_back(&p);
    ++m.section_count;
    return p;
  }
  // Gives piece and section a second, fixed address. The tables then show one more section for the
  // module, named "_ROM_" plus the section's name, at the load address.
  void copy(lnk::SectionPiece& p, uint32_t load_address) {
    p.b_fixed = p.section->b_fixed = true;
    p.b.address = p.section->b.address = load_address;
  }
};

// Unit 0 gets CODE, IDATA and the copy _ROM_IDATA as sections 0 to 2, so the first section of unit
// 1 is number 3 of the whole table.
TEST_F(ListTables, ModulesUnitsAndSectionsFollowTheOutputsNumbering) {
  lnk::Module& prog = module(input("dir/PROG.obj"), "prog");
  piece(prog, "CODE", 0x1000, 0x20);
  copy(piece(prog, "IDATA", 0x8000, 4), 0x2000);
  lnk::Module& member = module(input("clib.Lib"), "strlen", "C_V3QN-16");
  piece(member, "LIBCODE", 0x1020, 8);

  lnk::ListTables t;
  ASSERT_EQ(t.build(run(), run().results()), 0) << queued();
  ASSERT_EQ(t.module_count(), 2u);
  // The object file's module has a listing name, the input's path without its extension. The
  // module from the library has none, hence the optional.
  EXPECT_EQ(t.module(0)->listing, "dir/PROG");
  EXPECT_FALSE(t.module(1)->listing.has_value());
  EXPECT_TRUE(t.any_compiler_unit());

  // The copy follows the module's own pieces, as the output numbers it.
  const lnk::UnitEntry& u0 = *t.unit_of_number(0);
  EXPECT_EQ(u0.first_section, 0u);
  EXPECT_EQ(u0.section_count, 3u);
  EXPECT_EQ(t.section(2)->directory->name, "_ROM_IDATA");
  EXPECT_TRUE(t.section(2)->copy);
  EXPECT_EQ(t.section_address(0, 1), 0x8000u);
  EXPECT_EQ(t.section_address(0, 2), 0x2000u);
  // The index counts within the unit. Entry 3 exists in the whole table, but it belongs to unit 1
  // and must not be reached through unit 0.
  EXPECT_EQ(t.section_address(0, 3), std::nullopt);
  EXPECT_EQ(t.unit_of_number(1)->first_section, 3u);
  EXPECT_EQ(t.unit_of_number(1)->language, lnk::UnitLanguage::kCompiler);
  EXPECT_EQ(t.section_address(1, 0), 0x1020u);
  EXPECT_FALSE(t.has_unit(2));

  // The directory in byte order of the names.
  std::vector<std::string_view> names;
  for (size_t n = 0; n < t.directory_size(); ++n) names.push_back(t.directory_entry(n)->name);
  // In byte order the underscore (0x5F) sorts behind the capital letters, which puts the copy
  // last.
  EXPECT_EQ(names, (std::vector<std::string_view>{"CODE", "IDATA", "LIBCODE", "_ROM_IDATA"}));
  t.set_body_position(1, 1234);
  EXPECT_EQ(t.unit(1)->body_position, 1234);
}

TEST_F(ListTables, AGeneratedModuleTakesUnitZero) {
  // The generated module has no lnk::Module in the model. It shows up through the fill request and
  // the section starts set below, and its section addresses come from those starts.
  run().lists.fill_requests.emplace_back();
  run().input.modules_read = 1;  // the generated module is 0
  run().output.generated_section_starts = {0x4000, 0x10000};
  lnk::Module& a = module(input("a.obj"), "a");
  piece(a, "CODE", 0x100, 2);
  lnk::ListTables t;
  ASSERT_EQ(t.build(run(), run().results()), 0) << queued();
  EXPECT_EQ(t.first_unit_number(), 1);
  // has_unit and unit_of_number disagree for the generated module: the number is taken, yet there
  // is no entry. A caller has to check the pointer even after has_unit said yes.
  EXPECT_TRUE(t.has_unit(0));
  EXPECT_EQ(t.unit_of_number(0), nullptr);  // no listing of its own
  EXPECT_EQ(t.section_address(0, 1), 0x10000u);
  EXPECT_EQ(t.unit_of_number(1)->name, "a");
  EXPECT_EQ(t.section_address(1, 0), 0x100u);
  EXPECT_FALSE(t.has_unit(2));
}

TEST_F(ListTables, TwoAbsoluteSectionsOfOneNameGive261) {
  // VEC appears in two modules with placement 0 and no combining, so the two cannot be merged into
  // one section. CODE appears once and must stay out of the messages.
  lnk::Module& a = module(input("a.obj"), "a");
  piece(a, "VEC", 0x0, 2, 0, lnk::kCombineNotCombined);
  piece(a, "CODE", 0x100, 2);
  lnk::Module& b = module(input("b.obj"), "b");
  piece(b, "VEC", 0x10, 2, 0, lnk::kCombineNotCombined);
  lnk::ListTables t;
  EXPECT_EQ(t.build(run(), run().results()), 3);
  const std::string q = queued();
  EXPECT_NE(q.find("E0261L: Section specified twice : VEC"), std::string::npos) << q;
  EXPECT_EQ(q.find("CODE"), std::string::npos) << q;
}

// What a real link reaches without a message of its own (two absolute
// sections of one name stop it with 111 before any list): a source
// section named _ROM_IDATA beside IDATA given a read-only copy by
// "-sc @IDATA=...", so that the copy's name is taken twice.
TEST_F(ListTables, ASectionNamedLikeAReadOnlyCopyGives261) {
  lnk::Module& r = module(input("r1.obj"), "r1");
  // The three ranges lie side by side (0x3000, 0x3002 and 0x3004, two bytes each), so the name is
  // the only thing that clashes.
  copy(piece(r, "IDATA", 0x3002, 2), 0x3000);
  lnk::SectionPiece& rom = piece(r, "_ROM_IDATA", 0x3004, 2);
  // Set in both places, because piece() has already copied the shape.
  rom.type = rom.section->type = 3;  // CONST
  lnk::ListTables t;
  EXPECT_EQ(t.build(run(), run().results()), 3);
  const std::string q = queued();
  EXPECT_NE(q.find("E0261L: Section specified twice : _ROM_IDATA"), std::string::npos) << q;
  // The doubled name is reported alone; the search for the pieces adds no internal error to it.
  EXPECT_EQ(q.find("0999L"), std::string::npos) << q;
}

TEST_F(ListTables, ALanguageOfNeitherKindGives117) {
  // The other tests use languages beginning with "A_" and "C_". This one fits neither, and the
  // build returns 2 instead of the 3 given for doubled names. The message names the input file,
  // not the module.
  module(input("f.obj"), "f", "P_V3QN-16");
  lnk::ListTables t;
  EXPECT_EQ(t.build(run(), run().results()), 2);
  EXPECT_NE(queued().find("E0117L: Module for another target : f.obj"), std::string::npos);
}

TEST_F(ListTables, APieceOfAnotherCombineKindIsNotFound) {
  lnk::Module& a = module(input("a.obj"), "a");
  lnk::SectionPiece& p = piece(a, "COM", 0x100, 2, 1, lnk::kCombineOverlaid);
  // Changes the piece alone; its section stays overlaid. The search by name and combine kind then
  // misses the section, which gives 261 and the internal error 404.
  p.combine = lnk::kCombineConcatenated;
  {
    lnk::ListTables t;
    EXPECT_EQ(t.build(run(), run().results()), 3);
    const std::string q = queued();
    EXPECT_NE(q.find("E0261L: Section specified twice : COM"), std::string::npos) << q;
    EXPECT_NE(q.find("F0999L: Internal error : 404"), std::string::npos) << q;
  }
  // With -sec the name alone finds it, and the combine kinds still differ.
  run().settings.absolute_list.extended_sections = true;
  lnk::ListTables t;
  EXPECT_EQ(t.build(run(), run().results()), 3);
  // queued() hands out the messages and empties the queue, so the 0261L of the first build cannot
  // turn up here.
  const std::string q = queued();
  EXPECT_EQ(q.find("0261L"), std::string::npos) << q;
  EXPECT_NE(q.find("F0999L: Internal error : 406"), std::string::npos) << q;
}

TEST_F(ListTables, ABlockTableIsFullAtItsBlockLimit) {
  // Two blocks of two entries hold four. The fifth add returns null and queues the message with
  // the table's name.
  lnk::BlockTable<int> table({"Unit", 2, 2});
  std::vector<int*> entries;
  for (int n = 0; n < 4; ++n) {
    int* e = table.add(run());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(*e, 0);
    *e = n + 10;
    entries.push_back(e);
  }
  EXPECT_EQ(table.add(run()), nullptr);
  EXPECT_NE(queued().find("F9076L: List table full : Unit"), std::string::npos);
  // The pointers were taken while the table grew. They must still be the entries' addresses, since
  // other tables may keep them.
  for (int n = 0; n < 4; ++n) EXPECT_EQ(table.at(n), entries[n]);
  EXPECT_EQ(*table.at(3), 13);
  EXPECT_EQ(table.at(4), nullptr);
}

TEST(RecordPool, HandsOutRecordsThatStayInPlace) {
  struct Cell {
    int value = 7;
    Cell* next = nullptr;
  };
  lnk::RecordPool<Cell> pool;
  std::vector<Cell*> cells;
  // 65 records spread over three blocks, so the pool grows twice while earlier pointers are in
  // use. Had growth moved a record, the values checked afterwards would be lost.
  for (int n = 0; n < 65; ++n) {
    Cell* c = pool.try_take();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->value, 7);
    c->value = n;
    cells.push_back(c);
  }
  EXPECT_EQ(pool.size(), 65u);
  EXPECT_EQ(pool.blocks(), 3u);
  for (int n = 0; n < 65; ++n) EXPECT_EQ(cells[n]->value, n);
  pool.clear();
  EXPECT_EQ(pool.size(), 0u);
  // A record taken after clear starts from its initial values again, not from the number written
  // into it before.
  EXPECT_EQ(pool.try_take()->value, 7);
}

TEST(CompletionLine, CountsAndPhaseWords) {
  struct Case {
    lnk::Phase phase;
    int errors, warnings;
    const char* text;
  };
  // Zero is written as "NO" with a singular word, one as a number with the singular, and more with
  // the plural. Errors and warnings choose their form separately, and two blanks follow each
  // number.
  const Case cases[] = {
      {lnk::Phase::kAbsoluteList, 0, 0, "A.LST : Absolute Assembly List Completed, NO ERROR NO WARNING FOUND.\n"},
      {lnk::Phase::kCrossReference, 2, 1, "A.LST : Cross-Reference List Completed, 2  ERRORS 1  WARNING FOUND.\n"},
      {lnk::Phase::kLocalSymbols, 1, 3, "A.LST : Local Symbol List Completed, 1  ERROR 3  WARNINGS FOUND.\n"},
      {lnk::Phase::kSectionMap, 0, 2, "A.LST : Section Map List Completed, NO ERROR 2  WARNINGS FOUND.\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(lnk::completion_text(c.phase, "A.LST", c.errors, c.warnings), c.text);
}

TEST(SectionMap, OverlapMarks) {
  struct Item {
    uint32_t address, size;
    bool marked;
  };
  struct Case {
    const char* what;
    std::vector<Item> items;
  };
  // A range ends before address + size: 0x2000 with size 4 covers 0x2003 but not 0x2004. In the
  // fourth case 0x180 overlaps the wide range from 0x100 to 0x1FF but not 0x110, its neighbour in
  // address order, so comparing neighbours is not enough; the highest end so far counts. In the
  // fifth, 0x4000 + 0x1001 = 0x5001 shares the single byte at 0x5000.
  const Case cases[] = {
      {"one byte shared", {{0x2000, 4, true}, {0x2003, 1, true}}},
      {"adjacent", {{0x2000, 4, false}, {0x2004, 4, false}}},
      {"a size 0 inside", {{0x2000, 4, false}, {0x2001, 0, false}}},
      {"later ones inside an earlier wide one", {{0x100, 0x100, true}, {0x300, 1, false}, {0x180, 4, true}, {0x110, 4, true}}},
      {"listed out of address order", {{0x5000, 0x10, true}, {0x4000, 0x1001, true}, {0x6000, 2, false}}},
      {"a full bank and its neighbours", {{0x10000, 0x10000, true}, {0x20000, 1, false}, {0x1FFFF, 1, true}, {0xF000, 0x1000, false}}},
  };
  for (const Case& c : cases) {
    std::vector<lnk::SectionItem> items;
    for (const Item& i : c.items) {
      lnk::SectionItem s;
      s.address = i.address;
      s.size = i.size;
      items.push_back(s);
    }
    // The marks are compared by index, so the items must come back in the order they were given,
    // whatever order the search uses.
    lnk::mark_overlaps(items);
    for (size_t k = 0; k < items.size(); ++k)
      EXPECT_EQ(items[k].overlap, c.items[k].marked) << c.what << ", item " << k;
  }
}

}  // namespace
