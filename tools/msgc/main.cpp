// msgc SOURCE STEM OUTDIR [HEADER NAMESPACE]: builds the binary message
// files of a tool from their text source at build time, and the header of
// its named message ids.
// msgc --tool STEM OUTDIR SOURCE [--ids HEADER NAMESPACE] ...: builds a
// tool message file shared by the tools whose sources are given, and for
// each source followed by --ids the header of its named ids.
// msgc --builtin SOURCE HEADER NAMESPACE: the header of the named ids of a
// tool that reads no message file, with its texts.
// msgc --hash TEXT TARGET...: the binary hash message file of a text form,
// under each target.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/msgc/compile.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: msgc SOURCE STEM OUTDIR [HEADER NAMESPACE]\n"
               "       msgc --tool STEM OUTDIR SOURCE [--ids HEADER NAMESPACE] ...\n"
               "       msgc --builtin SOURCE HEADER NAMESPACE\n"
               "       msgc --hash TEXT TARGET...\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 5 && std::strcmp(argv[1], "--tool") == 0) {
    std::vector<msgc::ToolSource> sources;
    for (int i = 4; i < argc; ++i) {
      if (std::strcmp(argv[i], "--ids") != 0) {
        sources.push_back({argv[i], {}});
        continue;
      }
      if (sources.empty() || !sources.back().header.path.empty() || i + 2 >= argc) return usage();
      sources.back().header = {argv[i + 1], argv[i + 2]};
      i += 2;
    }
    if (sources.empty()) return usage();
    return msgc::compile_tool(argv[2], argv[3], sources, stderr);
  }
  if (argc >= 4 && std::strcmp(argv[1], "--hash") == 0)
    return msgc::compile_hash(argv[2], std::vector<std::string>(argv + 3, argv + argc), stderr);
  if (argc == 5 && std::strcmp(argv[1], "--builtin") == 0)
    return msgc::compile_builtin(argv[2], {argv[3], argv[4]}, stderr);
  if (argc != 4 && argc != 6) return usage();
  msgc::HeaderRequest header;
  if (argc == 6) header = {argv[4], argv[5]};
  return msgc::compile(argv[1], argv[2], argv[3], header, stderr);
}
