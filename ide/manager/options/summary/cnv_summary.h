// The converter settings of the projects a settings dialog shows at once:
// merged from their converter objects, edited by the converter page, shown
// as a preview of the option file and applied back to each object.
#pragma once

#include <cstdint>
#include <string>

#include "ide/manager/options/cnv_option.h"
#include "ide/manager/options/summary/change_set.h"

// The groups and their items.
inline constexpr uint32_t kCnvGroupOptions = 0x10000, kCnvGroupRun = 0x20000;
inline constexpr uint32_t kCnvItemStartMessage = 0x1, kCnvItemNoDefaultOptions = 0x2, kCnvItemOtherOptions = 0x4,
                          kCnvItemOutputFormat = 0x8, kCnvItemSrecType = 0x10, kCnvItemHexType = 0x20,
                          kCnvItemAdjust = 0x40, kCnvItemFill = 0x80, kCnvItemEntryRecord = 0x100,
                          kCnvItemRange = 0x200;
inline constexpr uint32_t kCnvItemRun = 0x1;
// The range of projects whose ranges differ.
inline constexpr const char* kCnvMixedRange = "*****";

class CnvSettingsSummary {
 public:
  // Nothing merged, no change.
  void Reset();
  // The object's settings, as the first of the selection.
  void FillFrom(const CToolOptionCnv& option);
  // FillFrom the first object; of a further one every setting that differs
  // becomes mixed. An output format of none counts as format 1.
  void Merge(const CToolOptionCnv& option);
  // Whether the project runs the converter (2 when the projects differ).
  void MergeRunFlag(int value);
  // The option file of the settings, the target's lines included; empty
  // before a merge and when the converter does not run.
  std::string MakePreviewText() const;
  // The run-converter choice into the project's value when the user
  // changed it to a value of its own: 1, else 0 and run untouched.
  int ApplyRunFlag(int32_t& run) const;

  ManChangeSet changes;
  int filled = 0;
  std::string target_path;  // the load module, for the preview
  uint8_t run_converter = 0;
  uint8_t start_message = 0;
  uint8_t no_default_option_file = 0;
  std::string other_options;
  int output_format = 0;
  int srec_type = 0;
  int hex_type = 0;
  uint8_t adjust = 0;
  std::string fill;
  uint8_t entry_record = 0;
  std::string range;
};
