// The emulator's CPU memory configuration and its emulation-memory map:
// the map as a partition of the address space, the checks of every change
// against the internal areas and the emulator's limits, and the commands
// that send it (0x1A, 0x38 and 0x19). A change the checks or the emulator
// refuse leaves the previous map and configuration in force.
#pragma once

#include <cstdint>

#include "targets/emu/records.h"

namespace emu {

inline constexpr uint32_t kTopAddress = 0xFFFFFF;
inline constexpr uint32_t kNoAddress = 0xFFFF;  // the I/O maximum or RAM end "none"

struct RomArea {
  bool on = false;
  uint32_t start = 0;
  uint32_t end = 0;
};

// The CPU memory configuration the debugger sets before a program is
// loaded.
struct CpuMemConfig {
  bool ram_on = false;  // area A: internal RAM or the first execution RAM
  uint32_t ram_start = 0;
  uint32_t ram_end = 0;
  int32_t ram_access = 3;
  RomArea rom[2];  // slot 0 always the higher
  int32_t rom_access = 5;
  bool ram2_on = false;  // area B: the second execution RAM
  uint32_t ram2_start = 0;
  uint32_t ram2_end = 0;
  uint8_t exe_ram_byte = 0;
  bool rom_image = false;
  uint32_t rom_image_start = 0;
  uint32_t rom_image_end = 0;
  uint16_t bus_word = 1;  // bit 0: 16-bit bus; the rest the external bus type
  bool bus_changed = false;
};

// What the map's checks depend on besides the map.
struct MapContext {
  int32_t chip = 0;            // the chip code (66 lifts the RAM and single-chip rules)
  int32_t emulator_code = 328;  // 320 has blocks of 256 KiB
  bool single_chip = false;
  uint32_t io_max = kNoAddress;
};

inline constexpr int kMaxMapAreas = 64;
inline constexpr int kMaxUserAreas = 4;
inline constexpr int kMaxEmulationBlocks = 4;
inline constexpr int kCpuFlagCount = 18;

struct MapModel {
  CpuMemConfig applied;  // the configuration the map works on
  bool exists = false;
  int count = 0;
  MapArea areas[kMaxMapAreas]{};
  int emulation_blocks = 0;
  int rom_blocks = 0;
  int user_areas = 0;
  int last_emulation_entries = 0;
  bool guard_off = true;
  bool image_recorded = false;
  MapArea image_area{};
  bool image_state = false;  // what Wvdi16MapCheckEnableRomImage answers
  int32_t cpu_flags[kCpuFlagCount] = {1, 1, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0};
};

// Sends a command record; 0, or -1 with the reasons pushed.
class CommandLink {
 public:
  virtual ~CommandLink() = default;
  virtual int send(const uint8_t* bytes, int length) = 0;
};

// The emulation block: 1 MiB, or 256 KiB on emulator 320.
uint32_t block_size(const MapContext& c);
// The blocks an area needs: one a block, a partial block counting whole.
int blocks_of(uint32_t start, uint32_t end, const MapContext& c);
int rom_blocks_of(const CpuMemConfig& config, const MapContext& c);

// The internal ROM areas of Wvdi16CPUSetInRom, up to two ranges in order;
// 0, or the answer of pushing 13 (the configuration unchanged).
int set_internal_rom(CpuMemConfig& config, int count, const deb_addr_range* ranges, bool single_chip,
                     const MapContext& c);

// The commands: 0x1A with the layer's flags (or a caller's table), 0x38
// with the map, 0x19 with the RAM area. Each writes its record into out
// and answers its length.
int cpu_flags_record(const int32_t* flags, uint8_t* out);
int map_transfer_record(MapModel& m, const MapContext& c, uint8_t* out, int capacity);
int ram_area_record(const CpuMemConfig& config, bool image_flag, int32_t chip, uint8_t* out);

// WvdiInitInfoMCU's part: the configuration taken as the applied copy and
// the map sent; on failure the internal ROM areas are switched off.
int map_apply(MapModel& m, CpuMemConfig& config, const MapContext& c, CommandLink& link);
int map_set(MapModel& m, const MapArea& area, const MapContext& c, CommandLink& link);
int map_clear(MapModel& m, bool all, const deb_addr_range* range, const MapContext& c, CommandLink& link);
int map_set_guard(MapModel& m, int32_t on, const MapContext& c, CommandLink& link);
// Sends the map again as it stands.
int map_send(MapModel& m, const MapContext& c, CommandLink& link);
// Wvdi16MapIsSetMap: whether the area would pass the checks against the
// internal areas and the ROM image area (nothing is pushed).
bool map_would_accept(const MapModel& m, const MapArea& area, const MapContext& c);
int map_enable_rom_image(MapModel& m, bool on, const MapContext& c, CommandLink& link);
int map_clear_internal_rom(MapModel& m, const MapContext& c, CommandLink& link);
// WvdiMapRead: the areas, each unmapped one replaced by the internal
// areas it holds; the number written (at most capacity).
int map_read(const MapModel& m, const MapContext& c, MapArea* out, int capacity);

// The memory region that holds an address: its last address and the
// memory kind of the memory commands (1 emulation, 0 user).
struct Region {
  uint32_t end;
  uint8_t kind;
};
Region region_at(const MapModel& m, uint32_t address);

}  // namespace emu
