// The command window's listing file as the console host keeps it: one
// file at a time, written with line feeds under a work name and given its
// name when closed.
#pragma once

#include <cstdint>

namespace dbgrun {

int listing_open(const char* path, int32_t append);
int listing_line(const char* line);
int listing_close();

}  // namespace dbgrun
