// The disassembly window's view: the grid widget over the document's
// pane with the run and break marks painted in its margin, margin clicks,
// keys that scroll over the lines shown, and dropped text.
#pragma once

void DebRegisterDisasmView();
