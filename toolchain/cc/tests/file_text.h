// What a test's temporary output file holds, read from its start.
#pragma once

#include <cstdio>
#include <string>

namespace cc {

inline std::string file_text(std::FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  return text;
}

}  // namespace cc
