// anack stand-in: every .q file named must begin with the "#C  " record;
// exit 0 when each does, 2 otherwise.
#include <cstdio>
#include <cstring>
#include <string_view>

int main(int argc, char** argv) {
  int code = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (name.size() < 2 || name.substr(name.size() - 2) != ".q") continue;
    unsigned char head[8] = {};
    std::FILE* in = std::fopen(argv[i], "rb");
    const bool read = in && std::fread(head, 1, 8, in) == 8;
    if (in) std::fclose(in);
    if (!read || head[0] != 8 || head[1] || head[2] || head[3] || std::memcmp(head + 4, "#C  ", 4) != 0) {
      std::fprintf(stdout, "anack: %s: no analysis database\n", argv[i]);
      code = 2;
    }
  }
  return code;
}
