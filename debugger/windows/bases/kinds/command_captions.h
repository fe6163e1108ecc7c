// The captions of the debugger's menu commands in the language LUMLANG
// chooses: the core's own texts are the Japanese ones; the English ones
// stand beside them here.
#pragma once

// The caption of a command, with its mnemonic; null for a command that
// has none in either language.
const char* DebCommandCaption(int id);
