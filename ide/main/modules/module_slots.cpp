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
  record.path = path;
  const std::optional<plat::VersionResource> r = plat::read_version_resource(path);
  if (!r) return;
  auto value = [&](const char* key) {
    for (const char* block : {plat::kJapaneseBlock, plat::kEnglishBlock})
      if (const plat::VersionBlock* b = r->block(block))
        if (const std::string* v = b->find(key)) return *v;
    return std::string();
  };
  int numbers[4];
  if (plat::parse_version_numbers(value("ProductVersion"), numbers))
    for (int i = 0; i < 4; ++i) record.version[i] = numbers[i];
  record.product_name = value("ProductName");
  record.internal_name = value("InternalName");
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
