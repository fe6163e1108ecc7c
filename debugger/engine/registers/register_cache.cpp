/*
 * Keeps one copy of the target's register words and serves reads, writes and display lines from
 * it. A read fills the copy when it is not valid; a write merges its field into the cached word,
 * goes out through reg_write_code and fills the copy again, so the derived words follow. Changes
 * gather as bits in pending, and reg_flush_changes turns them into notices and clears them. The
 * state is one shared object, which the derivation code also updates.
 */
#include "debugger/engine/registers/register_cache.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/services/session_hooks.h"

namespace {

RegisterState g_registers;

inline constexpr uint32_t kPendingRegister = 0x1, kPendingPosition = 0x2, kPendingAll = 0x4;
inline constexpr uint32_t kErrOutsideMap = 267;
inline constexpr int32_t kMonitor336 = 336;
inline constexpr uint32_t kBankWindowBytes = 16;

// An unknown identifier gives the row at index kRegisterRowCount, so the table needs its end row
// there.
const RegisterRow& row_of(uint32_t id) { return kRegisterRows[reg_row_of_id(id)]; }

// Whether a read of the row must fill the cache first.
bool needs_fill(const RegisterRow& row) {
  // A row marked for stale reading is served from an invalid cache, but only once the words have
  // been filled; before that it needs a fill like the others.
  return !g_registers.valid && !((row.flags & kRegFromStaleCache) && g_registers.filled);
}

uint32_t field(const RegisterRow& row, uint32_t word) {
  word &= row.mask;
  return row.shift ? word >> row.shift : word;
}

// The register number of the registers the target holds, by their cache
// word; -1 for a derived word. TBR counts only on chip 80.
int32_t direct_register(int word) {
  static constexpr int32_t kNumbers[] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0x27, 0x28, 0x29, 0x2A};
  if (word < 0 || word >= static_cast<int>(std::size(kNumbers))) return -1;
  if (word == kWordTbr && CallWvdiEnvGetChip() != 80) return -1;
  return kNumbers[word];
}

struct LineBuffer {
  char text[96];
  RegisterLine line;
};
// One buffer serves every call of reg_line_text, so a returned line lasts only until the next
// call.
LineBuffer g_line;

}  // namespace

RegisterState& register_state() { return g_registers; }

int reg_row_of_id(uint32_t id) {
  for (int i = 0; i < kRegisterRowCount; ++i)
    if (kRegisterRows[i].id == id) return i;
  return kRegisterRowCount;
}

uint32_t reg_id_of_name(const char* name) {
  if (!name) return kRegEndId;
  for (int i = 0; i < kRegisterRowCount; ++i) {
    const std::string_view n = kRegisterRows[i].name;
    // strncasecmp looks at no more than the row name's length, so the lengths are compared first;
    // otherwise a longer input that merely starts with a register name would match.
    if (std::strlen(name) == n.size() && strncasecmp(name, n.data(), n.size()) == 0) return kRegisterRows[i].id;
  }
  return kRegEndId;
}

const char* reg_name_of_id(uint32_t id) {
  const int row = reg_row_of_id(id);
  return row < kRegisterRowCount ? kRegisterRows[row].name.data() : nullptr;
}

int reg_read_all() {
  RegisterState& s = g_registers;
  // A target leaves the words it does not hold as they were passed; they
  // start from 0 so that a derived word is never derived twice.
  std::memset(s.values, 0, sizeof s.values);
  const int32_t r = CallWvdiRegReadAll(s.values);
  s.valid = r == 0;
  if (r == 0) s.filled = true;
  // This runs after a failed read too, so the composite words, the position and the bank window
  // then come from whatever the read left, while valid stays false.
  reg_derive(nullptr);
  return r;
}

int reg_refresh() {
  g_registers.valid = false;
  const int r = reg_read_all();
  if (CallWvdiEnvGetMonitorID() != kMonitor336) err_clear();
  return r;
}

