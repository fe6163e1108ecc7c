// Writes N lines of 80 characters (LF ends) as fast as the pipe takes them.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const long n = argc > 1 ? std::atol(argv[1]) : 200000;
  std::string line(80, 'x');
  line += '\n';
  for (long i = 0; i < n; ++i) {
    const std::string number = std::to_string(i);
    line.replace(0, number.size(), number);
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  return 0;
}
