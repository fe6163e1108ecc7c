// The captions of the debugger's menu commands in either language: the
// command table's own texts are the Japanese ones; the English ones stand
// beside them here, for every host that shows the module's commands.
#pragma once

// The caption of a command, with its mnemonic; null for a command that
// has none in either language.
const char* DebMenuCaption(int id, bool japanese);
