/*
 * Carries out one call of a target function around a saved copy of the registers. call_func_begin
 * takes the copy and sets a break at the stop position, call_func_prepare lays out the stack, and
 * the caller then sets the program counter and resumes. At a stop call_func_check_end asks
 * call_func_returned whether the call is over, reads the result and restores. The steps share
 * g_call, so one call runs at a time, and their order matters: the copy comes before the first
 * register write, the result before the restore. insn_is_call stands apart and only decodes.
 */
#include "debugger/engine/call/call_frame.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/checked_writes.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/call/call_command.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/decoder/decoder.h"
#include "debugger/engine/services/session_hooks.h"
#include "debugger/engine/text/byte_order.h"

namespace {

CallFrameState g_call;

inline constexpr uint32_t kErrNoMemory = 264, kErrCallRunning = 276;
inline constexpr uint32_t kRegA = 0x0000, kRegIp = 0x4006, kRegSp = 0x6003, kRegSsp = 0x0004, kRegSsb = 0x000B,
                          kRegPs = 0x0005, kRegRw0 = 0x2027, kRegRw1 = 0x2127, kRegRl0 = 0x0027;
inline constexpr uint32_t kPsIBit = 0x40, kPsSBit = 0x20;

// The registers the restore writes back, by target number and cache word.
struct SavedRegister {
  int32_t number;
  int word;
};
// Only these are written to the target one by one; the remaining words of the copy go back to the
// cache alone, except TBR, which call_func_restore writes for one chip.
inline constexpr SavedRegister kRestored[] = {
    {0, kWordA},    {3, kWordUsp},  {4, kWordSsp},  {5, kWordPs},   {6, kWordPc},       {7, kWordDpr},
    {8, kWordPcb},  {9, kWordDtb},  {10, kWordUsb}, {11, kWordSsb}, {12, kWordAdb},     {0x27, kWordRl0},
    {0x28, kWordRl0 + 1}, {0x29, kWordRl0 + 2}, {0x2A, kWordRl0 + 3},
};
inline constexpr int32_t kChipTbr = 80;

// The interrupt frame, pushed first entry first: register and size.
struct FrameSlot {
  uint32_t reg;
  int size;
};
// The sizes add up to 12 bytes. PS ends lowest with PC and PCB right above it, so the function's
// return from interrupt lands on the stop position, where the return break waits.
inline constexpr FrameSlot kInterruptFrame[] = {{0x2100, 2}, {0x2000, 2}, {0x0007, 1}, {0x000C, 1},
                                                {0x0009, 1}, {0x0008, 1}, {0x0006, 2}, {0x0005, 2}};

// The first bytes of the call instructions (CALLV takes 16 of them).
bool calls(const uint8_t* b) {
  switch (b[0]) {
    case 0x01: case 0x64: case 0x65: case 0x68: case 0x69: case 0x6A: return true;
    // These first bytes do not decide alone; the instruction is a call only with a second byte
    // from 0x20 to 0x3F.
    case 0x71: case 0x73: return b[1] >= 0x20 && b[1] <= 0x3F;
  }
  return b[0] >= 0xE0 && b[0] <= 0xEF;
}

// The address is cut to 24 bits, and a write of fewer than n bytes counts as a failure.
int write_bytes(uint32_t address, const uint8_t* bytes, int n) {
  const deb_addr at{address & 0xFFFFFF, 0, 0};
  return mem_write(&at, 1, static_cast<uint16_t>(n), bytes) == n ? 0 : -1;
}

// Sizes 1 and 2 are written as such, and any other size as four bytes in the target's byte order.
int write_sized(uint32_t address, uint32_t value, int size) {
  uint8_t raw[4] = {};
  if (size == 1) raw[0] = static_cast<uint8_t>(value);
  else if (size == 2) tgt_put16(value, raw);
  else tgt_put32(value, raw);
  return write_bytes(address, raw, size == 1 ? 1 : size == 2 ? 2 : 4);
}

bool small_integer(const typed_value& v) { return v.kind == kValueInteger && (v.size == 1 || v.size == 2); }

// A signed 1-byte 0x80 becomes 0xFFFFFF80 and an unsigned one stays 0x80, so the 16 bits passed on
// are 0xFF80 or 0x0080. Other sizes pass unchanged.
uint32_t widened(const typed_value& v) {
  uint32_t w = v.value.low;
  if (v.size == 1) w = v.is_signed && (w & 0x80) ? (w & 0xFF) | 0xFFFFFF00u : w & 0xFF;
  return w;
}

}  // namespace

