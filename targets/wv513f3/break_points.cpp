/*
 * Arms, cancels, looks up and forgets breaks on a Machine. An address is first cut with
 * kAddressMask and turned into a cell by cell_at; a code break then works on the cell's decoded
 * entry, a data break on the node in the cell's data_break. A node is reachable both from its cell
 * and from m.break_ring, so making or freeing one has to change both places. The slots in m.run
 * point at entries and cells, so the functions that free nodes or disarm in bulk empty them too.
 */
#include "targets/wv513f3/break_points.h"

#include <iterator>
#include <new>

#include "targets/wv513f3/sim.h"

namespace wv513f3 {
namespace {

// Where a request's size puts its two access bits, how much of its value
// and mask count, and whether the mask is stored inverted.
struct SizeRule {
  uint8_t pair_shifts[3];
  uint8_t pair_count;
  uint32_t width_mask;
  bool inverted_mask;
};
inline constexpr SizeRule kSizeRules[] = {
    {{0}, 1, 0xFF, false},          // byte: bits 0-1
    {{2}, 1, 0xFFFF, false},        // word: bits 2-3
    {{4}, 1, 0xFFFFFFFF, false},    // long: bits 4-5
    {{0, 2, 4}, 3, 0xFFFFFFFF, true},  // every size
};
inline constexpr uint8_t kCompareBits = 0xC0;  // compare under the mask, stop when different

// The new node goes in right behind the head, which stays the head. Both links that need the old
// head->next are made before it is overwritten; with one node in the ring head->next is head
// itself, and the same four steps still close the ring.
void link_node(Machine& m, AccessBreakNode* n) {
  AccessBreakNode* head = m.break_ring;
  if (!head) {
    n->next = n->prev = n;
    m.break_ring = n;
    return;
  }
  n->prev = head;
  n->next = head->next;
  head->next->prev = n;
  head->next = n;
}

void unlink_node(Machine& m, AccessBreakNode* n) {
  if (n->next == n) {
    m.break_ring = nullptr;
  } else {
    n->prev->next = n->next;
    n->next->prev = n->prev;
    // A removed head passes its role to the next node, so break_ring never points at a node about
    // to be deleted.
    if (m.break_ring == n) m.break_ring = n->next;
  }
}

bool inside(uint32_t address, uint32_t start, uint32_t end) { return start <= address && address <= end; }

}  // namespace

DecodedInsn* code_break_entry(Machine& m, uint32_t address) {
  SimMemoryCell* c = cell_at(m, address & kAddressMask);
  return c ? decoded_entry(m, *c) : nullptr;
}

bool set_code_break(Machine& m, uint32_t address, uint32_t limit, SimBreakCallback on_hit) {
  DecodedInsn* e = code_break_entry(m, address);
  if (!e) return false;
  e->limit = limit;
  e->hit_count = 0;
  e->on_hit = on_hit;
  set_break_flags(*e, kBreakArmed | kBreakStops);
  return true;
}

bool cancel_code_break(Machine& m, uint32_t address) {
  DecodedInsn* e = code_break_entry(m, address);
  if (!e) return false;
  // Limit, count and call-back stay in the entry, and a break that was not armed still answers
  // true.
  set_break_flags(*e, e->break_flags & static_cast<uint8_t>(~(kBreakArmed | kBreakStops)));
  return true;
}

// Reads the decoded entry as it stands, unlike code_break_entry, so a query makes no entries and
// works on a const machine.
const DecodedInsn* armed_code_break(const Machine& m, uint32_t address) {
  const SimMemoryCell* c = cell_at(m, address & kAddressMask);
  const DecodedInsn* e = c ? c->decoded : nullptr;
  return e && (e->break_flags & kBreakArmed) ? e : nullptr;
}

DataBreakFill data_break_fill(const DataBreakRequest& r) {
  if (r.size >= std::size(kSizeRules)) return {};
  const SizeRule& rule = kSizeRules[r.size];
  DataBreakFill f{};
  // Each size has its own pair of flag bits: a word write (size 1, access 2) gives 2 << 2 = 0x08,
  // while size 3 with access 3 fills all three pairs, 0x3F.
  for (uint8_t i = 0; i < rule.pair_count; ++i) f.flags |= static_cast<uint8_t>((r.access & 3) << rule.pair_shifts[i]);
  f.compare = r.value & rule.width_mask;
  // A record's mask of 0 stays 0 whatever the size, the inverted one too:
  // a node whose mask is 0 compares nothing, so it stops on every access
  // of its kinds, which is how a break without a data condition is asked
  // for.
  f.mask = (rule.inverted_mask && r.mask != 0 ? ~r.mask : r.mask) & rule.width_mask;
  // Tested on the finished mask, so one that the width cut or the inversion brought to 0 also
  // compares nothing: size 1 with mask 0xFFFF0000 ends at 0. Size 3 with mask 0x0000FFFF becomes
  // 0xFFFF0000 and does compare.
  if (f.mask != 0) f.flags |= kCompareBits;
  return f;
}

bool set_data_break(Machine& m, const DataBreakRequest& r) {
  SimMemoryCell* c = cell_at(m, r.address & kAddressMask);
  if (!c || !(c->flags & (kCellReadable | kCellWritable))) return false;
  AccessBreakNode* n = c->data_break;
  // A byte holds one node at most, so a second request on it refills the node and restarts its
  // count. When the allocation fails, neither the ring nor the cell has changed yet.
  if (!n) {
    n = new (std::nothrow) AccessBreakNode{};
    if (!n) return false;
    n->cell = c;
    link_node(m, n);
    c->data_break = n;
    refresh_plain(*c);
  }
  const DataBreakFill f = data_break_fill(r);
  n->compare = f.compare;
  n->mask = f.mask;
  n->flags = f.flags;
  n->limit = r.limit;
  n->hit_count = 0;
  n->callback = nullptr;
  return true;
}

void cancel_data_break(Machine& m, uint32_t address) {
  SimMemoryCell* c = cell_at(m, address & kAddressMask);
  if (!c || !c->data_break) return;
  AccessBreakNode* n = c->data_break;
  unlink_node(m, n);
  c->data_break = nullptr;
  // Runs after data_break has changed, as in the other places that hang or remove a node.
  refresh_plain(*c);
  delete n;
  // A slot names the cell, not the node. Left filled, it could make the next reset clear the count
  // of a node made later on the same cell.
  for (BreakHit* hit : {&m.run.read_hit, &m.run.write_hit})
    if (hit->cell == c) *hit = {};
}

const AccessBreakNode* data_break_at(const Machine& m, uint32_t address) {
  const SimMemoryCell* c = cell_at(m, address & kAddressMask);
  return c ? c->data_break : nullptr;
}

void disarm_code_breaks(Machine& m) {
  for (DecodedInsn* entries : m.banks.decoded)
    if (entries)
      for (uint32_t i = 0; i < kBankSize; ++i)
        set_break_flags(entries[i], entries[i].break_flags & static_cast<uint8_t>(~(kBreakArmed | kBreakStops)));
  m.run.code_hit = nullptr;
}

void free_access_breaks(Machine& m) {
  // Unlinking the head moves break_ring on, and the last node sets it to null, which ends the
  // loop.
  while (AccessBreakNode* n = m.break_ring) {
    unlink_node(m, n);
    n->cell->data_break = nullptr;
    refresh_plain(*n->cell);
    delete n;
  }
  m.run.read_hit = {};
  m.run.write_hit = {};
}

void reset_remembered_breaks(Machine& m) {
  RunState& r = m.run;
  if (r.code_hit) r.code_hit->hit_count = 0;
  r.code_hit = nullptr;
  for (BreakHit* hit : {&r.read_hit, &r.write_hit}) {
    // The count goes back only if the slot is marked as hit and its cell still has a node; the
    // slot is emptied either way.
    if (hit->hit && hit->cell && hit->cell->data_break) hit->cell->data_break->hit_count = 0;
    *hit = {};
  }
}

void forget_remembered_breaks(Machine& m) {
  m.run.code_hit = nullptr;
  m.run.read_hit = {};
  m.run.write_hit = {};
}

void forget_remembered_breaks_in(Machine& m, uint32_t start, uint32_t end) {
  RunState& r = m.run;
  // The code break is judged by the address kept beside it, but the data slots read the address
  // out of the cell, so the cells must still exist when this is called.
  if (r.code_hit && inside(r.code_hit_address, start, end)) r.code_hit = nullptr;
  for (BreakHit* hit : {&r.read_hit, &r.write_hit})
    if (hit->cell && inside(hit->cell->address, start, end)) *hit = {};
}

}  // namespace wv513f3
