// The stepping decoder: where the instruction at PC ends and, for a
// control transfer, where it goes, read from target memory and registers,
// so that the step can plant a temporary break at each.
#include <cstdint>

#include "targets/emu/monitor/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/layer.h"

namespace mon {
namespace {

inline constexpr uint32_t kTop = wvdi::kAddressMask;
inline constexpr int32_t kStepBreak = 3;

// Register identifiers of the debugger's register callback.
inline constexpr int32_t kRegSsp = 4;
inline constexpr int32_t kRegPcb = 8;
inline constexpr int32_t kRegDtb = 9;
inline constexpr int32_t kRegSsb = 11;
inline constexpr int32_t kRegAdb = 12;
inline constexpr int32_t kRegStackBank = 0x800A;
inline constexpr int32_t kRegAccumulator = 0x2000;
inline constexpr int32_t kRegRl0 = 39;
inline constexpr int32_t kRegRw[8] = {0x2027, 0x2127, 0x2228, 0x2328, 0x2429, 0x2529, 0x262A, 0x272A};
inline constexpr uint32_t kCommonBankRegisters = 0x000180;

uint32_t bank_of(uint32_t a) { return a & 0xFF0000; }
// An offset within the bank of base, wrapped to 16 bits.
uint32_t in_bank(uint32_t base, uint32_t offset) { return bank_of(base) | (offset & 0xFFFF); }
uint32_t advance(uint32_t a, int n) { return in_bank(a, (a & 0xFFFF) + static_cast<uint32_t>(n)); }

struct Decoder {
  Target& t;
  int failure = 0;

  bool ok() const { return failure == 0; }

  uint32_t read(uint32_t address, int32_t size) {
    if (!ok()) return 0;
    uint8_t b[4] = {};
    uint16_t n = 1;
    if (int r = read_memory(address & kTop, size, &n, b); r != 0 || n != 1) {
      failure = r != 0 ? r : -1;
      return 0;
    }
    return static_cast<uint32_t>(b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24);
  }
  uint32_t byte(uint32_t a) { return read(a, 0); }
  uint32_t word(uint32_t a) { return read(a, 1); }
  uint32_t lword(uint32_t a) { return read(a, 2); }
  int32_t signed_byte(uint32_t a) { return static_cast<int8_t>(byte(a)); }

  uint32_t callback_register(int32_t id) {
    if (!ok()) return 0;
    uint32_t v = 0;
    if (wvdi::cb::reg_read(id, &v) != 0) failure = -1;
    return v;
  }
  uint32_t own_register(int32_t number) {
    if (!ok()) return 0;
    uint32_t v = 0;
    if (int r = read_register(number, &v)) failure = r;
    return v;
  }
  uint32_t rw(int n) {
    return t.decoder.common_bank ? word(kCommonBankRegisters + 2u * static_cast<uint32_t>(n)) : callback_register(kRegRw[n]) & 0xFFFF;
  }
  uint32_t rl(int n) {
    return t.decoder.common_bank ? lword(kCommonBankRegisters + 4u * static_cast<uint32_t>(n)) : callback_register(kRegRl0 + n);
  }
  // The bank register a memory operand through RWn uses, or the override.
  uint32_t bank_for_rw(int n) {
    if (t.decoder.bank_override) return callback_register(t.decoder.bank_override) << 16 & 0xFF0000;
    static constexpr int32_t kBanks[8] = {kRegDtb, kRegDtb, kRegAdb, kRegStackBank,
                                          kRegDtb, kRegDtb, kRegAdb, kRegStackBank};
    return callback_register(kBanks[n]) << 16 & 0xFF0000;
  }
  uint32_t bank_of_register(int32_t id) {
    if (t.decoder.bank_override) id = t.decoder.bank_override;
    return callback_register(id) << 16 & 0xFF0000;
  }
  uint32_t system_stack() { return (callback_register(kRegSsb) << 16 & 0xFF0000) | (callback_register(kRegSsp) & 0xFFFF); }
  uint32_t current_stack() {
    const bool system = own_register(5) & 0x20;
    uint32_t bank = own_register(system ? 11 : 10) << 16 & 0xFF0000;
    if (t.decoder.bank_override) bank = callback_register(t.decoder.bank_override) << 16 & 0xFF0000;
    return bank | (own_register(system ? 4 : 3) & 0xFFFF);
  }
  // A 24-bit address from a bank byte and an offset word, read in that
  // order: each read is a command, and the order of the operands of an
  // expression is the compiler's, not ours.
  uint32_t far(uint32_t byte_at, uint32_t word_at) {
    const uint32_t bank = byte(byte_at);
    return (bank << 16 | word(word_at)) & kTop;
  }
  uint32_t far_pointer(uint32_t a) { return far(advance(a, 2), a); }

  // The operand of an indirect jump or call (0x73: a 16-bit offset, 0x71:
  // a 32-bit value) by its effective-address code.
  uint32_t indirect(uint32_t insn, uint8_t e, bool far) {
    const uint32_t bank = bank_of(insn);
    if (e < 0x08) return far ? rl(e / 2) & kTop : bank | rw(e);
    uint32_t at = 0;
    if (e < 0x10) {
      const int j = e & 3;
      at = bank_for_rw(j) | rw(j);
    } else if (e < 0x18) {
      const int i = e & 7;
      const uint32_t base = rw(i);
      at = bank_for_rw(i) | ((base + static_cast<uint32_t>(signed_byte(advance(insn, 2)))) & 0xFFFF);
    } else if (e < 0x1C) {
      const int j = e & 3;
      const uint32_t base = rw(j);
      at = bank_for_rw(j) | ((base + word(advance(insn, 2))) & 0xFFFF);
    } else if (e < 0x1E) {
      const uint32_t base = rw(e & 1);
      at = bank_of_register(kRegDtb) | ((base + rw(7)) & 0xFFFF);
    } else if (e == 0x1E) {
      at = in_bank(insn, (insn & 0xFFFF) + 4 + word(advance(insn, 2)));
    } else {
      at = bank_of_register(kRegDtb) | word(advance(insn, 2));
    }
    if (far) return lword(at) & kTop;
    return bank | word(at);
  }

