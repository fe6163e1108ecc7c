#include "targets/iface/layer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

#include "targets/iface/callbacks.h"

namespace wvdi {

int32_t not_available() { return cb::err_push(kErrNotAvailable); }

int32_t allocate(size_t size, void** out) {
  // A request for nothing still gets a block of its own, so a null
  // pointer always means the heap refused.
  *out = std::malloc(size ? size : 1);
  return *out ? 0 : cb::err_push(kErrNoMemory);
}

void release(void** block) {
  if (!*block) return;
  std::free(*block);
  *block = nullptr;
}

int32_t addr_sub(deb_addr* address, uint32_t count) {
  if (address->address < count) return cb::err_push(kErrAddress);
  address->address -= count;
  return 0;
}

int32_t copy_bytes(void* to, const void* from, int32_t n) {
  if (n > 0) std::memcpy(to, from, static_cast<size_t>(n));
  return n;
}

int32_t copy_text(char* to, const char* from) {
  size_t n = std::strlen(from);
  std::memcpy(to, from, n + 1);
  return static_cast<int32_t>(n);
}

int32_t append_text(char* to, const char* from) {
  size_t n = std::strlen(to);
  return static_cast<int32_t>(n) + copy_text(to + n, from);
}

int32_t compare_text(const char* a, const char* b, int32_t len) {
  if (!a || !b) return -1;
  for (int32_t i = 0; i + 1 < len; ++i) {
    unsigned char ca = static_cast<unsigned char>(a[i]);
    unsigned char cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) return ca - cb;
    if (ca == 0) break;
  }
  return 0;
}

long long readable_file_size(const char* path) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return -1;
  // A directory opens for reading too; only a regular file has a size.
  struct stat st;
  long long size = fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) ? static_cast<long long>(st.st_size) : -1;
  std::fclose(f);
  return size > 0 ? size : -1;
}

}  // namespace wvdi
