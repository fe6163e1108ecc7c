// The pop-up menus of the window kinds by their menu ids: commands in
// order, a sub-menu's items between its header and its end, separators.
// A command's caption is the debugger's caption of it in the language of
// the texts; an item of the menu's own has both its texts here.
#pragma once

#include <cstdint>
#include <span>

enum class PopupEntry : uint8_t { kCommand, kSeparator, kSubmenu, kSubmenuEnd };

struct PopupItem {
  PopupEntry entry;
  uint16_t id;
  const char* caption;  // the caption when the debugger has none
  const char* japanese = nullptr;
};

inline constexpr int kCmdCloseWindow = 34003;

// The items of a menu id; empty for 0 or an id without a menu.
std::span<const PopupItem> DebPopupMenu(uint32_t menu_id);
// The kind's menu from its row of the kinds table.
std::span<const PopupItem> DebKindPopupMenu(int32_t kind);
// The caption shown for an item.
const char* DebPopupCaption(const PopupItem& item);
