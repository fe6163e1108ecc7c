// The eight-level sequencer of this firmware: nine condition slots a
// level (eight normal conditions by event number, the ninth the exit
// condition), two latches, a delay and the hit counts. A level goes out
// whole with its present conditions (0x53).
#include <algorithm>
#include <cstring>
#include <iterator>

#include "targets/emu/e1/e1.h"
#include "targets/emu/state.h"
#include "targets/iface/byte_order.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;

namespace {

inline constexpr uint32_t kErrWhileRunning = 1028;
inline constexpr int32_t kNoSuchEntry = 3;
inline constexpr int32_t kNothingStored = 4;
inline constexpr int kLevels = 8;
inline constexpr int kSlots = 9;
inline constexpr int kExitSlot = 9;
inline constexpr int kWords = 9;

namespace word {
inline constexpr int kExit = 0;
inline constexpr int kEvent = 1;
inline constexpr int kExitCount = 2;
inline constexpr int kValue = 3;
inline constexpr int kBit7 = 4;
inline constexpr int kNextLevel = 5;
inline constexpr int kLatch = 6;
}  // namespace word

struct Condition {
  uint32_t w[kWords];
};

struct Latch {
  bool set = false;
  uint32_t level = 0;
  uint32_t value = 0;
};

struct SequencerState {
  bool table = false;
  bool stored[kLevels][kSlots] = {};
  Condition slot[kLevels][kSlots] = {};
  int level_count[kLevels] = {};
  int count = 0;
  int32_t status = 0;
  Latch latch[2];
  uint16_t delay = 0;
  uint32_t hits[kLevels] = {};
  int64_t hits_key = -1;
  uint32_t latch_count[2] = {};
  uint32_t latch_time[2] = {};
  int64_t latch_key = -1;
  uint32_t changes = 0;
};
constinit SequencerState g_seq{};

bool executing() { return target().exec.executing; }
bool valid_level(int32_t level) { return level >= 1 && level <= kLevels; }

void level_sent() {
  ++g_seq.changes;
  target().exec.cached.word[status_word::kEventNumber] = 1;
  std::fill(std::begin(g_seq.hits), std::end(g_seq.hits), 0u);
}

// Level L sent with its present conditions; skip (1-9) left out, and
// with_slot (1-9) put in from *extra in its place. Only: the conditions
// of the slots that are not skipped, none when only_extra is set.
int send_level(int level, int skip = 0, int with_slot = 0, const Condition* extra = nullptr, bool only_extra = false) {
  uint8_t entries[kSlots][7];
  int n = 0;
  for (int s = 1; s <= kSlots; ++s) {
    const Condition* c = nullptr;
    if (s == with_slot) c = extra;
    else if (only_extra) c = nullptr;
    else if (s != skip && g_seq.table && g_seq.stored[level - 1][s - 1]) c = &g_seq.slot[level - 1][s - 1];
    if (!c) continue;
    uint8_t* e = entries[n++];
    const bool exit = s == kExitSlot;
    e[0] = exit ? 0xFF : static_cast<uint8_t>(c->w[word::kEvent]);
    e[1] = static_cast<uint8_t>((c->w[word::kLatch] == 0 ? 15 : c->w[word::kLatch] - 1) |
                                (c->w[word::kBit7] == 1 ? 0x80 : 0));
    e[2] = static_cast<uint8_t>(c->w[word::kValue]);
    wvdi::put_be32(e + 3, exit ? c->w[word::kExitCount] : c->w[word::kNextLevel]);
  }
  Command cmd = e1::command(0x53, 3 + 7 * n);
  cmd.byte(1, static_cast<uint8_t>(level)).byte(2, static_cast<uint8_t>(n));
  for (int i = 0; i < n; ++i) std::memcpy(cmd.frame().send + 3 + 7 * i, entries[i], 7);
  if (cmd.transact() != 0) return -1;
  level_sent();
  return 0;
}

// The level cleared in the emulator (0x53 [level, 0]).
int clear_level(int level) { return send_level(level, 0, 0, nullptr, true); }

// Every level cleared at once (0x53 [0, 0]).
int clear_all() {
  Command c = e1::command(0x53, 3);
  if (c.transact() != 0) return -1;
  level_sent();
  return 0;
}

void free_slot(int level, int slot) {
  if (!g_seq.stored[level - 1][slot - 1]) return;
  g_seq.stored[level - 1][slot - 1] = false;
  --g_seq.level_count[level - 1];
  --g_seq.count;
  if (g_seq.count == 0) g_seq.table = false;
}

int refresh_hits() {
  const int64_t key = target().exec.run_counter;
  if (key == g_seq.hits_key) return 0;
  Command c = e1::command(0x55, 1);
  if (c.transact() != 0) return -1;
  for (int i = 0; i < kLevels; ++i) g_seq.hits[i] = c.be32_at(1 + 4 * i) & wvdi::kAddressMask;
  g_seq.hits_key = key;
  return 0;
}

// The level without its normal conditions: the exit condition alone
// goes out (the host keeps it, as the emulator does), else the level is
// cleared.
int cancel_normal(int level) {
  const bool exit = g_seq.stored[level - 1][kExitSlot - 1];
  const Condition* kept = exit ? &g_seq.slot[level - 1][kExitSlot - 1] : nullptr;
  if ((exit ? send_level(level, 0, kExitSlot, kept, true) : clear_level(level)) != 0) return -1;
  for (int s = 1; s < kExitSlot; ++s) free_slot(level, s);
  return 0;
}

int cancel_exit(int level) {
  if (!g_seq.table || !g_seq.stored[level - 1][kExitSlot - 1]) return kNoSuchEntry;
  const int r = g_seq.level_count[level - 1] == 1 ? clear_level(level) : send_level(level, kExitSlot);
  if (r != 0) return -1;
  free_slot(level, kExitSlot);
  return 0;
}

// The condition of a level whose value is v, by slot; 0 for none.
int slot_of_value(int level, uint32_t v) {
  for (int s = 1; s <= kSlots; ++s)
    if (g_seq.table && g_seq.stored[level - 1][s - 1] && g_seq.slot[level - 1][s - 1].w[word::kValue] == v) return s;
  return 0;
}

// The condition of a level linked to the latch, by slot; 0 for none. Not
// the first of the latch's value: a later condition of that value takes
// the link over.
int slot_of_latch(int level, int latch) {
  for (int s = 1; s <= kSlots; ++s)
    if (g_seq.table && g_seq.stored[level - 1][s - 1] &&
        g_seq.slot[level - 1][s - 1].w[word::kLatch] == static_cast<uint32_t>(latch))
      return s;
  return 0;
}

int unlink_latch(int latch, bool send) {
  Latch& l = g_seq.latch[latch - 1];
  if (!valid_level(static_cast<int32_t>(l.level))) return 0;
  const int level = static_cast<int>(l.level);
  const int s = slot_of_latch(level, latch);
  if (s == 0) return 0;
  Condition c = g_seq.slot[level - 1][s - 1];
  c.w[word::kLatch] = 0;
  if (send && send_level(level, 0, s, &c) != 0) return -1;
  g_seq.slot[level - 1][s - 1] = c;
  return 0;
}

int cancel_latch(int latch) {
  Latch& l = g_seq.latch[latch - 1];
  if (!l.set) return kNoSuchEntry;
  if (unlink_latch(latch, g_seq.status == 1) != 0) return -1;
  l = Latch{};
  return 0;
}

}  // namespace

