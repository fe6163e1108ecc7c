// The chip set-up the debugger hands down: core kind, interrupt-control
// registers, delayed interrupt, I/O and internal-RAM limits, the standby
// register, bus widths and the in-RAM trap.
#include <string>

#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/wd513s1/core.h"

using namespace wd513s1;

namespace {

struct ChipCode {
  int32_t argument;
  int32_t kind;
};
inline constexpr ChipCode kChipCodes[] = {
    {0, cpui::kChipCodeBase}, {1, cpui::kChipCodeLX}, {2, cpui::kChipCodeL},
    {3, cpui::kChipCodeL},    {4, cpui::kChipCodeF},  {5, cpui::kChipCodeFX},
};

inline constexpr uint32_t kVectorBase = 0xFFFC00;
inline constexpr uint32_t kInRamLimit = 0x10000;
inline constexpr uint32_t kStandbyLimit = 256;
inline constexpr int32_t kIcrCount = 16;

int32_t setting_out_of_range() { return wvdi::cb::err_push(wvdi::kErrSetUp); }

std::string& arch_file_name() { return target().arch_file; }

}  // namespace

extern "C" int32_t WvdiEnvSetChip(int32_t argument) {
  for (const ChipCode& c : kChipCodes) {
    if (c.argument != argument) continue;
    Target& t = target();
    t.chip_value = c.kind;
    set_chip(t, c.kind);
    return 0;
  }
  return wvdi::cb::err_push(wvdi::kErrParameter);
}
extern "C" int32_t WvdiEnvGetChip() { return target().chip_value; }
extern "C" int32_t WvdiEnvGetMonitorID() { return target().chip_value; }
extern "C" int32_t WvdiEnvSetArchFileName(const char* name) {
  arch_file_name() = name ? name : "";
  return 0;
}
extern "C" const char* WvdiEnvReadArchFileName() { return arch_file_name().c_str(); }

extern "C" int32_t WvdiEnvSetIrqIcr(int32_t request, int32_t index) {
  Target& t = target();
  if (request < 0 || request >= kInterruptTable || index < -1 || index >= kIcrCount) return setting_out_of_range();
  t.chip.irq_icr[request] = index;
  return 0;
}
extern "C" int32_t WvdiEnvSetICRStartAddr(const deb_addr* address) {
  if (!address) return wvdi::cb::err_push(wvdi::kErrParameter);
  Target& t = target();
  t.chip.icr_start = address->address & wvdi::kAddressMask;
  views_may_change(t);
  return 0;
}
extern "C" int32_t WvdiEnvSetDIRAddr(const deb_addr* address) {
  if (!address) return wvdi::cb::err_push(wvdi::kErrParameter);
  Target& t = target();
  t.chip.dir_address[0] = address->address & wvdi::kAddressMask;
  // The next step finds whether the new place is a plain byte.
  t.step_duties |= kDutyPrepare;
  return 0;
}
extern "C" int32_t WvdiEnvSetDirInf(int32_t offset) {
  if (offset < 0 || offset > 255) return setting_out_of_range();
  target().chip.dir_offset = static_cast<uint32_t>(offset);
  return 0;
}
extern "C" int32_t WvdiEnvSetMaxINT(int32_t count) {
  target().chip.max_int = count;
  return 0;
}
extern "C" int32_t WvdiEnvReadILMax() { return 7; }
extern "C" int32_t WvdiEnvReadILMSft() { return 13; }
extern "C" int32_t WvdiEnvCheckILM(int32_t level) { return static_cast<uint32_t>(level & 7) < ilm(target()) ? 1 : 0; }
extern "C" int32_t WvdiEnvGetAdrIcr(deb_addr* address) {
  if (!address) return wvdi::cb::err_push(wvdi::kErrParameter);
  const Target& t = target();
  const uint32_t n = address->address;
  if (n >= static_cast<uint32_t>(kIcrCount)) return wvdi::cb::err_push(wvdi::kErrParameter);
  address->address = t.chip.icr_start + n;
  return t.icr[n];
}
extern "C" int32_t WvdiEnvGetInterrupt(int32_t n, int32_t* out) {
  Target& t = target();
  if (n < 0 || n >= kIcrCount || !out) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t address = t.chip.icr_start + static_cast<uint32_t>(n);
  check_data_events(t, false, address, -1, 0);
  check_data_events(t, false, address, 0, t.icr[n]);
  *out = t.icr[n];
  return 0;
}
extern "C" int32_t WvdiEnvSetHitInterrupt(int32_t n) {
  target().chip.hit_interrupt = n >= 0 && n < 48 ? n : -1;
  return 0;
}
extern "C" int32_t WvdiEnvSetWindowCheck(int32_t value) {
  target().chip.window_check = value;
  return 0;
}
extern "C" int32_t WvdiEnvReadWindowCheck() { return target().chip.window_check; }

