// How the MCU is configured: bus widths, the top of the I/O area, the end
// of internal RAM, the internal ROM areas, a ROM image and two execution
// RAM areas. Most of it is only kept: it shapes the map (which refuses
// areas that collide with it) and the memory kinds of the transfers.
#include <algorithm>
#include <cstring>

#include "targets/emu/e2/e2.h"
#include "targets/emu/reply_check.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;

namespace {

inline constexpr uint32_t kLowestInRam = 0x100;
inline constexpr int32_t kRomAccessAtInit = 5;

CpuMemConfig& config() { return target().cpu.config; }

}  // namespace

int emu::e2::set_up_internal_ram() {
  Target& t = target();
  uint32_t io = t.cpu.io_max, ram_end = t.cpu.in_ram_end;
  uint32_t start = kLowestInRam;
  if (io >= kLowestInRam) {
    if (io > ram_end) {
      std::swap(io, ram_end);
      start = io + 1;
    } else {
      start = io + 1;
    }
  }
  if (io == ram_end) start = io;
  CpuMemConfig& c = config();
  c.ram_on = true;
  c.ram_start = start & ~1u;
  c.ram_end = ram_end;
  c.rom_access = kRomAccessAtInit;
  uint8_t record[18];
  const int n = ram_area_record(c, c.rom_image, t.chip, record);
  CommandSender link;
  return link.send(record, n);
}

extern "C" int32_t Wvdi16CPUSetInRom(int32_t count, const deb_addr_range* ranges, int32_t image, int32_t single) {
  Target& t = target();
  t.cpu.single_chip = single != 0;
  if (set_internal_rom(t.cpu.config, std::clamp(count, 0, 2), ranges, single != 0, map_context()) != 0) return -1;
  t.cpu.config.rom_image = image != 0;
  return 0;
}

extern "C" int32_t Wvdi16MapSetAccessInRom(int32_t value) {
  Target& t = target();
  t.cpu.config.rom_access = value;
  t.map.applied.rom_access = value;
  CommandSender link;
  return map_send(t.map, map_context(), link);
}

// The caller's table of the eighteen configuration flags.
extern "C" int32_t Wvdi16CPUSetBank00Area(const deb_addr_range* table) {
  if (!table) return wvdi::cb::err_push(wvdi::kErrParameter);
  int32_t flags[kCpuFlagCount];
  std::memcpy(flags, table, sizeof flags);
  uint8_t record[6];
  CommandSender link;
  return link.send(record, cpu_flags_record(flags, record));
}
