// The debugger's menu commands in the host's menus and the module's own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The module's menus that show a command.
inline constexpr uint8_t kInDebugWindows = 1;  // menu 2012, added to the host's view menu
inline constexpr uint8_t kInToolBars = 2;      // menu 2013, the tool-bar toggles
inline constexpr uint8_t kInDebugMenu = 4;     // menu 2014, the Debug menu
inline constexpr uint8_t kInSetupMenu = 8;     // menu 2015, added to the host's set-up menu

struct MenuCommandText {
  uint16_t id;
  uint8_t where;
  const char* caption;
};

struct CustomizeItem {
  uint16_t id;
  uint8_t kind;
  const char* name;
  const char* prompt;  // null: the command's caption
};

enum class CustomizeMenu : uint8_t { kFile, kEdit, kView, kSetup, kWindow, kHelp, kAddin };

const MenuCommandText* DebMenuCommandText(int id);
// The commands of one of the module's menus, in id order.
std::vector<const MenuCommandText*> DebModuleMenu(uint8_t where);
size_t DebCustomizeItemCount(CustomizeMenu menu);
// 1 with the item's id, name, prompt and kind; 0 past the table (the
// outputs untouched).
int DebCustomizeItem(CustomizeMenu menu, size_t index, int* id, std::string* name, std::string* prompt, int* kind);
