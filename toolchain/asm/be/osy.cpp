// Branch-size optimisation: the lists of pseudo-branches, labels, origin
// changes and alignments of each code section, and the size decisions.
//
// Every item keeps a highest and a lowest possible address. In the first
// pass the location counter runs on the highest ones, since every
// undecided pseudo-branch reserves its long form; the lowest ones lag by
// the bytes all undecided branches before them could still save. The
// decision loop walks the active items, settles each branch whose
// distance is clear either way and moves the estimates of everything
// after it; when a walk settles nothing, the stall rule forces the first
// forward branch, and when that does not help either, the force rule
// makes every remaining branch long.
#include "toolchain/asm/be/osy.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <new>
#include <queue>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/symbols.h"

namespace qasm::be {
namespace {

constexpr int64_t kShortLowest = -128;
constexpr int64_t kShortHighest = 127;

bool reaches(int64_t distance) { return distance >= kShortLowest && distance <= kShortHighest; }

[[gnu::noinline]] OsyState* new_state(BeRun& run) {
  try {
    run.be.osy = std::make_shared<OsyState>();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  run.be.osy->mode = run.value(kOpt_bra_opt_mode) == 0 ? 0 : 1;
  return run.be.osy.get();
}

// Made at its first use, which every label and branch asks for.
inline OsyState* state(BeRun& run) { return run.be.osy ? run.be.osy.get() : new_state(run); }

// The lists are kept only in the first pass, with optimisation on, for
// code sections.
fe::SectionRecord* collecting(BeRun& run) {
  if (run.be.pass != Pass::First || !run.fe.branch_sizing) return nullptr;
  fe::SectionRecord* s = run.fe.sections.current;
  if (!s || s->type != fe::kSecCode) return nullptr;
  if (run.be.osy && run.be.osy->off) return nullptr;
  return s;
}

// Memory for the lists ran out: from now on every branch is long; those
// that reserved their long form in this pass keep it.
void switch_off(BeRun& run) {
  OsyState* st = run.be.osy.get();
  if (!st) return;
  std::vector<OsyStatistics> keep;
  keep.swap(st->statistics);
  *st = OsyState{};
  st->off = true;
  st->statistics.swap(keep);
}

// The list of the section of `number`, made at its first use.
OsySection& section_list(OsyState& st, uint16_t number) {
  if (st.last_section && st.last_section->number == number) return *st.last_section;
  auto found = st.by_number.find(number);
  if (found != st.by_number.end()) return *(st.last_section = found->second);
  OsySection& made = st.sections.emplace_back();
  made.number = number;
  st.by_number.emplace(number, &made);
  return *(st.last_section = &made);
}

[[gnu::always_inline]] inline OsyItem& append_item(OsyState& st, OsySection& sec, uint8_t type,
                                                   uint32_t location) {
  const uint32_t at = st.items.add();
  if (sec.last) st.items[sec.last].next_made = at;
  else sec.first = at;
  sec.last = at;
  OsyItem& item = st.items.back();
  item.type = type;
  item.location = location;
  item.block = sec.blocks;
  return item;
}

// --- The shape of a target ---

using Linear = OsyLinearForm;

// The shape nearly every pseudo-branch's target has once the distance is
// appended, `label $ - n -`: its form without the general walk. False for
// any other expression, which the walk takes.
bool distance_form(const fe::Expression& e, Linear& form) {
  const fe::ItemList& items = e.items;
  const fe::SymbolEntry* sym = distance_target_label(items);
  if (!sym) return false;
  const fe::PostfixItem& n = items[3];
  form = Linear{.symbol = sym, .symbol_factor = 1, .location_factor = -1,
                .constant = -int64_t{static_cast<int32_t>(n.value)}};
  return true;
}

// The target as symbol, $ and constants joined by + and -; nothing for
// any other expression. `stack` is room the caller keeps.
std::optional<Linear> linear_form(const fe::Expression& e, std::vector<Linear>& stack, bool quick = true) {
  if (Linear form; quick && distance_form(e, form)) return form;
  stack.clear();
  for (const fe::PostfixItem& item : e.items) {
    switch (item.type) {
      case fe::kItemConstant:
        if (item.bit_offset != 0) return std::nullopt;
        stack.push_back(Linear{.constant = static_cast<int32_t>(item.value)});
        break;
      case fe::kItemLocation: stack.push_back(Linear{.location_factor = 1}); break;
      case fe::kItemSymbol: {
        const fe::SymbolEntry* sym = item.symbol;
        if (!sym || item.bit_offset != 0 || (sym->flags & fe::kSymFlagBit)) return std::nullopt;
        if (sym->kind != fe::kSymAbsLabel && sym->kind != fe::kSymRelLabel) return std::nullopt;
        stack.push_back(Linear{.symbol = sym, .symbol_factor = 1});
        break;
      }
      case fe::kItemOperator: {
        const uint32_t op = item.value;
        if (op == fe::kOpPlus || op == fe::kOpMinus) {
          if (stack.empty()) return std::nullopt;
          if (op == fe::kOpMinus) {
            Linear& x = stack.back();
            x.symbol_factor = -x.symbol_factor;
            x.location_factor = -x.location_factor;
            x.constant = -x.constant;
          }
          break;
        }
        if ((op != fe::kOpAdd && op != fe::kOpSub) || stack.size() < 2) return std::nullopt;
        Linear b = stack.back();
        stack.pop_back();
        Linear& a = stack.back();
        const int64_t sign = op == fe::kOpAdd ? 1 : -1;
        if (a.symbol && b.symbol && a.symbol != b.symbol) return std::nullopt;
        if (!a.symbol) a.symbol = b.symbol;
        a.symbol_factor += sign * b.symbol_factor;
        a.location_factor += sign * b.location_factor;
        a.constant += sign * b.constant;
        break;
      }
      default: return std::nullopt;
    }
    if (item.last) break;
  }
  if (stack.size() != 1) return std::nullopt;
  Linear form = stack.back();
  if (form.symbol_factor == 0) form.symbol = nullptr;
  return form;
}

// --- The decision loop ---

int32_t& first_forced(OsyState& st, OsyStatistics& own) {
  return st.statistics.empty() ? own.forced : st.statistics.front().forced;
}

void alignment_step(const OsyState& st, OsyItem& it, int64_t& shift_hi, int64_t& shift_lo) {
  const int64_t b = it.constant;
  if (st.mode == 0) {
    it.addr_hi += shift_hi;
    it.addr_lo += shift_lo;
    const int64_t p_hi = osy_padding(it.addr_hi, b);
    const int64_t p_lo = osy_padding(it.addr_lo, b);
    shift_hi += p_hi;
    shift_lo += p_lo;
    it.addr_hi += p_hi;
    it.addr_lo += p_lo;
    return;
  }
  if (it.addr_hi == it.addr_lo) return;
  const int64_t h = it.addr_hi, l = it.addr_lo;
  const int64_t dh = osy_padding(h, b), dl = osy_padding(l, b);
  const int64_t h2 = h + shift_hi, l2 = l + shift_lo;
  const int64_t dh2 = osy_padding(h2, b), dl2 = osy_padding(l2, b);
  it.addr_hi = h2;
  it.addr_lo = l2;
  const int64_t new_hi = h2 + dh2 - h - dh;
  const int64_t new_lo = l2 + dl2 - l - dl;
  shift_hi = new_hi < 0 ? new_hi : 0;
  shift_lo = new_lo > 0 ? new_lo : 0;
}

enum class Rule { Open, Short, Long, ForcedLong };

Rule distance_rule(const OsyItem& branch, const OsyItem& target, int64_t d_hi, int64_t d_lo, bool force) {
  const bool same_block = target.block == branch.block;
  const int64_t own = same_block ? branch.extra : 0;
  if (d_hi >= kShortLowest && d_hi - own <= kShortHighest) return Rule::Short;
  if (d_lo < kShortLowest || d_lo > kShortHighest) return Rule::Long;
  return force ? Rule::ForcedLong : Rule::Open;
}

struct Walk {
  OsyState& st;
  OsySection& sec;
  OsyStatistics& stats;
  int64_t shift_hi = 0;
  int64_t shift_lo = 0;
};

// The rule for a branch of distances d_hi and d_lo, with the stall rule
// taken if it is due and the count of the rule that decided.
Rule branch_rule(OsyState& st, OsyStatistics& stats, const OsyItem& b, const OsyItem& t, int64_t d_hi,
                 int64_t d_lo) {
  if (st.stall && b.forward) {
    st.stall = false;
    ++first_forced(st, stats);
    return reaches(st.mode == 0 ? d_lo : d_hi) ? Rule::Short : Rule::Long;
  }
  const Rule rule = distance_rule(b, t, d_hi, d_lo, st.force);
  if (rule == Rule::Short || rule == Rule::Long) ++stats.by_distance;
  else if (rule == Rule::ForcedLong) ++stats.forced;
  return rule;
}

// Records a decision; the bytes it moves the items after the branch by,
// highest and lowest addresses.
std::pair<int64_t, int64_t> take_decision(OsySection& sec, OsyItem& b, Rule rule) {
  --sec.pending;
  b.type = kOsyDecided;
  if (rule == Rule::Short) {
    b.decision = kOsyShort;
    return {-int64_t{b.extra}, 0};
  }
  b.decision = rule == Rule::ForcedLong ? kOsyForcedLong : kOsyLong;
  return {0, b.extra};
}

// Settles the branch if it can; whether it was settled.
bool evaluate_branch(Walk& w, OsyItem& b) {
  OsyState& st = w.st;
  const OsyItem& t = st.items[b.link];
  const bool forward = b.forward != 0;
  const bool before_shifts = st.mode == 1 && forward && w.sec.origin_or_align;
  int64_t d_hi = 0, d_lo = 0;
  const int64_t own_hi = w.shift_hi, own_lo = w.shift_lo;
  if (before_shifts) {
    d_hi = t.addr_hi - b.addr_hi + b.constant;
    d_lo = t.addr_lo - b.addr_lo + b.constant;
  } else {
    b.addr_hi += w.shift_hi;
    b.addr_lo += w.shift_lo;
    const int64_t t_hi = t.addr_hi + (forward ? w.shift_hi : 0);
    const int64_t t_lo = t.addr_lo + (forward ? w.shift_lo : 0);
    d_hi = t_hi - b.addr_hi + b.constant;
    d_lo = t_lo - b.addr_lo + b.constant;
  }
  const Rule rule = branch_rule(st, w.stats, b, t, d_hi, d_lo);
  if (before_shifts) {
    b.addr_hi += own_hi;
    b.addr_lo += own_lo;
  }
  if (rule == Rule::Open) return false;
  const auto [moved_hi, moved_lo] = take_decision(w.sec, b, rule);
  w.shift_hi += moved_hi;
  w.shift_lo += moved_lo;
  return true;
}

// Items before the first pending branch never move again.
uint32_t first_pending(const OsyItems& items, uint32_t from) {
  while (from && items[from].type != kOsyBranch) from = items[from].next_active;
  return from;
}

}  // namespace

bool placed_label(const fe::PostfixItem& item) {
  const fe::SymbolEntry* sym = item.symbol;
  if (item.type != fe::kItemSymbol || !sym || item.bit_offset != 0 || (sym->flags & fe::kSymFlagBit)) return false;
  return sym->kind == fe::kSymAbsLabel || sym->kind == fe::kSymRelLabel;
}

const fe::SymbolEntry* distance_target_label(const fe::ItemList& items) {
  if (items.size() < 5) return nullptr;
  for (size_t i = 0; i < 4; ++i)
    if (items[i].last) return nullptr;
  if (!items[4].last && items.size() != 5) return nullptr;
  if (!placed_label(items[0]) || !fe::has_distance_tail(items)) return nullptr;
  return items[0].symbol;
}

std::optional<OsyLinearForm> osy_linear_form(const fe::Expression& target, bool quick) {
  std::vector<Linear> stack;
  return linear_form(target, stack, quick);
}

int64_t osy_padding(int64_t x, int64_t b) {
  if (b <= 1) return 0;
  const int64_t rest = ((x % b) + b) % b;
  return rest ? b - rest : 0;
}

// --- Item makers of the first pass ---

namespace {

OsyLabelEntry& label_entry(OsyState& st, const fe::SymbolEntry& symbol) {
  const uint32_t at = symbol.osy_label;
  if (at != 0 && at < st.labels.size() && st.labels[at].symbol == &symbol) return st.labels[at];
  symbol.osy_label = st.labels.add();
  OsyLabelEntry& entry = st.labels.back();
  entry.symbol = &symbol;
  return entry;
}

}  // namespace

void osy_label(BeRun& run, const fe::SymbolEntry& label) {
  fe::SectionRecord* s = collecting(run);
  if (!s) return;
  if (label.kind != fe::kSymAbsLabel && label.kind != fe::kSymRelLabel) return;
  if (label.flags & fe::kSymFlagBit) return;
  OsyState* st = state(run);
  if (!st) return;
  try {
    OsySection& sec = section_list(*st, s->number);
    OsyItem& item = append_item(*st, sec, kOsyLabel, s->location);
    item.addr_hi = s->location + sec.shift_hi;
    item.addr_lo = s->location + sec.shift_hi - sec.shift_lo;
    OsyLabelEntry& entry = label_entry(*st, label);
    entry.section = s->number;
    entry.block = sec.blocks;
    entry.item = sec.last;
    item.link = label.osy_label;
  } catch (const std::bad_alloc&) {
    switch_off(run);
  }
}

namespace {

// The estimates of an alignment item made in the first pass, where the
// location counter already holds the padding of the highest addresses.
void first_pass_alignment(const OsyState& st, OsySection& sec, OsyItem& item) {
  const int64_t loc = item.location;
  const int64_t b = item.constant;
  const int64_t p_hi = osy_padding(loc, b);
  const int64_t p_lo = osy_padding(loc - sec.shift_lo, b);
  if (st.mode == 0) {
    // The counter went on by p_hi already: only the lowest addresses
    // need the difference of the two paddings.
    sec.shift_lo = sec.shift_lo + p_hi - p_lo;
    item.addr_hi = loc + p_hi + sec.shift_hi;
    item.addr_lo = item.addr_hi - sec.shift_lo;
    return;
  }
  item.addr_hi = loc + sec.shift_hi;
  item.addr_lo = loc - sec.shift_lo;
  if (item.addr_lo + p_lo == item.addr_hi + p_hi) {
    sec.shift_hi = sec.shift_lo = 0;
  } else {
    sec.shift_hi = 0;
    sec.shift_lo = sec.shift_lo + p_hi - p_lo;
  }
}

void make_alignment(BeRun& run, fe::SectionRecord& s, uint32_t b, uint32_t location, uint32_t padding,
                    const fe::SymbolEntry* moved_label) {
  if (b <= 1) return;
  OsyState* st = state(run);
  if (!st) return;
  try {
    OsySection& sec = section_list(*st, s.number);
    // A label on the data's own line stands after the padding: the
    // alignment takes the label's place in the list, the label follows.
    uint32_t label_item = 0;
    if (moved_label && sec.last) {
      const OsyItem& last = st->items[sec.last];
      if (last.type == kOsyLabel && st->labels[last.link].symbol == moved_label) label_item = sec.last;
    }
    ++sec.blocks;
    OsyItem* align = nullptr;
    if (label_item) {
      const uint32_t moved = st->items.add(st->items[label_item]);
      align = &st->items[label_item];
      *align = OsyItem{};
      align->next_made = moved;
      st->items[moved].next_made = 0;
      sec.last = moved;
      align->type = kOsyAlign;
      align->location = location;
      align->block = sec.blocks;
    } else {
      align = &append_item(*st, sec, kOsyAlign, location);
    }
    align->constant = b;
    align->aux = padding;
    first_pass_alignment(*st, sec, *align);
    if (label_item) {
      OsyItem& label = st->items[sec.last];
      label.location = location + padding;
      label.block = sec.blocks;
      label.addr_hi = label.location + sec.shift_hi;
      label.addr_lo = label.location + sec.shift_hi - sec.shift_lo;
      OsyLabelEntry& entry = st->labels[label.link];
      entry.item = sec.last;
      entry.block = sec.blocks;
    }
  } catch (const std::bad_alloc&) {
    switch_off(run);
  }
}

}  // namespace

enum class OriginKind { kFixed, kAtLocation, kAtLabel };

// What a .ORG value moves with: nothing (a number), the location counter
// (`$` plus or minus numbers, which moves like .SKIP) or a label of the
// section itself.
OriginKind origin_kind(const fe::Expression* e, const fe::SectionRecord& s) {
  if (!e) return OriginKind::kFixed;
  OriginKind kind = OriginKind::kFixed;
  for (const fe::PostfixItem& item : e->items) {
    if (item.type == fe::kItemSymbol && item.symbol && item.symbol->section == &s) return OriginKind::kAtLabel;
    if (item.type == fe::kItemLocation) kind = OriginKind::kAtLocation;
  }
  return kind;
}

void osy_directive(BeRun& run, const fe::DirectiveRecord& dir) {
  fe::SectionRecord* s = collecting(run);
  if (!s) return;
  if (dir.kind == fe::kDirKAlign && !(dir.number[2] & fe::kAlignInserted)) {
    make_alignment(run, *s, dir.number[0], s->location - dir.number[1], dir.number[1], nullptr);
    return;
  }
  if (dir.kind != fe::kDirKOrg) return;
  OsyState* st = state(run);
  if (!st) return;
  const OriginKind kind = origin_kind(dir.expr[0], *s);
  // The estimates and the shifts go on across it, as across a .SKIP.
  if (kind == OriginKind::kAtLocation) return;
  try {
    OsySection& sec = section_list(*st, s->number);
    if (kind == OriginKind::kAtLabel) sec.origin_at_label = true;
    ++sec.blocks;
    OsyItem& item = append_item(*st, sec, kOsyOrigin, s->location);
    item.addr_hi = item.addr_lo = s->location;
    sec.shift_hi = sec.shift_lo = 0;
  } catch (const std::bad_alloc&) {
    switch_off(run);
  }
}

void osy_data_alignment(BeRun& run, uint32_t alignment, uint32_t location, uint32_t padding) {
  fe::SectionRecord* s = collecting(run);
  if (!s) return;
  const fe::StatementRecord* here = run.be.statement;
  const fe::SymbolEntry* label = nullptr;
  if (here && here->previous && here->previous->kind == fe::kStmtLabel && here->previous->lines() == 0)
    label = here->previous->label;
  make_alignment(run, *s, alignment, location, padding, label);
}

// --- The query ---

int branch_size_query(BeRun& run, int size_index, int long_length, fe::Expression& target) {
  (void)long_length;
  if (!run.fe.branch_sizing) return kOsyLong;
  fe::SectionRecord* s = run.fe.sections.current;
  if (!s || s->type != fe::kSecCode) return kOsyLong;
  OsyState* st = state(run);
  if (!st || st->off) return kOsyLong;
  const std::optional<Linear> form = linear_form(target, st->linear_stack);
  if (!form) return kOsyLong;
  if (!form->symbol && form->location_factor == 0) {
    // A distance written against the location counter.
    return reaches(form->constant) ? kOsyShort : kOsyLong;
  }
  if (!form->symbol || form->symbol_factor != 1 || form->location_factor != -1) return kOsyLong;
  if (form->symbol->section != s) return kOsyLong;
  if (run.be.pass == Pass::PostDecision) return branch_decision(run, target) == kOsyShort ? kOsyShort : kOsyLong;
  if (run.be.pass != Pass::First) return kOsyLong;
  try {
    OsySection& sec = section_list(*st, s->number);
    OsyLabelEntry& entry = label_entry(*st, *form->symbol);
    const PseudoSize size = pseudo_size(size_index);
    OsyItem& item = append_item(*st, sec, kOsyBranch, s->location);
    item.forward = entry.item == 0;
    item.extra = size.extra;
    item.constant = form->constant;
    item.link = form->symbol->osy_label;
    item.addr_hi = s->location + sec.shift_hi;
    item.addr_lo = s->location + sec.shift_hi - sec.shift_lo;
    ++sec.pending;
    sec.shift_lo += size.extra;
    st->branches.add();
    st->branches.back() = {.record = run.fe.walk.current, .link = sec.last, .section = sec.number};
  } catch (const std::bad_alloc&) {
    switch_off(run);
    return kOsyLong;
  }
  return -1;
}

int branch_decision(BeRun& run, const fe::Expression& target) {
  (void)target;
  OsyState* st = run.be.osy.get();
  const fe::SectionRecord* s = run.fe.sections.current;
  const fe::StatementRecord* self = run.fe.walk.current;
  if (st && s) {
    OsySection* sec = st->last_section && st->last_section->number == s->number ? st->last_section : nullptr;
    if (!sec) {
      auto found = st->by_number.find(s->number);
      if (found != st->by_number.end()) sec = st->last_section = found->second;
    }
    if (sec && sec->fetch_at && st->branches[sec->fetch_at].record == self) {
      const OsyBranchRef& next = st->branches[sec->fetch_at];
      sec->fetch_at = next.link;
      return next.decision;
    }
    // Not in list order (a statement the walk met in another order).
    const auto by_statement = [](const OsyFetch& a, const OsyFetch& b) { return a.record < b.record; };
    std::vector<OsyFetch>& sorted = st->by_statement;
    if (!st->by_statement_made) {
      const uint32_t made = st->branches.size();
      sorted.reserve(made);
      for (uint32_t i = 1; i < made; ++i) sorted.push_back({st->branches[i].record, st->branches[i].decision});
      // Stable, so that of two items of one statement the later one wins.
      std::stable_sort(sorted.begin(), sorted.end(), by_statement);
      st->by_statement_made = true;
    }
    const OsyFetch key{self, kOsyOpen};
    auto after = std::upper_bound(sorted.begin(), sorted.end(), key, by_statement);
    if (after != sorted.begin() && (after - 1)->record == self) return (after - 1)->decision;
  }
  std::fputs("*** BUG! OSYset_bra()\n", stdout);
  return 0;
}

// --- The decisions ---

void osy_first_pass(OsyState& st) {
  for (OsySection& sec : st.sections) {
    int64_t shift_hi = 0, shift_lo = 0;
    OsyItem* tail = nullptr;
    sec.cursor = 0;
    auto activate = [&](OsyItem& it, uint32_t at) {
      it.next_active = 0;
      if (tail) tail->next_active = at;
      else sec.cursor = at;
      tail = &it;
    };
    for (uint32_t at = sec.first; at;) {
      OsyItem* it = &st.items[at];
      switch (it->type) {
        case kOsyBranch: {
          const OsyLabelEntry* entry = it->link ? &st.labels[it->link] : nullptr;
          if (!entry || !entry->item || entry->section != sec.number) {
            // The target never became a label of this section here.
            it->link = 0;
            it->decision = kOsyLong;
            it->type = kOsyDecided;
            --sec.pending;
            it->addr_hi += shift_hi;
            it->addr_lo += shift_lo;
            shift_lo += it->extra;
            break;
          }
          it->link = entry->item;
          it->addr_hi += shift_hi;
          it->addr_lo += shift_lo;
          activate(*it, at);
          break;
        }
        case kOsyLabel:
          it->addr_hi += shift_hi;
          it->addr_lo += shift_lo;
          activate(*it, at);
          break;
        case kOsyOrigin:
          shift_hi = shift_lo = 0;
          sec.origin_or_align = true;
          activate(*it, at);
          break;
        case kOsyAlign:
          if (st.mode == 0) {
            alignment_step(st, *it, shift_hi, shift_lo);
          } else {
            it->addr_hi += shift_hi;
            it->addr_lo += shift_lo;
            sec.origin_or_align = true;
          }
          activate(*it, at);
          break;
        default: break;
      }
      at = it->next_made;
    }
  }
}

namespace {

// --- Decisions by change ---
//
// A walk of the loop below evaluates every open branch again, so a chain
// of branches each waiting for the next takes one walk per branch. In a
// section without origin changes and alignments an item's estimates are
// those the first pass left, moved by the branches decided before it so
// far; a branch's distances change only when a branch between it and its
// target is decided. Only such branches are evaluated again, in the order
// the walks would meet them, so the decisions and their counts are the
// walks' own.

// Sums of the moves of the decided branches before a position.
class MoveSums {
 public:
  explicit MoveSums(size_t n) : tree_(n + 1, 0) {}
  void add(size_t at, int64_t v) {
    for (size_t i = at + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += v;
  }
  int64_t before(size_t at) const {
    int64_t sum = 0;
    for (size_t i = at; i > 0; i -= i & (~i + 1)) sum += tree_[i];
    return sum;
  }

 private:
  std::vector<int64_t> tree_;
};

// The open branches waiting for a change, by rank, with the positions
// their distances span: the ones a decision at a position moves are
// found without looking at the others.
class WaitingSpans {
 public:
  explicit WaitingSpans(size_t n) {
    while (leaves_ < n) leaves_ <<= 1;
    low_.assign(2 * leaves_, kNone);
    high_.assign(2 * leaves_, -1);
  }
  void wait(size_t rank, int64_t low, int64_t high) { set(rank, low, high); }
  void stop_waiting(size_t rank) { set(rank, kNone, -1); }
  // The waiting branches whose span holds `at` strictly inside; they stop
  // waiting.
  void take(int64_t at, std::vector<uint32_t>& out) { take(1, at, out); }