CallFrameState& call_frame_state() { return g_call; }

int call_func_active() { return g_call.active ? 1 : 0; }

int call_func_begin() {
  CallFrameState& c = g_call;
  // A second call would overwrite the saved registers that the running one has to return to.
  if (c.active) return err_push(kErrCallRunning);
  c.active = true;
  if (c.saved.empty()) {
    try {
      c.saved.assign(kRegisterWords, 0);
    } catch (const std::bad_alloc&) {
      return err_push(kErrNoMemory);
    }
  }
  // The copy is taken from the register cache, so the cache has to be filled first.
  if (reg_ensure() != 0) {
    c.saved.clear();
    return -1;
  }
  std::memcpy(c.saved.data(), reg_values(), kRegisterWords * sizeof(uint32_t));
  uint32_t ip = 0;
  if (int r = reg_read(kRegIp, &ip); r != 0) return r;
  // The stop position doubles as the return address of the call: the break there catches the
  // return before the program's own code goes on.
  c.return_break = deb_addr{ip & 0xFFFFFF, 0, 0};
  return brk_set_run_control(&c.return_break, kBreakCallReturn);
}

// Builds the user-stack frame downward: result area, arguments from last to first, return address.
// A failure returns with the frame half built, and the caller has to end the call to get the
// registers back.
int call_func_prepare(int32_t count, const typed_value* args, const call_desc* desc) {
  CallFrameState& c = g_call;
  c.has_return_area = false;
  uint32_t sp = 0;
  if (!desc->system_stack) {
    if (int r = reg_read(kRegSp, &sp); r != 0) return r;
    sp &= 0xFFFFFF;
    // These results do not come back in A, so room is reserved above the arguments and its address
    // is passed in A; call_func_result looks there afterwards. An 8-byte double takes this path, a
    // 4-byte float does not.
    if (desc->returns_struct || (desc->returns_float && desc->result_size > 7)) {
      sp -= static_cast<uint32_t>(desc->result_size);
      c.return_area = sp;
      c.has_return_area = true;
    }
    int32_t first_on_stack = 0;
    // With this calling convention either one or two small integers travel in RW0 and RW1, or one
    // 4-byte value in RL0. For a 4-byte first and a 2-byte second argument only the first goes in
    // a register, and the second is pushed.
    if (cpu_abi_flag() == 1 && desc->param_form == 0 && count > 0) {
      if (small_integer(args[0])) {
        if (int r = reg_write(kRegRw0, widened(args[0]) & 0xFFFF); r != 0) return r;
        first_on_stack = 1;
        if (count > 1 && small_integer(args[1])) {
          if (int r = reg_write(kRegRw1, widened(args[1]) & 0xFFFF); r != 0) return r;
          first_on_stack = 2;
        }
      } else if ((args[0].kind == kValueInteger || args[0].kind == kValueFloat) && args[0].size == 4) {
        uint32_t w = args[0].value.low;
        if (args[0].kind == kValueFloat) tgt_get32(args[0].bytes, &w);
        if (int r = reg_write(kRegRl0, w); r != 0) return r;
        first_on_stack = 1;
      }
    }
    // Pushing from last to first leaves the first stack argument lowest, next to the return
    // address.
    for (int32_t i = count - 1; i >= first_on_stack; --i) {
      const typed_value& a = args[i];
      if (a.kind == kValueInteger) {
        // A 1-byte integer fills a 2-byte slot, which is why it is widened by its sign first.
        const int size = a.size == 1 || a.size == 2 ? 2 : 4;
        sp -= static_cast<uint32_t>(size);
        if (int r = write_sized(sp, a.size == 1 ? widened(a) : a.value.low, size); r != 0) return r;
      } else if (a.kind == kValueFloat && a.size == 4) {
        sp -= 4;
        if (int r = write_bytes(sp, a.bytes, 4); r != 0) return r;
      } else {
        sp -= 8;
        if (int r = write_bytes(sp, a.bytes, 8); r != 0) return r;
      }
    }
    if (c.has_return_area)
      if (int r = reg_write(kRegA, c.return_area); r != 0) return r;
    if (int r = reg_write(kRegSp, sp); r != 0) return r;
    // The mark for the end of the call: SP before the return address is pushed. From 0x1000 a
    // 4-byte return address goes to 0x0FFC, and the return brings SP back to 0x1000.
    c.frame_top = sp;
    const int link = desc->return_address_size == 1 ? 1 : desc->return_address_size == 2 ? 2 : 4;
    sp = (sp - static_cast<uint32_t>(desc->return_address_size)) & 0xFFFFFF;
    if (int r = reg_write(kRegSp, sp); r != 0) return r;
    if (int r = write_sized(sp, c.return_break.address, link); r != 0) return r;
  } else {
    uint32_t ssp = 0, ssb = 0;
    if (reg_read(kRegSsp, &ssp) != 0 || reg_read(kRegSsb, &ssb) != 0) return -1;
    // SSB gives the bank and SSP the offset: 0x01 and 0x2000 make 0x012000.
    uint32_t p = (ssb & 0xFF) << 16 | (ssp & 0xFFFF);
    for (const FrameSlot& slot : kInterruptFrame) {
      p -= static_cast<uint32_t>(slot.size);
      uint32_t v = 0;
      if (int r = reg_read(slot.reg, &v); r != 0) return r;
      if (int r = write_sized(p, v, slot.size); r != 0) return r;
    }
    uint32_t ps = 0;
    if (int r = reg_read(kRegPs, &ps); r != 0) return r;
    if (int r = reg_write(kRegPs, (ps & ~kPsIBit) | kPsSBit); r != 0) return r;
    if (int r = reg_write(kRegSsp, p & 0xFFFF); r != 0) return r;
    c.frame_top = p;
  }
  // Kept only once the whole frame stands; without desc_valid call_func_result reports no value.
  c.desc = *desc;
  c.desc_valid = true;
  return 0;
}

