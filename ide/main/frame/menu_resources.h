// The main program's menus as trees of ide::MenuEntry: the menu bar
// (1208 Japanese, 1209 English: File, Edit, View, Project, Setup, Window,
// Help, with the even command ids in the Japanese bar and the odd ones in
// the English), the four list pop-ups the frame inserts (1211-1218) and
// the tab strip's menu (1219/1220).
#pragma once

#include "ide/shared/host_link.h"

namespace hq {

inline constexpr int kMenuBarJapanese = 1208, kMenuBarEnglish = 1209;
inline constexpr int kMenuRecentText = 1211, kMenuRecentWorkspace = 1213, kMenuTools = 1215,
                     kMenuActiveProject = 1217;
inline constexpr int kMenuTabJapanese = 1219, kMenuTabEnglish = 1220;

// Top-level positions of the bar before any module adds a menu.
inline constexpr int kMenuFile = 0, kMenuEdit = 1, kMenuView = 2, kMenuProject = 3, kMenuSetup = 4,
                     kMenuWindow = 5, kMenuHelp = 6;

// The bar: its items are the pop-ups.
ide::MenuEntry menu_bar(bool english);
// A list menu (its Japanese id: 1211, 1213, 1215 or 1217): the pop-up
// that is inserted, holding the "(nothing)" item of its range's first id.
ide::MenuEntry list_menu(int japanese_id, bool english);
// The tab strip's pop-up.
ide::MenuEntry tab_menu(bool english);

// The commands of the tab menu (Japanese ids; English the next).
inline constexpr uint32_t kCmdTabClose = 33808, kCmdTabCloseOthers = 33810, kCmdTabRestore = 33812,
                          kCmdTabMinimize = 33814, kCmdTabMaximize = 33816;
inline constexpr uint32_t kCmdExit = 33026;

}  // namespace hq
