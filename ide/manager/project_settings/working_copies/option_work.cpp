#include "ide/manager/project_settings/working_copies/option_work.h"

#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/paths.h"

namespace {

// A folder as the general page shows it: ending with a separator, ".\"
// for the project's own.
std::string shown_folder(std::string_view folder) {
  std::string text(folder);
  if (text.empty()) return ".\\";
  ManEnsureTrailingBackslash(text);
  return text;
}

void merge_text(std::string& held, std::string_view value) {
  if (held != value) held.clear();
}

}  // namespace

void CGenOptionWork::Clear() {
  changes.Clear();
  if (!loaded) return;
  exclusion_allowed = 0;
  project_name.clear();
  project_type = 0;
  build_inclusion = 0;
  target_name.clear();
  target_folder.clear();
  object_folder.clear();
  list_folder.clear();
  call_interface = kGenNoCallInterface;
  loaded = 0;
}

void CGenOptionWork::Merge(int type, std::string_view name, std::string_view target, std::string_view object,
                           std::string_view list, int interface) {
  if (!loaded) {
    Clear();
    loaded = 1;
    project_type = type;
    target_name = std::string(name);
    target_folder = shown_folder(target);
    object_folder = shown_folder(object);
    list_folder = shown_folder(list);
    call_interface = interface;
    return;
  }
  ManMergeNumber(project_type, type, true);
  // Names and folders keep their case: two folders that differ only in
  // case are two folders here, and showing one would write it into both.
  merge_text(target_name, name);
  if (!target_folder.empty()) merge_text(target_folder, shown_folder(target));
  if (!object_folder.empty()) merge_text(object_folder, shown_folder(object));
  if (!list_folder.empty()) merge_text(list_folder, shown_folder(list));
  ManMergeNumber(call_interface, interface, true);
}

void CGenOptionWork::MergeBuildInclusion(int included) {
  // Exclusion allowed is the dialog's finding across the selection and
  // survives the first merge.
  if (!loaded) {
    const int allowed = exclusion_allowed;
    Clear();
    exclusion_allowed = allowed;
    loaded = 1;
    build_inclusion = included ? 1 : 0;
    return;
  }
  ManMergeFlag(build_inclusion, included, true);
}

void CGenOptionWork::SetProjectType(int type) {
  project_type = type;
  changes.Add(kGenGroupSettings, kGenItemProjectType);
}
void CGenOptionWork::SetBuildInclusion(uint8_t included) {
  build_inclusion = included;
  changes.Add(kGenGroupInclusion, kGenItemBuildInclusion);
}
void CGenOptionWork::SetTargetName(std::string_view name) {
  target_name = std::string(name);
  changes.Add(kGenGroupSettings, kGenItemTargetName);
}
void CGenOptionWork::SetTargetFolder(std::string_view folder) {
  target_folder = std::string(folder);
  changes.Add(kGenGroupSettings, kGenItemTargetFolder);
}
void CGenOptionWork::SetObjectFolder(std::string_view folder) {
  object_folder = std::string(folder);
  changes.Add(kGenGroupSettings, kGenItemObjectFolder);
}
void CGenOptionWork::SetListFolder(std::string_view folder) {
  list_folder = std::string(folder);
  changes.Add(kGenGroupSettings, kGenItemListFolder);
}
void CGenOptionWork::SetCallInterface(int index) {
  call_interface = index;
  changes.Add(kGenGroupSettings, kGenItemCallInterface);
}

void CMcuOptionWork::Clear() {
  changes.Clear();
  if (!loaded) return;
  chip_kind.clear();
  target_mcu.clear();
  bus_mode = bus_width = mode_pin = 0;
  cpu_info_file.clear();
  cpu_info_records.clear();
  cpu_info_configs.clear();
  loaded = 0;
}