int call_func_returned() {
  CallFrameState& c = g_call;
  if (!c.active) return 2;
  // The target has run since the registers were last read, so they are refreshed before IP and the
  // stack pointer are compared.
  reg_refresh();
  uint32_t ip = 0;
  if (int r = reg_read(kRegIp, &ip); r != 0) return r;
  uint32_t sp = 0;
  // The pointer to compare is that of the stack on which the frame was built.
  if (c.desc_valid && c.desc.system_stack) {
    uint32_t ssp = 0, ssb = 0;
    if (reg_read(kRegSsp, &ssp) != 0 || reg_read(kRegSsb, &ssb) != 0) return -1;
    sp = (ssb & 0xFF) << 16 | (ssp & 0xFFFF);
  } else if (int r = reg_read(kRegSp, &sp); r != 0) {
    return r;
  }
  if ((ip & 0xFFFFFF) != c.return_break.address) return 2;
  // The stack grows down, so a pointer still below the mark belongs to a deeper activation passing
  // the same address. With the mark at 0x1000, 0x0FF0 gives 1 and 0x1000 gives 0.
  return (sp & 0xFFFFFF) < c.frame_top ? 1 : 0;
}

int call_func_result(int32_t* form, typed_value* out) {
  const CallFrameState& c = g_call;
  *form = -1;
  *out = typed_value{};
  const call_desc& d = c.desc;
  // Kinds 1 to 6 are integers by size and sign, 7 and 8 the 4- and 8-byte floats, 9 a pointer, 10
  // a struct. Kind 0, which covers a void function and a system-stack call, ends with form -1 and
  // no error.
  int kind = 0;
  if (c.desc_valid && !d.system_stack && d.result_size != 0) {
    if (d.returns_pointer) kind = 9;
    else if (d.returns_struct) kind = 10;
    else if (d.returns_float) kind = d.result_size == 4 ? 7 : d.result_size == 8 ? 8 : 0;
    else if (d.result_size == 1) kind = d.result_signed ? 1 : 2;
    else if (d.result_size == 2) kind = d.result_signed ? 3 : 4;
    else if (d.result_size == 4) kind = d.result_signed ? 5 : 6;
  }
  if (kind == 0) return 0;
  uint32_t a = 0;
  if (int r = reg_read(kRegA, &a); r != 0) return r;
  *form = 0;
  out->kind = kValueInteger;
  switch (kind) {
    // The cast keeps the low byte of A and extends its sign: 0x80 becomes -128.
    case 1: *out = {kValueInteger, 1, 1, {i64_from_int(static_cast<int8_t>(a))}}; break;
    case 2: *out = {kValueInteger, 1, 0, {i64_from_uint(a)}}; break;
    case 3: *out = {kValueInteger, 2, 1, {i64_from_int(static_cast<int16_t>(a))}}; break;
    case 4: *out = {kValueInteger, 2, 0, {i64_from_uint(a)}}; break;
    case 5: *out = {kValueInteger, 4, 1, {i64_from_uint(a)}}; break;
    case 6: *out = {kValueInteger, 4, 0, {i64_from_uint(a)}}; break;
    case 7:
      *out = {kValueFloat, 4, 1, {}};
      // A 4-byte float comes back in A as its bit pattern, not as a number to convert.
      tgt_put32(a, out->bytes);
      break;
    case 8: {
      if (!c.has_return_area) {
        *form = -1;
        break;
      }
      *out = {kValueFloat, 8, 1, {}};
      const deb_addr at{c.return_area, 0, 0};
      if (mem_read(&at, 4, 2, out->bytes) != 2) return -1;
      break;
    }
    case 9:
      *form = 1;
      *out = {kValueInteger, 4, 0, {i64_from_uint(a)}};
      break;
    // A struct is given as the address of its area; its bytes are not copied out.
    case 10:
      if (!c.has_return_area) {
        *form = -1;
        break;
      }
      *form = 1;
      *out = {kValueInteger, 4, 0, {i64_from_uint(c.return_area)}};
      break;
  }
  return 0;
}

