// The branch-size decisions on hand-built lists: branches that depend on
// each other (the stall and force rules and where they are counted), the
// allowance of a branch's own bytes, and the check of the short decisions
// against the layout they give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "toolchain/asm/be/osy.h"
#include "toolchain/asm/fe/fe_pass.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"

namespace qasm::be {
namespace {

// Items as the first pass leaves them: highest and lowest addresses, the
// location the layout is computed from.
class Lists {
 public:
  explicit Lists(int mode) { st.mode = mode; }

  OsySection& section(uint16_t number) {
    OsySection& s = st.sections.emplace_back();
    s.number = number;
    current = &s;
    return s;
  }

  OsyItem& label(int64_t hi, int64_t lo, uint16_t block = 0) {
    OsyItem& it = add(kOsyLabel, hi, lo, block);
    it.link = st.labels.add();
    OsyLabelEntry& e = st.labels.back();
    e.item = index(it);
    e.section = current->number;
    e.block = block;
    return it;
  }

  // A branch to `target` (a label not made yet when `forward`).
  OsyItem& branch(int64_t hi, int64_t lo, OsyItem& target, bool forward, uint8_t extra = 1, int64_t m = -2,
                  uint16_t block = 0) {
    OsyItem& it = add(kOsyBranch, hi, lo, block);
    it.link = target.link;
    it.forward = forward;
    it.extra = extra;
    it.constant = m;
    ++current->pending;
    return it;
  }

  // A branch whose target label comes later in the list.
  OsyItem& forward_branch(int64_t hi, int64_t lo, uint8_t extra = 1, int64_t m = -2, uint16_t block = 0) {
    OsyItem& it = add(kOsyBranch, hi, lo, block);
    it.forward = 1;
    it.extra = extra;
    it.constant = m;
    ++current->pending;
    return it;
  }
  void bind(OsyItem& branch, OsyItem& label) { branch.link = label.link; }
  uint32_t index(const OsyItem& it) const { return made.at(&it); }

  OsyItem& align(int64_t location, int64_t b, uint32_t first_padding, uint16_t block) {
    OsyItem& it = add(kOsyAlign, location, location, block);
    it.constant = b;
    it.aux = first_padding;
    return it;
  }

  void decide() {
    osy_first_pass(st);
    for (OsySection& s : st.sections) ASSERT_TRUE(optimise_section(st, s));
  }

  OsyState st;
  OsySection* current = nullptr;

