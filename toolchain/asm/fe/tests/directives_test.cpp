// The section, symbol, module and listing directives, through the front
// end's pass: what they leave in the statement records, the symbol and
// section tables and the directive value table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolchain/asm/fe/directives.h"
#include "toolchain/asm/fe/fe_pass.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"

namespace qasm::fe {
namespace {

// The tests call assemble() and then read what the pass left behind. The helpers look up records,
// symbols and messages in run without changing them, so they can be called in any order after it.
class DirectiveHandlers : public test::FeFixture {
 protected:
  // Messages are matched under the name t.asm with a line number, so the line of a statement is
  // found by counting the "\n" in text, starting at 1.
  void assemble(const std::string& text) {
    intermediate(text);
    run_front_end(run);
  }

  // The directive records of one kind, in statement order.
  std::vector<const DirectiveRecord*> records(uint32_t kind) {
    // A dropped statement has become a listing record and is missing here, so an index into the
    // result counts the kept statements of that kind and not the source lines.
    std::vector<const DirectiveRecord*> found;
    for (const StatementRecord* r = run.fe.statements.head; r; r = r->next)
      if (r->kind == kStmtDirective && r->directive->kind == kind) found.push_back(r->directive);
    return found;
  }

  // The statement records that an error turned into dropped lines.
  int dropped() {
    // The mark must equal kListDropped exactly; a listing record with a different mark is not
    // counted.
    int n = 0;
    for (const StatementRecord* r = run.fe.statements.head; r; r = r->next)
      if (r->kind == kStmtListing && r->marks == kListDropped) ++n;
    return n;
  }

  // Null stands for both an unknown name and a name that is some other kind of symbol.
  SectionRecord* section(const std::string& name) {
    SymbolEntry* e = look_up(run, name);
    return e && e->kind == kSymSection ? e->section : nullptr;
  }

  // "E4540A", "W1535A" ... with the message text, as the lines show them.
  bool reported(const std::string& what) { return printed().find(what) != std::string::npos; }

