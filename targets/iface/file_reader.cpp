#include "targets/iface/file_reader.h"

#include "targets/iface/callbacks.h"
#include "targets/iface/layer.h"
#include "targets/iface/layer_state.h"

namespace wvdi {
namespace {

std::FILE*& open_file() { return layer_state().file.file; }

}  // namespace

int32_t file_reader_open(const char* path) {
  std::FILE*& file = open_file();
  if (file) return cb::err_push(kErrFileOpen);
  file = std::fopen(path, "rb");
  return file ? 0 : cb::err_push_text(kErrFileOpen, path);
}

int32_t file_reader_close() {
  std::FILE*& file = open_file();
  if (!file) return 0;
  int r = std::fclose(file);
  file = nullptr;
  return r == 0 ? 0 : cb::err_push(kErrFileClose);
}

int32_t file_reader_read(int32_t count, int32_t* got, uint8_t* buffer) {
  std::FILE* file = open_file();
  *got = 0;
  if (!file) return 0;
  while (*got < count) {
    int c = std::fgetc(file);
    if (c != EOF) {
      buffer[(*got)++] = static_cast<uint8_t>(c);
      continue;
    }
    if (std::ferror(file)) {
      cb::err_push(kErrFileRead);
      std::clearerr(file);
      return -1;
    }
    // The readers take the image in 16-bit units.
    if (*got % 2) buffer[(*got)++] = 0xFF;
    break;
  }
  return 0;
}

bool file_reader_is_open() { return open_file() != nullptr; }

}  // namespace wvdi
