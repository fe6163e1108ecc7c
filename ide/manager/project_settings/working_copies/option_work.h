// The page records of the project settings dialog that are not one tool's
// options: the general page's, the MCU page's and the debug page's. Each
// holds the values of every selected item and configuration merged (a
// value they do not share is mixed: -2 for a number or list index, the
// empty text, 2 for a three-state box) and records each edit as a (group,
// item) pair, so that applying a page writes exactly what the user
// touched and never a mixed value. The mask word of group and item bits
// is made from the pairs for whoever reads it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ide/manager/model/config/config.h"
#include "ide/manager/options/summary/asm_summary.h"
#include "ide/manager/options/summary/change_set.h"
#include "ide/manager/options/summary/cnv_summary.h"
#include "ide/manager/options/summary/cpl_summary.h"
#include "ide/manager/options/summary/dbg_summary.h"
#include "ide/manager/options/summary/lib_summary.h"
#include "ide/manager/options/summary/lnk_summary.h"

// The five tool pages edit the option model's summaries as they are.
using CAsmOptionWork = AsmSettingsSummary;
using CCplOptionWork = CplSettingsSummary;
using CLnkOptionWork = CToolOptionLnkSummary;
using CLibOptionWork = LibSettingsSummary;
using CCnvOptionWork = CnvSettingsSummary;

// The page codes by which pages report a change.
inline constexpr int kPrjSetPageGeneral = 0, kPrjSetPageMcu = 1, kPrjSetPageCompiler = 2, kPrjSetPageAssembler = 3,
                     kPrjSetPageLinker = 4, kPrjSetPageLibrarian = 5, kPrjSetPageConverter = 6,
                     kPrjSetPageDebug = 7, kPrjSetPageCount = 8;

// The general record's groups and items.
inline constexpr uint32_t kGenGroupSettings = 0x10000, kGenGroupInclusion = 0x20000;
inline constexpr uint32_t kGenItemProjectType = 0x1, kGenItemTargetName = 0x2, kGenItemTargetFolder = 0x4,
                          kGenItemObjectFolder = 0x8, kGenItemListFolder = 0x10, kGenItemCallInterface = 0x20;
inline constexpr uint32_t kGenItemBuildInclusion = 0x1;

// Project types.
inline constexpr int kPrjTypeAbsolute = 1, kPrjTypeRelocatable = 2, kPrjTypeLibrary = 3, kPrjTypeRtos = 4;
// What a merged call interface or type holds when none was merged.
inline constexpr int kGenNoCallInterface = -1;

class CGenOptionWork {
 public:
  // Change mask 0; when loaded, every field back to its first value.
  void Clear();
  // One project configuration: the first after a clear gives every
  // value; of a further one a differing type or interface becomes -2 and
  // a differing text empty. Folders are compared as they end with a
  // separator (".\" for the project's own); texts compare with case.
  void Merge(int project_type, std::string_view target_name, std::string_view target_folder,
             std::string_view object_folder, std::string_view list_folder, int call_interface);
  // A member's build inclusion (0 or 1) in one configuration: 2 where the
  // merged members differ.
  void MergeBuildInclusion(int included);

  void SetProjectType(int type);
  void SetBuildInclusion(uint8_t included);
  void SetTargetName(std::string_view name);
  void SetTargetFolder(std::string_view folder);
  void SetObjectFolder(std::string_view folder);
  void SetListFolder(std::string_view folder);
  void SetCallInterface(int index);
  uint32_t ChangeMask() const { return changes.Mask(); }

  int exclusion_allowed = 0;
  ManChangeSet changes;
  int loaded = 0;
  std::string project_name;
  int project_type = 0;
  uint8_t build_inclusion = 0;
  std::string target_name;
  std::string target_folder;
  std::string object_folder;
  std::string list_folder;
  int call_interface = kGenNoCallInterface;
};

// The MCU record's group and items.
inline constexpr uint32_t kMcuGroupSettings = 0x10000;
inline constexpr uint32_t kMcuItemTargetMcu = 0x1, kMcuItemBus = 0x2, kMcuItemExecBehaviour = 0x4,
                          kMcuItemCpuInfo = 0x8, kMcuItemModePin = 0x10, kMcuItemCpuInfoFile = 0x20;
// Bus modes.
inline constexpr int kMcuBusNone = 0, kMcuBusSingleChip = 1, kMcuBusInternalRom = 2, kMcuBusExternalRom = 3;