 private:
  OsyItem& add(uint8_t type, int64_t hi, int64_t lo, uint16_t block) {
    const uint32_t at = st.items.add();
    OsyItem& it = st.items[at];
    made[&it] = at;
    it.type = type;
    it.addr_hi = hi;
    it.addr_lo = lo;
    it.location = static_cast<uint32_t>(hi);
    it.block = block;
    if (current->last) st.items[current->last].next_made = at;
    else current->first = at;
    current->last = at;
    return it;
  }
  std::unordered_map<const OsyItem*, uint32_t> made;
};

// T2: .SKIP 4 / A: BRA16 T1 / .SKIP 120 / B: BRA16 T2 / .SKIP 5 / T1:
// Each reaches only when the other is short.
struct Crossing {
  OsyItem* a;
  OsyItem* b;
};
Crossing crossing(Lists& l) {
  OsyItem& t2 = l.label(0, 0);
  OsyItem& a = l.forward_branch(4, 4);
  OsyItem& b = l.branch(127, 126, t2, false);
  OsyItem& t1 = l.label(135, 133);
  l.bind(a, t1);
  return {&a, &b};
}

TEST(OsyDecisions, StallForcesTheForwardBranchOnTheModesDistance) {
  struct Case {
    int mode;
    uint8_t decision;   // of both branches
  };
  for (const Case c : {Case{0, kOsyShort}, Case{1, kOsyLong}}) {
    Lists l(c.mode);
    l.section(1);
    const Crossing x = crossing(l);
    l.decide();
    EXPECT_EQ(x.a->decision, c.decision) << "mode " << c.mode;
    EXPECT_EQ(x.b->decision, c.decision) << "mode " << c.mode;
    EXPECT_EQ(l.current->pending, 0);
    ASSERT_EQ(l.st.statistics.size(), 1u);
    EXPECT_EQ(l.st.statistics[0].forced, 1);
    EXPECT_EQ(l.st.statistics[0].by_distance, 1);
  }
}

TEST(OsyDecisions, StallDecisionsCountInTheFirstSectionsRecord) {
  Lists l(0);
  l.section(3);
  OsyItem& top = l.label(0, 0);
  l.branch(10, 10, top, false);
  l.section(5);
  crossing(l);
  l.decide();
  ASSERT_EQ(l.st.statistics.size(), 2u);
  EXPECT_EQ(l.st.statistics[0].section, 3);
  EXPECT_EQ(l.st.statistics[0].forced, 1);
  EXPECT_EQ(l.st.statistics[1].section, 5);
  EXPECT_EQ(l.st.statistics[1].forced, 0);
  EXPECT_EQ(l.st.statistics[1].by_distance, 1);
}

TEST(OsyDecisions, ForceMakesAnOpenBranchLongWhenNoForwardBranchCanBeForced) {
  // A backward branch whose estimates leave it open (lowest distance in
  // range, highest not), with nothing else to decide.
  Lists l(1);
  l.section(1);
  OsyItem& t = l.label(0, 0);
  OsyItem& b = l.branch(130, 100, t, false);
  l.decide();
  EXPECT_EQ(b.decision, kOsyForcedLong);
  EXPECT_EQ(l.st.statistics[0].forced, 1);
  EXPECT_EQ(l.st.statistics[0].by_distance, 0);
  EXPECT_FALSE(l.st.force);
}

TEST(OsyDecisions, OwnLongBytesAllowedOnlyWithinTheTargetsBlock) {
  // Highest distance 128, of which the branch's own extra byte goes when
  // it is short, unless an alignment stands between.
  for (const uint16_t target_block : {uint16_t{0}, uint16_t{1}}) {
    Lists l(1);
    l.section(1);
    OsyItem& b = l.forward_branch(0, 0);
    OsyItem& t = l.label(130, 128, target_block);
    l.bind(b, t);
    l.decide();
    if (target_block == 0) {
      EXPECT_EQ(b.decision, kOsyShort);
      EXPECT_EQ(l.st.statistics[0].forced, 0);
    } else {
      EXPECT_EQ(b.decision, kOsyLong);   // forced on the highest distance
      EXPECT_EQ(l.st.statistics[0].forced, 1);
    }
  }
}

TEST(OsyDecisions, BranchToALabelOfAnotherSectionIsLongAtTheFirstPass) {
  Lists l(1);
  l.section(1);
  OsyItem& elsewhere = l.label(0, 0);
  l.section(2);
  OsyItem& b = l.branch(0, 0, elsewhere, false);
  l.decide();
  EXPECT_EQ(b.decision, kOsyLong);
  EXPECT_EQ(l.current->pending, 0);
}

TEST(OsyDecisions, UnknownItemTypeIsRefused) {
  Lists l(1);
  l.section(1);
  OsyItem& t = l.label(0, 0);
  OsyItem& b = l.branch(130, 100, t, false);
  osy_first_pass(l.st);
  const uint32_t bad = l.st.items.add();
  l.st.items[bad].type = 7;
  b.next_active = bad;
  EXPECT_FALSE(optimise_section(l.st, *l.current));
}

// Random sections of labels and branches near the short range's edges,
// with chains and crossings that need the stall and force rules, decided
// both ways: every decision and every count must agree.
struct Decided {
  std::vector<uint8_t> decisions;
  OsyStatistics counts;
  bool stall = false;
};

// How: 0 by walks, 1 by change, 2 one walk and the rest by change.
Decided decide_random(unsigned seed, int mode, int how) {
  std::minstd_rand random(seed);
  const auto below = [&](unsigned n) { return static_cast<int64_t>(random() % n); };
  Lists l(mode);
  l.section(1);
  // Groups of "T2: A: BRA16 T1 / B: BRA16 T2 / T1:", each branch reaching
  // its target about as far as the other's size allows, now and then
  // aimed at a neighbouring group's label or with one more branch between.
  std::vector<OsyItem*> branches;
  std::vector<std::pair<OsyItem*, size_t>> to_bind;   // forward branch, group of its T1
  std::vector<OsyItem*> ends;                          // T1 of each group
  OsyItem* previous_start = nullptr;
  int64_t hi = 0, saved = 0;
  const auto branch = [&](OsyItem* back_to, size_t forward_group) {
    const uint8_t extra = below(3) == 0 ? 3 : 1;
    // Now and then lowest addresses lower than the bytes saved before
    // give a backward branch open with no forward branch left to force:
    // the force rule's case.
    const int64_t lo = hi - saved - (back_to && below(6) == 0 ? below(40) : 0);
    OsyItem& b = back_to ? l.branch(hi, lo, *back_to, false, extra) : l.forward_branch(hi, lo, extra);
    if (!back_to) to_bind.emplace_back(&b, forward_group);
    branches.push_back(&b);
    saved += extra;
    hi += 2 + extra;
  };
  const size_t groups = 1 + static_cast<size_t>(below(12));
  for (size_t g = 0; g < groups; ++g) {
    OsyItem& start = l.label(hi, hi - saved);
    hi += below(8);
    branch(nullptr, below(4) == 0 ? g + 1 : g);
    hi += 108 + below(24);
    branch(below(4) == 0 && previous_start ? previous_start : &start, 0);
    if (below(3) == 0) branch(below(2) == 0 ? &start : nullptr, g);
    hi += below(10);
    ends.push_back(&l.label(hi, hi - saved));
    previous_start = &start;
  }
  ends.push_back(&l.label(hi + 20, hi + 20 - saved));
  for (const auto& [b, group] : to_bind) l.bind(*b, *ends[std::min(group, ends.size() - 1)]);
  osy_first_pass(l.st);
  l.st.statistics.push_back(OsyStatistics{.section = 1});
  Decided out;
  OsyStatistics& counts = l.st.statistics.back();
  bool done = how == 1 ? osy_decide_by_change(l.st, *l.current, counts)
                       : osy_decide_by_walks(l.st, *l.current, counts, how == 2 ? 1 : SIZE_MAX);
  if (how == 2 && l.current->pending > 0) done = osy_decide_by_change(l.st, *l.current, counts);
  EXPECT_TRUE(done) << seed;
  EXPECT_EQ(l.current->pending, 0) << seed;
  for (const OsyItem* b : branches) out.decisions.push_back(b->decision);
  out.counts = l.st.statistics.back();
  out.stall = l.st.stall;
  return out;
}

TEST(OsyDecisions, DecisionsByChangeAreThoseOfTheWalks) {
  int stalled = 0, forced = 0;
  for (const int mode : {0, 1}) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
      const Decided walks = decide_random(seed, mode, 0);
      for (const int how : {1, 2}) {
        const Decided change = decide_random(seed, mode, how);
        EXPECT_EQ(change.decisions, walks.decisions) << "seed " << seed << " mode " << mode << " how " << how;
        EXPECT_EQ(change.counts.by_distance, walks.counts.by_distance) << "seed " << seed << " how " << how;
        EXPECT_EQ(change.counts.forced, walks.counts.forced) << "seed " << seed << " how " << how;
        EXPECT_EQ(change.stall, walks.stall) << "seed " << seed << " how " << how;
      }
      stalled += walks.counts.forced > 0;
      forced += std::count(walks.decisions.begin(), walks.decisions.end(), kOsyForcedLong) > 0;
    }
  }
  // The cases reach the stall and force rules, not only distances.
  EXPECT_GT(stalled, 20);
  EXPECT_GT(forced, 0);
}