int emu::e1::resend_sequencer() {
  for (int level = 1; level <= kLevels; ++level)
    if (g_seq.table && g_seq.level_count[level - 1] > 0 && send_level(level) != 0) return -1;
  return 0;
}
int emu::e1::clear_sequencer() { return clear_all(); }
void emu::e1::forget_hit_counts() {
  std::fill(std::begin(g_seq.hits), std::end(g_seq.hits), 0u);
  g_seq.hits_key = -1;
}

int emu::e1::sequencer_break_number(int32_t level, int32_t* number) {
  *number = 0;
  if (target().units.event_mode == 2) return 0;
  if (refresh_hits() != 0) return -1;
  if (!valid_level(level) || !g_seq.table) return 0;
  int k = 0;
  for (int s = 1; s < kExitSlot; ++s) {
    if (!g_seq.stored[level - 1][s - 1]) continue;
    const Condition& c = g_seq.slot[level - 1][s - 1];
    if (c.w[word::kNextLevel] == g_seq.hits[k]) {
      *number = static_cast<int32_t>(c.w[word::kEvent] & 0xFFFF);
      return 0;
    }
    ++k;
  }
  return 0;
}

extern "C" int32_t Wvdi16SeqSet(int32_t, int32_t level, const uint32_t* record) {
  if (executing()) return wvdi::cb::err_push(kErrWhileRunning);
  if (!record || !valid_level(level)) return wvdi::cb::err_push(wvdi::kErrParameter);
  Condition c;
  std::memcpy(&c, record, sizeof c);
  const bool exit = c.w[word::kExit] == 1;
  const int slot = exit ? kExitSlot : static_cast<int>(c.w[word::kEvent]);
  if (slot < 1 || slot > kSlots) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (!g_seq.table) {
    std::memset(g_seq.stored, 0, sizeof g_seq.stored);
    std::fill(std::begin(g_seq.level_count), std::end(g_seq.level_count), 0);
    g_seq.count = 0;
  }
  g_seq.table = true;
  // The other conditions' links go out changed with the level; a refused
  // level leaves them as they were.
  Condition before[kSlots];
  std::memcpy(before, g_seq.slot[level - 1], sizeof before);
  c.w[word::kLatch] = 0;
  for (int latch = 1; latch <= 2; ++latch) {
    const Latch& l = g_seq.latch[latch - 1];
    if (l.set && l.level == static_cast<uint32_t>(level) && l.value == c.w[word::kValue]) {
      c.w[word::kLatch] = static_cast<uint32_t>(latch);
      for (int s = 1; s <= kSlots; ++s)
        if (s != slot && g_seq.stored[level - 1][s - 1] &&
            g_seq.slot[level - 1][s - 1].w[word::kLatch] == static_cast<uint32_t>(latch))
          g_seq.slot[level - 1][s - 1].w[word::kLatch] = 0;
    }
  }
  if (exit) c.w[word::kEvent] = 0;
  else c.w[word::kExitCount] = 0;
  if (send_level(level, 0, slot, &c) != 0) {
    std::memcpy(g_seq.slot[level - 1], before, sizeof before);
    return -1;
  }
  if (g_seq.status != 1) {
    for (int other = 1; other <= kLevels; ++other)
      if (other != level && send_level(other) != 0) return -1;
    g_seq.status = 1;
  }
  if (!g_seq.stored[level - 1][slot - 1]) {
    g_seq.stored[level - 1][slot - 1] = true;
    ++g_seq.count;
    ++g_seq.level_count[level - 1];
  }
  g_seq.slot[level - 1][slot - 1] = c;
  return 0;
}

