// The menu entries by which dbgwin reaches the debugger's dialogs that its
// window, debug and set-up menus leave out: the debugger's file commands
// in the File menu, and the IDE's Edit commands (the active debug window's
// properties, the bookmarks).
#pragma once

#include <vector>

#include "common/ui/model/command.h"
#include "common/ui/model/resources.h"

// The IDE's edit commands that reach the debugger.
inline constexpr int kCmdEditProperties = 57666, kCmdEditBookmarks = 57667;

struct DialogMenuTables {
  std::vector<ui::StringEntry>& strings;
  std::vector<ui::CommandInfo>& commands;
  std::vector<ui::MenuEntry>& entries;
  std::vector<int>& module_ids;  // the commands OnCmdMsg runs
};

// The file commands and a separator, inside the File popup (before Exit).
void DbgwinAddFileDialogEntries(DialogMenuTables& t);
// The Edit popup whole, after the File popup.
void DbgwinAddEditMenu(DialogMenuTables& t);
// The Edit commands' bodies; the texts of both menus' entries.
void DbgwinOnDialogCommands(ui::CommandTarget& app);
void DbgwinRegisterDialogMenuTexts();
