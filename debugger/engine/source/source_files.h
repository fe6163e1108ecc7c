// Source files: found through the user's search path, the directory
// recorded at compile time (a relative one also below the tool root) and
// the engine's current directory; one open
// at a time, its lines served by number through a cache of the hundred
// read last, tabs expanded. On this system "\" and "/" both separate, a
// path is absolute when it starts with either, and a drive form is plain
// text.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr size_t kPathMax = 520;
inline constexpr uint32_t kErrSourceNotFound = 515;

// 1 with the path in out (kPathMax + 1 bytes), else 0.
int src_find_file(const char* name, char* out);
// 0, or 515 (returned, not pushed).
int src_open(const char* name);
// The line's text (tabs expanded, at most size - 1 characters), or null
// past the end of the file. Line 0xFFFFFFFF reads to the end.
const char* src_get_line(uint32_t line, size_t size);
void src_close();
// "FILE$LINE text" of an address, cut to size; 1, or 0.
int src_line_text(uint32_t address, size_t size, char* out);
// The lines counted when the source was opened.
uint32_t src_line_count();

void src_path_set(const char* list);
const char* src_path_get();
void cwd_set(const char* path, int cut_file_part);
const char* cwd_get();
// Rewrites a relative path in place (kPathMax + 1 bytes) against the
// engine's current directory.
void path_make_absolute(char* path);
// 1 when the path names a regular file (for mode 0 also readable).
int file_is_regular(const char* path, int mode);
int path_check(const char* path);
// A path as the host opens it: both separators as "/".
void path_to_host(const char* path, char* out, size_t size);
