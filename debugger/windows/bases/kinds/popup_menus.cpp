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
inline constexpr PopupItem kDisassemblyMenu[] = {
    {kCommand, 35307, "Line Assemble...", "ﾗｲﾝｱｾﾝﾌﾞﾙ..."},
    {kCommand, 35318, "Jump...", "ｼﾞｬﾝﾌﾟ..."},
    {kCommand, 35402, "Go to Current PC", "ｶﾚﾝﾄPC移動"},
    {kSeparator, 0, nullptr},
    {kCommand, 35567, "Set/Clear Break", "ﾌﾞﾚｰｸ設定・解除"},
    {kCommand, 35581, "Enable/Disable Break", "ﾌﾞﾚｰｸ有効・無効"},
    {kSeparator, 0, nullptr},
    {kCommand, 35561, "Break Points...", "ﾌﾞﾚｰｸﾎﾟｲﾝﾄ..."},
    {kCommand, 35437, "Watch...", "ｳｫｯﾁ..."},
    {kCommand, 35610, "Call Stack...", "ｺｰﾙｽﾀｯｸ..."},
    {kCommand, 35471, "Coverage Setup...", "ｶﾊﾞﾚｯｼﾞ設定..."},
    {kSeparator, 0, nullptr},
    {kCommand, 35404, "Coverage Display", "ｶﾊﾞﾚｯｼﾞ表示"},
    {kCommand, 35409, "Activate on Stop", "停止時にｱｸﾃｨﾌﾞ"},
    {kSeparator, 0, nullptr},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};
inline constexpr PopupItem kRegisterMenu[] = {
    {kCommand, 35411, "Display Settings...", "表示設定..."},
    {kCommand, 35412, "Edit...", "編集..."},
    {kSeparator, 0, nullptr},
    {kCommand, kCmdCloseWindow, "Close", "閉じる"},
};

struct MenuRow {
  uint32_t id;
  std::span<const PopupItem> items;
};
inline constexpr MenuRow kMenus[] = {
    {2352, kDisassemblyMenu}, {2354, kRegisterMenu}, {2362, kCommandMenu}, {2376, kTerminalMenu}};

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
