// One entry of the custom bar: what a numbered button does.
#pragma once

#include <cstdint>
#include <string>

namespace tbar {

inline constexpr int32_t kKindBatch = 0, kKindMenu = 1, kKindTool = 2;
inline constexpr int kButtons = 10;

struct CustomBarEntry {
  int32_t number = 0;          // the button, 1-10
  std::string prc_file_name;   // batch file path, or the menu function's name
  std::string parameter;       // the batch command's parameter text
  int32_t dlg_check = 0;       // 1: ask for the parameter before a batch runs
  int32_t icon_check = 0;      // non-zero: the main window minimised while it runs
  int32_t kind = kKindBatch;   // other kinds are kept as read and do nothing
  int32_t position = 0;        // a tool's index in the manager's list
  std::string explain;         // a menu function's description, a tool's title
  bool operator==(const CustomBarEntry&) const = default;
};

inline bool valid_button(int32_t number) { return number >= 1 && number <= kButtons; }

}  // namespace tbar
