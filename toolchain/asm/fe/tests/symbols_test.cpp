/*
 * Drives the front end's symbol table through its calls and checks the entries, flags, counters
 * and diagnostics they leave behind. The tests work on one `run`, which holds options, directives,
 * sections, statements and symbols, so the order of calls inside a test matters: a section is
 * opened before labels that should belong to it, options are set before the calls that read them,
 * and number_externals comes after the declarations, definitions and references it settles. Single
 * behaviours have plain tests. Clashes between definitions, default sections, externals and
 * reference numbering run from tables of cases whose fixtures derive from the same base.
 */
#include "toolchain/asm/fe/symbols.h"

#include <cstdio>
#include <string>
#include <vector>

#include "tests/run_end.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"
#include "toolchain/asm/name_hash.h"

namespace qasm::fe {
namespace {

class Symbols : public test::FeFixture {
 protected:
  // The base SetUp comes first, then symbol table and statement records are initialised. Tests
  // rely on the table starting empty, as where symbol_count is expected to be exactly 2 after two
  // names.
  void SetUp() override {
    FeFixture::SetUp();
    symbols_init(run);
    statements_init(run);
  }

  // Opens a section, gives it its attributes and leaves it current, so labels defined next belong
  // to it. Each name can be used once in a test, because open_section gives 1 instead of 0 for a
  // section that is opened again. EXPECT is used since the ASSERT macros cannot stand in a
  // function that returns a value.
  SectionRecord* section(const char* text, uint32_t type, bool relocatable) {
    SectionRecord* s = nullptr;
    EXPECT_EQ(open_section(run, name(text), type, &s), 0);
    set_attributes(run, *s, type, relocatable);
    return s;
  }

