// The opener the set-up reopens its listed windows through.
#pragma once

#include <cstdint>
#include <string>

class CDebSetup;

// Opens the window of a kind (a source window: the file named) with the
// state the set-up keeps for it: 0 when it is open afterwards, 1 when the
// kind has no window here or it did not open.
int DebReopenWindow(int32_t kind, const std::string& name, CDebSetup& setup);
