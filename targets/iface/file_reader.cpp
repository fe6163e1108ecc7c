#include "targets/iface/file_reader.h"

#include <cstdio>

#include "targets/iface/callbacks.h"
#include "targets/iface/layer.h"

namespace wvdi {
namespace {

constinit std::FILE* g_file = nullptr;

}  // namespace

int32_t file_reader_open(const char* path) {
  if (g_file) return cb::err_push(kErrFileOpen);
  g_file = std::fopen(path, "rb");
  return g_file ? 0 : cb::err_push_text(kErrFileOpen, path);
}

int32_t file_reader_close() {
  if (!g_file) return 0;
  int r = std::fclose(g_file);
  g_file = nullptr;
  return r == 0 ? 0 : cb::err_push(kErrFileClose);
}

int32_t file_reader_read(int32_t count, int32_t* got, uint8_t* buffer) {
  *got = 0;
  if (!g_file) return 0;
  while (*got < count) {
    int c = std::fgetc(g_file);
    if (c != EOF) {
      buffer[(*got)++] = static_cast<uint8_t>(c);
      continue;
    }
    if (std::ferror(g_file)) {
      cb::err_push(kErrFileRead);
      std::clearerr(g_file);
      return -1;
    }
    // The readers take the image in 16-bit units.
    if (*got % 2) buffer[(*got)++] = 0xFF;
    break;
  }
  return 0;
}

bool file_reader_is_open() { return g_file != nullptr; }

}  // namespace wvdi
