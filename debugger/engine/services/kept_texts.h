// The engine services' list of kept texts: copies that live until the
// debug information is unloaded.
#pragma once

#include <cstddef>

// A kept copy of text; null when memory runs out.
const char* txt_list_keep(const char* text);
size_t txt_list_count();
// Frees every kept text (flag 0).
void txt_list_reset(int flag);