class CMcuOptionWork {
 public:
  // Change mask 0; when loaded, texts and records emptied, numbers 0.
  void Clear();
  // One configuration: the first after a clear gives every value (the
  // chip kind the configuration's, when it has one); of a further one a
  // chip kind or MCU differing without case becomes empty, a differing
  // bus mode, width or mode pin -2, a differing CPU-information file
  // (exactly) empty. Every merge adds the configuration's working
  // CPU-information list to the records.
  void Merge(CManConfig* config, std::string_view chip_kind, std::string_view target_mcu, int bus_mode,
             int bus_width, int mode_pin, std::string_view cpu_info_file);

  void SetTargetMcu(std::string_view mcu);
  void SetBusMode(int mode);
  void SetBusWidth(int width);
  void MarkExecBehaviourEdited();
  void MarkCpuInfoEdited();
  void SetModePin(int pin);
  void SetCpuInfoFile(std::string_view path);
  uint32_t ChangeMask() const { return changes.Mask(); }

  ManChangeSet changes;
  int loaded = 0;
  std::string chip_kind;
  std::string target_mcu;
  int bus_mode = 0;
  int bus_width = 0;
  int mode_pin = 0;
  std::string cpu_info_file;
  // The working CPU-information lists of the merged configurations, which
  // the page reloads in place, and those configurations, in merge order.
  std::vector<ManChipList*> cpu_info_records;
  std::vector<CManConfig*> cpu_info_configs;
};

// The debug record: the option model's debugger summary with what the
// debug page adds around it.
class CDbgOptionWork : public DbgSettingsSummary {
 public:
  // The summary's reset, and the page's additions forgotten.
  void Clear();
  // One configuration's debugger object and record, and the set-up files
  // the user removed there (kept only for a single configuration).
  void MergeEntry(const CToolOptionDbg& option, const ManDbgProjectRecord& record,
                  const std::vector<std::string>& delete_list);

  void SetOtherParameters(std::string_view text);
  void SetAliasFile(std::string_view text);
  void SetActiveSetup(std::string_view path);
  void MarkSetupListChanged();
  void SetBootRomMode(int mode);
  void MarkBootRomPathsChanged();
  uint32_t ChangeMask() const { return changes.Mask(); }

  // A folder path for new set-up files; only with one project
  // configuration edited.
  std::string setup_base_path;
  // The target MCU the debug page is told.
  std::string target_mcu;
  // The chip item of the single edited configuration, or none.
  ManChipList* cpu_info = nullptr;
  // Set-up files the user removed from the list; deleted at commit.
  std::vector<std::string> delete_list;
  // Every set-up file the set-up list created, copied, renamed (old and
  // new) or removed, for the dialog to act on.
  std::vector<std::string> affected_setups;
  // The files of them the list made on the disk, taken over by the dialog
  // with each change (see ManPrjSetWork::Release).
  std::vector<std::string> made_setups;
};

// The eight page records the dialog owns, in page-code order.
struct ManPrjSetRecords {
  CGenOptionWork gen;
  CMcuOptionWork mcu;
  CCplOptionWork cpl;
  CAsmOptionWork asm_;
  CLnkOptionWork lnk;
  CLibOptionWork lib;
  CCnvOptionWork cnv;
  CDbgOptionWork dbg;
  // What the compiler and assembler records do not keep of a member: the
  // merged own-options flag (some selected source has options of its
  // own) and the page's wish to give the sources the project's options
  // again.
  int cpl_own_options = 0, asm_own_options = 0;
  bool cpl_reset_own = false, asm_reset_own = false;
  // Every record's changes forgotten (after a page was applied).
  void ResetChanges();
  // The record of that class (a page takes its own by its class).
  template <class Record>
  Record& Of();
};

template <class Record>
Record& ManPrjSetRecords::Of() {
  if constexpr (std::is_same_v<Record, CGenOptionWork>) return gen;
  else if constexpr (std::is_same_v<Record, CMcuOptionWork>) return mcu;
  else if constexpr (std::is_same_v<Record, CCplOptionWork>) return cpl;
  else if constexpr (std::is_same_v<Record, CAsmOptionWork>) return asm_;
  else if constexpr (std::is_same_v<Record, CLnkOptionWork>) return lnk;
  else if constexpr (std::is_same_v<Record, CLibOptionWork>) return lib;
  else if constexpr (std::is_same_v<Record, CCnvOptionWork>) return cnv;
  else {
    static_assert(std::is_same_v<Record, CDbgOptionWork>, "not a page record of the settings dialog");
    return dbg;
  }
}
