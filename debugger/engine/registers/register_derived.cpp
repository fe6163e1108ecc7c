/*
 * Builds the composite register words from those a fill delivers, turns registers into 24-bit
 * addresses, and splits a write to a composite register into the writes the target needs. The S
 * bit chooses between the user and the system stack in both directions: reg_derive reads it from
 * PS, reg_write_code from the cached CCR that reg_derive left. A change of position runs through
 * here as well, joining a fresh fill, the scope walk and the notices.
 */
#include "debugger/engine/registers/register_derived.h"

#include <cstdio>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/checked_writes.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/services/session_hooks.h"

namespace {

inline constexpr uint32_t kErrAddressSpec = 13, kErrRegisterName = 16;
inline constexpr uint32_t kPsSBit = 0x20;
inline constexpr uint32_t kRegIp = 0x4006, kRegFp = 0x4028, kRegRp = 0x2805;

// Target register numbers.
enum : int32_t {
  kNumUsp = 3, kNumSsp = 4, kNumPc = 6, kNumPcb = 8, kNumUsb = 10, kNumSsb = 11, kNumTbr = 13,
  kNumUspcu = 14, kNumUspcl = 15, kNumSspcu = 16, kNumSspcl = 17, kNumRl1 = 0x28,
};

// Register classes: bits 13-15 of the identifier.
inline constexpr uint32_t kClassMask = 0xE000;
inline constexpr uint32_t kClassField = 0x2000, kClassAddress = 0x4000, kClassSp = 0x6000, kClassSpb = 0x8000,
                          kClassStackCheck = 0xA000;
inline constexpr int32_t kChipStackCheck = 66, kChipTbr = 80;

// The general registers' places in the bank.
struct BankOffset {
  uint16_t id;
  uint8_t offset;
};
inline constexpr BankOffset kBankOffsets[] = {
    {0x0027, 0},  {0x0028, 4},  {0x0029, 8},  {0x002A, 12},                                    // RL0-RL3
    {0x2027, 0},  {0x2127, 2},  {0x2228, 4},  {0x2328, 6},  {0x2429, 8},  {0x2529, 10},        // RW0-RW5
    {0x262A, 12}, {0x272A, 14},                                                                // RW6, RW7
    {0x2829, 8},  {0x2929, 9},  {0x2A29, 10}, {0x2B29, 11}, {0x2C2A, 12}, {0x2D2A, 13},        // R0-R5
    {0x2E2A, 14}, {0x2F2A, 15},                                                                // R6, R7
};

// The flag comes from the last fill, not from the target, so a stack write goes to the stack that
// was active then.
bool stack_flag() { return (reg_values()[kWordCcr] & kPsSBit) != 0; }

int write(int32_t number, uint32_t value) { return DebWriteRegisterChecked(number, value); }

}  // namespace

uint32_t* reg_values() { return register_state().values; }

int reg_get_addr(uint32_t id, deb_addr* out) {
  const RegisterRow& row = kRegisterRows[reg_row_of_id(id)];
  if (row.bank == kNoBank) return err_push(kErrAddressSpec);
  uint32_t value = 0;
  // The read comes before the bank word is used, since it may fill the cache that holds the bank.
  // Offset 0x1234 with bank 0x05 gives 0x051234.
  if (int r = reg_read(id, &value); r != 0) return r;
  const uint32_t address =
      row.bank == kBankIsAddress ? value : (value & 0xFFFF) + ((reg_values()[row.bank] & 0xFF) << 16);
  *out = deb_addr{address & 0xFFFFFF, 0, 0};
  return 0;
}

int reg_addr_or_scope(uint32_t id, deb_addr* out) {
  deb_addr frame{};
  // Identifiers 6 and 0x4006 ask the frame for its position; 0x2328 (RW3) and 0x4028 ask for its
  // frame pointer.
  const bool position = id == 6 || id == kRegIp;
  if ((position || id == 0x2328 || id == kRegFp) && scope_frame_selected(position, &frame)) {
    *out = frame;
    return 0;
  }
  return reg_get_addr(id, out);
}

int reg_bank_addr(uint32_t id, deb_addr* out) {
  // With RP at 2, RW3 has offset 6 and lies at 0x180 + 32 + 6 = 0x1A6. Identifiers absent from the
  // table fall through to 1, without an error pushed.
  for (const BankOffset& b : kBankOffsets) {
    if (b.id != id) continue;
    uint32_t rp = 0;
    if (int r = reg_read(kRegRp, &rp); r != 0) return r;
    *out = deb_addr{0x180 + rp * 16 + b.offset, 0, 0};
    return 0;
  }
  return 1;
}