  // next and target as the instruction at next leaves them.
  void decode(uint32_t& next, uint32_t& target) {
    DecoderScratch& d = t.decoder;
    d.has_target = false;
    const uint32_t a = next;
    const uint8_t b = static_cast<uint8_t>(byte(a));
    if (!ok()) return;
    switch (b) {
      case 0x04: case 0x05: case 0x06: case 0x07: case 0x10: case 0x11: case 0x1A: case 0x24: case 0x25: case 0x5E: {
        next = advance(a, first_byte_entry(b));
        target = next;
        static constexpr int32_t kOverrides[4] = {kRegPcb, kRegDtb, kRegAdb, kRegStackBank};
        if (b >= 0x04 && b <= 0x07) d.bank_override = kOverrides[b - 0x04];
        if (b == 0x10) d.common_bank = true;
        decode(next, target);
        if (b != 0x10 && (b < 0x04 || b > 0x07)) d.common_bank = false, d.bank_override = 0;
        return;
      }
      default: break;
    }
    const int entry = first_byte_entry(b);
    if (entry < 0) {
      const uint8_t s = static_cast<uint8_t>(byte(advance(a, 1)));
      if (!ok()) return;
      const int length = second_byte_length(-entry, s);
      next = advance(a, length);
      auto relative = [&] {
        d.has_target = true;
        target = advance(a, length + signed_byte(advance(a, length - 1)));
      };
      if (b == 0x6C) {
        if ((s >= 0x80 && s <= 0x8F) || (s >= 0xA0 && s <= 0xAF) || (s >= 0x98 && s <= 0x9F) ||
            (s >= 0xB8 && s <= 0xBF) || s >= 0xF8)
          relative();
      } else if (b == 0x70) {
        if ((s >= 0x40 && s <= 0x5F) || s >= 0xE0) relative();
      } else if (b == 0x74 || b == 0x76) {
        if (s >= 0xE0) relative();
      } else if (b == 0x71 || b == 0x73) {
        if (s < 0x40) {
          d.has_target = true;
          target = indirect(a, s & 0x1F, b == 0x71);
        }
      } else if (b == 0x6F && s == 0x29) {
        d.has_target = true;
        const uint32_t sp = system_stack();
        target = far(advance(sp, 4), advance(sp, 2));
      }
    } else {
      next = advance(a, entry);
      const uint32_t bank = bank_of(a);
      auto set = [&](uint32_t to) {
        d.has_target = true;
        target = to & kTop;
      };
      if (b == 0x60 || b >= 0xF0) set(advance(a, 2 + signed_byte(advance(a, 1))));
      else if (b == 0x2A) set(advance(a, 3 + signed_byte(advance(a, 2))));
      else if (b == 0x3A) set(advance(a, 4 + signed_byte(advance(a, 3))));
      else if (b == 0x01) set(far(0xFFFFDA, 0xFFFFD8));
      else if (b == 0x13) {
        const uint32_t x = (callback_register(kRegDtb) << 16 & 0xFF0000) | (callback_register(kRegAccumulator) & 0xFFFF);
        set(far(advance(x, 4), advance(x, 2)));
      } else if (b == 0x61) set(bank | (callback_register(kRegAccumulator) & 0xFFFF));
      else if (b == 0x62 || b == 0x64) set(bank | word(advance(a, 1)));
      else if (b == 0x63 || b == 0x65) set(lword(advance(a, 1)));
      else if (b == 0x66) set(far_pointer(current_stack()));
      else if (b == 0x67) set(bank | word(current_stack()));
      else if (b == 0x68) {
        const uint32_t n = byte(advance(a, 1));
        set(far(0xFFFFFE - 4 * n, 0xFFFFFC - 4 * n));
      } else if (b == 0x69) set(0xFF0000 | word(advance(a, 1)));
      else if (b == 0x6A) {
        set(far(advance(a, 3), advance(a, 1)));
        d.far_interrupt = true;
      } else if (b == 0x6B) {
        const uint32_t sp = system_stack();
        set(far(advance(sp, 4), advance(sp, 2)));
      } else if (b >= 0xE0 && b <= 0xEF) set(bank | word(bank | (0xFFFE - 2u * (b & 0xF))));
    }
    d.common_bank = false;
    d.bank_override = 0;
  }
};

}  // namespace

int plant_step_breaks(uint32_t pc) {
  Target& t = target();
  uint32_t next = pc & kTop, to = next;
  Decoder d{t};
  t.decoder.common_bank = false;
  t.decoder.bank_override = 0;
  d.decode(next, to);
  t.decoder.common_bank = false;
  t.decoder.bank_override = 0;
  if (!d.ok()) return d.failure;
  if (int r = set_slot_break(kStepBreak, 1, next)) return r;
  if (t.decoder.far_interrupt && t.run.skip_interrupt) {
    t.decoder.far_interrupt = false;
    return 0;
  }
  if (to != next && t.decoder.has_target) return set_slot_break(kStepBreak, 2, to);
  return 0;
}

}  // namespace mon
