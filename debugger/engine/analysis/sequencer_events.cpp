/*
 * Keeps sequencer events in the slots of the active event table and links up to three of them,
 * plus an optional restart event, into a sequence. Events are found by address and sent with
 * evtab_add, while a sequence refers to them by slot number in the active table's evtab_seq.
 * Setting a sequence stores its events, looks up their slots and programs the positions.
 * Cancelling an event that a sequence uses switches the whole sequence off. A pending trace action
 * in g_trace is written into the event records while a sequence is programmed.
 */
#include "debugger/engine/analysis/sequencer_events.h"

#include <algorithm>
#include <vector>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/errors.h"

namespace {

inline constexpr uint32_t kErrTooMany = 295, kErrNoEvent = 296;
inline constexpr uint32_t kAllOnes = 0xFFFFFFFFu;
inline constexpr int kPositions = 4;  // the restart event and three levels

// Set through the accessors at the end and used while a sequence is programmed. The action stays
// after use; pending and restart are dropped once the record that ends the sequence has been
// prepared.
struct TraceWords {
  int action = 0;
  int pending = 0;
  int restart = 0;
};
TraceWords g_trace;

bool fpga() { return (CallWvdi16EnvReadFPGAInfo() & 1) != 0; }

// The action's trigger fields: 1 ends in action 2, 2 in action 3.
void put_action(evt_record* r, int action) {
  r->trig_valid = action == 1 || action == 2 ? 1 : 0;
  r->trig_action = action == 1 ? 2 : action == 2 ? 3 : 0;
}

// Gives null for a slot out of range, free or held by another feature. Disabled events pass, so
// they count as present everywhere below.
const evtab_entry* sequencer_entry(int n) {
  if (n < 1 || n > evtab_slots()) return nullptr;
  const evtab_entry* e = evtab_entry_at(n);
  return e && e->kind == kSlotSequencer && e->state != 0 ? e : nullptr;
}

const evt_record& stored(const evtab_entry& e) { return e.parts == kPartData ? e.data : e.code; }

// For a level the state follows the record sent last (the sequence
// disables its events), and the data fields are given as stored.
seqevt_record converted(const evtab_entry& e, bool for_level) {
  const evt_record& x = stored(e);
  seqevt_record r{};
  r.state = for_level ? (x.enable == 1 ? 1 : -1) : e.state;
  r.part = e.parts;
  r.pass_count = x.pass_count;
  r.address = x.address;
  // This reverses put_action: 1 is stored as 2 and read back as 1, and 2 is stored as 3 and read
  // back as 2.
  r.trace_action = !x.trig_valid ? 0 : x.trig_action == 3 ? 2 : 1;
  if (e.parts != kPartData) return r;
  r.data_cond = x.data_cond;
  r.negate = x.negate;
  if (for_level) {
    r.addr_mask = x.addr_mask;
    r.size = x.size;
    r.access = x.access;
    r.data = x.data;
    r.data_mask = x.data_mask;
    return r;
  }
  // Fields not marked valid get fixed defaults instead of their stored content: a mask of all
  // ones, size 0 and access 3.
  r.addr_mask = x.mask_valid ? x.addr_mask : kAllOnes;
  r.size = x.access_valid ? x.size : 0;
  r.access = x.access_valid ? x.access : 3;
  if (x.data_valid) r.data = x.data;
  if (x.dmask_valid) r.data_mask = x.data_mask;
  return r;
}

// The slot of the sequencer event at an address in the active table.
int slot_of(uint32_t address) { return evtab_find_active(address, kSlotSequencer); }

int send_position(int code_event, int position, const seqlvl_position_record& r) {
  return CallWvdi16SeqSet(code_event, position, reinterpret_cast<const uint32_t*>(&r));
}

void clear_positions() {
  const seqlvl_position_record zero{};
  for (int p = 0; p < kPositions; ++p) send_position(0, p, zero);
}

int program_one(int position, int slot, int n, bool is_restart, int enable) {
  const evtab_entry* e = sequencer_entry(slot);
  if (!e) return -1;
  const bool data_only = e->parts == kPartData;
  if (enable == 0) {
    // Switching off zeroes all four positions at once, whichever position is being handled; the
    // event itself is still sent again below, disabled.
    clear_positions();
  } else {
    seqlvl_position_record r{};
    r.slot = slot;
    r.pass_count = stored(*e).pass_count;
    r.restart = is_restart ? 1 : 0;
    // Only the highest level carries the end mark. With n = 2, position 1 gets 0, position 2 gets
    // 1 and the restart event gets 0.
    r.last = !is_restart && position == n ? 1 : 0;
    if (send_position(data_only ? 0 : 1, position, r) != 0) return -1;
  }
  evt_record copy = stored(*e);
  // An enable of -1 programs the position above but sends the event disabled, which is the -1
  // state of evtab_seq. Working on a copy leaves the table entry alone until evtab_add.
  copy.seq_flag = copy.enable = enable == 1 ? 1 : 0;
  if (fpga() && g_trace.pending) {
    put_action(&copy, g_trace.action);
    // The action rides on every record until the one that ends the
    // sequence: the restart event when there is one, else the last level.
    const bool ends = g_trace.restart ? is_restart : position == n;
    if (ends) g_trace.pending = g_trace.restart = 0;
  }
  return evtab_add(kSlotSequencer, data_only ? nullptr : &copy, data_only ? &copy : nullptr);
}

int position_slot(const evtab_seq& q, int i) { return i == 0 ? q.restart_slot : q.level_slots[i - 1]; }

}  // namespace

