// absgen LAYOUT OUT: writes the absolute module the text LAYOUT describes
// (tests/omf_builder/abs_module.h), for end-to-end cases to convert.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/omf_builder/abs_module.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: absgen LAYOUT OUT\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  std::stringstream text;
  text << in.rdbuf();
  int line = 0;
  const auto layout = abs_fixture::parse(text.str(), line);
  if (!in || !layout) {
    std::fprintf(stderr, "absgen: %s:%d: not understood\n", argv[1], line);
    return 2;
  }
  const std::vector<uint8_t> bytes = abs_fixture::build(*layout);
  std::FILE* f = std::fopen(argv[2], "wb");
  if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "absgen: cannot write %s\n", argv[2]);
    return 2;
  }
  return 0;
}
