// The RAM-checker window's view: the grid widget over the document's
// lines, drops of symbols and addresses onto it, and a close that waits
// for the log's end.
#pragma once

void DebRegisterRamCheckView();