int seqevt_count() {
  int t = 0;
  if (evtab_active(&t) != 0 || !event_tables_state().present) return -1;
  int n = 0;
  // Disabled events are counted too, since they still occupy a slot.
  for (int s = 1; s <= evtab_slots(); ++s) n += sequencer_entry(s) != nullptr;
  return n;
}

int seqevt_max() { return kSeqEventsMax; }

int seqevt_free_count() {
  int t = 0;
  if (evtab_active(&t) != 0) return 0;
  const int free = evtab_free_count();
  if (free < 0) return 0;
  // The tighter of two limits wins: with three free slots but room for only one more event under
  // kSeqEventsMax, the answer is 1. A count of -1 is taken as 0.
  return std::min(free, kSeqEventsMax - std::max(seqevt_count(), 0));
}

int seqevt_set(const seqevt_record* r) {
  if (!r) return -1;
  seqevt_record same = *r;
  // An event at the same address is replaced. The lookup overwrites the copy with the stored
  // event, so the cancel uses the stored part even when the new event is of the other part. If a
  // sequence used the old event, that sequence is cleared as well. Cancelling before the free
  // count is taken lets a replacement succeed in a full table.
  if (seqevt_find_same(&same) == 1) seqevt_cancel(&same);
  if (seqevt_free_count() <= 0) return err_push(kErrTooMany);
  const int n = evtab_first_free();
  if (n == 0) return -1;
  evt_record x{};
  x.number = n;
  x.enable = r->state == 1 ? 1 : 0;
  x.addr_valid = 1;
  x.pass_count = r->pass_count;
  if (fpga()) put_action(&x, r->trace_action);
  x.address = r->address;
  // Any part other than kPartCode is handled as a data event.
  const bool code = r->part == kPartCode;
  if (!code) {
    x.mask_valid = 1;
    x.addr_mask = r->addr_mask;
    x.data_cond = r->data_cond;
    if (r->data_cond) {
      x.data_valid = 1;
      x.data = r->data;
      x.dmask_valid = 1;
      x.data_mask = r->data_mask;
      x.negate = r->negate;
    }
    x.access_valid = 1;
    x.access = r->access;
    x.size = r->size;
  }
  return evtab_add(kSlotSequencer, code ? &x : nullptr, code ? nullptr : &x);
}

