// The register file: the engine's own numbering, the identifiers the
// debugger uses on top of it, the current stack and the register bank in
// memory, and CPU reset.
#include <cstring>

#include "targets/wv513f3/sim.h"

namespace wv513f3 {
namespace {

inline constexpr uint32_t kRegisterBankBase = 0x180;
inline constexpr uint32_t kTbrLow = 0x39A;

// Composite identifiers: high byte a selector, low byte a number.
inline constexpr int32_t kFirstWordId = 0x2027;  // RW0
inline constexpr int32_t kFirstByteSelector = 0x28;  // R0

// The value starts at zero because only size bytes are copied over it; on a little-endian host
// they land at the low end and the rest stays clear. Without a register bank the answer is 0, so a
// caller that must tell this from a real zero tests the pointer first, as engine_reg_read does.
uint32_t bank_word(const Cpu& c, int offset, int size) {
  if (!c.register_bank) return 0;
  uint32_t v = 0;
  std::memcpy(&v, c.register_bank + offset, size);
  return v;
}

bool set_bank_word(Machine& m, int offset, int size, uint32_t value) {
  uint8_t* const bank = m.cpu.register_bank;
  if (!bank) return false;
  std::memcpy(bank + offset, &value, size);
  // The registers are bytes of simulated bank 0, where code may have been decoded too, so the
  // changed bytes are reported after each write.
  drop_code_in_registers(m, bank + offset, size);
  return true;
}

// The offset and size within the register bank of a composite or long
// register identifier; false for other identifiers.
bool bank_field(int32_t id, int& offset, int& size) {
  const int32_t selector = (id >> 8) & 0xFF;
  const int32_t number = id & 0xFF;
  // The long registers span the 16 bytes of the bank; the words and bytes below are views of the
  // same storage, so writing one changes the others.
  if (id >= kRegRl0 && id <= kRegRl0 + 3) {
    offset = (id - kRegRl0) * 4;
    size = 4;
    return true;
  }
  // The low byte must name the long register that holds the word, two words to each. RW3, 0x2328,
  // has selector 0x23 and so lies at offset 6, the upper half of the second long register.
  if (selector >= 0x20 && selector <= 0x27 && number == kRegRl0 + (selector - 0x20) / 2) {
    offset = (selector - 0x20) * 2;
    size = 2;
    return true;
  }
  // Byte registers fill the upper 8 bytes of the bank, four to a long register. 0x2D2A has
  // selector 0x2D, so 5 / 4 = 1 asks for the number 0x2A, and the offset is 13.
  if (selector >= kFirstByteSelector && selector <= kFirstByteSelector + 7 &&
      number == 0x29 + (selector - kFirstByteSelector) / 4) {
    offset = 8 + (selector - kFirstByteSelector);
    size = 1;
    return true;
  }
  return false;
}

// The stack-check registers this core lacks.
// The first core starts at its fixed address; the others at the reset
// vector, read straight from bank 0xFF's bytes (PC the word at 0xFFFFDC,
// PCB the byte after it).
uint32_t reset_start(const Machine& m) {
  if (m.profile->tbr_vectors) return m.config.reset_start;
  // The pointer is used untested: reset_cpu_in_place has checked bank 0xFF before it calls this.
  // Bytes 0x34, 0x12, 0xFF give the start 0xFF1234.
  const uint8_t* ff = m.banks.data[0xFF];
  const uint32_t at = kResetVectorAddress & 0xFFFF;
  return uint32_t{ff[at + 2]} << 16 | uint32_t{ff[at + 1]} << 8 | ff[at];
}

// reg_read and reg_write ask this before they fall back on the engine's numbering, so these
// identifiers fail there whatever the engine would answer.
bool is_stack_check(int32_t id) { return (id >= 0xE && id <= 0x11) || id == 0xA00E || id == 0xA00F; }

}  // namespace

// PS is not stored but put together from the separate fields on each request; bit 7 stays 0. With
// S = 1, RP = 2, ILM = 3 and the other flags 0, the result is 0x6220.
uint16_t compose_ps(const Cpu& c) {
  const uint32_t ccr = (c.c & 1) | (c.v & 1) << 1 | c.z() << 2 | c.n() << 3 | (c.t & 1) << 4 |
                       (c.s & 1) << 5 | (c.i & 1) << 6;
  return static_cast<uint16_t>(ccr | (c.rp & 0x1F) << 8 | (c.ilm & 7) << 13);
}

// The pointer is derived from RP and must be renewed after each change of it, or register accesses
// go to the old bank. RP = 2 gives 0x1A0; the 32 banks end at 0x37F. It is null when bank 0 has no
// memory.
void refresh_register_bank(Machine& m) {
  uint8_t* bank0 = m.banks.data[0];
  m.cpu.register_bank = bank0 ? bank0 + kRegisterBankBase + (m.cpu.rp & 0x1F) * 16 : nullptr;
}

// S, the stack pointer in use and the bank cache have to change together, since S also selects
// between SSB and USB. The pointer is set even if S is 1 already, which reset_registers relies on.
void SimUseSystemStack(Machine& m) {
  if (m.cpu.s == 0) m.cpu.s = 1;
  m.cpu.stack_pointer = &m.cpu.ssp;
  refresh_bank_cache(m);
}

void SimUseUserStack(Machine& m) {
  if (m.cpu.s == 1) m.cpu.s = 0;
  m.cpu.stack_pointer = &m.cpu.usp;
  refresh_bank_cache(m);
}

void SimSetCcr(Machine& m, uint32_t ccr) {
  Cpu& c = m.cpu;
  c.c = ccr & 1;
  c.v = ccr >> 1 & 1;
  // Z and N are held in one combined value, so both are set at once.
  c.nz = SignWord::of(ccr >> 2 & 1, ccr >> 3 & 1);
  c.t = ccr >> 4 & 1;
  c.i = ccr >> 6 & 1;
  if (ccr & 0x20)
    SimUseSystemStack(m);
  else
    SimUseUserStack(m);
}

void write_ps(Machine& m, uint16_t ps) {
  Cpu& c = m.cpu;
  SimSetCcr(m, ps & 0xFF);
  c.rp = ps >> 8 & 0x1F;
  // Needs the new RP, hence after the assignment above.
  refresh_register_bank(m);
  c.ilm = ps >> 13 & 7;
}

bool write_tbr(Machine& m, uint32_t value) {
  // The register changes only together with its image.
  if (!byte_mapped(m, kTbrLow) || !byte_mapped(m, kTbrLow + 1)) return false;
  // The two low bits are dropped: 0x1237 becomes 0x1234, stored as 0x34 at 0x39A and 0x12 at
  // 0x39B. The mapping test comes first because store_bytes could otherwise fail with the register
  // already changed.
  const uint16_t tbr = static_cast<uint16_t>(value & 0xFFFC);
  m.cpu.tbr = tbr;
  const uint8_t bytes[2] = {static_cast<uint8_t>(tbr), static_cast<uint8_t>(tbr >> 8)};
  return store_bytes(m, kTbrLow, bytes, 2);
}

bool engine_reg_read(const Machine& m, int32_t id, uint32_t* value) {
  const Cpu& c = m.cpu;
  int offset = 0, size = 0;
  if (bank_field(id, offset, size)) {
    if (!c.register_bank) return false;
    *value = bank_word(c, offset, size);
    return true;
  }
  switch (id) {
    case kRegA: *value = c.a; return true;
    case kRegUsp: *value = c.usp; return true;
    case kRegSsp: *value = c.ssp; return true;
    case kRegPs: *value = compose_ps(c); return true;
    case kRegPc: *value = c.pc; return true;
    case kRegDpr: *value = c.dpr; return true;
    case kRegPcb: *value = c.pcb; return true;
    case kRegDtb: *value = c.dtb; return true;
    case kRegUsb: *value = c.usb; return true;
    case kRegSsb: *value = c.ssb; return true;
    case kRegAdb: *value = c.adb; return true;
    case kRegTbr:
      if (!m.profile->has_tbr) return false;
      *value = c.tbr;
      return true;
    default: return false;
  }
}

bool engine_reg_write(Machine& m, int32_t id, uint32_t value) {
  Cpu& c = m.cpu;
  int offset = 0, size = 0;
  if (bank_field(id, offset, size)) return set_bank_word(m, offset, size, value);
  const auto byte = static_cast<uint8_t>(value);
  switch (id) {
    case kRegA: c.a = value; return true;
    case kRegUsp: c.usp = static_cast<uint16_t>(value); return true;
    case kRegSsp: c.ssp = static_cast<uint16_t>(value); return true;
    case kRegPs: write_ps(m, static_cast<uint16_t>(value)); return true;
    case kRegPc: c.pc = static_cast<uint16_t>(value); return true;
    case kRegDpr: c.dpr = byte; return true;
    case kRegPcb: c.pcb = byte; break;
    case kRegDtb: c.dtb = byte; break;
    case kRegUsb: c.usb = byte; break;
    case kRegSsb: c.ssb = byte; break;
    case kRegAdb: c.adb = byte; break;
    case kRegTbr: return m.profile->has_tbr && write_tbr(m, value);
    default: return false;
  }
  // Reached only by the five bank registers, whose cached values would otherwise be stale; the
  // other cases return earlier.
  refresh_bank_cache(m);
  return true;
}

bool reg_read(const Machine& m, int32_t id, uint32_t* value) {
  const Cpu& c = m.cpu;
  const uint16_t ps = compose_ps(c);
  switch (id) {
    case 0x2000: *value = c.a & 0xFFFF; return true;                   // AL
    case 0x2100: *value = c.a >> 16; return true;                      // AH
    case 0x2005: *value = ps & 0xFF; return true;                      // CCR
    case 0x2805: *value = ps >> 8 & 0x1F; return true;                 // RP
    case 0x2905: *value = ps >> 13 & 7; return true;                   // ILM
    case 0x4006: *value = uint32_t{c.pcb} << 16 | c.pc; return true;   // IP
    // The frame pointer is RW3 within the stack bank in use: S = 1, SSB = 0x01 and RW3 = 0x2000
    // give 0x012000.
    case 0x4028: {                                                     // FP
      uint32_t rw3 = 0;
      if (!engine_reg_read(m, 0x2328, &rw3)) return false;
      *value = uint32_t{c.s ? c.ssb : c.usb} << 16 | rw3;
      return true;
    }
    case 0x6003: *value = c.s ? uint32_t{c.ssb} << 16 | c.ssp : uint32_t{c.usb} << 16 | c.usp; return true;  // SP
    case 0x800A: *value = c.s ? c.ssb : c.usb; return true;            // SPB
    default: break;
  }
  // The high byte selects the flag by its bit in PS: 0x2305 shifts by 2 and yields Z.
  if (id >= 0x2105 && id <= 0x2705 && (id & 0xFF) == kRegPs) {  // C V Z N T S I
    *value = ps >> ((id >> 8) - 0x21) & 1;
    return true;
  }
  if (is_stack_check(id)) return false;
  return engine_reg_read(m, id, value);
}

bool reg_write(Machine& m, int32_t id, uint32_t value) {
  Cpu& c = m.cpu;
  const uint16_t ps = compose_ps(c);
  switch (id) {
    case 0x2000: c.a = (c.a & 0xFFFF0000) | (value & 0xFFFF); return true;
    case 0x2100: c.a = (c.a & 0xFFFF) | value << 16; return true;
    // Parts of PS are merged into the current value and sent through write_ps, so that a new S
    // switches the stack and a new RP moves the register bank.
    case 0x2005: write_ps(m, static_cast<uint16_t>((ps & 0xFF00) | (value & 0xFF))); return true;
    case 0x2805: write_ps(m, static_cast<uint16_t>((ps & 0xE0FF) | (value & 0x1F) << 8)); return true;
    case 0x2905: write_ps(m, static_cast<uint16_t>((ps & 0x1FFF) | (value & 7) << 13)); return true;
    case 0x4006:
      c.pcb = static_cast<uint8_t>(value >> 16);
      c.pc = static_cast<uint16_t>(value);
      refresh_bank_cache(m);
      return true;
    case 0x4028:
      // RW3 goes first: if there is no register bank, the write fails before the stack bank has
      // changed.
      if (!engine_reg_write(m, 0x2328, value & 0xFFFF)) return false;
      return engine_reg_write(m, c.s ? kRegSsb : kRegUsb, value >> 16 & 0xFF);
    case 0x6003:
      if (c.s) {
        c.ssp = static_cast<uint16_t>(value);
        return engine_reg_write(m, kRegSsb, value >> 16 & 0xFF);
      }
      c.usp = static_cast<uint16_t>(value);
      return engine_reg_write(m, kRegUsb, value >> 16 & 0xFF);
    case 0x800A: return engine_reg_write(m, c.s ? kRegSsb : kRegUsb, value & 0xFF);
    default: break;
  }
  if (id >= 0x2105 && id <= 0x2705 && (id & 0xFF) == kRegPs) {
    const int bit = (id >> 8) - 0x21;
    const uint16_t next = static_cast<uint16_t>((value & 1) ? ps | 1 << bit : ps & ~(1 << bit));
    write_ps(m, next);
    return true;
  }
  if (is_stack_check(id)) return false;
  return engine_reg_write(m, id, value);
}

bool reset_cpu(Machine& m) {
  // During a run the reset is only requested, so true does not yet mean that the registers hold
  // their reset values.
  if (m.run.in_run) {
    request_reset(m);
    return true;
  }
  return reset_cpu_in_place(m);
}

bool reset_cpu_in_place(Machine& m) {
  // Required for every core, even one whose start address is fixed and does not come from this
  // bank.
  if (!m.banks.data[0xFF]) return false;
  reset_registers(m, reset_start(m));
  return true;
}

void reset_registers(Machine& m, uint32_t start) {
  Cpu& c = m.cpu;
  c.low_power = 0;
  c.pcb = static_cast<uint8_t>(start >> 16);
  c.pc = static_cast<uint16_t>(start);
  c.dtb = c.usb = c.ssb = c.adb = 0;
  c.dpr = 1;
  c.c = c.v = c.t = c.i = 0;
  c.nz = SignWord::of(0, 0);
  c.s = 1;
  c.rp = 0;
  c.ilm = 0;
  c.a = 0;
  c.ssp = c.usp = 0;
  c.tbr = 0xFFFC;
  // Comes after the bank registers, S and RP have their reset values, because this call and the
  // next derive cached state from them.
  SimUseSystemStack(m);
  refresh_register_bank(m);
  set_interval_source(m, 0, 0, kIntervalOff);
  // The event is raised last, and only if the internal registers were reset.
  if (reset_internal_registers(m) && m.reset_event) m.reset_event();
}

}  // namespace wv513f3
