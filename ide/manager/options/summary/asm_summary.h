// The assembler settings of every project and assembler source a settings
// dialog shows at once: merged from their assembler objects (a value the
// objects do not share shows as mixed), edited by the assembler pages,
// shown as a preview of the option file and applied back to each object,
// only what the user changed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ide/manager/options/asm_option.h"
#include "ide/manager/options/summary/change_set.h"

inline constexpr uint32_t kAsmGroupGeneral = 0x10000, kAsmGroupMacros = 0x20000, kAsmGroupIncludes = 0x40000,
                          kAsmGroupList = 0x80000, kAsmGroupOther = 0x100000;
inline constexpr uint32_t kAsmItemStartMessage = 0x1, kAsmItemDebug = 0x2, kAsmItemWarning = 0x4,
                          kAsmItemNoDefaultOptions = 0x8, kAsmItemListFileGeneral = 0x10, kAsmItemOther = 0x20;
inline constexpr uint32_t kAsmItemMacroChanges = 0x1, kAsmItemIncludeList = 0x1;
inline constexpr uint32_t kAsmItemListFile = 0x1, kAsmItemInfoList = 0x2,  // then 0x4 ... 0x20 for the lists
    kAsmItemNoPageBreak = 0x40, kAsmItemMacroList = 0x80, kAsmItemPageLength = 0x100, kAsmItemPageWidth = 0x200,
                          kAsmItemTabWidth = 0x400;
inline constexpr uint32_t kAsmItemAccProtect = 0x1, kAsmItemOptimize = 0x2, kAsmItemFpu = 0x4;

// A macro of the merged view: defined (1), undefined (0), defined in some
// objects and undefined in others (2); kAsmMacroPartial when not every
// object has it with this value.
inline constexpr uint8_t kAsmMacroUndefined = 0, kAsmMacroDefined = 1, kAsmMacroMixed = 2, kAsmMacroPartial = 0x10;
struct AsmMacroItem {
  std::string name, value;
  uint8_t state = kAsmMacroDefined;
  bool operator==(const AsmMacroItem&) const = default;
};
// An edit of the macro list: set or add, delete, defined <-> undefined.
inline constexpr int kAsmMacroSet = 1, kAsmMacroDelete = 2, kAsmMacroToggle = 3;
struct AsmMacroChange {
  std::string name, value;
  uint8_t state = 0;
  int operation = 0;
};

class AsmSettingsSummary {
 public:
  void Reset();
  // The changes and the macro edits forgotten.
  void ClearChanges();
  void AddMacroChange(const AsmMacroItem& item, int operation);
  void Fill(const CToolOptionAsm& option);
  // Fill for the first object; of each further one what differs becomes
  // mixed.
  void Merge(const CToolOptionAsm& option);
  // The option file's switches as the page shows them; empty unfilled.
  std::string MakePreviewText() const;

  ManChangeSet changes;
  int filled = 0;
  std::array<int32_t, kAsmOfferCount> offered{};
  std::string chip;
  std::string cpu_info_file;
  std::vector<AsmMacroChange> macro_changes;
  int32_t abi_type = -1;
  uint8_t start_message = 0;
  uint8_t debug_info = 0;
  int warning_level = 0;
  uint8_t no_default_option_file = 0;
  uint8_t list_file_general = 0;
  std::string other_options;
  std::vector<AsmMacroItem> macros;
  std::vector<std::string> includes;
  uint8_t list_file = 0;
  std::array<uint8_t, kAsmListCount> lists{};  // 1 "ON", 0 "OFF"
  uint8_t no_page_break = 0;
  int macro_list = 0;  // 0 OFF, 1 ON, 2 OBJ
  std::string page_length, page_width, tab_width;
  uint8_t acc_protect = 0;
  int optimize_level = 0;
  int fpu_channel = 0;  // 0 none, n the switch with n - 1
};