int call_func_restore() {
  CallFrameState& c = g_call;
  if (!c.active) return 0;
  // Cleared before the writes below, so a failed write does not leave the call marked as running.
  c.active = false;
  c.desc_valid = false;
  c.has_return_area = false;
  brk_cancel_all_kind(kBreakCallReturn);
  if (c.saved.empty()) return 0;
  std::memcpy(reg_values(), c.saved.data(), kRegisterWords * sizeof(uint32_t));
  for (const SavedRegister& s : kRestored)
    if (DebWriteRegisterChecked(s.number, c.saved[s.word]) != 0) return -1;
  // The saved word holds TBR in the bits from 8 up: 0x1200 is written as 0x12.
  if (CallWvdiEnvGetChip() == kChipTbr && DebWriteRegisterChecked(13, c.saved[kWordTbr] >> 8) != 0) return -1;
  c.saved.clear();
  register_state().valid = true;
  scope_walk_reset();
  reg_read_all();
  reg_note_change(kRegIp);
  return 0;
}

int insn_is_call(const deb_addr* address, int32_t* is_call, int32_t* length) {
  *is_call = 0;
  *length = 0;
  uint8_t bytes[6] = {};
  const uint32_t a = address->address & 0xFFFFFF;
  // Past the end of a 64 KB bank the instruction goes on at the bank's start.
  const uint32_t in_bank = std::min<uint32_t>(6, 0x10000 - (a & 0xFFFF));
  const deb_addr at{a, 0, 0};
  if (mem_read(&at, 1, static_cast<uint16_t>(in_bank), bytes) == 0) return -1;
  // At 0x01FFFD three bytes are left in the bank, and the other three come from 0x010000.
  if (in_bank < 6) {
    const deb_addr wrapped{a & 0xFF0000, 0, 0};
    if (mem_read(&wrapped, 1, static_cast<uint16_t>(6 - in_bank), bytes + in_bank) == 0) return -1;
  }
  const int n = dasm_insn_length(bytes, 6);
  // Bytes that do not decode are not a failure: the length and the answer stay 0.
  if (n <= 0) return 0;
  err_clear();
  *length = n;
  *is_call = calls(bytes) ? 1 : 0;
  return 0;
}

int call_func_check_end() {
  const int r = call_func_returned();
  if (r != 0) return r;
  CallFrameState& c = g_call;
  // Read before call_func_end, because the restore overwrites the A register that holds the
  // result. A failed read does not stop the ending; it only passes on that nothing was taken.
  c.result_taken = call_func_result(&c.result_form, &c.result) == 0;
  call_command_take_result(c.result_form, c.result, c.result_taken);
  const int ended = call_func_end();
  return ended;
}

// The command layer is told after the restore, so a client callback runs with the program's own
// registers back in place.
int call_func_end() {
  const int r = call_func_restore();
  call_command_ended(r == 0);
  return r;
}

// Ends the call in the same way but answers 0 even when the restore failed.
int call_func_end_quiet() {
  call_func_end();
  return 0;
}
