// omfdump FILE: prints the records of an object module; exit 0 when every
// record decodes, 1 on a bad frame or body, 2 when the file cannot be read.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/omfdump/dump.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: omfdump FILE\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "omfdump: cannot open %s\n", argv[1]);
    return 2;
  }
  std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    std::fprintf(stderr, "omfdump: cannot read %s\n", argv[1]);
    return 2;
  }
  std::string out;
  const bool ok = omfdump::dump_module(data, out);
  std::fwrite(out.data(), 1, out.size(), stdout);
  return ok ? 0 : 1;
}
