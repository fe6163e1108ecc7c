#include "ide/main/modules/module_slots.h"

#include "platform/nocase.h"
#include "platform/shared_library.h"
#include "platform/version_block.h"

namespace hq {

int FindModuleSlot(std::string_view name) {
  for (size_t i = 0; i < std::size(kSlotTable); ++i)
    if (plat::equal_nocase(name, kSlotTable[i].name)) return static_cast<int>(i);
  return -1;
}

void ReadVersionRecord(const std::string& path, VersionRecord& record) {
  record = VersionRecord{};
  const plat::ModuleVersion v = plat::read_module_version(path);
  record.path = path;
  if (v.numbers_read)
    for (int i = 0; i < 4; ++i) record.version[i] = v.numbers[i];
  record.product_name = v.product_name;
  record.internal_name = v.internal_name;
}

bool PassesVersionGate(int slot, const VersionRecord& record) {
  if (slot < 0 || slot >= static_cast<int>(std::size(kSlotTable))) return true;
  const SlotRow& row = kSlotTable[slot];
  const int major = record.version[0], minor = record.version[1];
  return !(major < row.min_major || (major == row.min_major && minor < row.min_minor));
}

void ModuleSlots::set(int slot, void* module) {
  if (!valid(slot)) return;
  Slot& s = slots_[static_cast<size_t>(slot)];
  s.handle = module;
  for (size_t i = 0; i < s.exports.size(); ++i)
    s.exports[i] = module ? plat::library_symbol(module, kExportNames[i]) : nullptr;
}

void ModuleSlots::clear(int slot) { set(slot, nullptr); }

}  // namespace hq