extern "C" int32_t Wvdi16SeqRead(int32_t level, int32_t* count, uint32_t* buffer) {
  int n = 0;
  if (valid_level(level) && g_seq.table)
    for (int s = 1; s <= kSlots; ++s)
      if (g_seq.stored[level - 1][s - 1]) {
        if (buffer) std::memcpy(buffer + kWords * n, &g_seq.slot[level - 1][s - 1], sizeof(Condition));
        ++n;
      }
  if (count) *count = n;
  return n == 0 ? kNoSuchEntry : 0;
}

extern "C" int32_t Wvdi16SeqCancel(int32_t type, int32_t level, int32_t slot) {
  if (executing()) return wvdi::cb::err_push(kErrWhileRunning);
  if (!g_seq.table || g_seq.count == 0) return kNothingStored;
  if (level < 0 || level > kLevels) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (type == 0) {
    if (level == 0) {
      for (int l = 1; l <= kLevels; ++l)
        if (g_seq.table && g_seq.level_count[l - 1] > 0 && cancel_normal(l) != 0) return -1;
      return 0;
    }
    if (slot == 0) return cancel_normal(level);
    if (slot < 1 || slot > kSlots || !g_seq.stored[level - 1][slot - 1]) return kNoSuchEntry;
    const int r = g_seq.level_count[level - 1] == 1 ? clear_level(level) : send_level(level, slot);
    if (r != 0) return -1;
    free_slot(level, slot);
    return 0;
  }
  if (type == 1 || type == 3) {
    if (level != 0) return cancel_exit(level);
    for (int l = 1; l <= kLevels && g_seq.table; ++l)
      if (cancel_exit(l) == -1) return -1;
    return 0;
  }
  return kNoSuchEntry;
}

extern "C" int32_t Wvdi16SeqSetStatus(int32_t on) {
  if (executing()) return wvdi::cb::err_push(kErrWhileRunning);
  if (!g_seq.table || g_seq.count == 0) {
    g_seq.status = on;
    return kNothingStored;
  }
  if (on == 1) {
    if (g_seq.status == 1) return 0;
    for (int l = 1; l <= kLevels; ++l)
      if (send_level(l) != 0) return -1;
    g_seq.status = 1;
    return 0;
  }
  if (g_seq.status != 0) {
    if (clear_all() != 0) return -1;
    g_seq.status = 0;
  }
  return 0;
}

