// A child for the manager's tests: "args ..." prints each argument in
// brackets on a line of its own; "env NAME" prints the variable's value, or
// "(unset)".
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "args") == 0) {
    for (int i = 2; i < argc; ++i) std::printf("[%s]\n", argv[i]);
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "env") == 0) {
    const char* v = std::getenv(argv[2]);
    std::printf("%s", v != nullptr ? v : "(unset)");
    return 0;
  }
  return 2;
}