TEST(OsyDecisions, ChainDecidedByChangeLikeTheWalks) {
  // Branch u jumps just past branch u + 1; the last one is long, and so,
  // one after the other, is every one before it.
  for (const bool by_change : {false, true}) {
    Lists l(1);
    l.section(1);
    constexpr int kChain = 300;
    std::vector<OsyItem*> branches;
    int64_t hi = 0, saved = 0;
    for (int u = 0; u < kChain; ++u) {
      branches.push_back(&l.forward_branch(hi, hi - saved));
      saved += 1;
      hi += 3;
      if (u > 0) l.bind(*branches[u - 1], l.label(hi, hi - saved));
      hi += 125;
    }
    hi += 20;
    l.bind(*branches.back(), l.label(hi, hi - saved));
    osy_first_pass(l.st);
    l.st.statistics.push_back(OsyStatistics{.section = 1});
    ASSERT_TRUE(by_change ? osy_decide_by_change(l.st, *l.current, l.st.statistics.back())
                          : osy_decide_by_walks(l.st, *l.current, l.st.statistics.back()));
    for (const OsyItem* b : branches) EXPECT_EQ(b->decision, kOsyLong);
    EXPECT_EQ(l.st.statistics.back().by_distance, kChain);
  }
}

// P: BRA16 P / Q: BRA16 T / ... .ALIGN 16 at 100 ... T. Shrinking P moves Q
// down while the alignment keeps T in place.
TEST(OsyLayout, ShortDecisionThatCannotReachBecomesLong) {
  for (const int64_t t_location : {int64_t{131}, int64_t{132}}) {
    Lists l(1);
    l.section(1);
    OsyItem& lp = l.label(0, 0);
    OsyItem& p = l.branch(0, 0, lp, false);
    OsyItem& q = l.forward_branch(3, 3);
    l.align(100, 16, 12, 1);
    OsyItem& t = l.label(t_location, t_location, 1);
    l.bind(q, t);
    osy_first_pass(l.st);
    EXPECT_EQ(p.link, l.index(lp));
    EXPECT_EQ(q.link, l.index(t));
    p.decision = q.decision = kOsyShort;
    const int changed = osy_settle_layout(l.st, *l.current);
    EXPECT_EQ(p.decision, kOsyShort);
    if (t_location == 131) {
      // Displacement 131 - (2 + 2) = 127.
      EXPECT_EQ(changed, 0);
      EXPECT_EQ(q.decision, kOsyShort);
    } else {
      EXPECT_EQ(changed, 1);
      EXPECT_EQ(q.decision, kOsyLong);
    }
  }
}