int reg_ensure() { return g_registers.valid ? 0 : reg_read_all(); }

void reg_forget() { g_registers.valid = false; }

int reg_read(uint32_t id, uint32_t* out) {
  const RegisterRow& row = row_of(id);
  uint32_t word = 0;
  if (row.cache != kNotCached) {
    if (needs_fill(row) && reg_read_all() != 0) return -1;
    word = g_registers.values[row.cache];
  } else if (CallWvdiRegRead(static_cast<int32_t>(id & 0xFF), &word) != 0) {
    return -1;
  }
  if (out) *out = field(row, word);
  return 0;
}

int reg_read_cached(uint32_t id, uint32_t* out) {
  const RegisterRow& row = row_of(id);
  if (row.cache == kNotCached) return -1;
  if (needs_fill(row)) return -1;
  if (out) *out = field(row, g_registers.values[row.cache]);
  return 0;
}

int reg_write(uint32_t id, uint32_t value) {
  RegisterState& s = g_registers;
  const RegisterRow& row = row_of(id);
  // The change is recorded before anything can fail, so the flush on the error path still sends
  // its notice.
  s.pending |= row.flags & kRegFromStaleCache ? kPendingPosition : kPendingRegister;
  if (row.flags & kRegResetsScope) scope_walk_reset();
  if (needs_fill(row) && reg_read_all() != 0) {
    // Only error 267 lets the write go on without a filled cache; its message is dropped. With
    // another error nothing is written.
    if (err_number_at(0) != kErrOutsideMap) {
      reg_flush_changes();
      return -1;
    }
    err_clear();
  }
  const uint32_t cached = row.cache != kNotCached ? s.values[row.cache] : 0;
  // Only the row's own bits are replaced. With shift 8 and mask 0x1F00, writing 5 over a cached
  // 0xB2C3 keeps 0xA0C3 and gives 0xA5C3.
  const uint32_t word = ((value << row.shift) & row.mask) | (cached & ~row.mask);
  const bool was_valid = s.valid;
  // While the target's registers are changing the cache counts as invalid, so a reg_ensure during
  // the write would read afresh. The old state comes back afterwards, which keeps the cache usable
  // when the write failed.
  s.valid = false;
  const int r = reg_write_code(id, word);
  s.valid = was_valid;
  if (r == 0) reg_read_all();
  reg_flush_changes();
  return r;
}

void reg_note_change(uint32_t id) {
  const RegisterRow& row = row_of(id);
  // The stale-cache flag is tested first, so a row that also has the reread flag gets the position
  // notice and no reread.
  if (row.flags & kRegFromStaleCache) g_registers.pending |= kPendingPosition;
  else if (row.flags & kRegRereadAll) g_registers.pending |= kPendingAll;
  else g_registers.pending |= kPendingRegister;
  reg_flush_changes();
}

int reg_flush_changes() {
  RegisterState& s = g_registers;
  int r = 0;
  // The reread comes before the notices, so that a listener asking for registers finds the new
  // words. If it fails, the register notice is held back but the position notice still goes out.
  if (s.pending & kPendingAll) {
    s.valid = false;
    r = reg_read_all();
  }
  if (r == 0 && (s.pending & ~kPendingPosition)) CallWvdiChangeInfSetRegister();
  if (s.pending & kPendingPosition) reg_position_notify();
  s.pending = 0;
  return r;
}

void reg_set_full_pc(uint32_t value) {
  RegisterState& s = g_registers;
  // 0xFF1234 is kept as the full counter, as PC 0x1234 and as PCB 0xFF. The cache's validity is
  // not touched; setting filled is what lets stale-readable rows use these words.
  s.values[kWordFullPc] = value & 0xFFFFFF;
  s.values[kWordPc] = value & 0xFFFF;
  s.values[kWordPcb] = (value >> 16) & 0xFF;
  s.filled = true;
}

