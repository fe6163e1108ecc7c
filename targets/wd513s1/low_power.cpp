// Beside the instruction stream: the standby-control register and the
// sleep, stop and reset it asks for, the idle step, the reset of the
// core, the in-RAM trap, and the special bytes the memory image serves
// before its pages (ICRs, standby control, internal RAM, vector area).
#include "targets/iface/settings.h"
#include "targets/wd513s1/core.h"
#include "targets/wd513s1/interrupt_checks.h"
#include "targets/wd513s1/port_calls.h"

namespace wd513s1 {
namespace {

inline constexpr uint32_t kVectorBase = 0xFFFC00;
inline constexpr uint32_t kResetVector = 8;
inline constexpr uint32_t kTrapBoundOff = 255;

uint8_t standby_write(Target& t, uint8_t value) {
  // The last test that applies wins: 0x50 sleeps, 0xD0 stops, and a value with bit 4 clear resets
  // whatever the upper bits ask. The stored byte loses bit 7 and gains bit 4, so 0xD0 is kept as
  // 0x50.
  if (value & 0x40) t.run.low_power = kPowerSleep;
  if (value & 0x80) {
    t.run.low_power = kPowerStop;
    t.run.pin_state = (value & 0x20) != 0;
  }
  if (!(value & 0x10)) t.run.low_power = kPowerReset;
  return static_cast<uint8_t>((value & 0x7F) | 0x10);
}

bool in_register_bank(const Target& t, uint32_t address) {
  // A bank is 16 bytes: an rp of 2 covers 0x1A0 to 0x1AF.
  const uint32_t base = 0x180 + rp(t) * 16;
  return address >= base && address <= base + 15;
}

}  // namespace

void note_register_write(Target& t, uint32_t address) {
  if (in_register_bank(t, address)) note_change(wvdi::Change::kRegister);
}

bool special_write(Target& t, uint32_t address, uint8_t value) {
  // The standby request and the ICR shadow take effect even when the result is false, which says
  // only that the byte itself was not stored here.
  if (is_standby_address(t, address)) value = standby_write(t, value);
  if (const uint32_t i = address - t.chip.icr_start; i < 16) t.icr[i] = value;
  note_register_write(t, address);
  if (address <= t.chip.in_ram[0]) {
    t.memory.in_ram[address & 0xFFFF] = value;
    return true;
  }
  if (address >= kVectorBase) {
    t.memory.vector_area[address - kVectorBase] = value;
    return true;
  }
  return false;
}

bool special_read(Target& t, uint32_t address, uint8_t* out) {
  // An ICR does not read back as written: bits 6 and 7 are set and the status stands from bit 4
  // up, so 0x23 with status 1 reads as 0xD3.
  if (const uint32_t i = address - t.chip.icr_start; i < 16) {
    *out = static_cast<uint8_t>(0xC0 | t.icr_status[i] << 4 | (t.icr[i] & 0x0F));
    return true;
  }
  if (address <= t.chip.in_ram[0]) {
    *out = t.memory.in_ram[address & 0xFFFF];
  } else if (address >= kVectorBase) {
    *out = t.memory.vector_area[address - kVectorBase];
  } else {
    return false;
  }
  if (is_standby_address(t, address)) *out |= 0x90;
  return true;
}

int32_t check_in_ram_trap(Target& t) {
  const uint32_t bound = t.chip.in_ram_trap ? t.chip.in_ram[0] : kTrapBoundOff;
  // -1 says that no trap was taken; otherwise the result is that of fetching the first instruction
  // of the exception's handler.
  if (t.insn_address > bound || access_kind_at(t, t.insn_address) != 0) return -1;
  enter_exception10(t);
  return fetch_instruction(t);
}

void idle_step(Target& t) {
  t.flags.idle = true;
  count_cycles(t, 1);
  const int32_t skip = port::cycles_to_next_event();
  if (skip > 0) {
    count_cycles(t, static_cast<uint32_t>(skip));
    report_cycles(t, static_cast<uint32_t>(skip));
  }
}

int32_t low_power_step(Target& t) {
  switch (t.run.low_power) {
    case kPowerReset: {
      t.run.low_power = 0;
      reset_cpu(t);
      if (int32_t r = fetch_instruction(t); r != 0) {
        set_stop(t, r);
        return r;
      }
      check_code_events(t, t.insn_address);
      return t.run.stop;
    }
    case kPowerSleep:
    case kPowerStop: {
      bool wake = false;
      if (t.chip.hit_interrupt != -1) {
        const int32_t n = t.chip.hit_interrupt;
        t.chip.hit_interrupt = -1;
        // Level 7 is one that accepted_request can never let in, so a request at that level does
        // not wake the core. The hit is used up either way.
        wake = (icr_shadow(t, icr_address(t, n)) & 7) != 7;
      }
      if (!wake) idle_step(t);
      t.run.low_power = 0;
      return 0;
    }
    default: return 0;
  }
}

void init_registers(Target& t) {
  // The loop relies on the registers from kAH to kSSPCL being consecutive; one placed outside that
  // range would not be cleared.
  for (int i = kAH; i <= kSSPCL; ++i) t.r[i] = 0;
  t.r[kPCB] = 0xFF;
  t.r[kDPR] = 0x01;
  // ILM is 0 in this value, and no level is below 0, so no request is accepted until ILM is
  // raised.
  t.r[kPS] = 0x00A0;
}

void reset_cpu(Target& t) {
  init_registers(t);
  t.prefix = PrefixState{};
  t.flags.this_step_prefix = false;
  t.flags.check_done = false;
  t.run.running = false;
  // The ICRs take 7 through the image, so that the copy in internal RAM
  // agrees with the shadow; no map test, so a reset never fails.
  const uint32_t count = t.core_kind == cpui::kChipCodeFX ? 1 : 16;
  for (uint32_t i = 0; i < count; ++i) image_write(t, t.chip.icr_start + i, 7);
  note_change(wvdi::Change::kMemory);
  load_vector(t, kResetVector);
  t.run.low_power = 0;
  uint8_t dir = 0;
  const uint32_t dir_address = t.chip.dir_address[0] & 0xFFFFFF;
  // Bit 0 is the request that check_delayed_interrupt reads; clearing it keeps a delayed interrupt
  // from outliving the reset. An unmapped DIR is left alone.
  if (map_kind_at(t, dir_address) != 0 && image_read(t, dir_address, &dir) == 0)
    image_write(t, dir_address, static_cast<uint8_t>(dir & ~1u));
}

}  // namespace wd513s1

namespace wd513s1 {

void reset_mcu(Target& t) {
  init_registers(t);
  reset_cpu(t);
  // This comes last, so that no stop code or low-power state set during reset_cpu remains.
  t.run = RunControl{};
}

}  // namespace wd513s1
