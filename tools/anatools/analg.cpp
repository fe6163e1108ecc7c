// analg stand-in: writes its -o file as an empty "#log" section.
#include <string>
#include <string_view>

#include "tools/anatools/section.h"

int main(int argc, char** argv) {
  std::string output;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string_view(argv[i]) == "-o") output = argv[++i];
  if (output.empty()) {
    std::fprintf(stderr, "analg: no -o file\n");
    return 2;
  }
  return anatools::write_empty_section(output, "#log", false) ? 0 : 2;
}
