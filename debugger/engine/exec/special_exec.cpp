// Special execution: locations a client sets before a go and restores
// after its first step, with the target's resources open for the
// restore.
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/checked_writes.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/target/target_queries.h"
#include "debugger/engine/text/byte_order.h"

namespace {

enum : int32_t { kOpWrite = 0, kOpOr = 1, kOpAnd = 2, kOpMerge = 3 };
// An after mode other than these two leaves the location alone after the step.
inline constexpr int32_t kAfterApply = 1, kAfterRestore = 2;

uint32_t combined(int32_t op, uint32_t old, uint32_t value, uint32_t mask) {
  switch (op) {
    case kOpOr: return old | value;
    case kOpAnd: return old & value;
    // The mask names the old bits that are kept, and the value is or-ed over them: old 0xA5, mask
    // 0xF0 and value 0x03 give 0xA3.
    case kOpMerge: return value | (old & mask);
  }
  return value;
}

// Width codes 0, 1 and 2 become 1, 2 and 4 bytes; 0 marks a code with no width, which apply
// refuses for memory.
int width_bytes(int32_t width) { return width == 0 ? 1 : width == 1 ? 2 : width == 2 ? 4 : 0; }

int read_memory(const special_exec_entry& e, uint32_t* out) {
  const int n = width_bytes(e.width);
  // Only the low 24 bits of the target count as the address, here and in apply's write, so both
  // reach the same location.
  const deb_addr at{static_cast<uint32_t>(e.target) & 0xFFFFFF, 0, 0};
  uint8_t raw[4] = {};
  uint16_t count = 1;
  if (int32_t r = CallWvdiMemRead(&at, e.width, &count, raw); r != 0) return r;
  *out = n == 1 ? raw[0] : n == 2 ? tgt_get16(raw, nullptr) : tgt_get32(raw, nullptr);
  return 0;
}

// For a register entry the target holds a pointer to the name. Copying the table copies only that
// pointer, so the client must keep the text alive until the after entries have run.
uint32_t register_id(const special_exec_entry& e) { return reg_id_of_name(reinterpret_cast<const char*>(e.target)); }

int read_register(const special_exec_entry& e, uint32_t* out) {
  reg_forget();
  return reg_read(register_id(e), out);
}

// An operation outside the four changes nothing and still answers 0.
int apply(const special_exec_entry& e, int32_t op, uint32_t value, uint32_t mask) {
  if (op > kOpMerge || op < kOpWrite) return 0;
  if (e.is_memory) {
    const int n = width_bytes(e.width);
    if (n == 0) return -1;
    uint32_t old = 0;
    // Only the combining operations need the old contents; a plain write skips the read and cannot
    // fail on it.
    if (op != kOpWrite)
      if (int r = read_memory(e, &old); r != 0) return r;
    const uint32_t v = combined(op, old, value, mask);
    uint8_t raw[4] = {};
    if (n == 1) raw[0] = static_cast<uint8_t>(v);
    else if (n == 2) tgt_put16(v, raw);
    else tgt_put32(v, raw);
    const deb_addr at{static_cast<uint32_t>(e.target) & 0xFFFFFF, 0, 0};
    return DebWriteMemoryChecked(&at, e.width, 1, raw);
  }
  uint32_t old = 0;
  if (op != kOpWrite)
    if (int r = read_register(e, &old); r != 0) return r;
  return reg_write(register_id(e), combined(op, old, value, mask));
}

}  // namespace

namespace exec_detail {

int apply_before_entries(ExecState& x) {
  for (special_exec_entry& e : x.special_table) {
    if (e.before != 1) continue;
    // The old value must be read before apply overwrites it. It goes into the entry itself, with a
    // plain write as the after operation, so that apply_after_entries can restore it without
    // treating it specially.
    if (e.after_mode == kAfterRestore) {
      uint32_t old = 0;
      if ((e.is_memory ? read_memory(e, &old) : read_register(e, &old)) == 0) e.after_value = old;
      e.after_op = kOpWrite;
    }
    apply(e, e.op, e.value, e.mask);
  }
  return 0;
}

int apply_after_entries(ExecState& x) {
  // The permission brackets the whole loop. The results of the single writes are not looked at, so
  // one that fails neither stops the rest nor skips the closing call.
  CallWvdiExecPermitToAccessTargetResource();
  for (const special_exec_entry& e : x.special_table)
    if (e.after_mode == kAfterApply || e.after_mode == kAfterRestore) apply(e, e.after_op, e.after_value, e.after_mask);
  CallWvdiExecForbidToAccessTragetResource();
  return 0;
}

}  // namespace exec_detail

int special_exec_set(int32_t step_first, int32_t count, const special_exec_entry* table) {
  ExecState& x = exec_state();
  // A new table always starts switched off, so special_exec_enable has to come after this call. A
  // count of 0 or less, or a null table, leaves the table empty.
  special_exec_disable();
  x.special_table.clear();
  x.special_table_held = false;
  if (count > 0 && table) {
    x.special_table.assign(table, table + count);
    x.special_table_held = true;
  }
  x.special_step_first = step_first;
  return 0;
}

void special_exec_enable() { exec_state().special_on = 1; }
void special_exec_disable() { exec_state().special_on = 0; }
int special_exec_enabled() { return exec_state().special_on; }

void special_exec_clear() {
  ExecState& x = exec_state();
  x.special_on = 0;
  x.special_table.clear();
  x.special_table_held = false;
}

// Unlike special_exec_clear this also calls the target, to withdraw the resource permission;
// dbg_session_init runs it while the target is open.
void exec_reset_switches() {
  ExecState& x = exec_state();
  x.report_on = 0;
  x.special_on = 0;
  x.special_table_held = false;
  x.special_table.clear();
  CallWvdiExecForbidToAccessTragetResource();
  x.report_refresh = 0;
}
