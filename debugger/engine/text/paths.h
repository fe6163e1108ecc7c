// Path helpers: a backslash or "/" separates, ":" ends a drive part, and
// every scan steps over a double-byte character whole.
#pragma once

// The file-name part (after the last separator or ":").
const char* path_file_part(const char* path);
// Copies the path into out cut after its directory part (the separator
// stays); returns out.
char* path_dir_copy(const char* path, char* out);
// The last "." of the file-name part, or null.
const char* path_find_ext(const char* path);
// Copies the path into out without its extension; the position of the
// removed dot in out, or null when there was none.
char* path_strip_ext(const char* path, char* out);
// Copies the file-name part into out; returns out.
char* path_copy_file_part(const char* path, char* out);
// Copies the path into out and appends ext when the name has none;
// returns out.
char* path_add_default_ext(const char* path, char* out, const char* ext);