int seqevt_cancel(const seqevt_record* r) {
  if (!r) return -1;
  // The slot must be looked up before the cancel, because afterwards the table no longer finds the
  // address.
  const int slot = slot_of(r->address.address);
  evt_record key{};
  key.addr_valid = 1;
  key.address = r->address;
  const bool code = r->part == kPartCode;
  const int result = evtab_cancel_rec(kSlotSequencer, code ? &key : nullptr, code ? nullptr : &key);
  evtab_seq* q = seqlvl_active();
  if (slot > 0 && q) {
    bool in_sequence = false;
    for (int i = 0; i < kPositions; ++i) {
      int32_t& s = i == 0 ? q->restart_slot : q->level_slots[i - 1];
      if (s != slot) continue;
      // The number is zeroed before seqlvl_clear because seqlvl_program refuses a slot without an
      // event but passes over 0. With levels {4, 7, 0} and slot 7 cancelled, {4, 0, 0} remains and
      // slot 4 is still sent again disabled. The loop goes on after a match, as one slot may stand
      // at several positions.
      s = 0;
      in_sequence = true;
    }
    if (in_sequence) seqlvl_clear();
  }
  return result;
}

int seqevt_cancel_list(int count, const int* slots) {
  if (count == 0) {
    const int n = seqevt_count();
    if (n <= 0) return 0;
    // The events are copied out first, so the cancels do not alter what the loop walks over. The
    // first error ends it, and events cancelled by then stay cancelled.
    std::vector<seqevt_record> all(static_cast<size_t>(n));
    if (seqevt_list(n, all.data()) != 0) return -1;
    for (const seqevt_record& r : all)
      if (int e = seqevt_cancel(&r); e != 0) return e;
    return 0;
  }
  for (int i = 0; i < count; ++i) {
    uint32_t ident = 0;
    int parts = 0;
    if (seqevt_slot_info(slots[i], &ident, &parts) != 0) return err_push(kErrNoEvent);
    seqevt_record key{};
    key.part = parts;
    key.address.address = ident;
    if (int e = seqevt_cancel(&key); e != 0) return e;
  }
  return 0;
}

int seqevt_slot_info(int n, uint32_t* ident, int* parts) {
  const evtab_entry* e = sequencer_entry(n);
  if (!e) return -1;
  *ident = e->ident;
  *parts = e->parts;
  return 0;
}

int seqevt_get(int n, seqevt_record* out) {
  const evtab_entry* e = sequencer_entry(n);
  if (!e || !out) return -1;
  *out = converted(*e, false);
  return 0;
}

int seqevt_find(uint32_t ident, seqevt_record* out) {
  const int slot = slot_of(ident);
  return slot > 0 ? seqevt_get(slot, out) : -1;
}

// Two events are the same when their addresses match; part and conditions are not compared. On a
// match the caller's record is replaced by the stored one, otherwise it is left as it was.
int seqevt_find_same(seqevt_record* r) {
  seqevt_record found{};
  if (seqevt_find(r->address.address, &found) != 0) return 0;
  *r = found;
  return 1;
}

// Fills from the lowest slot up and does not report how many were written, so n should come from
// seqevt_count. An empty result is -1.
int seqevt_list(int n, seqevt_record* out) {
  int filled = 0;
  for (int s = 1; s <= evtab_slots() && filled < n; ++s)
    if (seqevt_get(s, &out[filled]) == 0) ++filled;
  return filled ? 0 : -1;
}

evtab_seq* seqlvl_active() {
  int t = 0;
  if (!event_tables_state().present || evtab_active(&t) != 0) return nullptr;
  return &event_tables_state().seq[t == kTableMulti ? 1 : 0];
}

int seqlvl_set(int n, const seqevt_record* levels, const seqevt_record* restart) {
  if (n < 1 || n > kSeqLevelsMax) return -1;
  int slots[kSeqLevelsMax] = {};
  for (int i = 0; i < n; ++i) {
    seqevt_set(&levels[i]);
    // An event that could not be stored yields slot 0 here, and seqlvl_program passes over that
    // position.
    slots[i] = slot_of(levels[i].address.address);
  }
  int restart_slot = 0;
  if (restart) {
    seqevt_set(restart);
    restart_slot = slot_of(restart->address.address);
  }
  return seqlvl_program(n, slots, restart_slot, 1);
}

