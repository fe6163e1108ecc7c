#include "debugger/engine/target/mcu_setup.h"

#include <algorithm>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/break_entries.h"
#include "debugger/engine/breaks/guard_areas.h"
#include "debugger/engine/target/menu_by_model.h"
#include "debugger/engine/target/target_settings.h"

namespace {

// A copy, not the caller's record: the session start passes one that
// lives on its stack.
struct McuSetupState {
  McuSetup applied;
  bool has_applied = false;
};
McuSetupState g_setup;

bool chip_is(int32_t chip, std::initializer_list<int32_t> chips) {
  return std::find(chips.begin(), chips.end(), chip) != chips.end();
}

bool known_model(int32_t m) { return m == kModel320 || m == kModel328 || m == kModel336; }

int apply_simulator(const McuSetup& s, int32_t chip) {
  int r = CallWvdi16CPUSetBusWidth(s.bus_width);
  if (chip_is(chip, {kChip68, kChip70}) && s.bus_width == 16)
    r |= CallWvdi16CPUSetDynamicBusWidth(s.dynamic_bus_width[0], s.dynamic_bus_width[1], s.dynamic_bus_width[2]);
  for (int i = 0; i < std::clamp(s.out_bus_count, 0, kSetupOutBusAreas); ++i) r |= CallWvdi16CPUSetOutBusArea(&s.out_bus[i]);
  r |= CallWvdi16CPUSetIOMax(&s.io_max);
  r |= CallWvdi16CPUSetInRam(&s.in_ram);
  r |= CallWvdi16CPUSetInRamTrap(s.in_ram_trap);
  r |= CallWvdi16CPUSetStbycAddress(&s.stbyc_address);
  // A chip whose interrupt count is not known keeps the target's own
  // levels and DIR vector, which the target checks against its count.
  if (s.max_interrupt >= 0) {
    r |= CallWvdiEnvSetMaxINT(s.max_interrupt + 1);  // the target takes the count
    for (int n = 0; n <= std::min(s.max_interrupt, kSetupInterrupts - 1); ++n) r |= CallWvdiEnvSetIrqIcr(n, s.icr[n]);
    r |= CallWvdiEnvSetDirInf(s.dir_info);
  }
  r |= CallWvdi16CPUSetIIOS(s.iios_flag == 0 ? 1 : 0);
  r |= CallWvdiEnvSetICRStartAddr(&s.icr_start);
  r |= CallWvdiEnvSetDIRAddr(&s.dir_address);
  r |= CallWvdi16CPUSetResetVector(static_cast<int32_t>(s.reset_vector[0]), &s.reset_vector[1]);
  target_settings_state().power_on = -1;
  return r;
}

int apply_rom_areas(const McuSetup& s, int32_t chip) {
  deb_addr_range areas[kSetupRomTable] = {};
  int32_t count = 0;
  if (known_model(CallWvdiEnvGetMonitorID())) {
    // The last entries of the table, the last one first.
    for (int i = std::min(s.rom_table_count, kSetupRomTable) - 1; i >= 0 && count < 2; --i) areas[count++] = s.rom_table[i];
  } else {
    areas[0].start.address = s.rom_area[0];
    areas[0].end.address = s.rom_area[3];
    count = 1;
  }
  if (chip_is(chip, {kChip68, kChip70, kChip66}))
    return CallWvdi16CPUSetInRom(count, areas, s.rom_image_argument, 0) |
           CallWvdi16CPUSetRomImage(&s.rom_image_area, s.rom_image_argument);
  return CallWvdi16CPUSetInRom(count, areas, 0, 0);
}

int32_t ext_bus_code(int32_t type) {
  switch (type) {
    case 1: return 4;
    case 2: return 2;
    case 3: return 10;
  }
  return 0;
}

int apply_emulator(const McuSetup& s, int32_t chip) {
  int r = s.rom_flag ? apply_rom_areas(s, chip) : 0;
  r |= CallWvdi16CPUSetBusWidth(s.bus_width);
  r |= CallWvdi16CPUSetDynamicBusWidth(s.dynamic_bus_width[0], s.dynamic_bus_width[1], s.dynamic_bus_width[2]);
  if (chip == kChip64) r |= CallWvdi16CPUSetExtBusType(ext_bus_code(s.ext_bus_type));
  if (chip != kChip80) {
    r |= CallWvdi16CPUSetIOMax(&s.io_max);
    r |= CallWvdi16CPUSetInRam(&s.in_ram);
    if (chip == kChip64 && s.exe_ram_flag[0] && s.exe_ram_flag[1])
      r |= CallWvdi16CPUSetExeRam(&s.exe_ram_area[0], &s.exe_ram_area[1], s.exe_ram_word, s.exe_ram_byte);
    r |= CallWvdi16CPUSetICESpeed(s.ice_speed_flag ? 0 : 4);
    if (chip == kChip64) r |= CallWvdi16CPUSetNativeCheck(s.native_check_flag ? 1 : 0);
  }
  r |= guard_reset();
  r |= menu_update_by_model(&s);
  if (known_model(CallWvdiEnvGetMonitorID())) {
    volt_lower_set(s.lower_volt);
    volt_upper_set(kVoltUpperDefault);
  }
  return r;
}

}  // namespace

int mcu_chip_set(const McuSetup* setup) {
  const int r = CallWvdiEnvSetChip(setup->chip);
  // The interrupt commands count the target's entries from the first
  // external number it reports, which follows the chip.
  if (r == 0) WvdiWrapRefreshArchInformation();
  return r;
}

int mcu_setup_apply(const McuSetup* setup) {
  int r = 0;
  // The record holds the chip type the selection sent; which settings a
  // chip takes goes by the code the opened target reports for it (type 5
  // is chip 80), as every other chip test of the engine does.
  switch (DebInfoGetDebugType()) {
    case kDebugSimulator: r = apply_simulator(*setup, CallWvdiEnvGetChip()); break;
    case kDebugEmulator: r = apply_emulator(*setup, CallWvdiEnvGetChip()); break;
    case kDebugMonitor: target_settings_state().power_on = -1; break;
  }
  const intptr_t flag = setup->command9_flag == -1 ? 0 : setup->command9_flag & 1;
  r |= CallWvdiEnvSendCommand(9, flag, 0);
  g_setup.applied = *setup;
  g_setup.has_applied = true;
  return r;
}

const McuSetup* mcu_setup_applied() { return g_setup.has_applied ? &g_setup.applied : nullptr; }
void mcu_setup_forget() { g_setup.has_applied = false; }

int mcu_addr_in_rom(const deb_addr* address) {
  const McuSetup* s = mcu_setup_applied();
  if (!s || !address) return 0;
  return address->address >= s->rom_area[0] && address->address <= s->rom_area[3] ? 1 : 0;
}
