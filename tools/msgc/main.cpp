// msgc SOURCE STEM OUTDIR: builds the binary message files of a tool from
// their text source at build time.
#include <cstdio>

#include "tools/msgc/compile.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: msgc SOURCE STEM OUTDIR\n");
    return 1;
  }
  return msgc::compile(argv[1], argv[2], argv[3], stderr);
}