int seqlvl_program(int n, const int* level_slots, int restart_slot, int enable) {
  evtab_seq* q = seqlvl_active();
  if (!q || n <= 0 || n > kSeqLevelsMax) return -1;
  // Index 0 is the restart event and the levels follow: levels {3, 5} with restart slot 7 give {7,
  // 3, 5, 0}.
  int positions[kPositions] = {restart_slot};
  for (int p = 1; p <= n; ++p) positions[p] = level_slots[p - 1];
  // This has to be known before the first level is sent, or the last level would end the pending
  // action before the restart event received it.
  if (fpga() && g_trace.pending && restart_slot > 0) g_trace.restart = 1;
  // All slots are checked before anything is sent, so a wrong number leaves the target and the
  // stored sequence as they were.
  for (int p = 0; p <= n; ++p)
    if (positions[p] != 0 && !sequencer_entry(positions[p])) return err_push(kErrNoEvent);
  bool programmed = false;
  for (int p = 1; p <= n; ++p) {
    if (positions[p] <= 0) continue;
    if (program_one(p, positions[p], n, false, enable) == -1) return -1;
    programmed = true;
  }
  // The restart event is sent after the levels, which lets it be the record that ends a pending
  // trace action.
  if (restart_slot > 0) {
    if (program_one(0, restart_slot, 0, true, enable) == -1) return -1;
    programmed = true;
  }
  // A sequence whose every event was cancelled still holds positions in
  // the emulator: switching it off must clear them.
  if (enable == 0 && !programmed) clear_positions();
  q->enabled = enable;
  if (enable == 0) {
    *q = evtab_seq{};
    return 0;
  }
  q->level_count = n;
  q->restart_slot = restart_slot;
  // Unused levels are zeroed so that a later cancel does not match a slot number left from a
  // longer sequence.
  for (int i = 0; i < kSeqLevelsMax; ++i) q->level_slots[i] = i < n ? level_slots[i] : 0;
  return 0;
}

int seqlvl_enable(int enable) {
  evtab_seq* q = seqlvl_active();
  if (!q) return -1;
  // The copy keeps the arguments from pointing into the record that seqlvl_program rewrites. With
  // no sequence stored the level count is 0 and the call fails with -1.
  const evtab_seq kept = *q;
  const int r = seqlvl_program(kept.level_count, kept.level_slots, kept.restart_slot, enable);
  if (r == 0) q->enabled = enable;
  return r;
}

int seqlvl_clear() {
  evtab_seq* q = seqlvl_active();
  if (!q) return -1;
  seqlvl_enable(0);
  // Off means forgotten, also when the events could not all be sent again.
  *q = evtab_seq{};
  return 0;
}

int seqlvl_read(int i, seqevt_record* out, int* enabled) {
  const evtab_seq* q = seqlvl_active();
  if (!q || i < 0 || i > kSeqLevelsMax) return -1;
  *enabled = q->enabled;
  const int slot = position_slot(*q, i);
  // An unused position gives -1 although enabled has already been written, so the caller can still
  // tell whether the sequence is on.
  const evtab_entry* e = slot > 0 ? sequencer_entry(slot) : nullptr;
  if (!e) return -1;
  *out = converted(*e, true);
  return 0;
}

int seqlvl_slot(int i, int* slot, int* enabled) {
  const evtab_seq* q = seqlvl_active();
  if (!q || i < 0 || i > kSeqLevelsMax) return -1;
  *enabled = q->enabled;
  // A sequence that is off gives -1, while an unused position of one that is on succeeds with slot
  // 0.
  if (q->enabled == 0) return -1;
  *slot = position_slot(*q, i);
  return 0;
}

void seq_trace_action_set(int v) { g_trace.action = v; }
int seq_trace_action_get() { return g_trace.action; }
void seq_trace_pending_set(int v) { g_trace.pending = v; }
int seq_trace_pending_get() { return g_trace.pending; }
void seq_trace_restart_set(int v) { g_trace.restart = v; }
int seq_trace_restart_get() { return g_trace.restart; }
