// The workspace's three debug behaviours: debugging at open, saving the
// set-up when debugging ends, loading the target after a make. Each is
// 0, 1 or 2; OK writes the ones that differ from the workspace's.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace man_wsp_setting_ids {
inline constexpr int kDialog = 5295, kTree = 6160;
// An item's group sits in bits 12-15, its value in bits 0-3.
inline constexpr int kDebugGroup = 0x1000, kSaveGroup = 0x2000, kLoadGroup = 0x4000;
}  // namespace man_wsp_setting_ids

class CManGuiWspSetting {
 public:
  struct Group {
    std::string text;
    int group_bits = 0;
    std::array<std::string, 3> items;
    int checked = 0;
  };
  std::array<int, 3> values{};  // debug at open, save set-up, auto load
  std::vector<Group> groups;

  void OnInitDialog();
  // An item (group bits | value) became checked; other ids are ignored.
  void OnItemChecked(int id);
  void OnOK();
};

// The dialog over the open workspace, written on OK: the button that
// closed it.
int ManRunWspSetting();
