#include "tools/dbgwin/window_commands.h"

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/core/menu/cmd_request.h"
#include "debugger/core/menu/watch_menu.h"
#include "debugger/core/object/command_table.h"
#include "debugger/core/state/window_kinds.h"
#include "debugger/windows/bases/kinds/document.h"
#include "debugger/windows/bases/kinds/holder.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/split_frame.h"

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
    if (row.show_command != static_cast<uint32_t>(id)) continue;
    CDebKindHolder* holder = DebKindHolder(row.id);
    if (!holder || !holder->HasTemplate()) return false;
    // A watch window opens through the core's body, which hands it the
    // list the set-up keeps for it.
    if (const CommandRow* command = DebCommandRow(id); command && command->body == DebCmdViewWatch) {
      DebCmdRequest request;
      request.flags = command->request.flags;
      request.value = command->request.value;
      DebCmdViewWatch(&request);
      if (holder->FindDocument(nullptr) == nullptr) return false;
    } else if (holder->OpenWindow({}, nullptr) != 1) {
      return false;
    }
    // The window shown takes the keys, as a click on it would give them.
    // Without a window manager nothing else makes the main window active.
    area.window()->activateWindow();
    if (QMdiSubWindow* shown = area.activeSubWindow(); shown && shown->widget()) shown->widget()->setFocus();
    return true;
  }
  return false;
}
