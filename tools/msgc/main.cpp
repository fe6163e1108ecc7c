// msgc SOURCE STEM OUTDIR [HEADER NAMESPACE]: builds the binary message
// files of a tool from their text source at build time, and the header of
// its named message ids.
// msgc --tool STEM OUTDIR SOURCE...: builds a tool message file shared by
// the tools whose sources are given.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/msgc/compile.h"

int main(int argc, char** argv) {
  if (argc >= 5 && std::strcmp(argv[1], "--tool") == 0)
    return msgc::compile_tool(argv[2], argv[3], std::vector<std::string>(argv + 4, argv + argc), stderr);
  if (argc != 4 && argc != 6) {
    std::fprintf(stderr, "usage: msgc SOURCE STEM OUTDIR [HEADER NAMESPACE]\n       msgc --tool STEM OUTDIR SOURCE...\n");
    return 1;
  }
  msgc::HeaderRequest header;
  if (argc == 6) header = {argv[4], argv[5]};
  return msgc::compile(argv[1], argv[2], argv[3], header, stderr);
}
