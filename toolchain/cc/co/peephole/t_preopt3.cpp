// In an optimised procedure the far symbol its code reaches most often
// through a bank prefix is addressed through a register pair loaded once
// at the start: each access becomes an indirect form without its own bank
// load.
#include "toolchain/cc/co/peephole/t_preopt3.h"

#include <string>
#include <vector>

#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/peephole/t_codes.h"
#include "toolchain/cc/co/peephole/t_main.h"
#include "toolchain/cc/co/peephole/t_rule_kit.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_units.h"
#include "toolchain/cc/run_state.h"

namespace cc {

using namespace tk;

namespace {

// An access scores 1, 2 or 5, so three accesses with a bank load of their own (15) or six MOVP
// forms (12) are enough; two at 5 (10) are not.
constexpr int kChosenAt = 12;

// Register 0 is the top bit of the usage word, so RW-numbers count down from bit 31 and r must
// stay within 0..31.
bool uses_register(const PudRec* p, int r) { return (p->reg_usage[0] >> (31 - r)) & 1u; }
void add_register(PudRec* p, int r) { p->reg_usage[0] |= 1u << (31 - r); }

// name or name+d with d in -128..127: the name node and d.
bool near_name(const Mdt* n, const Mdt*& name, int32_t& d) {
  // Both outputs are meaningful only on true. The displacement has to fit a signed byte: name+127
  // is taken, name+128 is refused.
  d = 0;
  if (n && n->op == kMdOffset) {
    if (!n->right || n->right->op != kMdNumber || n->left == nullptr || n->left->op != kMdName) return false;
    d = n->right->value;
    n = n->left;
  }
  if (!n || n->op != kMdName || d < -128 || d > 127) return false;
  name = n;
  return true;
}

// Finds the nearest load of ADB in front of the statement, which is the one in force there as far
// as this statement list shows; null when the list has none.
Mdtc* bank_load_before(Mdtc* s) {
  for (Mdtc* p = s->prev; p; p = p->prev)
    if (is(p, Ins::kMov) && is_reg(dest(p), kRegADB)) return p;
  return nullptr;
}

// The symbol is kept as text, not as a node, because replacing the operand releases the tree the
// name was read from. The text is also what groups accesses to one symbol.
struct Access {
  Mdtc* statement;
  OudRec* block;
  bool destination;  // the name is on the destination side
  bool banked;       // through ADB:, else a MOVP form
  std::string name;
  int32_t displacement;
};

// Accepts a move only when A is one side and the near name the other, since the indirect form then
// takes the name's side and leaves A alone. Fills the access only on success.
bool access_of(Mdtc* s, OudRec* b, Access& a) {
  const int32_t c = code(s);
  const bool move = any_of(c, {Ins::kMov, Ins::kMovw, Ins::kMovx});
  const bool movp = any_of(c, {Ins::kMovp, Ins::kMovpw, Ins::kMovpx});
  if (!move && !movp) return false;
  Mdt* other = nullptr;
  bool destination = false;
  if (is_a(dest(s))) {
    other = src(s);
  } else if (is_a(src(s))) {
    other = dest(s);
    destination = true;
  } else {
    return false;
  }
  const Mdt* name = nullptr;
  int32_t d = 0;
  if (move) {
    if (!other || other->op != kMdQualifier || !near_name(other->right, name, d)) return false;
  } else if (!near_name(other, name, d)) {
    return false;
  }
  a = {s, b, destination, move, s_record_text(name->sym), d};
  return true;
}

// Called only for the three codes access_of accepts as MOVP forms, so the default stands for
// MOVPX.
int movp_plain(int32_t c) {
  switch (c) {
    case Ins::kMovp: return Ins::kMov;
    case Ins::kMovpw: return Ins::kMovw;
    default: return Ins::kMovx;
  }
}

}  // namespace

// The first walk only collects and scores; nothing changes until a symbol, a source mark and a
// free register pair are all found, so each early return leaves the procedure as it was.
void t_preopt3(CcRun& run) {
  PudRec* proc = run.co.proc;
  if (!on(run, 99) || !optimised(run) || !proc) return;
  const bool low_pair_used = uses_register(proc, kRW0) || uses_register(proc, kRW1);
  if (low_pair_used && (uses_register(proc, kRW6) || uses_register(proc, kRW7))) return;
  std::vector<Access> accesses;
  std::vector<std::pair<std::string, int>> scores;
  Mdtc* first_sid = nullptr;
  OudRec* sid_block = nullptr;
  for (IrRecord* r = proc->first_block; r; r = r->link) {
    if (r->kind != kKindOud) continue;
    auto* b = reinterpret_cast<OudRec*>(r);
    if (!(b->flags_b & kBlockGenerate)) continue;
    for (Mdtc* s = b->first_mdtc; s; s = s->next) {
      if (!first_sid && is(s, kMdSid)) {
        first_sid = s;
        sid_block = b;
      }
      Access a;
      if (!access_of(s, b, a)) continue;
      // A bank load that serves this access alone disappears with it, hence 5. One shared with
      // other accesses, or of another kind, may remain, hence 1. A MOVP form has no bank load to
      // save and counts 2.
      int gain = 2;
      if (a.banked) {
        Mdtc* bank = bank_load_before(s);
        const bool single = bank && (is_immediate(src(bank)) || is_a(src(bank))) && dest(bank)->value == 1;
        gain = single ? 5 : 1;
      }
      bool found = false;
      for (auto& [n, score] : scores)
        if (n == a.name) {
          score += gain;
          found = true;
        }
      if (!found) scores.emplace_back(a.name, gain);
      accesses.push_back(a);
    }
  }
  // No source mark to put the loads behind: the procedure stays as it is.
  if (!first_sid) return;
  const std::pair<std::string, int>* best = nullptr;
  // The strict comparison lets the symbol met first win a tie.
  for (const auto& e : scores)
    if (!best || e.second > best->second) best = &e;
  if (!best || best->second < kChosenAt) return;
  int32_t pair = -1;
  // RL0 covers RW0 and RW1, RL3 covers RW6 and RW7. Under the new ABI flag RL0 is not considered,
  // so a used RW6 or RW7 ends the attempt even when the low pair is free.
  if (!(run.be.target_flags & kTargetNewabi) && !low_pair_used) pair = kRL0;
  else if (!uses_register(proc, kRW6) && !uses_register(proc, kRW7)) pair = kRL3;
  if (pair < 0) return;
  const int32_t low = pair == kRL0 ? kRW0 : kRW6;
  // Both halves must be recorded as used, or later readers of the usage word would take them for
  // free.
  add_register(proc, low);
  add_register(proc, low + 1);
  const std::string chosen = best->first;
  PeepholeState& peep = run.co.peep;
  // The insert helpers update the block's last statement through peep.block, which matters when
  // the source mark ends its block.
  peep.block = sid_block;
  Mdtc* load = insert_after(run, first_sid, Ins::kMovl, machine_reg(run, kRegA, kDkU4),
                            md_node(run, kMdImmediate, kDkU4, kDkU4, nullptr, s_name(run, chosen)));
  insert_after(run, load, Ins::kMovl, machine_reg(run, pair, kDkU4), machine_reg(run, kRegA, kDkU4));
  for (const Access& a : accesses) {
    if (a.name != chosen) continue;
    peep.block = a.block;
    t_rule_fired(run, "t_preopt3");
    // Each access gets its own tree, as an operand belongs to one statement. set_dest and set_src
    // set the owner of the top node only, so the offset's owner is set here.
    Mdt* through = md_node(run, kMdIndirect, kDkU4, kDkU4, nullptr,
                           md_node(run, kMdOffset, kDkU4, kDkU4, machine_reg(run, pair, kDkU4), s_number(run, a.displacement)));
    through->right->owner = through;
    Mdtc* s = a.statement;
    if (a.destination) set_dest(run, s, through); else set_src(run, s, through);
    if (!a.banked) {
      s->tree->op = movp_plain(s->tree->op);
      continue;
    }
    Mdtc* bank = bank_load_before(s);
    if (!bank || !(is_immediate(src(bank)) || is_a(src(bank)))) continue;
    Mdt* count = dest(bank);
    // The ADB operand's value counts the accesses the load still serves: with 3, two rewritten
    // accesses bring it to 1 and the third removes the load.
    if (count->value > 1) {
      --count->value;
      continue;
    }
    // A bank that came through A goes with the instruction in front of it and a SWAPW behind it.
    // Both neighbours are read before any deletion alters the list.
    if (is_a(src(bank))) {
      Mdtc* before = bank->prev;
      Mdtc* after = bank->next;
      if (before && before->tree && before->tree->op >= kMdFirstInstruction) t_delete_instruction(run, before);
      if (is(after, Ins::kSwapw)) t_delete_instruction(run, after);
    }
    t_delete_instruction(run, bank);
  }
  peep.block = nullptr;
  t_release_deleted(run);
}

}  // namespace cc
