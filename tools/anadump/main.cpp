// anadump: prints analysis database files (xref.q, grf.q, xcall.q) and
// the .q files that join them as text, for the tests. Entity offsets are
// printed by name once an xref.q given before has named them; with
// -cwd=DIR, paths under DIR print from "." and the sizes that follow
// from their lengths are left out.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/anadump/dump.h"

int main(int argc, char** argv) {
  anadump::DumpOptions options;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("-cwd=", 0) == 0) options.cwd = a.substr(5);
    else files.push_back(a);
  }
  if (files.empty()) {
    std::fputs("usage: anadump [-cwd=DIR] file...\n", stderr);
    return 2;
  }
  anadump::Dumper dumper(options);
  int code = 0;
  for (const std::string& name : files) {
    std::FILE* f = std::fopen(name.c_str(), "rb");
    if (!f) {
      std::perror(name.c_str());
      code = 2;
      continue;
    }
    std::vector<uint8_t> bytes;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
    std::string out;
    if (!dumper.dump(bytes, out)) code = 1;
    std::fputs(out.c_str(), stdout);
  }
  return code;
}
