// The variable trees' questions answered in a debug session: the
// set-up's watch settings, the message boxes, the engine's messages and
// the window list's refresh, the target's watch-read mode around reads
// and the IDE's monitoring around prompts. The dialogs of variables are
// not there yet: editing answers Cancel and the array range keeps its
// preset.
#pragma once

#include "debugger/windows/bases/trees/var_tree.h"

// The edit-property sheet as the host is asked for it: page 3 (a
// variable) with the expression, value and address texts, and the values
// caption, radix, type fixed and display type; the read-only pages with
// their texts and the caption.

VarTreeHost DebSessionVarTreeHost();
