// Assembles every instruction line of an assembly file with the debugger
// engine's line assembler, at successive addresses from 0xFF1000, as
// often as the file holds them; prints the line count and the time.
//
//   line_asm_bench FILE.asm
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "debugger/engine/errors.h"
#include "debugger/engine/lineasm/line_asm.h"
#include "debugger/engine/text/numbers.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: line_asm_bench FILE.asm\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "line_asm_bench: cannot open %s\n", argv[1]);
    return 2;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == ';' || line[first] == '.') continue;
    lines.push_back(line.substr(first));
  }
  radix_set(16);
  const auto t0 = std::chrono::steady_clock::now();
  uint32_t at = 0xFF1000;
  size_t failed = 0;
  for (const std::string& line : lines) {
    uint8_t bytes[8];
    int n = 0;
    if (asm_line_at(line.c_str(), at, bytes, &n) != 0) {
      ++failed;
      err_clear();
      n = 1;
    }
    at = 0xFF0000 | ((at + static_cast<uint32_t>(n)) & 0xFFFF);
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  std::printf("%zu lines, %zu refused, %.1f ms\n", lines.size(), failed, ms);
  return failed ? 1 : 0;
}
