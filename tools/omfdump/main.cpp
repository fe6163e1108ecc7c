// omfdump FILE: prints the records of an object module, or a library's
// indexes and members; exit 0 when every record decodes, 1 on a bad frame
// or body, 2 when the file cannot be read.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/omfdump/dump.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: omfdump FILE\n");
    return 2;
  }
  std::FILE* f = std::fopen(argv[1], "rb");
  if (!f) {
    std::fprintf(stderr, "omfdump: cannot open %s\n", argv[1]);
    return 2;
  }
  std::string out;
  bool ok = false;
  const int first = std::fgetc(f);
  std::rewind(f);
  if (first == 0xE0) {
    std::vector<uint8_t> bytes;
    uint8_t buf[1 << 16];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    ok = omfdump::dump_library(bytes, out);
  } else {
    ok = omfdump::dump_module(f, out);
  }
  const bool read_failed = std::ferror(f) != 0;
  std::fclose(f);
  std::fwrite(out.data(), 1, out.size(), stdout);
  if (read_failed) {
    std::fprintf(stderr, "omfdump: cannot read %s\n", argv[1]);
    return 2;
  }
  return ok ? 0 : 1;
}
