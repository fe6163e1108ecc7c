// The load-module page's pop-up menu: which item a right click selects,
// where the menu opens (from the mouse or from the keyboard), which of
// its two menus an item gets and what each entry of it shows. The view
// hit-tests, converts points and tracks the menu; it hands the chosen id
// to CAbsTreePage::OnCommand.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "debugger/core/dialogs/entry_controls.h"

class CAbsTreePage;

// Where a point lies on the tree, as the view's hit test says.
enum class AbsHitPart { kNowhere, kIcon, kLabel, kButton, kStateIcon, kIndent, kRight };
struct AbsHit {
  int node = -1;
  AbsHitPart part = AbsHitPart::kNowhere;
};

inline constexpr int kAbsPopupMenu = 2389;
inline constexpr int kAbsPopupSource = 0, kAbsPopupFunction = 1;
inline constexpr int kAbsCoverageSettings = 35471;  // the debugger's own command

struct AbsMenuEntry {
  int id = 0;  // 0: a separator
  std::string text;
  bool enabled = false;
  bool checked = false;
};
struct AbsPopup {
  int menu = kAbsPopupMenu;
  int submenu = kAbsPopupSource;
  ScreenPoint at;          // in screen coordinates
  bool right_button = true;  // tracked with the right button, the IDE's main window its owner
  std::vector<AbsMenuEntry> entries;
};

// What the view does with a message: the tree's own handling, a menu, or
// neither (the message is taken).
struct AbsMenuAnswer {
  bool default_handling = false;
  std::optional<AbsPopup> popup;
};

// Right button down: the tree takes the focus; a point on an item's icon,
// label, button or state icon selects the item.
void DebAbsRightButtonDown(CAbsTreePage& page, const AbsHit& hit);
// Right button up: on an item, its menu at the mouse point; elsewhere the
// tree's own handling.
AbsMenuAnswer DebAbsRightButtonUp(CAbsTreePage& page, const AbsHit& hit, ScreenPoint mouse);
// Shift+F10 (key or system key) and the context-menu message: the selected
// item's menu at the tree's top-left client corner; other messages go to
// the tree.
AbsMenuAnswer DebAbsContextKey(CAbsTreePage& page, const ControlMessage& m, ScreenPoint client_origin);
// The menu of the item, entries as they show now; none for a module of
// another language or without an item.
std::optional<AbsPopup> DebAbsPopupFor(CAbsTreePage& page, int node, ScreenPoint at);
