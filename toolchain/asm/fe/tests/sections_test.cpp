/*
 * Checks how section records are opened, walked, advanced, moved, reset and found by address. The
 * fixture opens a section, which also makes it the current one, and fills in its fields by hand;
 * the calls under test then work on that current section through the shared run. Phase and
 * branch-sizing flags must be set in run before a call, because they decide whether a step is
 * refused, reported or followed by the size.
 */
#include "toolchain/asm/fe/sections.h"

#include <string>
#include <vector>

#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"

namespace qasm::fe {
namespace {

class Sections : public test::FeFixture {
 protected:
  void SetUp() override {
    FeFixture::SetUp();
    symbols_init(run);
    statements_init(run);
  }

  // A section as a walk finds it once started: absolute ones stand at
  // their start address.
  SectionRecord* section(const std::string& text, uint32_t type, bool relocatable, uint32_t base = 0) {
    SectionRecord* s = nullptr;
    // The result is 0 for a new section and 1 for a name that is already one; both will do here,
    // while -1, the answer for a label's name, fails.
    EXPECT_GE(open_section(run, name(text), type, &s), 0);
    set_attributes(run, *s, type, relocatable);
    s->base = base;
    s->started = 1;
    s->location = relocatable ? 0 : base;
    return s;
  }

  int count(const std::string& what) {
    std::string all = printed();
    int n = 0;
    // The search goes on one character after the last hit and covers everything printed, so a
    // number such as 550 counts wherever those digits turn up.
    for (size_t at = all.find(what); at != std::string::npos; at = all.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(Sections, NewSectionsAreNumberedAndOpenedAgainByName) {
  SectionRecord* a = section("A", kSecCode, true);
  SectionRecord* d = section("D", kSecDummy, false);
  SectionRecord* c = section("C", kSecData, false, 0x100);
  EXPECT_EQ(a->number, 0);
  EXPECT_EQ(c->number, 1);   // the dummy section gave its number back
  // The dummy still counts as a record, although the number it took went on to C.
  EXPECT_EQ(run.fe.sections.count, 3u);
  EXPECT_TRUE(d->name->flags & kSymFlagDummy);
  EXPECT_EQ(a->name->kind, kSymSection);
  EXPECT_EQ(a->name->section, a);
  EXPECT_EQ(a->name->flags & kSymFlagDummy, 0);

  SectionRecord* again = nullptr;
  // Asks for another type on purpose: the existing record comes back with 1, becomes current in
  // place of C and keeps its first type.
  EXPECT_EQ(open_section(run, name("A"), kSecData, &again), 1);
  EXPECT_EQ(again, a);
  EXPECT_EQ(run.fe.sections.current, a);
  EXPECT_EQ(a->type, kSecCode);

  SymbolEntry* label = nullptr;
  ASSERT_EQ(define_label(run, name("L"), &label), 0);
  EXPECT_EQ(open_section(run, name("L"), kSecCode, nullptr), -1);
  EXPECT_EQ(run.fe.sections.count, 3u);
  EXPECT_EQ(run.fe.sections.current, a);

  // Walks go through the sections in order of definition, dummies left out.
  std::vector<SectionRecord*> walked;
  // Stepping also selects the section it returns, and after the last step none is current, so code
  // that needs one after a walk must select it again.
  for (SectionRecord* s = first_section(run); s; s = next_section(run)) {
    EXPECT_EQ(run.fe.sections.current, s);
    walked.push_back(s);
  }
  EXPECT_EQ(walked, (std::vector<SectionRecord*>{a, c}));
  EXPECT_EQ(run.fe.sections.current, nullptr);
}

struct AdvanceCase {
  const char* title;
  Phase phase;
  bool sizing;           // branch sizing
  bool optimising;       // the optimising pass of OSY
  uint32_t type;
  bool relocatable;
  uint32_t base;
  // Steps add up on one section. With {0xCC, 1, 0x1400} from 0x1234 the first fills the page to
  // 0x1300, the second is refused and puts the location at 0, and the third is refused without a
  // second report.
  std::vector<uint32_t> steps;
  int last_result;
  // Zero stands for two outcomes, told apart by the result: a refused step leaves 0 and returns
  // -1, while filling the last bank, 0xFF0000 + 0x10000, wraps to 0 and returns 0.
  uint32_t location;
  uint8_t state;
  // Set once a section holds a whole 64 KB: 0x8000 twice from 0 sets it, but 0xE000 from 0x12000
  // reaches the bank's end and leaves it 0.
  uint8_t full;
  uint32_t size;
  // Not the number of refused steps: an overflow is reported once per section, and in OBJ after
  // branch sizing the step returns -1 with no report.
  int errors;
};

// GoogleTest finds this by argument-dependent look-up, so it must stay in the namespace of the
// type; otherwise a failing case would not be shown by its title.
void PrintTo(const AdvanceCase& c, std::ostream* os) { *os << c.title; }

class Advance : public Sections, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(Advance, KeepsTheSectionInItsBounds) {
  const AdvanceCase& c = GetParam();
  run.phase = c.phase;
  run.fe.branch_sizing = c.sizing;
  run.fe.optimising_pass = c.optimising;
  SectionRecord* s = section("S", c.type, c.relocatable, c.base);
  int result = 0;
  for (uint32_t n : c.steps) result = advance(run, n);
  EXPECT_EQ(result, c.last_result) << c.title;
  EXPECT_EQ(s->location, c.location) << c.title;
  EXPECT_EQ(s->state, c.state) << c.title;
  EXPECT_EQ(s->full, c.full) << c.title;
  EXPECT_EQ(s->size, c.size) << c.title;
  EXPECT_EQ(run.diag.counters().errors, c.errors) << c.title;
  EXPECT_EQ(count("550"), c.errors) << c.title;
}

constexpr uint8_t kNormal = kSecNormal;
constexpr uint8_t kOver = kSecOverflowReported;
// Marks a location exactly on the 64 KB bound, as 0x12000 + 0xE000 = 0x20000, which is no overflow
// yet. A direct section that fills its page to 0x1300 stays kNormal.
constexpr uint8_t kWrap = kSecWrapped;

// One step recurs to show what the phase changes: 0x101 bytes from 0x1200 end at 0x1301, one past
// the page. MP, plain BE and the optimising pass refuse and report it, BE under branch sizing lets
// it through, and OBJ refuses it silently.
INSTANTIATE_TEST_SUITE_P(
    Cases, Advance,
    ::testing::Values(
        // A direct section lives in the 256-byte page of its start.
        AdvanceCase{"direct page filled", Phase::FE, false, false, kSecDirect, false, 0x1234, {0x40, 0x8C},
                    0, 0x1300, kNormal, 0, 0xCC, 0},
        AdvanceCase{"direct 257 past its page", Phase::FE, false, false, kSecDirect, false, 0x1234,
                    {0xCC, 1, 0x1400}, -1, 0, kOver, 0, 0xCC, 1},
        AdvanceCase{"relocatable direct", Phase::FECPU, false, false, kSecDirectConst, true, 2, {256, 1}, -1, 0,
                    kOver, 0, 256, 1},
        // A relocatable section's base is its alignment, not a start.
        AdvanceCase{"relocatable direct aligned to a page", Phase::FECPU, false, false, kSecDirectConst, true, 256,
                    {256, 1}, -1, 0, kOver, 0, 256, 1},
        AdvanceCase{"relocatable aligned to a bank", Phase::FE, false, false, kSecData, true, 0x10000,
                    {0x10000, 1}, -1, 0, kOver, 1, 0x10000, 1},
        AdvanceCase{"direct, branch sizing", Phase::FE, true, false, kSecDirect, false, 0x1234, {0x400}, 0,
                    0x1634, kNormal, 0, 0, 0},
        AdvanceCase{"direct in MP", Phase::MP, false, false, kSecDirect, false, 0x1200, {0x101}, -1, 0, kOver, 0,
                    0, 1},
        // The back end's first pass sizes the data, so it reports.
        AdvanceCase{"direct in BE", Phase::BE, false, false, kSecDirect, false, 0x1200, {0x101}, -1, 0, kOver, 0,
                    0, 1},
        // Under branch sizing the passes before the decisions hold every
        // undecided pseudo-branch at its long form: only an estimate, which
        // runs on past the bound; the pass after the decisions reports.
        AdvanceCase{"direct in BE, branch sizing", Phase::BE, true, false, kSecDirect, false, 0x1200, {0x101}, 0,
                    0x1301, kNormal, 0, 0, 0},
        AdvanceCase{"direct after the decisions", Phase::OSY, true, true, kSecDirect, false, 0x1200, {0x101}, -1,
                    0, kOver, 0, 0, 1},
        AdvanceCase{"direct after OSY", Phase::OBJ, true, false, kSecDirect, false, 0x1200, {0x101}, -1, 0, kOver,
                    0, 0, 0},
        // Any other section lives in the 64 KB bank of its start.
        AdvanceCase{"bank filled", Phase::FE, false, false, kSecCode, false, 0x12000, {0xE000}, 0, 0x20000, kWrap,
                    0, 0xE000, 0},
        AdvanceCase{"bank overflow", Phase::FE, false, false, kSecCode, false, 0x12000, {0xE000, 1}, -1, 0,
                    kOver, 0, 0xE000, 1},
        AdvanceCase{"relocatable 64 KB", Phase::FE, false, false, kSecData, true, 2, {0x8000, 0x8000}, 0, 0x10000,
                    kWrap, 1, 0x10000, 0},
        AdvanceCase{"last bank", Phase::FE, false, false, kSecConst, false, 0xFF0000, {0x10000}, 0, 0, kWrap, 1,
                    0x10000, 0},
        AdvanceCase{"sizes kept after OSY", Phase::LST, true, false, kSecCode, true, 2, {0x100}, 0, 0x100,
                    kNormal, 0, 0, 0},
        // Filled up to its bank's end, a section is full, not overflowed.
        AdvanceCase{"bank end in the optimising pass", Phase::OSY, true, true, kSecCode, false, 0x10000,
                    {0x10000}, 0, 0x20000, kWrap, 1, 0x10000, 0},
        AdvanceCase{"nothing to advance", Phase::FE, false, false, kSecCode, false, 0x10000, {0}, 0, 0x10000,
                    kNormal, 0, 0, 0}));

// The walks move the location over a section's plain stretch without
// advance; wherever the stretch says so, advance must do just that: the
// location moved, the highest location and the size followed (or not),
// nothing else changed and nothing reported.
TEST_F(Sections, PlainStretchMovesAsAdvanceDoes) {
  struct PhaseSetting {
    Phase phase;
    bool sizing;
    bool optimising;
  };
  constexpr PhaseSetting kPhases[] = {
      {Phase::FE, false, false}, {Phase::FE, true, false},  {Phase::FECPU, true, false}, {Phase::BE, true, false},
      {Phase::BE, false, false}, {Phase::OSY, true, true},  {Phase::OSY, true, false},   {Phase::OBJ, false, false},
  };
  struct Shape {
    uint32_t type;
    bool relocatable;
    uint32_t base;
    uint32_t limit;
  };
  constexpr Shape kShapes[] = {
      {kSecDirect, false, 0x1234, 0xFFFF}, {kSecDirectConst, true, 2, 0xFFFF},  {kSecCode, false, 0x12000, 0xFFFF},
      {kSecCode, true, 2, 0xFFFF},         {kSecConst, false, 0xFF0000, 0xFFFF}, {kSecData, false, 0xFFFFF0, 0xFFFF},
      {kSecData, true, 4, 0x7FFF},         {kSecCode, false, 0x1FFFF, 0xFFFF},
  };
  SectionRecord* s = section("S", kSecCode, true);
  int inside = 0;
  for (const PhaseSetting& ph : kPhases) {
    run.phase = ph.phase;
    run.fe.branch_sizing = ph.sizing;
    run.fe.optimising_pass = ph.optimising;
    for (const Shape& shape : kShapes) {
      s->type = shape.type;
      s->relocatable = shape.relocatable;
      s->base = shape.base;
      s->limit = shape.limit;
      const uint32_t start = shape.relocatable ? 0 : shape.base;
      std::vector<uint32_t> at;
      // Ten locations in a row are tried around places where a bound may lie: the start, a page's
      // end for a start of 0 (0xF8 to 0x101), the limit, the bank's end (0x1FFF9 to 0x20002 for
      // 0x12000) and 2^24.
      for (uint32_t edge : {start, start + 0xF8, (start & ~0xFFFFu) + shape.limit - 6, (start | 0xFFFF) - 6,
                            0xFFFFF8u})
        for (uint32_t k = 0; k < 10; ++k) at.push_back(edge + k);
      for (uint32_t location : at) {
        for (uint32_t bytes = 1; bytes <= 6; ++bytes) {
          // The highest location lies just behind or slightly ahead. At 0x100 with 0x103 as
          // highest, 3 bytes must leave the size alone, while 4 reach 0x104 and it may follow. At
          // location 0 the first value wraps to 0xFFFFFFFF, which no target passes.
          for (uint32_t highest : {location - 1, location + 3}) {
            s->location = location;
            s->highest = highest;
            s->size = 77;
            s->full = 0;
            s->state = kSecNormal;
            const PlainStretch p = plain_stretch(run);
            const uint64_t target = uint64_t{location} + bytes;
            // The unsigned difference tests both ends at once: a target below low becomes a huge
            // number and fails like one beyond the end, and a width of 0 admits nothing.
            if (p.section != s || target - p.low >= p.width) continue;
            ++inside;
            const bool follows = p.follows && target > highest;
            EXPECT_EQ(advance(run, bytes), 0);
            EXPECT_EQ(s->location, target);
            EXPECT_EQ(s->highest, follows ? target : highest);
            EXPECT_EQ(s->size, follows ? target - p.start : 77u);
            EXPECT_EQ(s->full, 0);
            EXPECT_EQ(s->state, kSecNormal);
          }
        }
      }
    }
  }
  // Cases outside the stretch are skipped, so this makes sure that enough of the 8 * 8 * 50 * 6 *
  // 2 = 38,400 combinations were really compared.
  EXPECT_GT(inside, 2000);
  EXPECT_EQ(run.diag.counters().errors, 0);
}

TEST_F(Sections, BitsCarryIntoBytes) {
  SectionRecord* s = section("BITS", kSecData, true);
  struct Step {
    uint32_t bits;
    uint8_t offset;
    uint32_t location;
  };
  // The steps add up: 3 bits leave offset 3; 6 more make 9, one byte and 1 bit; 15 more make 16,
  // so location 3 and no bits; 0 changes nothing; 17 add two bytes and 1 bit.
  for (const Step& st : {Step{3, 3, 0}, Step{6, 1, 1}, Step{15, 0, 3}, Step{0, 0, 3}, Step{17, 1, 5}}) {
    advance_bits(run, st.bits);
    EXPECT_EQ(s->bit_offset, st.offset) << st.bits;
    EXPECT_EQ(s->location, st.location) << st.bits;
  }
}

struct OrgCase {
  const char* title;
  Phase phase;
  bool relocatable;
  uint32_t base;
  std::vector<uint32_t> values;
  int last_result;
  uint32_t location;
  // Moving back does not lower it: 0x1800 and then 0x1400 leave 0x1800, so the size is 0x1800 -
  // 0x1000 = 0x800. In OBJ it stays 0.
  uint32_t highest;
  uint32_t size;
  uint8_t state;
  int errors_541;
  int errors_550;
};

void PrintTo(const OrgCase& c, std::ostream* os) { *os << c.title; }

class SetLocation : public Sections, public ::testing::WithParamInterface<OrgCase> {};

TEST_P(SetLocation, ChecksTheValue) {
  const OrgCase& c = GetParam();
  run.phase = c.phase;
  SectionRecord* s = section("S", kSecCode, c.relocatable, c.base);
  int result = 0;
  for (uint32_t v : c.values) result = set_location(run, v);
  EXPECT_EQ(result, c.last_result) << c.title;
  EXPECT_EQ(s->location, c.location) << c.title;
  EXPECT_EQ(s->highest, c.highest) << c.title;
  EXPECT_EQ(s->size, c.size) << c.title;
  EXPECT_EQ(s->state, c.state) << c.title;
  EXPECT_EQ(count("541"), c.errors_541) << c.title;
  EXPECT_EQ(count("550"), c.errors_550) << c.title;
  EXPECT_EQ(run.diag.counters().errors, c.errors_541 + c.errors_550) << c.title;
}

// The two -2 cases end differently: the absolute section still takes 0x1000001 as its location,
// while the relocatable one in BE stands at 0. Before BE a relocatable section accepts 0x10000 and
// stays kNormal.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetLocation,
    ::testing::Values(
        OrgCase{"below an absolute start", Phase::BE, false, 0x1000, {0xFFF}, -1, 0x1000, 0, 0, kNormal, 1, 0},
        OrgCase{"absolute forward", Phase::BE, false, 0x1000, {0x1800, 0x1400}, 0, 0x1400, 0x1800, 0x800, kNormal,
                0, 0},
        OrgCase{"absolute after OSY", Phase::OBJ, false, 0x1000, {0x1800}, 0, 0x1800, 0, 0, kNormal, 0, 0},
        OrgCase{"absolute past 2^24", Phase::FE, false, 0x1000, {0x1000000, 0x1000001}, -2, 0x1000001, 0x1000001,
                0xFFF001, kOver, 0, 1},
        OrgCase{"relocatable forward", Phase::FECPU, true, 2, {0x300, 0x200}, 0, 0x200, 0x300, 0x300, kNormal, 0,
                0},
        OrgCase{"relocatable past 64 KB in BE", Phase::BE, true, 2, {0x10000, 0x20000}, -2, 0, 0, 0, kOver, 0, 1},
        OrgCase{"relocatable past 64 KB before BE", Phase::FE, true, 2, {0x10000}, 0, 0x10000, 0x10000, 0x10000,
                kNormal, 0, 0}));

TEST_F(Sections, CountersResetByPhase) {
  struct Case {
    Phase phase;
    bool sizes_cleared;
    bool instructions_cleared;
  };
  // FECPU clears the sizes and keeps the instruction counts, BE clears both, and OBJ clears the
  // counts alone.
  for (const Case& c : {Case{Phase::FECPU, true, false}, Case{Phase::BE, true, true}, Case{Phase::OBJ, false, true}}) {
    run.phase = c.phase;
    symbols_init(run);
    SectionRecord* over = section("OVER", kSecCode, true, 2);
    SectionRecord* wrapped = section("WRAP", kSecData, false, 0x10000);
    for (SectionRecord* s : {over, wrapped}) {
      s->location = 0x30;
      s->highest = 0x40;
      s->bit_offset = 3;
      s->full = 1;
      s->size = 0x50;
      s->instruction_count = 7;
    }
    over->state = kSecOverflowReported;
    wrapped->state = kSecWrapped;
    reset_counters(run);
    for (SectionRecord* s : {over, wrapped}) {
      // The absolute section goes to 0 too, not to its base of 0x10000; base is kept, and started
      // is cleared.
      EXPECT_EQ(s->location, 0u);
      EXPECT_EQ(s->highest, 0u);
      EXPECT_EQ(s->bit_offset, 0);
      EXPECT_EQ(s->started, 0);
      EXPECT_EQ(s->full, c.sizes_cleared ? 0 : 1);
      EXPECT_EQ(s->size, c.sizes_cleared ? 0u : 0x50u);
      EXPECT_EQ(s->instruction_count, c.instructions_cleared ? 0 : 7);
      EXPECT_EQ(s->base, s == over ? 2u : 0x10000u);
    }
    // An overflow is reported once in the whole run.
    EXPECT_EQ(over->state, kSecOverflowReported);
    EXPECT_EQ(wrapped->state, kSecNormal);
  }
}

TEST_F(Sections, FindSectionPrefersCodeAmongAbsoluteSections) {
  SectionRecord* data = section("DATA", kSecData, false, 0x100);
  // The location serves as the end, itself excluded: DATA covers 0x100 to 0x1FF and CODE 0x180 to
  // 0x27F, so both hold 0x190 and CODE must win.
  data->location = 0x200;
  SectionRecord* code = section("CODE", kSecCode, false, 0x180);
  code->location = 0x280;
  SectionRecord* reloc = section("REL", kSecCode, true, 2);
  // This section and the dummy would both cover 0x50 and 0x280 if they counted, so the null
  // results below show that they are passed over.
  reloc->location = 0x1000;
  SectionRecord* dummy = section("DUM", kSecDummy, false, 0);
  dummy->location = 0x1000;
  EXPECT_EQ(find_section(run, 0x120), data);
  EXPECT_EQ(find_section(run, 0x190), code);
  EXPECT_EQ(find_section(run, 0x27F), code);
  EXPECT_EQ(find_section(run, 0x280), nullptr);
  EXPECT_EQ(find_section(run, 0x50), nullptr);
}

TEST_F(Sections, CurrentOffsetIsRelativeToAnAbsoluteStart) {
  SectionRecord* abs = section("ABS", kSecCode, false, 0x4000);
  advance(run, 0x12);
  EXPECT_EQ(current_offset(run), 0x12u);
  EXPECT_EQ(abs->location, 0x4012u);
  SectionRecord* rel = section("REL", kSecCode, true, 4);
  advance(run, 0x34);
  // The base of 4 is an alignment and is not subtracted, so the offset is 0x34 and not 0x30.
  EXPECT_EQ(current_offset(run), 0x34u);
  EXPECT_EQ(rel->location, 0x34u);
}

}  // namespace
}  // namespace qasm::fe