extern "C" int32_t Wvdi16SeqReadStatus(int32_t* out) {
  if (out) *out = g_seq.status;
  return g_seq.table && g_seq.count > 0 ? 0 : kNothingStored;
}

extern "C" int32_t Wvdi16SeqSetLatch(int32_t latch, const uint32_t* setting) {
  if (executing()) return wvdi::cb::err_push(kErrWhileRunning);
  if ((latch != 1 && latch != 2) || !setting || !valid_level(static_cast<int32_t>(setting[0])))
    return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t level = setting[0], value = setting[1];
  const int other = 3 - latch;
  const Latch& o = g_seq.latch[other - 1];
  if (o.set && o.level == level && o.value == value && cancel_latch(other) == -1) return -1;
  Latch& l = g_seq.latch[latch - 1];
  if (l.set && unlink_latch(latch, true) != 0) return -1;
  const int s = slot_of_value(static_cast<int>(level), value);
  if (s != 0) {
    Condition c = g_seq.slot[level - 1][s - 1];
    c.w[word::kLatch] = static_cast<uint32_t>(latch);
    if (send_level(static_cast<int>(level), 0, s, &c) != 0) return -1;
    g_seq.slot[level - 1][s - 1] = c;
  }
  g_seq.status = 1;
  l = {true, level, value};
  return 0;
}

extern "C" int32_t Wvdi16SeqReadLatch(int32_t latch, uint32_t* out) {
  if ((latch != 1 && latch != 2) || !g_seq.latch[latch - 1].set) return kNoSuchEntry;
  if (out) {
    out[0] = g_seq.latch[latch - 1].level;
    out[1] = g_seq.latch[latch - 1].value;
  }
  return 0;
}

extern "C" int32_t Wvdi16SeqCancelLatch(int32_t latch) {
  if (executing()) return wvdi::cb::err_push(kErrWhileRunning);
  if (latch == 0) {
    for (int l = 1; l <= 2; ++l)
      if (cancel_latch(l) == -1) return -1;
    return 0;
  }
  if (latch != 1 && latch != 2) return kNoSuchEntry;
  return cancel_latch(latch);
}

extern "C" int32_t Wvdi16SeqReadLatchTime(int32_t latch, uint32_t* out) {
  if (latch != 1 && latch != 2) return wvdi::cb::err_push(wvdi::kErrParameter);
  const int64_t key = int64_t{target().exec.run_counter} + g_seq.changes;
  if (key != g_seq.latch_key) {
    Command c = e1::command(0x63, 1);
    if (c.transact() != 0) return -1;
    for (int i = 0; i < 2; ++i) {
      g_seq.latch_count[i] = c.be16_at(1 + 6 * i);
      g_seq.latch_time[i] = c.be32_at(3 + 6 * i);
    }
    g_seq.latch_key = key;
  }
  if (out) {
    out[0] = g_seq.latch_count[latch - 1];
    out[1] = g_seq.latch_time[latch - 1];
  }
  return 0;
}

extern "C" int32_t Wvdi16SeqSetDelay(uint16_t count) {
  Command c = e1::command(0x71, 3);
  c.be16(1, count == 0xFFFF ? 0xFFFF : static_cast<uint16_t>(count + 1));
  if (c.transact() != 0) return -1;
  g_seq.delay = count;
  return 0;
}

extern "C" int32_t Wvdi16SeqGetDelay(uint16_t* out) {
  if (out) *out = g_seq.delay;
  return 0;
}

extern "C" int32_t Wvdi16SeqReadHitCount(int32_t level, uint32_t* counts) {
  if (!counts) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (refresh_hits() != 0) return -1;
  std::fill(counts, counts + kLevels, 0u);
  if (level == 0 || !valid_level(level) || !g_seq.table) return 0;
  int k = 0;
  for (int s = 1; s < kExitSlot; ++s) {
    if (!g_seq.stored[level - 1][s - 1]) continue;
    const uint32_t event = g_seq.slot[level - 1][s - 1].w[word::kEvent];
    if (event >= 1 && event <= kLevels) counts[event - 1] = g_seq.hits[k];
    ++k;
  }
  return 0;
}