// The statistics the section-size summary prints, from a whole run.
class OsyRun : public fe::test::FeFixture {
 protected:
  void assemble(const std::string& text) {
    intermediate(text);
    fe::run_front_end(run);
    run.phase = Phase::BE;
    run_back_end(run);
    run.phase = Phase::OSY;
    run_branch_sizing(run);
  }
  uint16_t section_number(const char* name) {
    for (const fe::SectionRecord* s = run.fe.sections.first; s; s = s->next)
      if (s->name && s->name->name == name) return s->number;
    ADD_FAILURE() << name;
    return 0;
  }
};

TEST_F(OsyRun, StatisticsCountDistanceAndStallDecisionsPerSection) {
  assemble(
      " .SECTION C, CODE\n"
      "T: BRA16 N\n .SKIP 10\n"
      "N: BRA16 F\n .SKIP 300\n"
      "F: BRA16 T\n"
      " .SECTION D, CODE\n"
      "T2:\n .SKIP 4\n BRA16 T1\n .SKIP 120\n BRA16 T2\n .SKIP 5\n"
      "T1:\n .END\n");
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(fe::look_up(run, "N")->value, 12u);
  EXPECT_EQ(fe::look_up(run, "F")->value, 315u);
  // The stall decision of D counts in the first record, C's.
  EXPECT_EQ(branch_statistics(run, section_number("C")), std::make_pair(3, 1));
  EXPECT_EQ(branch_statistics(run, section_number("D")), std::make_pair(1, 0));
}

