// dbgwin's menu bar: File, the Windows list of every debug window kind,
// the debugger's Debug and Setup menus, all captions from the debugger's
// command table and the host's own texts; and the states and status texts
// the update pass gives their commands.
#pragma once

#include <string>
#include <vector>

#include "common/ui/model/command.h"

namespace dbgwin {

inline constexpr int kMenuBar = 2011;

// Registers the bar's tables once.
void register_menus();
// The commands of the Windows, Debug and Setup menus.
const std::vector<int>& menu_commands();
bool is_window_entry(int command);

// The command's state now, and the text the status bar shows while the
// pointer rests on it: its prompt, or why it is greyed.
void update_menu_command(int command, ui::CommandState& state, std::string& status);

// The caption of a command without its mnemonic, for the notes the host
// shows about it.
std::string plain_caption(int command);
// The host's text of an id with its "%s" replaced by the value.
std::string format_text(int id, const std::string& value);

}  // namespace dbgwin
