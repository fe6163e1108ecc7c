// msgc SOURCE STEM OUTDIR [HEADER NAMESPACE]: builds the binary message
// files of a tool from their text source at build time, and the header of
// its named message ids.
#include <cstdio>

#include "tools/msgc/compile.h"

int main(int argc, char** argv) {
  if (argc != 4 && argc != 6) {
    std::fprintf(stderr, "usage: msgc SOURCE STEM OUTDIR [HEADER NAMESPACE]\n");
    return 1;
  }
  msgc::HeaderRequest header;
  if (argc == 6) header = {argv[4], argv[5]};
  return msgc::compile(argv[1], argv[2], argv[3], header, stderr);
}