// The caller provides the room: the longest form, 8 hexadecimal digits, needs 9 bytes with its
// terminator.
void reg_value_text(RegText text, uint32_t value, char* out) {
  switch (text) {
    case RegText::kHex8: std::sprintf(out, "%08lX", static_cast<unsigned long>(value)); return;
    case RegText::kHex6: reg_fmt_addr24(value, out); return;
    case RegText::kHex4: std::sprintf(out, "%04X", value & 0xFFFF); return;
    case RegText::kHex2: std::sprintf(out, "%02X", value & 0xFF); return;
    case RegText::kIlm: reg_fmt_ilm(value, out); return;
    case RegText::kBit: std::sprintf(out, "%d", value & 1); return;
    case RegText::kFlags: reg_fmt_ccr(value, out); return;
  }
}

const RegisterLine* reg_line_text(int row_index, const char* suffix, int flags, const uint32_t* values) {
  if (row_index < 0 || row_index >= kRegisterRowCount) return nullptr;
  const RegisterRow& row = kRegisterRows[row_index];
  uint32_t word = 0;
  if (row.cache != kNotCached) {
    const int32_t direct = direct_register(row.cache);
    // The caller's words come first, then a direct read when the flag asks for it and the target
    // holds the register, then the cache.
    if (values) {
      word = values[row.cache];
    } else if ((flags & kRegLineDirect) && direct >= 0) {
      if (CallWvdiRegRead(direct, &word) != 0) return nullptr;
    } else {
      // A derived word cannot be read directly, so with the direct flag the cache must be valid
      // first. Without the flag the cached word is shown as it stands, and nothing is filled.
      if ((flags & kRegLineDirect) && reg_ensure() != 0) return nullptr;
      word = g_registers.values[row.cache];
    }
  } else if (CallWvdiRegRead(static_cast<int32_t>(row.id & 0xFF), &word) != 0) {
    return nullptr;
  }
  char value[16];
  reg_value_text(row.text, field(row, word), value);
  // The value's offset is the length printed here: PC with suffix "=" gives "PC =" and offset 4,
  // and a four-digit value makes the total 8.
  const int n = std::snprintf(g_line.text, sizeof g_line.text, "%-3s%s", row.name.data(), suffix ? suffix : "");
  const int total = std::snprintf(g_line.text + n, sizeof g_line.text - n, "%s", value) + n;
  g_line.line = {g_line.text, n, total};
  return &g_line.line;
}

int reg_mem_write_check(uint32_t address, int width, uint32_t count) {
  // Nothing is read while the program runs, and the answer is then 0.
  if (exec_is_running()) return 0;
  uint32_t ps = 0;
  if (int32_t r = CallWvdiRegReadPS(&ps); r != 0) return r;
  // RP is bits 8-12 of PS: PS 0x0200 gives bank 2, whose 16 bytes are 0x1A0 to 0x1AF.
  const uint32_t start = 0x180 + ((ps >> 8) & 0x1F) * kBankWindowBytes;
  const uint32_t end = start + kBankWindowBytes - 1;
  // Widths 1 and 2 stand for 2 and 4 bytes, others for 1. The 64-bit product keeps a large count
  // from wrapping round.
  const uint64_t bytes = uint64_t{count} * (width == 1 ? 2 : width == 2 ? 4 : 1);
  address &= 0xFFFFFF;
  // A write that ends just short of the bank still counts as reaching it
  // when its length equals the distance to the bank.
  if (bytes == 0 || address > end || (address < start && bytes < start - address)) return 0;
  const int r = reg_read_all();
  if (r == 0) CallWvdiChangeInfSetRegister();
  return r;
}

int reg_write_changes_memory(int32_t reg_number) {
  // The second range ends at 42, which is 0x2A or RL3, so it takes in the four long registers of
  // the bank.
  if ((reg_number >= 0 && reg_number <= 13) || (reg_number >= 23 && reg_number <= 42)) CallWvdiChangeInfSetMemory();
  return 0;
}