// The post-decision walk asks for a statement's decision; a statement met
// out of list order is found by its record, and of two items one statement
// made in the first pass the later one answers.
TEST_F(OsyRun, DecisionOfAStatementMetOutOfListOrder) {
  auto st = std::make_shared<OsyState>();
  run.be.osy = st;
  fe::SectionRecord code;
  code.number = 7;
  run.fe.sections.current = &code;
  OsySection& sec = st->sections.emplace_back();
  sec.number = 7;
  st->by_number[7] = &sec;
  fe::StatementRecord a, b, c;
  const std::pair<fe::StatementRecord*, uint8_t> made[] = {
      {&a, kOsyShort}, {&b, kOsyLong}, {&c, kOsyLong}, {&b, kOsyShort}};
  for (const auto& [record, decision] : made) {
    const uint32_t at = st->items.add();
    OsyItem& it = st->items[at];
    it.type = kOsyDecided;
    it.decision = decision;
    if (sec.last) st->items[sec.last].next_made = at;
    else sec.first = at;
    sec.last = at;
    st->branches.add();
    st->branches.back() = {.record = record, .link = at, .section = 7};
  }
  osy_keep_decisions(*st);
  fe::Expression target;
  const std::pair<fe::StatementRecord*, int> asked[] = {
      {&c, kOsyLong}, {&b, kOsyShort}, {&a, kOsyShort}, {&b, kOsyLong}};
  for (const auto& [record, decision] : asked) {
    run.fe.walk.current = record;
    EXPECT_EQ(branch_decision(run, target), decision);
  }
  run.fe.sections.current = nullptr;
  run.fe.walk.current = nullptr;
}

// Branches of two sections made in turn, past the first chunk of the
// stores: each section's walk, in its own list order, gets its own
// decisions without the lookup by statement.
TEST_F(OsyRun, EachSectionFetchesItsOwnDecisionsInListOrder) {
  auto st = std::make_shared<OsyState>();
  run.be.osy = st;
  constexpr uint16_t kNumbers[] = {7, 9};
  for (const uint16_t number : kNumbers) {
    OsySection& sec = st->sections.emplace_back();
    sec.number = number;
    st->by_number[number] = &sec;
  }
  constexpr size_t kMade = OsyItems::kChunk + 900;
  std::vector<fe::StatementRecord> records(kMade);
  const auto decision_of = [](size_t k) { return static_cast<uint8_t>(k % 3 == 0 ? kOsyShort : kOsyLong); };
  for (size_t k = 0; k < kMade; ++k) {
    // Now and then a label item between, so that item and branch indices differ.
    OsySection& sec = st->sections[k % 2];
    const int items = k % 5 == 0 ? 2 : 1;
    uint32_t at = 0;
    for (int i = 0; i < items; ++i) {
      at = st->items.add();
      if (sec.last) st->items[sec.last].next_made = at;
      else sec.first = at;
      sec.last = at;
    }
    OsyItem& it = st->items[at];
    it.type = kOsyDecided;
    it.decision = decision_of(k);
    st->branches.add();
    st->branches.back() = {.record = &records[k], .link = at, .section = sec.number};
  }
  osy_keep_decisions(*st);
  fe::Expression target;
  for (const size_t first : {size_t{1}, size_t{0}}) {
    fe::SectionRecord code;
    code.number = kNumbers[first];
    run.fe.sections.current = &code;
    for (size_t k = first; k < kMade; k += 2) {
      run.fe.walk.current = &records[k];
      ASSERT_EQ(branch_decision(run, target), decision_of(k)) << k;
    }
  }
  EXPECT_FALSE(st->by_statement_made);
  EXPECT_EQ(printed(), "");
  run.fe.sections.current = nullptr;
  run.fe.walk.current = nullptr;
}

}  // namespace
}  // namespace qasm::be