  // The single item is part of the check: an expression that was not folded fails even if it would
  // come to the same value. A null expression gives false, so an absent operand can be passed in.
  static bool constant(const Expression* e, uint32_t value) {
    return e && e->items.size() == 1 && e->items[0].type == kItemConstant && e->items[0].value == value;
  }
};

// A digit is refused in the first place only: "3ABC" becomes "_ABC" while "A3" stays. The
// replacement is one underscore per byte, so the length of the name does not change.
TEST(ModuleName, InvalidCharactersBecomeUnderscores) {
  be::BeRun run;
  struct Case {
    std::string in, out;
    bool replaced;
  };
  const std::vector<Case> cases = {
      {"abc", "abc", false},
      {"_a9", "_a9", false},
      {"3ABC", "_ABC", true},
      {"a-b.c", "a_b_c", true},
      {"A3", "A3", false},
      // A Shift-JIS character, first and later: two underscores each.
      {"\x82\xa0x\x88\x9f", "__x__", true},
      {"", "", false},
  };
  for (const Case& c : cases) {
    std::string name = c.in;
    // The call changes name in place and returns whether it replaced anything, so it works on a
    // copy and c.in remains for the failure text.
    EXPECT_EQ(sanitize_module_name(run, name), c.replaced) << c.in;
    EXPECT_EQ(name, c.out) << c.in;
  }
}

TEST_F(DirectiveHandlers, AReopenedSectionKeepsItsAttributes) {
  assemble(" .SECTION CODE1, CODE, ALIGN=2\n .SECTION CODE1, DATA\n .SECTION CODE1, LOCATE=4\n .SECTION CODE1\n");
  SectionRecord* s = section("CODE1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->type, kSecCode);
  EXPECT_EQ(s->relocatable, 1);
  EXPECT_EQ(run.fe.sections.count, 1u);
  EXPECT_TRUE(reported("t.asm(2) E4540A: Attribute differs from the section's earlier definition : section attribute"));
  EXPECT_TRUE(reported("t.asm(3) E4540A: Attribute differs from the section's earlier definition : locate/align attribute"));
  auto sel = records(kDirKSection);
  ASSERT_EQ(sel.size(), 4u);
  for (const DirectiveRecord* d : sel) {
    EXPECT_EQ(d->section, s);
    EXPECT_EQ(d->location_class, kLocSelects);
  }
  // expr[1] carries the placement written in that very statement: ALIGN=2 gives 2, and a line with
  // a type alone gives null, not the 2 from before.
  EXPECT_TRUE(constant(sel[0]->expr[1], 2));
  EXPECT_EQ(sel[1]->expr[1], nullptr);
  // Only a placement that was given goes with the selection.
  EXPECT_TRUE(constant(sel[2]->expr[1], 4));
  EXPECT_EQ(sel[3]->expr[1], nullptr);
}

TEST_F(DirectiveHandlers, OnlyADummyWordInTheStatementCancelsItsAlign) {
  assemble(" .SECTION D1, DUMMY\n .SECTION D1, ALIGN=4\n .SECTION D1, DUMMY, ALIGN=8\n .SECTION D1, LOCATE=2\n");
  SectionRecord* s = section("D1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->type, kSecDummy);
  EXPECT_EQ(s->relocatable, 0);
  const std::string out = printed();
  EXPECT_NE(out.find("t.asm(2) E4540A: Attribute differs from the section's earlier definition : locate/align attribute"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("t.asm(3)"), std::string::npos) << out;
  EXPECT_EQ(out.find("t.asm(4)"), std::string::npos) << out;
  auto sel = records(kDirKSection);
  ASSERT_EQ(sel.size(), 4u);
  EXPECT_TRUE(constant(sel[1]->expr[1], 4));
  EXPECT_EQ(sel[2]->expr[1], nullptr);
  EXPECT_TRUE(constant(sel[3]->expr[1], 2));
}

TEST_F(DirectiveHandlers, SectionAttributesOfNewSections) {
  // This has to be set before the pass runs. The 8 is expected in two places below: as the base of
  // R, which has no placement of its own, and as the placement of DC, whose ALIGN=(1 fails.
  run.opt(kOpt_mdefalign).value = 8;
  assemble(" .SECTION R\n .SECTION D1, DUMMY, ALIGN=4\n .SECTION A1, data, locate=0x100\n"
           " .SECTION IOS, IO\n .SECTION DC, DIRCOMMON, ALIGN=(1\n .SECTION S\n");
  // kind_code repeats the type for the IO and DIRCOMMON sections and is 0 for code, data and dummy
  // ones. relatable placement shows in relocatable: the dummy section and the one with LOCATE have
  // 0.
  struct Want {
    const char* name;
    uint32_t type;
    uint8_t relocatable;
    uint16_t kind_code;
  };
  for (const Want& w : {Want{"R", kSecCode, 1, 0}, Want{"D1", kSecDummy, 0, 0}, Want{"A1", kSecData, 0, 0},
                        Want{"IOS", kSecIo, 1, kSecIo}, Want{"DC", kSecDirectCommon, 1, kSecDirectCommon}}) {
    SectionRecord* s = section(w.name);
    ASSERT_NE(s, nullptr) << w.name;
    EXPECT_EQ(s->type, w.type) << w.name;
    EXPECT_EQ(s->relocatable, w.relocatable) << w.name;
    EXPECT_EQ(s->kind_code, w.kind_code) << w.name;
    EXPECT_EQ(s->attributes_given, 1) << w.name;
    EXPECT_EQ(s->limit, 0xFFFFu) << w.name;
  }
  // A dummy section has no number; the others count on without a gap.
  EXPECT_EQ(section("R")->number, 0);
  // The numbers run R 0, A1 1, IOS 2, DC 3, S 4. D1 stands between R and A1 in the source but
  // takes no number, so A1 follows R directly.
  EXPECT_EQ(section("A1")->number, 1);
  EXPECT_EQ(section("S")->number, 4);
  EXPECT_EQ(look_up(run, "D1")->flags & kSymFlagDummy, kSymFlagDummy);
  EXPECT_EQ(section("R")->base, 8u);
  auto sel = records(kDirKSection);
  ASSERT_EQ(sel.size(), 6u);
  EXPECT_EQ(sel[0]->expr[1], nullptr);
  // ALIGN is no placement for a dummy section: it stays absolute at 0.
  EXPECT_EQ(sel[1]->expr[1], nullptr);
  EXPECT_TRUE(constant(sel[2]->expr[1], 0x100));
  // A failed alignment takes the default one.
  EXPECT_TRUE(constant(sel[4]->expr[1], 8));
  EXPECT_TRUE(reported("t.asm(5) E4517A"));
}

TEST_F(DirectiveHandlers, ASectionErrorDropsOnlyWhatItMust) {
  assemble(" .SECTION\n .SECTION 12\n .SECTION $\nX .EQU 1\n .SECTION X\n .SECTION S, DATA, CODE, FOO, ,3\n");
  EXPECT_EQ(dropped(), 4);
  SectionRecord* s = section("S");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->type, kSecData);
  EXPECT_EQ(records(kDirKSection).size(), 1u);
  EXPECT_EQ(look_up(run, "X")->kind, kSymAbsolute);
  const std::string out = printed();
  // Operand numbers count the section name as the first: S, DATA, CODE, FOO, then the empty one,
  // which makes it operand 5. The 3 behind it is still looked at.
  for (const char* line : {"t.asm(1) E4567A", "t.asm(2) E4534A: Invalid operand : 12",
                           "t.asm(3) E4538A: Register or reserved word used as section name : $",
                           "t.asm(5) E4525A: Symbol already defined : X", "t.asm(6) E4554A: Specified twice : CODE",
                           "t.asm(6) E4542A: Invalid attribute, keyword or qualifier : FOO",
                           "t.asm(6) E4548A: Attribute or keyword missing (in operand 5)",
                           "t.asm(6) E4534A: Invalid operand : 3"})
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
}

TEST_F(DirectiveHandlers, LocationDirectivesKeepTheirExpressions) {
  // L is never defined, so L+1 cannot be folded and .SKIP keeps three postfix items: L, 1 and the
  // plus. The last .ORG has an unclosed bracket and is dropped, which leaves one .ORG record.
  assemble(" .SECTION C\n .ORG 0x10\n .ALIGN 4\n .SKIP L+1\n .ORG (1\n");
  auto org = records(kDirKOrg);
  ASSERT_EQ(org.size(), 1u);
  EXPECT_TRUE(constant(org[0]->expr[0], 0x10));
  // These directives move the location within the current section, in contrast to .SECTION, whose
  // records carry kLocSelects.
  EXPECT_EQ(org[0]->location_class, kLocMoves);
  auto align = records(kDirKAlign);
  ASSERT_EQ(align.size(), 1u);
  EXPECT_TRUE(constant(align[0]->expr[0], 4));
  auto skip = records(kDirKSkip);
  ASSERT_EQ(skip.size(), 1u);
  ASSERT_NE(skip[0]->expr[0], nullptr);
  EXPECT_EQ(skip[0]->expr[0]->items.size(), 3u);
  // The parser's own message, not the operand number.
  EXPECT_TRUE(reported("t.asm(5) E4517A: Unbalanced parentheses\n"));
  EXPECT_EQ(dropped(), 1);
}

TEST_F(DirectiveHandlers, EquDefinesConstantsBitSymbolsAndLaterValues) {
  // K is 5. N is -3, held as 0xFFFFFFFD with group 1. B splits 7:3 into value 7 and bit 3. F
  // depends on the undefined L, so it becomes a kSymAbsLabel with value 0 for now. E fails to
  // parse and becomes the constant 0. The last line defines K again and is dropped, so K stays 5.
  assemble("K .EQU 5\nN .EQU -3\nB .EQU 7:3\nF .EQU K+L\nE .EQU (1\nK .EQU 6\n");
  struct Want {
    const char* name;
    uint32_t kind, value;
    uint8_t group, bit;
    uint32_t bit_value;
  };
  for (const Want& w : {Want{"K", kSymAbsolute, 5, 0, 0, 0}, Want{"N", kSymAbsolute, 0xFFFFFFFDu, 1, 0, 0},
                        Want{"B", kSymAbsolute, 7, 0, kSymFlagBit, 3}, Want{"F", kSymAbsLabel, 0, 0, 0, 0},
                        Want{"E", kSymAbsolute, 0, 0, 0, 0}}) {
    SymbolEntry* e = look_up(run, w.name);
    ASSERT_NE(e, nullptr) << w.name;
    EXPECT_EQ(e->kind, w.kind) << w.name;
    EXPECT_EQ(e->value, w.value) << w.name;
    EXPECT_EQ(e->group, w.group) << w.name;
    EXPECT_EQ(e->flags & kSymFlagBit, w.bit) << w.name;
    EXPECT_EQ(e->bit_value, w.bit_value) << w.name;
    EXPECT_EQ(e->flags & kSymFlagDirective, kSymFlagDirective) << w.name;
  }
  // Five of the six lines leave a record. The failed expression of E still defines its symbol and
  // keeps its line; the second K does not.
  auto equ = records(kDirKEqu);
  ASSERT_EQ(equ.size(), 5u);
  EXPECT_EQ(equ[0]->symbol, look_up(run, "K"));
  EXPECT_TRUE(constant(equ[0]->expr[1], 5));
  EXPECT_EQ(equ[1]->expr[1]->flags & kExprSigned, kExprSigned);
  // K is already known to be 5 here, yet F's expression still holds K, L and the plus as separate
  // items.
  EXPECT_EQ(equ[3]->expr[1]->items.size(), 3u);
  // A failed expression is the constant 0; a second definition is dropped.
  EXPECT_TRUE(constant(equ[4]->expr[1], 0));
  EXPECT_TRUE(reported("t.asm(5) E4517A: Unbalanced parentheses (in operand 1)"));
  EXPECT_TRUE(reported("t.asm(6) E4525A: Symbol already defined : K"));
  EXPECT_EQ(dropped(), 1);
}

TEST_F(DirectiveHandlers, RegNamesARegisterListOfTheWordRegisters) {
  // Bit n of the mask stands for RWn. RW0 and RW2-RW4 give 1 + 4 + 8 + 16 = 0x1D. L5 takes in the
  // whole list L1 and adds RW7, so it is 0x1D | 0x80 = 0x9D.
  assemble("L1 .REG (RW0, RW2-RW4)\nL2 .REG (R0)\nL3 .REG\nL4 .REG (RW0\nL5 .REG (L1, RW7)\n .REG (RW1)\n");
  struct Want {
    const char* name;
    uint32_t mask;
  };
  // L2, L3 and L4 fail in three ways: a register of another group, no operand, an unclosed
  // bracket. Their names are defined all the same, as register lists with an empty mask.
  for (const Want& w : {Want{"L1", 0x1D}, Want{"L2", 0}, Want{"L3", 0}, Want{"L4", 0}, Want{"L5", 0x9D}}) {
    SymbolEntry* e = look_up(run, w.name);
    ASSERT_NE(e, nullptr) << w.name;
    EXPECT_EQ(e->kind, kSymRegList) << w.name;
    EXPECT_EQ(e->value, w.mask) << w.name;
    EXPECT_EQ(e->group, kRegRW) << w.name;
    EXPECT_EQ(e->flags & kSymFlagDirective, kSymFlagDirective) << w.name;
  }
  // The sixth line has no label to name the list and leaves no .REG record, so index 4 is L5.
  auto reg = records(kDirKReg);
  ASSERT_EQ(reg.size(), 5u);
  EXPECT_EQ(reg[0]->number[0], 0x1Du);
  EXPECT_EQ(reg[4]->number[0], 0x9Du);
  EXPECT_TRUE(reported("t.asm(2) E4543A: Register of invalid group (in operand 1)"));
  EXPECT_TRUE(reported("t.asm(3) E4567A"));
}

TEST_F(DirectiveHandlers, TextAfterARegisterListOfAnotherGroupIsStillExtraText) {
  // The wrong group empties the mask but does not end the handling of the operand: the list is
  // passed up to its closing bracket, and what follows it gets its own warning.
  assemble("L1 .REG (R1) junk\n");
  EXPECT_EQ(look_up(run, "L1")->value, 0u);
  EXPECT_TRUE(reported("t.asm(1) E4543A: Register of invalid group (in operand 1)"));
  EXPECT_TRUE(reported("t.asm(1) W1535A: Extra text ignored : junk"));
}

TEST_F(DirectiveHandlers, DeclarationsCollectExportsAndShareStaticRecords) {
  assemble(" .EXPORT A1, B1\n .GLOBAL G1\n .IMPORT I1, I2\n .IMPORT A1\n .EXPORT I1\n .EXPORT\n"
           "K .EQU 1\n .SECTION S\n .GLOBAL S, , K junk\n");
  auto exports = records(kDirKExport);
  ASSERT_EQ(exports.size(), 1u);
  ASSERT_EQ(exports[0]->symbols.size(), 2u);
  EXPECT_EQ(exports[0]->symbols[0]->name, "A1");
  EXPECT_EQ(exports[0]->symbols[1]->name, "B1");
  // Two .GLOBAL statements give two statement records that point to one shared directive record
  // inside run.fe.statements. It therefore cannot tell which names came from which line; the
  // global flag on the symbols does that job.
  auto globals = records(kDirKGlobal);
  ASSERT_EQ(globals.size(), 2u);
  EXPECT_EQ(globals[0], globals[1]);
  EXPECT_EQ(globals[0], &run.fe.statements.global_dir);
  EXPECT_EQ(records(kDirKImport).size(), 1u);
  EXPECT_EQ(look_up(run, "I2")->kind, kSymImported);
  EXPECT_EQ(look_up(run, "G1")->flags & kSymFlagGlobal, kSymFlagGlobal);
  // K comes after a refused name and an empty operand, so this shows that the rest of the list is
  // still worked through.
  EXPECT_EQ(look_up(run, "K")->flags & kSymFlagGlobal, kSymFlagGlobal);
  const std::string out = printed();
  for (const char* line : {"t.asm(4) E4524A: Conflicting declaration : A1", "t.asm(5) E4524A: Conflicting declaration : I1",
                           "t.asm(6) E4567A: Operand missing",
                           "t.asm(9) E4526A: Symbol cannot be declared by .EXPORT, .IMPORT or .GLOBAL : S",
                           "t.asm(9) E4534A: Invalid operand : in operand 2", "t.asm(9) W1535A: Extra text ignored : junk"})
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  EXPECT_EQ(dropped(), 3);
}

TEST_F(DirectiveHandlers, EndGivesTheStartSymbolAndStopsThePass) {
  // The section D after .END is there to prove the stop: had the pass read on, the lookup at the
  // end would find it.
  assemble(" .SECTION C\nSTART:\n .END START+2\n .SECTION D\n");
  EXPECT_TRUE(run.fe.end_seen);
  EXPECT_TRUE(run.dir(kDirEnd).set);
  auto end = records(kDirKEnd);
  ASSERT_EQ(end.size(), 1u);
  ASSERT_NE(end[0]->expr[0], nullptr);
  // The record and the start symbol entry hold the same expression object, so a change made
  // through one is seen through the other.
  EXPECT_EQ(end[0]->expr[0], run.fe.dir.start_symbol);
  EXPECT_EQ(end[0]->expr[0]->items[0].symbol, look_up(run, "START"));
  EXPECT_EQ(section("D"), nullptr);
}

// The texts cover a missing operand, an empty one before a comma, and one that fails to parse.
class EndOperand : public DirectiveHandlers, public ::testing::WithParamInterface<const char*> {};

// A bad operand does not undo the directive: the pass still ends and the .END record is still
// made, just without an expression.
TEST_P(EndOperand, WithoutAUsableOneThereIsNoStartSymbol) {
  const std::string text = GetParam();
  assemble(text);
  EXPECT_TRUE(run.fe.end_seen);
  EXPECT_EQ(run.fe.dir.start_symbol, nullptr);
  auto end = records(kDirKEnd);
  ASSERT_EQ(end.size(), 1u);
  EXPECT_EQ(end[0]->expr[0], nullptr);
  // Only a real expression error is told, not an empty operand.
  EXPECT_EQ(reported("E4517A"), text.find('(') != std::string::npos);
  EXPECT_FALSE(reported("E4501A"));
}

INSTANTIATE_TEST_SUITE_P(Texts, EndOperand, ::testing::Values(" .END\n", " .END ,\n", " .END (1\n"));

TEST_F(DirectiveHandlers, ProgramNamesTheModuleOnce) {
  // The name is put together from the tokens of the operand without their quotes and blanks: my,
  // mod, _x and 1 give mymod_x1. The second .PROGRAM is dropped and the first name stays.
  assemble(" .PROGRAM my\"mod\" _x 1\n .PROGRAM other\n");
  EXPECT_EQ(run.dir(kDirProgram).str, std::string("mymod_x1"));
  EXPECT_TRUE(reported("t.asm(2) E4536A: Directive specified twice : .PROGRAM"));
  EXPECT_EQ(records(kDirKProgram).size(), 1u);
  EXPECT_EQ(dropped(), 1);
}

TEST_F(DirectiveHandlers, ProgramReplacesInvalidCharacters) {
  // The leading 3 and the hyphen are both replaced. This is a warning, so the directive still
  // names the module.
  assemble(" .PROGRAM \"3A-B\"\n");
  EXPECT_EQ(run.dir(kDirProgram).str, std::string("_A_B"));
  EXPECT_TRUE(reported("t.asm(1) W1568A: Invalid character in module name"));
}

TEST_F(DirectiveHandlers, ProgramNameOfTwoHundredFiftySixBytesIsDropped) {
  // 200 quoted bytes and 56 plain ones make 256, one over the limit. The length that counts is
  // that of the joined name, since neither part is too long alone.
  assemble(" .PROGRAM \"" + std::string(200, 'a') + "\"" + std::string(56, 'b') + "\n");
  EXPECT_TRUE(reported("t.asm(1) E4505A"));
  EXPECT_EQ(dropped(), 1);
  EXPECT_EQ(records(kDirKProgram).size(), 0u);
  // The file's base name names the module then.
  EXPECT_EQ(run.dir(kDirProgram).str, std::string("t"));
}

TEST_F(DirectiveHandlers, ProgramNameOfTwoHundredFiftyFiveBytesIsTaken) {
  // 255 bytes is the longest name taken whole.
  assemble(" .PROGRAM " + std::string(255, 'a') + "\n");
  EXPECT_EQ(run.dir(kDirProgram).str, std::string(255, 'a'));
  EXPECT_FALSE(reported("E4505A"));
}

TEST_F(DirectiveHandlers, LibraryNamesAreChained) {
  const std::string long_name(256, 'x');
  assemble(" .LIBRARY \"a.lib\"\n .LIBRARY \"b\\\\c.lib\"\n .LIBRARY \"" + long_name + "\"\n .LIBRARY \"" +
           long_name.substr(1) + "\"\n .LIBRARY\n .LIBRARY a\n");
  const cap::Value& e = run.dir(kDirLibrary);
  ASSERT_EQ(e.chain.size(), 3u);
  EXPECT_EQ(e.chain[0], "a.lib");
  // The name is taken as written, escapes and all.
  EXPECT_EQ(e.chain[1], "b\\\\c.lib");
  EXPECT_EQ(e.chain[2], long_name.substr(1));
  EXPECT_TRUE(reported("t.asm(3) E4129A"));
  EXPECT_TRUE(reported("t.asm(5) E4567A"));
  EXPECT_TRUE(reported("t.asm(6) E4534A: Invalid operand : a"));
  EXPECT_EQ(records(kDirKLibrary).size(), 3u);
  EXPECT_EQ(dropped(), 3);
}

TEST_F(DirectiveHandlers, HeadingTextsJoinTokensWithoutTheBlanksBetween) {
  // Blanks inside a string stay and those between tokens go, so "A B" C becomes A BC. The escape
  // in the heading becomes a real tab, and the 70 letters of the subheading are cut to 60.
  assemble(" .TITLE \"A B\" C\n .HEADING \"x\\ty\" + 1\n .SUBHEADING " + std::string(70, 's') +
           "\n .TITLE again\n");
  EXPECT_EQ(run.dir(kDirTitle).str, std::string("A BC"));
  auto heading = records(kDirKHeading);
  ASSERT_EQ(heading.size(), 1u);
  EXPECT_EQ(heading[0]->strings, (std::vector<std::string>{"x\ty+1"}));
  auto sub = records(kDirKSubheading);
  ASSERT_EQ(sub.size(), 1u);
  EXPECT_EQ(sub[0]->strings, (std::vector<std::string>{std::string(60, 's')}));
  // The second .TITLE neither leaves a record nor replaces the text of the first.
  EXPECT_EQ(records(kDirKTitle).size(), 1u);
  EXPECT_TRUE(reported("t.asm(4) E4536A: Directive specified twice : .TITLE"));
}

TEST_F(DirectiveHandlers, TheHeadingCutNeverSplitsADoubleByteCharacter) {
  // Shift-JIS: 0x82 0xA0 is one character of two bytes.
  const std::string kana = "\x82\xa0";
  // The limit is 60 bytes. In the title the character would take bytes 60 and 61, so the cut falls
  // at 59, and the z behind it is not pulled forward into the free byte. In the heading 58 + 2
  // fills the 60 exactly and the c is lost. In the subheading byte 60 would be a lone lead byte,
  // so it is left out too.
  assemble(" .TITLE " + std::string(59, 'a') + kana + "z\n .HEADING \"" + std::string(58, 'b') + kana + "\" c\n" +
           " .SUBHEADING \"" + std::string(59, 'c') + "\\x82\" d\n");
  EXPECT_EQ(run.dir(kDirTitle).str, std::string(59, 'a'));
  auto heading = records(kDirKHeading);
  ASSERT_EQ(heading.size(), 1u);
  EXPECT_EQ(heading[0]->strings, (std::vector<std::string>{std::string(58, 'b') + kana}));
  // A lead byte that an escape made counts like a written one.
  auto sub = records(kDirKSubheading);
  ASSERT_EQ(sub.size(), 1u);
  EXPECT_EQ(sub[0]->strings, (std::vector<std::string>{std::string(59, 'c')}));
}

TEST_F(DirectiveHandlers, ListSwitchesSetTheirEntriesAndKeepTheBits) {
  assemble(" .LIST EXPOBJ\n .LIST NOCOND, INC, OFF\n .LIST ON, OFF\n .LIST FOO\n .LIST\n");
  auto list = records(kDirKList);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->number[0], 0x10100010u);
  // The bits of the words in one statement are joined with OR, giving 0x3800083 here. The refused
  // OFF of the third .LIST adds nothing to its number.
  EXPECT_EQ(list[1]->number[0], 0x2000002u | 0x800080u | 0x1000001u);
  EXPECT_EQ(list[2]->number[0], 0x10001u);
  EXPECT_EQ(run.dir(kDirListExp).value, 1);
  EXPECT_EQ(run.dir(kDirListCond).value, 0);
  EXPECT_EQ(run.dir(kDirListInc).value, 1);
  // ON of the third .LIST; its OFF was refused.
  EXPECT_EQ(run.dir(kDirList).value, 1);
  EXPECT_TRUE(reported("t.asm(3) E4554A: Specified twice : OFF"));
  EXPECT_TRUE(reported("t.asm(4) E4542A"));
  EXPECT_TRUE(reported("t.asm(5) E4548A: Attribute or keyword missing (in operand 1)"));
  EXPECT_EQ(dropped(), 2);
}

TEST_F(DirectiveHandlers, FormKeepsTheKeywordsGivenInEitherOrder) {
  // expr[0] is the LIN value and expr[1] the COL value, whatever the order in the source, and a
  // keyword not given leaves null. The last two lines fail in their value and are dropped.
  assemble(" .FORM COL=80, LIN=50\n .FORM COL=90\n .FORM LIN=(1\n .FORM LIN 5\n");
  auto form = records(kDirKForm);
  ASSERT_EQ(form.size(), 2u);
  EXPECT_TRUE(constant(form[0]->expr[0], 50));
  EXPECT_TRUE(constant(form[0]->expr[1], 80));
  EXPECT_EQ(form[1]->expr[0], nullptr);
  EXPECT_TRUE(constant(form[1]->expr[1], 90));
  EXPECT_TRUE(reported("t.asm(4) E4553A: Value required for keyword : LIN"));
  EXPECT_EQ(dropped(), 2);
}

TEST_F(DirectiveHandlers, DebugSwitchesTheSymbolsDebugFlag) {
  // The option is set before the run, and V1, defined ahead of the first .DEBUG, already carries
  // the flag.
  run.opt(kOpt_g).set = true;
  assemble("V1 .EQU 1\n .DEBUG OFF\nV2 .EQU 2\n .DEBUG on\nV3 .EQU 3\n .DEBUG MAYBE\n");
  auto debug = records(kDirKDebug);
  ASSERT_EQ(debug.size(), 2u);
  EXPECT_EQ(debug[0]->number[0], 0u);
  EXPECT_EQ(debug[1]->number[0], 1u);
  EXPECT_EQ(run.dir(kDirDebug).value, 1);
  // The switch acts on symbols defined after it. V1 keeps its flag through the later OFF, V2 is
  // defined while it is off, and V3 after it is on again.
  EXPECT_EQ(look_up(run, "V1")->flags & kSymFlagDebug, kSymFlagDebug);
  EXPECT_EQ(look_up(run, "V2")->flags & kSymFlagDebug, 0);
  EXPECT_EQ(look_up(run, "V3")->flags & kSymFlagDebug, kSymFlagDebug);
  EXPECT_EQ(dropped(), 1);
}

TEST_F(DirectiveHandlers, PageSpaceAndRegPassRecords) {
  // .SPACE without an operand is the one dropped line; .PAGE and .REG_PASS are complete without
  // one.
  assemble(" .PAGE\n .SPACE 3\n .SPACE\n .REG_PASS\n");
  EXPECT_EQ(records(kDirKPage).size(), 1u);
  auto space = records(kDirKSpace);
  ASSERT_EQ(space.size(), 1u);
  EXPECT_TRUE(constant(space[0]->expr[0], 3));
  EXPECT_EQ(records(kDirKRegPass).size(), 1u);
  EXPECT_TRUE(run.dir(kDir15).set);
  EXPECT_EQ(dropped(), 1);
}

}  // namespace
}  // namespace qasm::fe
