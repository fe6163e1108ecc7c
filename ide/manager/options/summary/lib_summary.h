// The librarian settings of the library projects a settings dialog shows
// at once: merged from their librarian objects, edited by the librarian
// page, shown as a preview of the option file and applied back to each.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ide/manager/options/lib_option.h"
#include "ide/manager/options/summary/change_set.h"

inline constexpr uint32_t kLibGroupMessages = 0x10000, kLibGroupList = 0x80000;
inline constexpr uint32_t kLibItemStartMessage = 0x1, kLibItemDebug = 0x2, kLibItemNoDefaultOptions = 0x4;
inline constexpr uint32_t kLibItemMakeList = 0x1, kLibItemSections = 0x2, kLibItemDefinitions = 0x4,
                          kLibItemReferences = 0x8, kLibItemAll = 0x10, kLibItemNoPaging = 0x20,
                          kLibItemPageLength = 0x40, kLibItemPageWidth = 0x80;
// The page length and width a text that is no page number shows.
inline constexpr const char* kLibDefaultPageLength = "60";
inline constexpr const char* kLibDefaultPageWidth = "70";

class LibSettingsSummary {
 public:
  // No change; the merged settings and the dialog's texts go.
  void Reset();
  void FillFrom(const CToolOptionLib& option);
  // FillFrom the first object; of a further one every setting that differs
  // becomes mixed, page numbers compared as decimal numbers.
  void Merge(const CToolOptionLib& option);
  // The option file of the settings: the dialog's processor, CPU
  // information and library, and with_objects the object files too.
  std::string MakePreviewText(bool with_objects) const;
  // An "-a" line of each object file.
  std::string MakeObjectListText() const;

  ManChangeSet changes;
  int filled = 0;
  int32_t rp_offered = 0;
  // Set by the dialog, for the preview.
  std::string processor;
  std::string cpu_info_file;
  std::string target_path;
  std::string list_file;
  std::vector<std::string> object_files;
  int32_t abi_type = -1;
  // Merged.
  uint8_t debug_info = 0;
  uint8_t start_message = 0;
  uint8_t no_default_option_file = 0;
  uint8_t make_list = 0;
  std::array<uint8_t, kLibListContentCount> contents{};
  uint8_t no_paging = 0;
  std::string page_length;  // decimal
  std::string page_width;
};
