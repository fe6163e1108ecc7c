// The memory map's services over the target: areas set, read and
// cleared, the guarded-access switch of undefined memory, the emulator's
// internal-ROM switches, the area counts per debugger kind and the texts
// of SHOW MAP.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

// The target's area record: the attribute in `kind`, the emulator's
// memory type in the first spare word.
using map_area = WvdiMapRecord;
constexpr uint32_t map_area_type(const map_area& a) { return a.unused[0]; }

// Area kinds of the counts.
inline constexpr int kMapEmulation = 0, kMapUser = 1, kMapAll = 8;
// The most areas a target reads back.
inline constexpr int kMapMaxAreas = 32;

int map_set_area(const map_area* area);
// areas holds map_max_count (kMapAll) records; no more are written.
int map_read_area(int* count, map_area* areas);
// On the simulator of chip 0x50 the boot-ROM step runs after the clear
// and its result is or-ed in.
int map_clear_area(int all, const map_area* area);
// The session's boot-ROM step (0, or -1 with its messages printed); none
// until the session installs one.
void map_install_boot_rom_step(int32_t (*step)());
int map_clear_all();
int map_set_guard(int on);
int map_check_guard();
int map_set_inrom_access(int mode);
int map_read_inrom_access();
int map_check_inrom_access();
int map_is_set(const map_area* area);
int map_enable_rom_image(int on);
int map_check_rom_image();
int map_inrom_area_count();
bool map_can_set();
int map_max_count(int kind);
int map_count(int kind);
int map_header_text(char* dst, int len);
int map_undefined_text(char* dst, int len);
int map_area_text(const map_area* area, char* dst, int len);
// The attribute's and the memory type's names on the bound debugger kind.
const char* map_attr_text(uint32_t attribute);
const char* map_type_text(uint32_t attribute, uint32_t type);
