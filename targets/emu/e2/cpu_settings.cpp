// The CPU settings the members with an emulation-memory map keep alike:
// the execution RAM areas and the ROM image, the access values, and the
// reset vector no such member has.
#include <algorithm>

#include "targets/emu/reply_check.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;

namespace {

CpuMemConfig& config() { return target().cpu.config; }

}  // namespace

extern "C" int32_t Wvdi16CPUSetExeRam(const deb_addr* first, const deb_addr* second, int32_t size, uint8_t byte) {
  if (!first || !second || size <= 0) return wvdi::cb::err_push(wvdi::kErrParameter);
  CpuMemConfig& c = config();
  const uint32_t span = static_cast<uint32_t>(size) - 1;
  c.ram_on = c.ram2_on = true;
  c.ram_start = first->address & wvdi::kAddressMask & ~1u;
  c.ram_end = std::min(c.ram_start + span, wvdi::kAddressMask);
  c.ram2_start = second->address & wvdi::kAddressMask & ~1u;
  c.ram2_end = std::min(c.ram2_start + span, wvdi::kAddressMask);
  c.exe_ram_byte = byte;
  return 0;
}

extern "C" int32_t Wvdi16CPUSetRomImage(const deb_addr_range* range, int32_t flag) {
  if (!range) return wvdi::cb::err_push(wvdi::kErrParameter);
  CpuMemConfig& c = config();
  c.rom_image_start = range->start.address & wvdi::kAddressMask;
  c.rom_image_end = range->end.address & wvdi::kAddressMask;
  c.rom_image = flag != 0;
  return 0;
}

extern "C" int32_t Wvdi16MapSetAccessInRam(int32_t value) {
  config().ram_access = value;
  target().map.applied.ram_access = value;
  return 0;
}
extern "C" int32_t Wvdi16MapReadAccessInRam() { return config().ram_access; }
extern "C" int32_t Wvdi16MapReadAccessInRom() { return config().rom_access; }
extern "C" int32_t Wvdi16MapCheckAccessInRom() { return target().session.open ? 1 : 0; }

extern "C" int32_t Wvdi16CPUCheckSingleLimit() { return target().cpu.single_chip ? 1 : 0; }

extern "C" int32_t Wvdi16CPUSetResetVector(int32_t, const uint32_t*) { return PushUnsupported(); }
extern "C" int32_t Wvdi16CPUReadResetVector(int32_t*, uint32_t*) { return PushUnsupported(); }
