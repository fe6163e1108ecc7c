// The captions of the debugger's menu commands in either language: the
// command table's own texts are the Japanese ones; the English ones stand
// beside them here, for every host that shows the module's commands.
#pragma once

// The caption of a command, with its mnemonic; null for a command that
// has none in either language.
const char* DebMenuCaption(int id, bool japanese);

// The title of the module's own top-level menu, the Debug menu (the
// pop-up of menu 2014), with its access key: the host puts it in its bar
// as the module's menu.
const char* DebDebugMenuTitle(bool japanese);