  // Counts occurrences in the printed diagnostics. The search goes on one character after each
  // hit, so overlapping matches count too: "aa" is found twice in "aaa".
  int count(const std::string& what) {
    std::string all = printed();
    int n = 0;
    for (size_t at = all.find(what); at != std::string::npos; at = all.find(what, at + 1)) ++n;
    return n;
  }
};

// Accepts whatever it is given, so that anything absent from symbols_in_table_order was left out
// by that function itself and not by the filter.
bool every(const SymbolEntry&) { return true; }

// Names that fall into one bucket, so that chain order shows.
std::vector<std::string> same_bucket_names(size_t n) {
  std::vector<std::string> names;
  const uint32_t bucket = name_bucket("S0", SymbolTable::kBuckets);
  // The first try is "S0" itself, which matches its own bucket, so a non-empty result begins with
  // S0 and goes on by rising number without repeats. There is no upper limit on i; the loop ends
  // only when n names have hit the bucket.
  for (int i = 0; names.size() < n; ++i) {
    std::string s = "S";
    s += std::to_string(i);
    if (name_bucket(s, SymbolTable::kBuckets) == bucket) names.push_back(s);
  }
  return names;
}

TEST_F(Symbols, NamesAreCaseSensitiveAndMadeOnce) {
  MadeSymbol lower = make_symbol(run, "Abc");
  MadeSymbol upper = make_symbol(run, "ABC");
  EXPECT_FALSE(lower.existed);
  EXPECT_FALSE(upper.existed);
  EXPECT_NE(lower.entry, upper.entry);
  EXPECT_EQ(look_up(run, "Abc"), lower.entry);
  EXPECT_EQ(look_up(run, "ABC"), upper.entry);
  // look_up compares the exact spelling, while look_up_upper raises the name it is asked for to
  // upper case first. So "abc" finds nothing here, and the next line finds ABC but not Abc.
  EXPECT_EQ(look_up(run, "abc"), nullptr);
  EXPECT_EQ(look_up_upper(run, "abc"), upper.entry);
  MadeSymbol again = make_symbol(run, "Abc");
  EXPECT_TRUE(again.existed);
  EXPECT_EQ(again.entry, lower.entry);
  EXPECT_EQ(lower.entry->kind, kSymUndefined);
  // Still 2: neither the failed look-up nor the second make_symbol of "Abc" added an entry.
  EXPECT_EQ(run.fe.symbols.symbol_count, 2u);
}

// The look-ups come before the order is read, so a look_up that moved its hit to the front of the
// chain would show up as a changed order below.
TEST_F(Symbols, ChainsKeepTheOrderOfEntryAndIterationSkipsReservedAndSectionNames) {
  std::vector<std::string> names = same_bucket_names(3);
  for (const std::string& s : names) make_symbol(run, s);
  enter_register(run, "R0", 0, 1);
  enter_reserved_word(run, "SIZEOF", kSymSizeof);
  section("CODE", kSecCode, true);
  SymbolEntry* group = nullptr;
  ASSERT_EQ(define_section_group(run, name("GRP"), &group), 0);
  // A hit on one entry must not hide the others of its chain.
  EXPECT_EQ(look_up(run, names[2])->name, names[2]);
  EXPECT_EQ(look_up(run, names[0])->name, names[0]);

  std::vector<std::string> seen;
  for (SymbolEntry* e : symbols_in_table_order(run, every)) seen.push_back(e->name);
  // The list covers the whole table, so it is cut down to the one bucket in which the order of
  // entry can be compared.
  std::vector<std::string> in_bucket;
  for (const std::string& s : seen)
    if (name_bucket(s, SymbolTable::kBuckets) == name_bucket(names[0], SymbolTable::kBuckets)) in_bucket.push_back(s);
  EXPECT_EQ(in_bucket, names);
  EXPECT_EQ(seen.size(), 4u);   // the three names and the group
  for (const std::string& s : seen) EXPECT_TRUE(s != "R0" && s != "SIZEOF" && s != "CODE") << s;
  // Bucket order across the table.
  for (size_t i = 1; i < seen.size(); ++i)
    EXPECT_LE(name_bucket(seen[i - 1], SymbolTable::kBuckets), name_bucket(seen[i], SymbolTable::kBuckets));
}

// The table's order as the chains give it, against the order found from
// the entries as made, on enough names to fill every bucket many times,
// with reserved words, section names, imports, exports, globals and
// references mixed in; the external numbers must count up along the
// chains.
TEST_F(Symbols, TableOrderAndExternalNumbersFollowTheChains) {
  section("CODE", kSecCode, true);
  enter_register(run, "R0", 0, 1);
  // A fixed seed makes the sequence the same on each run, so a failure can be repeated. The
  // unsigned arithmetic wraps by definition.
  uint32_t state = 12345;
  // The callers shift the result right by 8 or 16 bits before use, because the low bits of such a
  // generator repeat quickly: with an odd factor and an odd increment, bit 0 simply flips on each
  // call.
  const auto next = [&state] { return state = state * 1103515245u + 12345u; };
  for (int i = 0; i < 5000; ++i) {
    // Prefix, number, action and reference each take a draw of their own. The results of the
    // declarations are not checked, since a name can come up again and then clash with its earlier
    // use.
    std::string n = (next() >> 16) % 3 == 0 ? "Lab" : "v";
    n += std::to_string((next() >> 8) % 100000);
    switch ((next() >> 16) % 6) {
      case 0: declare_import(run, name(n)); break;
      case 1: declare_global(run, name(n)); break;
      case 2: declare_export(run, name(n)); break;
      case 3: define_label(run, name(n)); break;
      // Draws 4 and 5 declare nothing, so a name can enter the table through refer alone, or not
      // at all.
      default: break;
    }
    if ((next() >> 16) % 2) refer(run, n);
  }
  number_externals(run);
  std::vector<SymbolEntry*> chained;
  uint32_t number = 0;
  for (SymbolEntry* head : run.fe.symbols.heads)
    for (SymbolEntry* e = head; e; e = e->next) {
      // Sections are tested by kind, and the reserved words drop out by comparison. This rests on
      // the order of the kinds: those of registers and operator words must stay above
      // kSymLastUserKind.
      if (e->kind == kSymSection || e->kind > kSymLastUserKind) continue;
      chained.push_back(e);
      if (e->flags & kSymFlagImported) {
        // For an entry that still has the imported flag after numbering, value holds its external
        // number. Numbers begin at 0 and run along the chains without gaps.
        EXPECT_EQ(e->value, number++) << e->name;
      }
    }
  // Keeps the test from passing on a table with hardly any externals, where the order would prove
  // little.
  EXPECT_GT(number, 500u);
  EXPECT_EQ(run.fe.symbols.external_count, number);
  // Compares the entry pointers themselves, so both the selection and the order must agree.
  EXPECT_EQ(symbols_in_table_order(run, every), chained);
}

TEST_F(Symbols, RegistersAreReservedInAnySpelling) {
  // Value and group come back from the entry as 5 and 2: of 0x10005 only the low part is kept.
  EXPECT_EQ(enter_register(run, "R0", 0x10005, 2), 0);
  for (const char* spelling : {"R0", "r0"}) {
    SymbolEntry* e = look_up_upper(run, spelling);
    ASSERT_NE(e, nullptr) << spelling;
    EXPECT_EQ(e->kind, kSymRegister);
    EXPECT_EQ(e->value, 5u);
    EXPECT_EQ(e->group, 2);
  }
  // The entry exists only under "R0". Other spellings reach it by raising the name to upper case,
  // not through entries of their own.
  EXPECT_EQ(look_up(run, "r0"), nullptr);
  // Entering the same register again is refused, and the result is the kind of the entry that
  // already holds the name.
  EXPECT_EQ(enter_register(run, "R0", 1, 1), kSymRegister);
  Referred r = refer(run, "R0");
  EXPECT_EQ(r.result, kSymRegister);
  // refer reports the kind of a reserved name but does not mark the entry as referenced.
  EXPECT_EQ(r.entry->flags & kSymFlagReferenced, 0);
  // A label spelt like a register in another case is an ordinary name of
  // the table; the scanner is the one that keeps it from being defined.
  EXPECT_EQ(define_label(run, name("r0")), 0);
}

// The lookup index grows as the table fills; every name made before and
// after a growth is found again, and a name never made is not.
TEST_F(Symbols, EveryNameIsFoundAfterTheIndexGrew) {
  // Fifty names of one bucket make a long chain, and the 5000 that follow force the growth. The
  // two sets start with different letters, so no name is made twice.
  std::vector<std::string> names = same_bucket_names(50);
  for (int i = 0; i < 5000; ++i) names.push_back(std::string(1, 'L').append(std::to_string(i)));
  std::vector<SymbolEntry*> made;
  for (const std::string& s : names) made.push_back(make_symbol(run, s).entry);
  for (size_t i = 0; i < names.size(); ++i) ASSERT_EQ(look_up(run, names[i]), made[i]) << names[i];
  // The names run from L0 to L4999, so L5000 is the first one not made.
  EXPECT_EQ(look_up(run, "L5000"), nullptr);
  EXPECT_EQ(look_up(run, "l1"), nullptr);
}

// The scanner's question: only registers and operator words count, in any
// spelling; a user's name that reads like one in upper case does not.
TEST_F(Symbols, WordLookUpFindsOnlyRegistersAndOperatorWords) {
  ASSERT_EQ(enter_register(run, "RW3", 3, 3), 0);
  SymbolEntry* sizeof_word = enter_reserved_word(run, "SIZEOF", kSymSizeof);
  SymbolEntry* label = make_symbol(run, "LBL").entry;
  EXPECT_EQ(look_up_word(run, "rw3"), look_up(run, "RW3"));
  EXPECT_EQ(look_up_word(run, "SizeOf"), sizeof_word);
  // In upper case this would be LBL, which the next line does find. look_up_word turns it down
  // because the entry is a user's symbol.
  EXPECT_EQ(look_up_word(run, "lbl"), nullptr);
  EXPECT_EQ(look_up_upper(run, "lbl"), label);
  EXPECT_EQ(look_up_word(run, "RW33"), nullptr);
}

// The look-up first asks whether any word has the name's first letter and
// length; names of 63 bytes and more share one length mark.
TEST_F(Symbols, WordLookUpByFirstLetterAndLength) {
  // The two words are 70 and 63 bytes long, so both fall under the shared length mark, the second
  // exactly at its lower edge.
  const std::string long_word = "W" + std::string(69, 'X');
  const std::string word_63 = "V" + std::string(62, 'Y');
  SymbolEntry* l = enter_reserved_word(run, long_word, kSymSizeof);
  SymbolEntry* w = enter_reserved_word(run, word_63, kSymSizeof);
  SymbolEntry* u = enter_reserved_word(run, "_Q", kSymSizeof);
  EXPECT_EQ(look_up_word(run, "w" + std::string(69, 'x')), l);
  EXPECT_EQ(look_up_word(run, "v" + std::string(62, 'y')), w);
  EXPECT_EQ(look_up_word(run, "_q"), u);
  EXPECT_EQ(look_up_word(run, "W" + std::string(68, 'X')), nullptr);
  EXPECT_EQ(look_up_word(run, "V" + std::string(63, 'Y')), nullptr);
  // Here the first letter fits but the length does not; for "Q_" below it is the other way round.
  EXPECT_EQ(look_up_word(run, "_QQ"), nullptr);
  EXPECT_EQ(look_up_word(run, "Q_"), nullptr);
}

// Words of up to eight bytes are found by their packed bytes and length,
// longer ones by the index; many words make the table grow on the way.
TEST_F(Symbols, ShortAndLongWordsAreFoundInAnySpelling) {
  std::vector<std::pair<std::string, SymbolEntry*>> words;
  for (int i = 0; i < 100; ++i) {
    std::string name(1, 'W');
    name += std::to_string(i);
    words.emplace_back(name, enter_reserved_word(run, name, kSymSizeof));
  }
  // Lengths of 8, 9, 1 and 8 bytes, so both sides of the eight-byte limit are covered.
  for (const char* name : {"ABCDEFGH", "ABCDEFGHI", "Q", "QRSTUVWX"})
    words.emplace_back(name, enter_reserved_word(run, name, kSymSizeof));
  for (const auto& [name, entry] : words) {
    std::string lower = name;
    // Lowers only A to Z, so the result does not depend on the locale.
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    EXPECT_EQ(look_up_word(run, lower), entry) << name;
    EXPECT_EQ(look_up_word(run, name), entry) << name;
  }
  // Near misses: the first differs from an eight-byte word in its last byte, the second does the
  // same to the nine-byte word, W100 is one past the last word entered, and W01 must not be read
  // as W1.
  for (const char* other : {"ABCDEFGX", "ABCDEFGHX", "W100", "QRSTUVWY", "W01"})
    EXPECT_EQ(look_up_word(run, other), nullptr) << other;
}

TEST_F(Symbols, ReferTellsNewUndefinedAndDefinedApart) {
  section("CODE", kSecCode, true);
  // A forward reference gives 0 both when it makes the entry and when it finds it still undefined.
  // Only after the definition does the result change to -1.
  EXPECT_EQ(refer(run, "FWD").result, 0);
  EXPECT_EQ(refer(run, "FWD").result, 0);
  ASSERT_EQ(define_label(run, name("FWD")), 0);
  Referred r = refer(run, "FWD");
  EXPECT_EQ(r.result, -1);
  EXPECT_TRUE(r.entry->flags & kSymFlagReferenced);
}

// The Conflicts fixture knows all of these. The Externals test tells only Export and Global apart
// and treats anything else as Import.
enum class Op { Label, Constant, RegList, Group, Export, Global, Import, Section };

struct Step {
  Op op;
  const char* text;
};

// The steps act on one table in order. Those before the last must give 0, and last_result belongs
// to the last one, so the list must not be empty.
struct ConflictCase {
  const char* title;
  std::vector<Step> steps;
  int last_result;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// ConflictCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ConflictCase& c, std::ostream* os) { *os << c.title; }

class Conflicts : public Symbols, public ::testing::WithParamInterface<ConflictCase> {
 protected:
  // Passes on the result of the call: 0 for accepted, the kind of the earlier entry when that is
  // what stands in the way, or -1 for other clashes. Opening a section gives 1 if it is already
  // there.
  int apply(const Step& s) {
    Token t = name(s.text);
    switch (s.op) {
      case Op::Label: return define_label(run, t);
      case Op::Constant: return define_constant(run, t);
      case Op::RegList: return define_register_list(run, t);
      case Op::Group: return define_section_group(run, t);
      case Op::Export: return declare_export(run, t);
      case Op::Global: return declare_global(run, t);
      case Op::Import: return declare_import(run, t);
      case Op::Section: return open_section(run, t, kSecCode, nullptr);
    }
    return 99;
  }
};

TEST_P(Conflicts, LastStepGivesItsResult) {
  const ConflictCase& c = GetParam();
  // Gives labels a current section, since one without it would raise an error and make a default
  // section. CODE and R1 also serve as the names that two of the cases try to export.
  section("CODE", kSecCode, true);
  enter_register(run, "R1", 1, 1);
  for (size_t i = 0; i + 1 < c.steps.size(); ++i) ASSERT_EQ(apply(c.steps[i]), 0) << c.title << " step " << i;
  EXPECT_EQ(apply(c.steps.back()), c.last_result) << c.title;
}

// The kind in a result is that of the earlier definition: a constant over a label gives
// kSymRelLabel, a label over a constant kSymAbsolute. Export, import and global may each be
// repeated or stand alone, but tested pairs of different ones give -1 in either order. An exported
// name stays open for a label or a section, while a global one can become a label but not a
// section.
INSTANTIATE_TEST_SUITE_P(
    Cases, Conflicts,
    ::testing::Values(
        ConflictCase{"label twice", {{Op::Label, "X"}, {Op::Label, "X"}}, kSymRelLabel},
        ConflictCase{"constant over label", {{Op::Label, "X"}, {Op::Constant, "X"}}, kSymRelLabel},
        ConflictCase{"label over constant", {{Op::Constant, "X"}, {Op::Label, "X"}}, kSymAbsolute},
        ConflictCase{"reg list over label", {{Op::Label, "X"}, {Op::RegList, "X"}}, kSymRelLabel},
        ConflictCase{"label over import", {{Op::Import, "X"}, {Op::Label, "X"}}, kSymImported},
        ConflictCase{"label after export", {{Op::Export, "X"}, {Op::Label, "X"}}, 0},
        ConflictCase{"label after global", {{Op::Global, "X"}, {Op::Label, "X"}}, 0},
        ConflictCase{"export after label", {{Op::Label, "X"}, {Op::Export, "X"}}, 0},
        ConflictCase{"export twice", {{Op::Export, "X"}, {Op::Export, "X"}}, 0},
        ConflictCase{"import twice", {{Op::Import, "X"}, {Op::Import, "X"}}, 0},
        ConflictCase{"import after export", {{Op::Export, "X"}, {Op::Import, "X"}}, -1},
        ConflictCase{"export after import", {{Op::Import, "X"}, {Op::Export, "X"}}, -1},
        ConflictCase{"global after export", {{Op::Export, "X"}, {Op::Global, "X"}}, -1},
        ConflictCase{"export after global", {{Op::Global, "X"}, {Op::Export, "X"}}, -1},
        ConflictCase{"global after import", {{Op::Import, "X"}, {Op::Global, "X"}}, -1},
        ConflictCase{"import after global", {{Op::Global, "X"}, {Op::Import, "X"}}, -1},
        ConflictCase{"import of a label", {{Op::Label, "X"}, {Op::Import, "X"}}, kSymRelLabel},
        ConflictCase{"export of a section", {{Op::Export, "CODE"}}, kSymSection},
        ConflictCase{"global of a reg list", {{Op::RegList, "X"}, {Op::Global, "X"}}, kSymRegList},
        ConflictCase{"export of a register", {{Op::Export, "R1"}}, kSymRegister},
        ConflictCase{"group over label", {{Op::Label, "X"}, {Op::Group, "X"}}, kSymRelLabel},
        ConflictCase{"group named again", {{Op::Group, "G"}, {Op::Group, "G"}}, 0},
        ConflictCase{"section over label", {{Op::Label, "X"}, {Op::Section, "X"}}, -1},
        ConflictCase{"section over global", {{Op::Global, "X"}, {Op::Section, "X"}}, -1},
        ConflictCase{"section after export", {{Op::Export, "X"}, {Op::Section, "X"}}, 0},
        ConflictCase{"section opened again", {{Op::Section, "S"}, {Op::Section, "S"}}, 1}));

TEST_F(Symbols, LabelKindFollowsTheCurrentSection) {
  struct Case {
    uint32_t type;
    bool relocatable;
    bool structure;
    uint32_t kind;
    uint8_t flags;
    uint8_t more;
  };
  // Relocatable code gives a relative label, a section at a fixed place an absolute label, and a
  // dummy section a plain absolute symbol with the dummy flag. A structure adds its mark in more,
  // not in flags.
  const Case cases[] = {
      {kSecCode, true, false, kSymRelLabel, 0, 0},
      {kSecData, false, false, kSymAbsLabel, 0, 0},
      {kSecDummy, false, false, kSymAbsolute, kSymFlagDummy, 0},
      {kSecDummy, false, true, kSymAbsolute, kSymFlagDummy, kSymInStructure},
  };
  int i = 0;
  for (const Case& c : cases) {
    std::string n = std::to_string(i++);
    SectionRecord* s = section(("S" + n).c_str(), c.type, c.relocatable);
    // Must be set before define_label, which takes the mark over from the section at the moment of
    // definition.
    s->structure = c.structure;
    SymbolEntry* e = nullptr;
    ASSERT_EQ(define_label(run, name("L" + n, 7, 42), &e), 0);
    EXPECT_EQ(e->kind, c.kind) << n;
    EXPECT_EQ(e->flags, c.flags) << n;
    EXPECT_EQ(e->more, c.more) << n;
    EXPECT_EQ(e->section, s) << n;
    EXPECT_EQ(e->line, 7) << n;
    EXPECT_EQ(e->position, 42u) << n;
    EXPECT_EQ(e->file, 0) << n;
  }
  EXPECT_EQ(run.diag.counters().errors, 0);
}

TEST_F(Symbols, DefinitionsUnderDebugCarryTheDebugFlag) {
  section("CODE", kSecCode, true);
  run.options[kOpt_g].set = true;
  run.directives[kDirDebug].value = 1;
  SymbolEntry* on = nullptr;
  ASSERT_EQ(define_constant(run, name("ON"), &on), 0);
  // The option stays set and only the directive goes back to 0, so OFF shows that the option alone
  // does not give the flag. ON is checked after this, so its flag must have been fixed when it was
  // defined.
  run.directives[kDirDebug].value = 0;
  SymbolEntry* off = nullptr;
  ASSERT_EQ(define_label(run, name("OFF"), &off), 0);
  EXPECT_EQ(on->flags, kSymFlagDebug | kSymFlagDirective);
  EXPECT_EQ(on->kind, kSymAbsolute);
  EXPECT_EQ(off->flags & kSymFlagDebug, 0);
}

struct DefaultCase {
  const char* mdefsec;
  int32_t mdefalign;
  const char* section;
  uint32_t alignment;
};

void PrintTo(const DefaultCase& c, std::ostream* os) {
  *os << (c.mdefsec ? std::string("-mdefsec ") + c.mdefsec : std::string("no -mdefsec"));
}

class DefaultSection : public Symbols, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultSection, ALabelWithoutASectionMakesIt) {
  const DefaultCase& c = GetParam();
  if (c.mdefsec) run.opt(kOpt_mdefsec).str = c.mdefsec;
  run.options[kOpt_mdefalign].value = c.mdefalign;
  // Kept before the definition, because making the default section uses up this statement record
  // and moves current on to another.
  StatementRecord* first = run.fe.statements.current;
  SymbolEntry* e = nullptr;
  ASSERT_EQ(define_label(run, name("START"), &e), 0);
  SectionRecord* s = run.fe.sections.current;
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name->name, c.section);
  EXPECT_EQ(s->type, kSecCode);
  EXPECT_EQ(s->relocatable, 1);
  EXPECT_EQ(s->attributes_given, 1);
  EXPECT_EQ(s->started, 1);
  // For this relocatable section base holds the alignment, not an address: -mdefalign 4 gives a
  // base of 4.
  EXPECT_EQ(s->base, c.alignment);
  EXPECT_EQ(e->kind, kSymRelLabel);
  EXPECT_EQ(e->section, s);
  // The selection has a record of its own that carries the error; the
  // statement goes on in the next one.
  ASSERT_EQ(first->kind, kStmtDirective);
  EXPECT_EQ(first->directive->kind, kDirKSection);
  EXPECT_EQ(first->directive->section, s);
  ASSERT_NE(record_diagnostics(run.fe.statements, *first), nullptr);
  EXPECT_EQ(record_diagnostics(run.fe.statements, *first)->severity, msg::kError);
  EXPECT_NE(run.fe.statements.current, first);
  EXPECT_EQ(run.diag.counters().errors, 1);
  EXPECT_EQ(count("502"), 1);
  // Once made, it stays current.
  ASSERT_EQ(define_label(run, name("NEXT")), 0);
  // The count is still 1: the second label found the section current and raised no error of its
  // own.
  EXPECT_EQ(run.diag.counters().errors, 1);
}

INSTANTIATE_TEST_SUITE_P(Options, DefaultSection,
                         ::testing::Values(DefaultCase{nullptr, 2, "CODE", 2}, DefaultCase{"PROG", 4, "PROG", 4}));

// One symbol through the end-of-front-end numbering.
struct ExternCase {
  const char* title;
  std::vector<Op> declarations;
  bool defined;
  bool referenced;
  bool symundef;
  uint32_t kind;
  uint8_t flags;   // imported and exported flags after numbering
  // X is the only user symbol in the table, so each of the two expected counts is 0 or 1.
  uint32_t externals;
  uint32_t exports;
};

void PrintTo(const ExternCase& c, std::ostream* os) { *os << c.title; }

class Externals : public Symbols, public ::testing::WithParamInterface<ExternCase> {};

TEST_P(Externals, SettleAtTheEndOfTheFrontEnd) {
  const ExternCase& c = GetParam();
  run.options[kOpt_msymundef].value = c.symundef;
  // SetUp has already called symbols_init, before the option had its value. It is called again
  // here, while nothing has been entered yet.
  symbols_init(run);
  section("CODE", kSecCode, true);
  for (Op op : c.declarations) {
    Token t = name("X");
    int result = op == Op::Export ? declare_export(run, t) : op == Op::Global ? declare_global(run, t)
                                                                               : declare_import(run, t);
    ASSERT_EQ(result, 0) << c.title;
  }
  if (c.defined) {
    ASSERT_EQ(define_label(run, name("X")), 0) << c.title;
  }
  if (c.referenced) refer(run, "X");
  number_externals(run);
  SymbolEntry* e = look_up(run, "X");
  EXPECT_EQ(e->kind, c.kind) << c.title;
  EXPECT_EQ(e->flags & (kSymFlagImported | kSymFlagExported), c.flags) << c.title;
  EXPECT_EQ(run.fe.symbols.external_count, c.externals) << c.title;
  EXPECT_EQ(run.fe.symbols.export_count, c.exports) << c.title;
  // External numbers start at 0 and X is the only candidate. In the other cases value is not a
  // number of this kind and is left unchecked.
  if (c.externals) {
    EXPECT_EQ(e->value, 0u) << c.title;
  }
}

constexpr uint8_t kIm = kSymFlagImported;
constexpr uint8_t kEx = kSymFlagExported;

// An export without a definition loses its flag and counts nowhere. An import that is never used
// gets no number. A global turns into an export if defined and into an import if not. A name that
// is used but neither declared nor defined becomes an external either way; msymundef decides only
// whether its kind stays kSymUndefined or changes to kSymImported.
INSTANTIATE_TEST_SUITE_P(
    Cases, Externals,
    ::testing::Values(
        ExternCase{"exported and defined", {Op::Export}, true, false, true, kSymRelLabel, kEx, 0, 1},
        ExternCase{"only exported", {Op::Export}, false, false, true, kSymUndefined, 0, 0, 0},
        ExternCase{"imported and used", {Op::Import}, false, true, true, kSymImported, kIm, 1, 0},
        ExternCase{"only imported", {Op::Import}, false, false, true, kSymImported, 0, 0, 0},
        ExternCase{"global and defined", {Op::Global}, true, true, true, kSymRelLabel, kEx, 0, 1},
        ExternCase{"global and used", {Op::Global}, false, true, true, kSymImported, kIm, 1, 0},
        ExternCase{"only global", {Op::Global}, false, false, true, kSymImported, 0, 0, 0},
        ExternCase{"used, msymundef on", {}, false, true, true, kSymUndefined, kIm, 1, 0},
        ExternCase{"used, msymundef off", {}, false, true, false, kSymImported, kIm, 1, 0},
        ExternCase{"defined and used", {}, true, true, true, kSymRelLabel, 0, 0, 0}));

TEST_F(Symbols, ExternalNumbersFollowTableOrder) {
  section("CODE", kSecCode, true);
  std::vector<std::string> names = same_bucket_names(2);
  for (const char* n : {"Zed", "A"}) ASSERT_EQ(declare_import(run, name(n)), 0);
  for (const std::string& n : names) ASSERT_EQ(declare_import(run, name(n)), 0);
  for (const char* n : {"Zed", "A"}) refer(run, n);
  // References to the names of the shared bucket come in the reverse of their declaration order,
  // so numbers handed out by order of reference would fail the check below.
  for (auto it = names.rbegin(); it != names.rend(); ++it) refer(run, *it);
  number_externals(run);
  std::vector<std::string> order;
  for (SymbolEntry* e : symbols_in_table_order(run, every))
    if (e->flags & kSymFlagImported) {
      EXPECT_EQ(e->value, order.size()) << e->name;
      order.push_back(e->name);
    }
  EXPECT_EQ(order.size(), 4u);
  EXPECT_EQ(run.fe.symbols.external_count, 4u);
}

// References are numbered only when both the option and a listing are on; each of the other two
// cases leaves one of them off.
struct ReferenceCase {
  bool lcros;
  bool listing;
  bool numbered;
};

void PrintTo(const ReferenceCase& c, std::ostream* os) {
  *os << (c.lcros ? "-lcros ON" : "-lcros OFF") << (c.listing ? ", listed" : ", not listed");
}

class References : public Symbols, public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(References, AreNumberedOnlyForACrossReferenceListing) {
  const ReferenceCase& c = GetParam();
  run.options[kOpt_lcros].value = c.lcros;
  run.options[kOpt_l].set = c.listing;
  // refer and declare_export take the position of a reference from the scanner's current token, so
  // it is set before each call.
  run.fe.scanner.token.position = 3;
  refer(run, "X");
  section("CODE", kSecCode, true);
  run.fe.scanner.token.position = 9;
  declare_export(run, name("X"));
  run.fe.scanner.token.position = 12;
  refer(run, "X");
  SymbolEntry* x = look_up(run, "X");
  if (!c.numbered) {
    EXPECT_EQ(x->last_reference, 0u);
    EXPECT_EQ(run.fe.symbols.reference_counter, 0u);
    return;
  }
  std::vector<uint32_t> positions;
  // References to a symbol are linked from the newest back to the oldest. Numbers start at 1, so 0
  // ends the chain. The export at position 9 counts as a reference too, which gives 12, 9, 3.
  for (uint32_t n = x->last_reference; n; n = run.fe.symbols.references[n].previous)
    positions.push_back(run.fe.symbols.references[n].position);
  EXPECT_EQ(positions, (std::vector<uint32_t>{12, 9, 3}));
}

INSTANTIATE_TEST_SUITE_P(Options, References,
                         ::testing::Values(ReferenceCase{true, true, true}, ReferenceCase{true, false, false},
                                           ReferenceCase{false, true, false}));

// A large source must not end in an internal error because it refers to
// its symbols often.
TEST_F(Symbols, ReferencesBeyondHalfAMillionAreKept) {
  run.options[kOpt_lcros].value = 1;
  // Here kOpt_lf stands in for the kOpt_l of the previous test: either one, together with lcros,
  // turns the numbering on.
  run.options[kOpt_lf].set = true;
  constexpr uint32_t kMany = 512 * 1024 + 10;
  for (uint32_t i = 0; i < kMany; ++i) refer(run, (i & 1) ? "A" : "B");
  EXPECT_EQ(run.fe.symbols.reference_counter, kMany);
  // Reference i gets number i + 1. kMany is 524298, so the last one, i = 524297, is odd and goes
  // to A with number 524298. B's latest is one less, and A's previous one is two less.
  EXPECT_EQ(look_up(run, "B")->last_reference, kMany - 1);
  EXPECT_EQ(run.fe.symbols.references[kMany].previous, kMany - 2);
}

TEST_F(Symbols, SectionOfFollowsGroupsToTheirLastSection) {
  SectionRecord* s1 = section("S1", kSecCode, true);
  // Opened last, so S2 is the current section and the label L defined further down belongs to it.
  SectionRecord* s2 = section("S2", kSecData, true);
  SymbolEntry* outer = nullptr;
  SymbolEntry* inner = nullptr;
  SymbolEntry* tail = nullptr;
  ASSERT_EQ(define_section_group(run, name("OUTER"), &outer), 0);
  ASSERT_EQ(define_section_group(run, name("INNER"), &inner), 0);
  ASSERT_EQ(define_section_group(run, name("TAIL"), &tail), 0);
  ASSERT_EQ(add_to_group(run, *inner, name("S2")), 0);
  ASSERT_EQ(add_to_group(run, *outer, name("S1")), 0);
  ASSERT_EQ(add_to_group(run, *outer, name("INNER")), 0);
  ASSERT_EQ(add_to_group(run, *outer, name("LATER")), 0);   // not a section (yet)
  ASSERT_EQ(add_to_group(run, *tail, name("OUTER")), 0);
  // OUTER holds S1, INNER and LATER. LATER names no section and is passed over, so INNER is the
  // last member that leads anywhere, and it leads to S2. TAIL reaches the same section through one
  // more level.
  EXPECT_EQ(section_of(*outer), s2);
  EXPECT_EQ(section_of(*tail), s2);
  EXPECT_EQ(section_of(*inner), s2);

  // A group that ends with a plain section takes that one.
  SymbolEntry* last = nullptr;
  ASSERT_EQ(define_section_group(run, name("LAST"), &last), 0);
  // INNER and S1 already belong to other groups; add_group_member accepts them here all the same.
  ASSERT_EQ(add_group_member(run, *last, name("INNER")), 0);
  ASSERT_EQ(add_group_member(run, *last, name("S1")), 0);
  EXPECT_EQ(section_of(*last), s1);

  // Groups that hold each other end at the depth limit.
  SymbolEntry* a = nullptr;
  SymbolEntry* b = nullptr;
  ASSERT_EQ(define_section_group(run, name("GA"), &a), 0);
  ASSERT_EQ(define_section_group(run, name("GB"), &b), 0);
  ASSERT_EQ(add_group_member(run, *a, name("GB")), 0);
  ASSERT_EQ(add_group_member(run, *b, name("GA")), 0);
  // GA leads to GB and back to GA without meeting a section, so the search must give up and return
  // null instead of running on.
  EXPECT_EQ(section_of(*a), nullptr);

  SymbolEntry* label = nullptr;
  ASSERT_EQ(define_label(run, name("L"), &label), 0);
  SymbolEntry* constant = nullptr;
  ASSERT_EQ(define_constant(run, name("K"), &constant), 0);
  EXPECT_EQ(section_of(*label), s2);
  EXPECT_EQ(section_of(*look_up(run, "S1")), s1);
  EXPECT_EQ(section_of(*constant), nullptr);
}

TEST_F(Symbols, GroupMembersJoinOnce) {
  section("S1", kSecCode, true);
  SymbolEntry* g1 = nullptr;
  SymbolEntry* g2 = nullptr;
  ASSERT_EQ(define_section_group(run, name("G1"), &g1), 0);
  ASSERT_EQ(define_section_group(run, name("G2"), &g2), 0);
  SymbolEntry* plain = nullptr;
  ASSERT_EQ(define_label(run, name("L"), &plain), 0);
  // L is a label and not a group, so the call is refused with -1 and no diagnostic is raised.
  EXPECT_EQ(add_to_group(run, *plain, name("S1")), -1);
  EXPECT_EQ(run.diag.counters().errors, 0);

  ASSERT_EQ(add_to_group(run, *g1, name("S1")), 0);
  // Joining the same group a second time gives -1 and adds no member, again without a diagnostic.
  EXPECT_EQ(add_group_member(run, *g1, name("S1")), -1);
  EXPECT_TRUE(look_up(run, "S1")->more & kSymInGroup);
  EXPECT_EQ(run.diag.counters().errors, 0);
  // Joining a second group succeeds with 0 and still raises an error, so the result alone does not
  // show that something was reported.
  ASSERT_EQ(add_to_group(run, *g2, name("S1")), 0);
  EXPECT_EQ(run.diag.counters().errors, 1);
  EXPECT_EQ(count("S1"), 1);
  EXPECT_EQ(count("755"), 1);
  int members = 0;
  for (GroupMember* m = g1->members; m; m = m->next) ++members;
  EXPECT_EQ(members, 1);
}

TEST_F(Symbols, OnlyAbsoluteSymbolsBecomeSectionRelative) {
  SectionRecord* s = section("ABS", kSecCode, false);
  s->base = 0x1000;
  SymbolEntry* k = nullptr;
  SymbolEntry* l = nullptr;
  ASSERT_EQ(define_constant(run, name("K"), &k), 0);
  ASSERT_EQ(define_label(run, name("L"), &l), 0);
  // L is refused although it already has the very kind asked for: only a symbol of kind
  // kSymAbsolute can be changed.
  EXPECT_EQ(make_section_relative(*l, kSymAbsLabel, s, 0x1234), -1);
  EXPECT_EQ(make_section_relative(*k, kSymAbsLabel, s, 0x1234), 0);
  EXPECT_EQ(k->kind, kSymAbsLabel);
  // 0x1234 less the section's base of 0x1000. The entry keeps the full value, as the last check
  // shows: with the kind set back to kSymAbsolute nothing is subtracted.
  EXPECT_EQ(relative_value(*k), 0x234u);
  k->kind = kSymAbsolute;
  EXPECT_EQ(relative_value(*k), 0x1234u);
}

TEST_F(Symbols, WithdrawnExportIsNotCounted) {
  section("CODE", kSecCode, true);
  SymbolEntry* x = nullptr;
  ASSERT_EQ(declare_export(run, name("X"), &x), 0);
  ASSERT_EQ(define_label(run, name("X")), 0);
  number_externals(run);
  ASSERT_EQ(run.fe.symbols.export_count, 1u);
  withdraw_export(run, *x);
  // The second call finds the exported flag already gone and must not lower the count again.
  withdraw_export(run, *x);
  EXPECT_EQ(x->flags & kSymFlagExported, 0);
  EXPECT_EQ(run.fe.symbols.export_count, 0u);
}

TEST_F(Symbols, PhaseCheckEndsTheRunWhenALabelMoved) {
  SectionRecord* s = section("CODE", kSecCode, true);
  SymbolEntry* l = nullptr;
  ASSERT_EQ(define_label(run, name("LOOP"), &l), 0);
  l->value = 0x12;
  s->location = 0x12;
  phase_check(run, *l);   // in step: nothing happens
  // The label keeps the value 0x12 while the section now stands at 0x10, which is the mismatch
  // phase_check looks for.
  s->location = 0x10;
  run.diag.set_stream(stderr);
  testing::internal::CaptureStderr();
  // The run ends with code 3. run_end_code catches that end and returns the code, so the test can
  // go on to read the message, which gives the section's location first and the label's value
  // second, each as eight hex digits.
  EXPECT_EQ(m513_test::run_end_code([&] { phase_check(run, *l); }), 3);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("--phase error : addr=00000010 symbol<LOOP>=0x00000012"),
            std::string::npos);
}

}  // namespace
}  // namespace qasm::fe