 private:
  static constexpr int64_t kNone = INT64_MAX;
  void set(size_t rank, int64_t low, int64_t high) {
    size_t i = rank + leaves_;
    low_[i] = low;
    high_[i] = high;
    for (i >>= 1; i > 0; i >>= 1) {
      low_[i] = std::min(low_[2 * i], low_[2 * i + 1]);
      high_[i] = std::max(high_[2 * i], high_[2 * i + 1]);
    }
  }
  void take(size_t node, int64_t at, std::vector<uint32_t>& out) {
    if (low_[node] >= at || high_[node] <= at) return;
    if (node >= leaves_) {
      out.push_back(static_cast<uint32_t>(node - leaves_));
      stop_waiting(node - leaves_);
      return;
    }
    take(2 * node, at, out);
    take(2 * node + 1, at, out);
  }
  size_t leaves_ = 1;
  std::vector<int64_t> low_;
  std::vector<int64_t> high_;
};

struct ChangeWalks {
  ChangeWalks(OsyState& state, OsySection& section, OsyStatistics& counts)
      : st(state), sec(section), stats(counts) {}
  OsyState& st;
  OsySection& sec;
  OsyStatistics& stats;
  std::vector<OsyItem*> items;           // the active items, by position
  std::vector<uint32_t> position;        // of each branch, by rank
  std::vector<uint32_t> target;          // the position of its target
  std::vector<OsyItem*> branches;        // by rank
  std::vector<uint8_t> waiting;          // in `spans`
  MoveSums moved_hi{0};
  MoveSums moved_lo{0};
  WaitingSpans spans{0};
  std::vector<uint32_t> taken;
};

// Ranks the active items; false where the walks' estimates are not the
// first pass's moved by the decisions (origin changes, alignments, a
// target outside the list or on the other side of what the branch says).
bool rank_items(ChangeWalks& c) {
  if (c.sec.origin_or_align) return false;
  OsyItems& items = c.st.items;
  // A label before the cursor keeps the rank 0 it was made with: nothing
  // before it moves.
  constexpr uint32_t kUnranked = UINT32_MAX;
  for (uint32_t at = c.sec.cursor; at; at = items[at].next_active) {
    OsyItem& it = items[at];
    if (it.type != kOsyLabel && it.type != kOsyBranch) return false;
    it.aux = kUnranked;
  }
  for (uint32_t at = c.sec.cursor; at; at = items[at].next_active) {
    OsyItem& it = items[at];
    it.aux = static_cast<uint32_t>(c.items.size());
    c.items.push_back(&it);
  }
  for (OsyItem* it : c.items) {
    if (it->type != kOsyBranch) continue;
    if (!it->link) return false;
    const OsyItem& target = items[it->link];
    if (target.type != kOsyLabel || target.aux == kUnranked) return false;
    const int64_t at = it->aux, to = target.aux;
    if ((to > at) != (it->forward != 0)) return false;
    c.position.push_back(static_cast<uint32_t>(at));
    c.target.push_back(static_cast<uint32_t>(to));
    c.branches.push_back(it);
  }
  return true;
}

// Evaluates the branch of `rank`; a decision passes its move on and wakes
// the branches it changes: `later` gets those after it, `next` the ones
// before, which the next walk meets.
void change_step(ChangeWalks& c, uint32_t rank,
                 std::priority_queue<uint32_t, std::vector<uint32_t>, std::greater<>>& later,
                 std::vector<uint32_t>& next) {
  OsyItem& b = *c.branches[rank];
  const OsyItem& t = c.st.items[b.link];
  const uint32_t at = c.position[rank], to = c.target[rank];
  const int64_t b_hi = b.addr_hi + c.moved_hi.before(at), b_lo = b.addr_lo + c.moved_lo.before(at);
  const int64_t t_hi = t.addr_hi + c.moved_hi.before(to), t_lo = t.addr_lo + c.moved_lo.before(to);
  const Rule rule = branch_rule(c.st, c.stats, b, t, t_hi - b_hi + b.constant, t_lo - b_lo + b.constant);
  if (rule == Rule::Open) {
    c.waiting[rank] = 1;
    c.spans.wait(rank, std::min(at, to), std::max(at, to));
    return;
  }
  const auto [hi, lo] = take_decision(c.sec, b, rule);
  if (hi) c.moved_hi.add(at, hi);
  if (lo) c.moved_lo.add(at, lo);
  c.taken.clear();
  c.spans.take(at, c.taken);
  for (const uint32_t woken : c.taken) {
    c.waiting[woken] = 0;
    if (woken > rank) later.push(woken);
    else next.push_back(woken);
  }
}

}  // namespace

bool osy_decide_by_change(OsyState& st, OsySection& sec, OsyStatistics& stats) {
  ChangeWalks c(st, sec, stats);
  if (!rank_items(c)) return false;
  const size_t n = c.branches.size();
  c.moved_hi = MoveSums(c.items.size());
  c.moved_lo = MoveSums(c.items.size());
  c.spans = WaitingSpans(n);
  c.waiting.assign(n, 0);
  std::priority_queue<uint32_t, std::vector<uint32_t>, std::greater<>> later;
  std::vector<uint32_t> walk, next;
  for (uint32_t r = 0; r < n; ++r)
    if (c.branches[r]->type == kOsyBranch) walk.push_back(r);
  size_t first_forward = 0;
  while (sec.pending > 0) {
    const int32_t threshold = st.stall ? sec.pending - 1 : sec.pending;
    const int32_t before = sec.pending;
    if (st.force) {
      // Every open branch is decided in this walk.
      walk.clear();
      next.clear();
      for (uint32_t r = 0; r < n; ++r) {
        if (c.branches[r]->type != kOsyBranch) continue;
        if (c.waiting[r]) c.spans.stop_waiting(r);
        walk.push_back(r);
      }
    } else if (!walk.empty() || !next.empty()) {
      walk.insert(walk.end(), next.begin(), next.end());
      next.clear();
    }
    if (st.stall && !st.force) {
      // The stall rule falls on the first open forward branch.
      while (first_forward < n && (c.branches[first_forward]->type != kOsyBranch || !c.branches[first_forward]->forward))
        ++first_forward;
      if (first_forward < n && c.waiting[first_forward]) {
        c.waiting[first_forward] = 0;
        c.spans.stop_waiting(first_forward);
        walk.push_back(static_cast<uint32_t>(first_forward));
      }
    }
    std::sort(walk.begin(), walk.end());
    for (const uint32_t r : walk) c.waiting[r] = 0;
    size_t i = 0;
    while (sec.pending > 0) {
      uint32_t r = 0;
      if (!later.empty() && (i == walk.size() || later.top() < walk[i])) {
        r = later.top();
        later.pop();
      } else if (i < walk.size()) {
        r = walk[i++];
      } else {
        break;
      }
      if (c.branches[r]->type == kOsyBranch) change_step(c, r, later, next);
    }
    walk.clear();
    while (!later.empty()) later.pop();
    if (st.stall && sec.pending == before) st.force = true;
    else if (sec.pending >= threshold) st.stall = true;
  }
  return true;
}

bool optimise_section(OsyState& st, OsySection& sec) {
  st.statistics.push_back(OsyStatistics{.section = sec.number});
  OsyStatistics& own = st.statistics.back();
  st.stall = st.force = false;
  // Most branches are decided by the first walk, which costs less than
  // what the decisions by change need to find the moved branches.
  bool known = osy_decide_by_walks(st, sec, own, 1);
  if (known && sec.pending > 0 && !osy_decide_by_change(st, sec, own)) known = osy_decide_by_walks(st, sec, own);
  st.force = false;
  return known;
}

bool osy_decide_by_walks(OsyState& st, OsySection& sec, OsyStatistics& stats, size_t most_walks) {
  for (size_t walks = 0; sec.pending > 0 && walks < most_walks; ++walks) {
    const int32_t threshold = st.stall ? sec.pending - 1 : sec.pending;
    const int32_t before = sec.pending;
    Walk w{st, sec, stats};
    sec.cursor = first_pending(st.items, sec.cursor);
    OsyItem* previous = nullptr;
    for (uint32_t at = sec.cursor; at && sec.pending > 0;) {
      OsyItem* it = &st.items[at];
      const uint32_t next = it->next_active;
      bool removed = false;
      switch (it->type) {
        case kOsyLabel:
          it->addr_hi += w.shift_hi;
          it->addr_lo += w.shift_lo;
          break;
        case kOsyOrigin: w.shift_hi = w.shift_lo = 0; break;
        case kOsyAlign: alignment_step(st, *it, w.shift_hi, w.shift_lo); break;
        case kOsyBranch: removed = evaluate_branch(w, *it); break;
        default: return false;
      }
      if (removed) {
        if (previous) previous->next_active = next;
        else sec.cursor = next;
      } else {
        previous = it;
      }
      at = next;
    }
    if (st.stall && sec.pending == before) st.force = true;
    else if (sec.pending >= threshold) st.stall = true;
  }
  return true;
}

int osy_settle_layout(OsyState& st, OsySection& sec) {
  int changed_total = 0;
  OsyItems& items = st.items;
  for (;;) {
    // The estimates are done with: addr_hi takes the address in the layout.
    int64_t delta = 0;
    for (uint32_t at = sec.first; at; at = items[at].next_made) {
      OsyItem* it = &items[at];
      switch (it->type) {
        case kOsyLabel: it->addr_hi = it->location + delta; break;
        case kOsyBranch:
        case kOsyDecided:
          it->addr_hi = it->location + delta;
          if (it->decision == kOsyShort) delta -= it->extra;
          break;
        case kOsyAlign: {
          const int64_t address = it->location + delta;
          it->addr_hi = address;
          delta += osy_padding(address, it->constant) - it->aux;
          break;
        }
        case kOsyOrigin:
          delta = 0;
          it->addr_hi = it->location;
          break;
        default: break;
      }
    }
    int changed = 0;
    for (uint32_t at = sec.first; at; at = items[at].next_made) {
      OsyItem* it = &items[at];
      if ((it->type != kOsyDecided && it->type != kOsyBranch) || it->decision != kOsyShort || !it->link) continue;
      if (reaches(items[it->link].addr_hi - it->addr_hi + it->constant)) continue;
      it->decision = kOsyLong;
      ++changed;
    }
    changed_total += changed;
    if (changed == 0) return changed_total;
  }
}

void decide_branch_sizes(BeRun& run) {
  OsyState* st = run.be.osy.get();
  if (!st || st->off) return;
  osy_first_pass(*st);
  for (OsySection& sec : st->sections) {
    if (!optimise_section(*st, sec)) report_fatal(run, Msg::kInternalError, "OSYexe_optimize");
    if (sec.origin_at_label) {
      for (uint32_t at = sec.first; at; at = st->items[at].next_made) {
        OsyItem& it = st->items[at];
        if (it.type == kOsyBranch || it.type == kOsyDecided) it.decision = kOsyLong;
      }
    }
    st->corrected += osy_settle_layout(*st, sec);
  }
  osy_keep_decisions(*st);
}

void osy_keep_decisions(OsyState& st) {
  // A section's branch items are made in its list's order, each with its
  // entry in `branches`: that list's branches are its entries in order.
  // Linked from the last to the first, each section's first is its first fetch.
  for (OsySection& s : st.sections) {
    s.fetch_at = 0;
    s.first = s.last = s.cursor = 0;
  }
  OsySection* sec = nullptr;
  for (uint32_t i = st.branches.size(); i-- > 1;) {
    OsyBranchRef& ref = st.branches[i];
    if (!sec || sec->number != ref.section) sec = &section_list(st, ref.section);
    ref.decision = st.items[ref.link].decision;
    ref.link = sec->fetch_at;
    sec->fetch_at = i;
  }
  st.by_statement = {};
  st.by_statement_made = false;
  st.items.clear();
  st.labels.clear();
}

void release_branch_lists(BeRun& run) {
  OsyState* st = run.be.osy.get();
  if (!st) return;
  std::vector<OsyStatistics> keep;
  keep.swap(st->statistics);
  const bool off = st->off;
  *st = OsyState{};
  st->off = off;
  st->statistics.swap(keep);
}

std::optional<std::pair<int, int>> branch_statistics(const BeRun& run, uint16_t section_number) {
  const OsyState* st = run.be.osy.get();
  if (!st) return std::nullopt;
  for (const OsyStatistics& s : st->statistics)
    if (s.section == section_number) return std::pair<int, int>(s.by_distance, s.forced);
  return std::nullopt;
}

}  // namespace qasm::be