namespace qasm::be {
namespace {

// The common target shape `label $ - n -` is read without the general
// walk; every shape near it gives the walk's own answer.
TEST(OsyTargetForm, QuickShapeGivesTheWalksForm) {
  fe::SymbolEntry rel, abs, bit, undefined;
  rel.kind = fe::kSymRelLabel;
  abs.kind = fe::kSymAbsLabel;
  bit.kind = fe::kSymRelLabel;
  bit.flags = fe::kSymFlagBit;
  undefined.kind = fe::kSymUndefined;
  auto symbol = [](fe::SymbolEntry& s, uint32_t bits = 0) {
    fe::PostfixItem i;
    i.type = fe::kItemSymbol;
    i.symbol = &s;
    i.bit_offset = bits;
    return i;
  };
  auto constant = [](uint32_t v, uint32_t bits = 0) {
    fe::PostfixItem i;
    i.type = fe::kItemConstant;
    i.value = v;
    i.bit_offset = bits;
    return i;
  };
  auto op = [](uint32_t code) {
    fe::PostfixItem i;
    i.type = fe::kItemOperator;
    i.value = code;
    return i;
  };
  fe::PostfixItem location;
  location.type = fe::kItemLocation;
  const fe::PostfixItem sub = op(fe::kOpSub), add = op(fe::kOpAdd);
  // Each list's last item carries the mark unless `mark_at` says where.
  struct Case {
    std::vector<fe::PostfixItem> items;
    int mark_at = -1;
  };
  const std::vector<Case> cases = {
      {{symbol(rel), location, sub, constant(2), sub}},
      {{symbol(abs), location, sub, constant(0xFFFFFFFE), sub}},        // n read as signed
      {{symbol(rel), location, sub, constant(3), sub, constant(9)}, 4},  // items past the mark
      {{symbol(rel), location, sub, constant(3), sub, constant(9), add}},
      {{symbol(rel), location, sub, constant(3), sub}, 2},               // marked early
      {{symbol(bit), location, sub, constant(2), sub}},
      {{symbol(rel, 3), location, sub, constant(2), sub}},
      {{symbol(undefined), location, sub, constant(2), sub}},
      {{symbol(rel), location, sub, constant(2, 1), sub}},
      {{symbol(rel), location, add, constant(2), sub}},
      {{symbol(rel), location, sub, constant(2), add}},
      {{symbol(rel), constant(4), sub, constant(2), sub}},
      {{location, symbol(rel), sub, constant(2), sub}},
      {{symbol(rel), location, sub, symbol(rel), sub}},
      {{symbol(rel), location, sub, constant(2)}},
  };
  for (size_t k = 0; k < cases.size(); ++k) {
    fe::Expression e;
    for (const fe::PostfixItem& item : cases[k].items) e.items.push_back(item);
    const size_t mark = cases[k].mark_at < 0 ? e.items.size() - 1 : static_cast<size_t>(cases[k].mark_at);
    e.items[mark].last = 1;
    const auto quick = osy_linear_form(e), walked = osy_linear_form(e, false);
    ASSERT_EQ(quick.has_value(), walked.has_value()) << "case " << k;
    if (!quick) continue;
    EXPECT_EQ(quick->symbol, walked->symbol) << "case " << k;
    EXPECT_EQ(quick->symbol_factor, walked->symbol_factor) << "case " << k;
    EXPECT_EQ(quick->location_factor, walked->location_factor) << "case " << k;
    EXPECT_EQ(quick->constant, walked->constant) << "case " << k;
  }
}

}  // namespace
}  // namespace qasm::be
