// The listing file of SHOW TRACE /FILE: a raw trace-data file for a name
// ending ".STB" (any case), else the command window's listing text file.
#pragma once

#include <cstdint>

// 0; -1 for an empty path or a file that cannot be written (515 with the
// path and why, "Is an input of the run" for a path that names the loaded
// module or another input of the session); the raw file's result.
int DebListOpen(const char* path, int32_t append, int32_t first, int32_t last);
// The raw trace data of the frames first to last into path, refused as
// DebListOpen refuses it.
int trace_raw_file_write(const char* path, int32_t first, int32_t last);