void reg_derive(uint32_t* values) {
  const bool live = values == nullptr;
  uint32_t* v = live ? reg_values() : values;
  v[kWordFullPc] = (v[kWordPcb] & 0xFF) << 16 | (v[kWordPc] & 0xFFFF);
  const uint32_t ps = v[kWordPs];
  if (ps & kPsSBit) {
    v[kWordSp] = (v[kWordSsb] & 0xFF) << 16 | (v[kWordSsp] & 0xFFFF);
    v[kWordStackBank] = v[kWordSsb];
    v[kWordSpcu] = v[kWordSspcu];
    v[kWordSpcl] = v[kWordSspcl];
  } else {
    v[kWordSp] = (v[kWordUsb] & 0xFF) << 16 | (v[kWordUsp] & 0xFFFF);
    v[kWordStackBank] = v[kWordUsb];
    v[kWordSpcu] = v[kWordUspcu];
    v[kWordSpcl] = v[kWordUspcl];
  }
  v[kWordIlm] = (ps >> 13) & 7;
  v[kWordRp] = (ps >> 8) & 0x1F;
  v[kWordCcr] = ps & 0xFF;
  for (int i = 0; i < 4; ++i) {
    // The low half is the even register: RL0 holding 0x56781234 gives RW0 0x1234 and RW1 0x5678.
    v[kWordRw0 + 2 * i] = v[kWordRl0 + i] & 0xFFFF;
    v[kWordRw0 + 2 * i + 1] = v[kWordRl0 + i] >> 16;
  }
  // This needs both the stack bank chosen above and RW3 from the loop, so it has to follow them.
  v[kWordFp] = (v[kWordStackBank] & 0xFF) << 16 | v[kWordRw0 + 3];
  // TBR is shifted in place, 0xFFFC becoming 0xFFFC00, so the array must hold freshly read words;
  // a second pass over the same array would shift it again.
  v[kWordTbr] <<= 8;
  // A caller's own array leaves the current position and the bank window alone.
  if (live) {
    RegisterState& s = register_state();
    s.position = deb_addr{v[kWordFullPc], 0, 0};
    s.bank_window = 0x180 + v[kWordRp] * 16;
  }
}

int reg_write_code(uint32_t id, uint32_t value) {
  // The flag is taken once, before the first write, so both halves of a split register go to the
  // same stack.
  const bool s = stack_flag();
  switch (id & kClassMask) {
    case kClassSpb: return write(s ? kNumSsb : kNumUsb, value);
    case kClassStackCheck: {
      if (CallWvdiEnvGetChip() != kChipStackCheck) return err_push(kErrRegisterName);
      const bool upper = (id & 0xFF) == 0x0E;
      return write(upper ? (s ? kNumSspcu : kNumUspcu) : (s ? kNumSspcl : kNumUspcl), value);
    }
    case kClassSp:
      // The offset goes first, then the bank. If the second write fails, the first is not undone.
      if (int r = write(s ? kNumSsp : kNumUsp, value & 0xFFFF); r != 0) return r;
      return write(s ? kNumSsb : kNumUsb, (value >> 16) & 0xFF);
    case kClassAddress:
      if (id == kRegIp) {
        if (int r = write(kNumPc, value & 0xFFFF); r != 0) return r;
        return write(kNumPcb, (value >> 16) & 0xFF);
      }
      if (id == kRegFp) {
        // The target takes RL1 as a whole, so RW2 in its low half is put back from the cache.
        // Frame pointer 0x051234 with RW2 0xABCD writes RL1 0x1234ABCD, then bank 0x05.
        const uint32_t rw2 = reg_values()[kWordRl0 + 1] & 0xFFFF;
        if (int r = write(kNumRl1, (value & 0xFFFF) << 16 | rw2); r != 0) return r;
        return write(s ? kNumSsb : kNumUsb, (value >> 16) & 0xFF);
      }
      return 0;
    case kClassField:
    case 0: {
      const auto number = static_cast<int32_t>(id & 0xFF);
      // On the simulator, numbers 14 to 17 are accepted for chip 66 only.
      if (DebInfoGetDebugType() == kDebugSimulator && CallWvdiEnvGetChip() != kChipStackCheck && number >= kNumUspcu &&
          number <= kNumSspcl)
        return err_push(kErrRegisterName);
      // This undoes the shift made in reg_derive: 0xFFFC00 goes out as 0xFFFC.
      if (number == kNumTbr && CallWvdiEnvGetChip() == kChipTbr) value >>= 8;
      return write(number, value);
    }
  }
  return 0;
}

int reg_set_position(const deb_addr* position) {
  RegisterState& s = register_state();
  s.position = *position;
  // The forced reread comes before the scope reset and the notices, so they work from the new
  // registers. It also sets the stored position again, from the PC and PCB just read. A failed
  // read does not stop the notices; its error is returned at the end.
  s.valid = false;
  const int r = reg_read_all();
  scope_walk_reset();
  CallWvdiChangeInfSetPC();
  sym_set_current_position(position);
  reg_note_change(kRegFp);
  return r;
}

int reg_position_after_reset() {
  uint32_t pcb = 0, pc = 0;
  // Both halves are read from the target directly, because the cached words may date from before
  // the reset.
  if (CallWvdiRegRead(kNumPcb, &pcb) != 0 || CallWvdiRegRead(kNumPc, &pc) != 0) return -1;
  const deb_addr position{(pcb & 0xFF) << 16 | (pc & 0xFFFF), 0, 0};
  return reg_set_position(&position);
}

void reg_position_notify() {
  CallWvdiChangeInfSetPC();
  sym_set_current_position(&register_state().position);
}

void reg_fmt_ccr(uint32_t value, char* out) {
  // 0x25 has bits 5, 2 and 0 set and prints as "-S--Z-C"; out needs 8 bytes with the terminator.
  static constexpr char kLetters[] = "ISTNZVC";  // bits 6 down to 0
  for (int i = 0; i < 7; ++i) out[i] = (value >> (6 - i)) & 1 ? kLetters[i] : '-';
  out[7] = 0;
}

void reg_fmt_ilm(uint32_t value, char* out) { std::sprintf(out, "%X", value & 7); }

void reg_fmt_addr24(uint32_t value, char* out) { std::sprintf(out, "%06lX", static_cast<unsigned long>(value & 0xFFFFFF)); }