// Requests come from the debugger's port simulation, not from settings
// of this target, so the debugger keeps and delivers them itself.
extern "C" int32_t WvdiEnvSetExternalInterrupt(int32_t, int32_t, const i64_value*) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvGetExternalInterrupt(int32_t, int32_t* kind, i64_value*) {
  if (kind) *kind = 0;
  return 0;
}
extern "C" int32_t WvdiEnvCancelExternalInterrupt(int32_t) { return 0; }
extern "C" int32_t WvdiEnvCheckExternalInterrupt(int32_t) { return 0; }

extern "C" int32_t Wvdi16EnvSetInterrupt(int32_t n, int32_t value) {
  if (n < 0 || n >= kInterruptTable) return wvdi::cb::err_push(wvdi::kErrParameter);
  target().interrupt_table[n] = value;
  return 0;
}
extern "C" int32_t Wvdi16EnvReadInterrupt(int32_t n, int32_t* out) {
  if (n < 0 || n >= kInterruptTable || !out) return wvdi::cb::err_push(wvdi::kErrParameter);
  *out = target().interrupt_table[n];
  return 0;
}
extern "C" int32_t Wvdi16EnvSetSkipINTP(int32_t value) {
  target().chip.skip_intp = value;
  return 0;
}

extern "C" int32_t Wvdi16CPUSetIOMax(const deb_addr* description) {
  if (!description) return wvdi::cb::err_push(wvdi::kErrParameter);
  const auto* words = reinterpret_cast<const uint32_t*>(description);
  if (words[0] >= kVectorBase) return setting_out_of_range();
  set_io_limit(target(), words);
  return 0;
}
extern "C" int32_t Wvdi16CPUSetInRam(const deb_addr* description) {
  if (!description) return wvdi::cb::err_push(wvdi::kErrParameter);
  const auto* words = reinterpret_cast<const uint32_t*>(description);
  if (words[0] >= kInRamLimit) return setting_out_of_range();
  Target& t = target();
  for (int i = 0; i < 3; ++i) t.chip.in_ram[i] = words[i];
  views_may_change(t);
  return 0;
}
extern "C" int32_t Wvdi16CPUSetStbycAddress(const uint32_t* address) {
  if (!address) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (*address >= kStandbyLimit) return setting_out_of_range();
  Target& t = target();
  t.chip.standby_setting = *address;
  t.chip.standby_address = *address;
  views_may_change(t);
  return 0;
}
extern "C" int32_t Wvdi16CPUSetIIOS(int32_t value) {
  target().chip.iios = value;
  return 0;
}
extern "C" int32_t Wvdi16CPUSetResetVector(int32_t number, const uint32_t* address) {
  if (!address) return wvdi::cb::err_push(wvdi::kErrParameter);
  target().chip.reset_vector_number = number;
  target().chip.reset_vector_address = *address & wvdi::kAddressMask;
  return 0;
}
extern "C" int32_t Wvdi16CPUReadResetVector(int32_t* number, uint32_t* address) {
  if (number) *number = target().chip.reset_vector_number;
  if (address) *address = target().chip.reset_vector_address;
  return 0;
}
extern "C" int32_t Wvdi16CPUSetBusWidth(int32_t width) { return set_bus_width(target(), width); }
extern "C" int32_t Wvdi16CPUSetDynamicBusWidth(int32_t io_area, int32_t high_area, int32_t flags) {
  set_region_widths(target(), io_area, high_area, flags);
  return 0;
}
extern "C" int32_t Wvdi16CPUSetInRamTrap(int32_t on) {
  target().chip.in_ram_trap = on != 0;
  return 0;
}
// The areas on the external bus are the ones whose accesses cost wait
// cycles on the kinds that tell them by area.
extern "C" int32_t Wvdi16CPUSetOutBusArea(const deb_addr_range* range) {
  if (!range) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t start = range->start.address, end = range->end.address;
  if (start > wvdi::kAddressMask || end > wvdi::kAddressMask || start > end) return setting_out_of_range();
  Target& t = target();
  memmap::MapAreaList next{};
  if (!memmap::paint_areas(t.memory.access_kinds, start, end, 1, next)) return wvdi::cb::err_push(wvdi::kErrMapArea);
  t.memory.access_kinds = next;
  views_may_change(t);
  return 0;
}
