// Writes a module for the end-to-end cases of the check:
//   stby_fixture rich|clean OUT
#include <cstdio>
#include <cstring>

#include "toolchain/stbycheck/tests/fixture.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  stby_test::FxImage image = stby_test::rich_image();
  if (std::strcmp(argv[1], "clean") == 0) {
    // Each section becomes a standby write followed by 0x01, a byte accepted after it, so the
    // check has nothing to report.
    for (stby_test::FxModule& m : image.modules)
      for (stby_test::FxSection& s : m.sections) s.data = {0x54, 0xA0, 0x10, 0x01};
  } else if (std::strcmp(argv[1], "rich") != 0) {
    return 2;
  }
  const stby_test::Bytes bytes = stby_test::absolute_module(image);
  std::FILE* f = std::fopen(argv[2], "wb");
  if (!f) return 1;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose runs first, so the file is closed even after a short write, and a failed final flush
  // also exits with 1.
  return std::fclose(f) == 0 && ok ? 0 : 1;
}
