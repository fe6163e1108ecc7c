// cc_catalogue_text FILE: writes the compiler's message catalogue in the
// text form of its message files, for the build to turn into qcc513_a.msg.
#include <cstdio>

#include "common/msg/hash_message_file.h"
#include "toolchain/cc/common/catalogue.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: cc_catalogue_text FILE\n", stderr);
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 2;
  }
  for (const cc::MessageRow& r : cc::catalogue()) std::fprintf(out, "%s\n", msg::hash_text_line(r.number, r.text).c_str());
  if (std::fclose(out) != 0) {
    std::perror(argv[1]);
    return 2;
  }
  return 0;
}
