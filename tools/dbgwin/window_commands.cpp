#include "tools/dbgwin/window_commands.h"

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/core/state/window_kinds.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/command_table.h"
#include "debugger/windows/bases/kinds/document.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/main/watch/watch_doc.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/windows/window_menu.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/split_frame.h"

namespace {

// The analysis windows whose commands open them as they were left (the
// coverage window's panes, the performance window's display).
bool opens_through_command(int32_t kind) { return kind == 0x1008 || kind == 0x100B || kind == 0x100C; }

}  // namespace

bool DebOpenWindowOfKind(int32_t kind) {
  CDebKindHolder* holder = DebKindHolder(kind);
  if (!holder || !holder->HasTemplate()) return false;
  const WindowKindRow* row = window_settings(kind);
  // A memory window opened afresh shows the address of the current
  // context, the one the module's jump dialog would start with, on the
  // module's road to a window at an address.
  uint32_t address = 0;
  if (kind == kKindMemory && !holder->FindDocument(nullptr) && DebContextAddress(address))
    if (CDebCore* core = DebGetCore()) return core->window_list().ShowKindAt(kind, address) != 0;
  // A watch window opens with the list the set-up keeps for it, which the
  // module's own command hands over: opened empty, it would store an
  // empty list over it when it closes.
  if (row && (DebWatchNumber(kind) >= 0 || opens_through_command(kind)) && !holder->FindDocument(nullptr))
    OnCmdMsg(row->show_command, 0, nullptr, nullptr);
  else if (holder->OpenWindow({}, nullptr) != 1)
    return false;
  return holder->FindDocument(nullptr) != nullptr;
}

namespace {

// A kind's command is the one whose availability the kind's windows
// share; it shows the window unless the module runs the command itself
// outside the windows menu (the terminal shares the I/O-port set-up's,
// which opens the port sheet).
bool shows_window(int id) {
  const CommandRow* row = DebCommandRow(id);
  return !row || row->kind != CommandKind::kBody || (row->text.where & kInDebugWindows) != 0;
}

}  // namespace

bool DebRunWindowCommand(QMdiArea& area, int id) {
  if (auto* frame = dynamic_cast<CCmnFrame*>(area.activeSubWindow()); frame && frame->document()) {
    if (frame->document()->OnCommand(id) != 0) return true;
    // The split command splits or joins the active window's panes.
    if (CSplitFrame* split = frame->findChild<CSplitFrame*>(); split && id == kCmdSplitRows) {
      split->ToggleSplit();
      return true;
    }
  }
  for (const WindowKindRow& row : kWindowKinds) {
    if (row.show_command != static_cast<uint32_t>(id) || !shows_window(id)) continue;
    if (!DebOpenWindowOfKind(row.id)) return false;
    // The window shown takes the keys, as a click on it would give them.
    // Without a window manager nothing else makes the main window active.
    area.window()->activateWindow();
    if (QMdiSubWindow* shown = area.activeSubWindow(); shown && shown->widget()) shown->widget()->setFocus();
    return true;
  }
  return false;
}
