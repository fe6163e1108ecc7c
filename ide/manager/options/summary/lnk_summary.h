// The linker settings of every configuration or member a settings dialog
// shows at once: merged from their linker objects (a value the objects do
// not share shows as mixed), edited by the linker pages, shown as a
// preview of the option file with the link order, and applied back to
// each object, only what the user changed.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ide/manager/options/lnk_option.h"
#include "ide/manager/options/summary/asm_summary.h"
#include "ide/manager/options/summary/change_set.h"

inline constexpr uint32_t kLnkGroupGeneral = 0x10000, kLnkGroupPlacement = 0x20000, kLnkGroupBanks = 0x40000,
                          kLnkGroupDefines = 0x80000, kLnkGroupLists = 0x100000, kLnkGroupAbsList = 0x200000,
                          kLnkGroupLibrary = 0x400000;
inline constexpr uint32_t kLnkItemStartMessage = 0x1, kLnkItemDebug = 0x2, kLnkItemEntry = 0x4,
                          kLnkItemWarning = 0x8, kLnkItemNoDefaultOptions = 0x10, kLnkItemOther = 0x20;
inline constexpr uint32_t kLnkItemAutoLocate = 0x1, kLnkItemAreas = 0x2, kLnkItemSections = 0x4,
                          kLnkItemCheckLocate = 0x8, kLnkItemCheckRora = 0x10;
inline constexpr uint32_t kLnkItemBanks = 0x1, kLnkItemDefineChanges = 0x1;
inline constexpr uint32_t kLnkItemMapList = 0x1, kLnkItemMemoryUsage = 0x2, kLnkItemCrossRef = 0x4,
                          kLnkItemLocalSymbols = 0x8, kLnkItemSectionMap = 0x10, kLnkItemFullNames = 0x20,
                          kLnkItemNoPageBreak = 0x40, kLnkItemPageLength = 0x80, kLnkItemPageWidth = 0x100;
inline constexpr uint32_t kLnkItemAbsList = 0x1, kLnkItemSymbolPosition = 0x2, kLnkItemAbsListFiles = 0x4,
                          kLnkItemArrayListFiles = 0x8;
inline constexpr uint32_t kLnkItemNoDefaultLibrary = 0x1, kLnkItemLibraryPaths = 0x2, kLnkItemNoLibDebugCheck = 0x4;

// An area of the merged view: start and end as hexadecimal digits of the
// series' address width; kind 1 ROM, 0 RAM; the sections placed in it.
struct LnkSummaryArea {
  std::string name, start, end;
  int kind = 0;
  std::vector<LnkSection> sections;
  bool operator==(const LnkSummaryArea&) const = default;
};
// A section group placed at an address; an empty address for a group
// that has none.
struct LnkSummaryGroup {
  std::string address;
  std::vector<LnkSection> sections;
  bool operator==(const LnkSummaryGroup&) const = default;
};
inline constexpr int kLnkBankCount = 32;

// What the summary knows of each module of the project for the two lists
// of listings (the absolute list's and the ROM/RAM arrays'): in the list
// of every object, mixed, or left out of both by the page.
inline constexpr uint16_t kLnkModuleInAbsList = 0x01, kLnkModuleAbsListMixed = 0x02, kLnkModuleInArrayList = 0x04,
                          kLnkModuleArrayListMixed = 0x08, kLnkModuleLeftOut = 0x10;
// A module's listing added to or taken from either list; a change without
// a module stands for the whole list (every module that is not left out,
// or none).
inline constexpr int kLnkListAddAbs = 0x01, kLnkListRemoveAbs = 0x02, kLnkListAddArray = 0x04,
                     kLnkListRemoveArray = 0x08;
struct LnkListFileChange {
  std::string module;
  int bits = 0;
  bool operator==(const LnkListFileChange&) const = default;
};

class CToolOptionLnkSummary {
 public:
  // Everything the objects gave forgotten; the page's modules too only
  // when asked, since the page enters them once for the whole selection.
  void Reset(bool clear_modules = false);
  void ClearChanges();
  // A symbol definition set (kAsmMacroSet) or deleted (kAsmMacroDelete).
  void AddDefinitionChange(const std::string& name, const std::string& value, int operation);
  // A module's listing added to or taken from the lists (kLnkList...
  // bits); an empty module for the whole list.
  void AddListFileChange(const std::string& module, int bits);
  void FillFrom(const CToolOptionLnk& option);
  // FillFrom for the first object; of each further one what differs
  // becomes mixed.
  void Merge(const CToolOptionLnk& option);
  // The option file's switches as the page shows them, with the link
  // order when asked; empty unfilled.
  std::string RenderPreview(bool with_link_order) const;
  // The page's libraries ("-l" each) and objects, in link order.
  std::string RenderLinkOrder() const;
  static int MatchSection(const LnkSection* record, std::string_view pattern) {
    return CToolOptionLnk::MatchSection(record, pattern);
  }

  ManChangeSet changes;
  int filled = 0;
  std::array<int32_t, kLnkOfferCount> offered{};
  std::vector<std::string> section_kinds;
  // What the page shows the preview with.
  std::string chip, cpu_info_file, output_file, list_folder;
  int project_kind = -1;
  int32_t abi_type = -1;
  std::array<std::string, 5> list_file_names;
  std::vector<std::string> library_files, object_files;
  std::vector<AsmMacroChange> definition_changes;
  std::vector<LnkListFileChange> list_file_changes;
  // The project's modules by name, as the page enters them; merging only
  // updates their words.
  std::map<std::string, uint16_t> modules;
  // The modules as bytes (their count, then each name with its length and
  // its word) and back: false, and the map as it was, for bytes that are
  // not a whole map.
  std::string SaveModules() const;
  bool LoadModules(std::string_view bytes);
  // A value of the pages' own that the summary keeps for them until it is
  // reset.
  int32_t page_value = 0;

  uint8_t start_message = 0, debug_info = 0;
  std::string entry_point;
  int warning_level = 0;
  uint8_t no_default_option_file = 0;
  std::string other_options;
  uint8_t check_locate = 0, check_rora = 0;
  int auto_locate = 0;
  std::vector<LnkSummaryArea> areas;
  // 1 when the merged objects' area lists differ (areas is then empty).
  uint8_t areas_mixed = 0;
  std::vector<LnkSummaryGroup> groups;
  std::array<uint8_t, kLnkBankCount> banks{};
  std::vector<AsmMacroItem> definitions;
  uint8_t map_list = 0, memory_usage = 0, cross_ref = 0, local_symbols = 0, section_map = 0, full_names = 0,
          no_page_break = 0;
  std::string page_length, page_width;
  uint8_t abs_list = 0;
  int symbol_position = 0;
  uint8_t no_default_library = 0;
  std::vector<std::string> library_paths;
  uint8_t no_lib_debug_check = 0;
};
