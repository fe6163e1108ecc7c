#include "debugger/windows/bases/kinds/popup_menus.h"

#include "common/ui/model/resources.h"
#include "debugger/windows/bases/kinds/command_captions.h"
#include "debugger/core/state/window_kinds.h"

namespace {

using enum PopupEntry;

inline constexpr PopupItem kCommandMenu[] = {
    {kCommand, 35201, "Batch file..."},
    {kCommand, 35205, "Alias file..."},
    {kCommand, 35481, "String replacement..."},
    {kSubmenu, 0, "Logging", "ﾛｷﾞﾝｸﾞ"},
    {kCommand, 35482, "Start..."},
    {kCommand, 35483, "Status..."},
    {kCommand, 35486, "End"},
    {kSubmenuEnd, 0, nullptr},
    {kSeparator, 0, nullptr},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};
inline constexpr PopupItem kTerminalMenu[] = {{kCommand, kCmdCloseWindow, "Close", "閉じる"}};

struct MenuRow {
  uint32_t id;
  std::span<const PopupItem> items;
};
inline constexpr MenuRow kMenus[] = {{2362, kCommandMenu}, {2376, kTerminalMenu}};

}  // namespace

std::span<const PopupItem> DebPopupMenu(uint32_t menu_id) {
  for (const MenuRow& m : kMenus)
    if (m.id == menu_id) return m.items;
  return {};
}

std::span<const PopupItem> DebKindPopupMenu(int32_t kind) {
  const WindowKindRow* row = window_settings(kind);
  return row ? DebPopupMenu(row->menu) : std::span<const PopupItem>{};
}

const char* DebPopupCaption(const PopupItem& item) {
  if (ui::language() == ui::Language::kJapanese && item.japanese) return item.japanese;
  if (item.entry == PopupEntry::kCommand)
    if (const char* caption = DebCommandCaption(item.id)) return caption;
  return item.caption ? item.caption : "";
}
