// The chip's set-up applied to the target when a session opens: the chip
// code, bus widths, memory areas, interrupt levels, ROM areas and
// voltages of the MCU list, by kind of target.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

inline constexpr int kSetupOutBusAreas = 32;
inline constexpr int kSetupInterrupts = 256;
inline constexpr int kSetupRomTable = 32;

// The set-up record the session start passes in; fields in the order the
// set-up reads them.
struct McuSetup {
  int32_t chip = 0;
  int32_t rom_flag = 0;
  uint32_t rom_area[4] = {};  // the single ROM area: word 0 its start, word 3 its end
  int32_t rom_image_argument = 0;
  int32_t bus_width = 16;
  int32_t dynamic_bus_width[3] = {};
  int32_t out_bus_count = 0;
  deb_addr_range out_bus[kSetupOutBusAreas] = {};
  int32_t ext_bus_type = 0;  // 0-3
  deb_addr io_max{};
  deb_addr in_ram{};
  int32_t in_ram_trap = 0;
  int32_t exe_ram_flag[2] = {};
  deb_addr exe_ram_area[2] = {};
  int32_t exe_ram_word = 0;
  uint8_t exe_ram_byte = 0;
  int32_t ice_speed_flag = 0;
  int32_t native_check_flag = 0;
  uint32_t stbyc_address = 0;
  int32_t max_interrupt = -1;  // interrupts 0 to this number carry a level
  int32_t icr[kSetupInterrupts] = {};
  int32_t iios_flag = 0;
  deb_addr_range rom_image_area{};
  deb_addr icr_start{};
  deb_addr dir_address{};
  int32_t dir_info = 0;
  uint32_t reset_vector[2] = {};  // its number and its address
  deb_addr_range rom_table[kSetupRomTable] = {};
  int32_t rom_table_count = 0;
  int32_t power_on_debug = 0;
  double lower_volt = 2.0;
  int32_t command9_flag = -1;  // -1 when unset
  // A record that carries the chip code alone (a host without the MCU
  // list): the open sets the chip and leaves the target's own settings.
  bool chip_only = false;
};

// Chips the set-up treats apart.
inline constexpr int32_t kChip64 = 64, kChip66 = 66, kChip68 = 68, kChip70 = 70, kChip80 = 80;

// The chip type the target's chip selection takes and the chip code the
// target reports from then on; types 2 and 3 give the same code.
struct ChipTypeRow {
  int32_t type;
  int32_t code;
};
inline constexpr ChipTypeRow kChipTypes[] = {
    {0, kChip68}, {1, kChip70}, {2, kChip64}, {3, kChip64}, {4, kChip66}, {5, kChip80},
};
// The first type whose code is `code`; -1 for a code no type gives.
constexpr int32_t chip_type_of_code(int32_t code) {
  for (const ChipTypeRow& r : kChipTypes)
    if (r.code == code) return r.type;
  return -1;
}
static_assert(chip_type_of_code(kChip64) == 2 && chip_type_of_code(0x50) == 5 && chip_type_of_code(5) == -1);

int mcu_chip_set(const McuSetup* setup);
// The bitwise OR of every target result (0 when all succeeded); the
// record is remembered.
int mcu_setup_apply(const McuSetup* setup);
// A copy of the last record applied, or null.
const McuSetup* mcu_setup_applied();
void mcu_setup_forget();
int mcu_addr_in_rom(const deb_addr* address);