void CMcuOptionWork::Merge(CManConfig* config, std::string_view chip, std::string_view mcu, int mode, int width,
                           int pin, std::string_view file) {
  if (!loaded) {
    Clear();
    loaded = 1;
    chip_kind = std::string(chip);
    target_mcu = std::string(mcu);
    bus_mode = mode;
    bus_width = width;
    mode_pin = pin;
    cpu_info_file = std::string(file);
  } else {
    // The CPU-information files spell chip kinds and MCU names in upper
    // case; a project may hold them in either.
    if (chip.empty() || !ManEqualNoCase(chip_kind, chip)) chip_kind.clear();
    if (!ManEqualNoCase(target_mcu, mcu)) target_mcu.clear();
    ManMergeNumber(bus_mode, mode, true);
    ManMergeNumber(bus_width, width, true);
    ManMergeNumber(mode_pin, pin, true);
    merge_text(cpu_info_file, file);
  }
  if (config != nullptr) {
    cpu_info_configs.push_back(config);
    cpu_info_records.push_back(config->GetWorkingChipInfoList());
  }
}

void CMcuOptionWork::SetTargetMcu(std::string_view mcu) {
  target_mcu = std::string(mcu);
  changes.Add(kMcuGroupSettings, kMcuItemTargetMcu);
}
void CMcuOptionWork::SetBusMode(int mode) {
  bus_mode = mode;
  changes.Add(kMcuGroupSettings, kMcuItemBus);
}
void CMcuOptionWork::SetBusWidth(int width) {
  bus_width = width;
  changes.Add(kMcuGroupSettings, kMcuItemBus);
}
void CMcuOptionWork::MarkExecBehaviourEdited() { changes.Add(kMcuGroupSettings, kMcuItemExecBehaviour); }
void CMcuOptionWork::MarkCpuInfoEdited() { changes.Add(kMcuGroupSettings, kMcuItemCpuInfo); }
void CMcuOptionWork::SetModePin(int pin) {
  mode_pin = pin;
  changes.Add(kMcuGroupSettings, kMcuItemModePin);
}
void CMcuOptionWork::SetCpuInfoFile(std::string_view path) {
  cpu_info_file = std::string(path);
  changes.Add(kMcuGroupSettings, kMcuItemCpuInfoFile);
}

void CDbgOptionWork::Clear() {
  Reset();
  setup_base_path.clear();
  cpu_info = nullptr;
  delete_list.clear();
  affected_setups.clear();
  made_setups.clear();
}

void CDbgOptionWork::MergeEntry(const CToolOptionDbg& option, const ManDbgProjectRecord& record,
                                const std::vector<std::string>& deletes) {
  const bool first = !filled;
  Merge(option, record);
  if (first) delete_list = deletes;
}

void CDbgOptionWork::SetOtherParameters(std::string_view text) {
  parameters = std::string(text);
  changes.Add(kDbgGroupParameters, kDbgItemParameters);
}
void CDbgOptionWork::SetAliasFile(std::string_view text) {
  alias_file = std::string(text);
  changes.Add(kDbgGroupParameters, kDbgItemAliasFile);
}
void CDbgOptionWork::SetActiveSetup(std::string_view path) {
  valid_setup_name = std::string(path);
  changes.Add(kDbgGroupSetup, kDbgItemValidSetup);
}
void CDbgOptionWork::MarkSetupListChanged() { changes.Add(kDbgGroupSetup, kDbgItemSetupNames); }
void CDbgOptionWork::SetBootRomMode(int mode) {
  boot_rom_execution = mode;
  changes.Add(kDbgGroupBootRom, kDbgItemBootRomExecution);
}
void CDbgOptionWork::MarkBootRomPathsChanged() { changes.Add(kDbgGroupBootRom, kDbgItemBootRomPaths); }

void ManPrjSetRecords::ResetChanges() {
  gen.changes.Clear();
  mcu.changes.Clear();
  cpl.ClearChanges();
  asm_.ClearChanges();
  lnk.ClearChanges();
  lib.changes.Clear();
  cnv.changes.Clear();
  dbg.changes.Clear();
}
