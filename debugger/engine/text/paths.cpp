/*
 * Splits paths into directory, name and extension by scanning from the left. The scans step over
 * double-byte characters because the second byte of one can have the code of a backslash. The
 * copying functions take no size, so out must have room for the path, plus ext where one is
 * appended.
 */
#include "debugger/engine/text/paths.h"

#include <cstring>

#include "debugger/engine/text/strings.h"

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

}  // namespace

const char* path_file_part(const char* path) {
  const char* part = path;
  for (const char* p = path; *p;) {
    if (mb_lead_len(p)) {
      p += 2;
      continue;
    }
    if (is_separator(*p) || *p == ':') part = p + 1;
    ++p;
  }
  return part;
}

char* path_dir_copy(const char* path, char* out) {
  std::strcpy(out, path);
  out[path_file_part(path) - path] = 0;
  return out;
}

const char* path_find_ext(const char* path) {
  const char* dot = nullptr;
  // Starting at the name keeps dots in directories out: "a.b/c" has no extension.
  for (const char* p = path_file_part(path); *p;) {
    if (mb_lead_len(p)) {
      p += 2;
      continue;
    }
    if (*p == '.') dot = p;
    if (is_separator(*p)) dot = nullptr;
    ++p;
  }
  return dot;
}

char* path_strip_ext(const char* path, char* out) {
  std::strcpy(out, path);
  const char* dot = path_find_ext(path);
  if (!dot) return nullptr;
  char* at = out + (dot - path);
  *at = 0;
  return at;
}

char* path_copy_file_part(const char* path, char* out) {
  std::strcpy(out, path_file_part(path));
  return out;
}

char* path_add_default_ext(const char* path, char* out, const char* ext) {
  std::strcpy(out, path);
  if (!path_find_ext(path)) std::strcat(out, ext);
  return out;
}
