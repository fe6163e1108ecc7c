// A tool for the runner's tests, started under the launcher:
//   test_tool write TEXT...    each TEXT's escapes (\r \n \0 \xHH) written,
//                              one write(2) per argument, 50 ms apart
//   test_tool args ARG...      each argument on a line of its own, in <>
//   test_tool env NAME         the variable's value, or "unset"
//   test_tool fill N           N bytes of 'x' without a line end
//   test_tool hang             prints "ready" and waits for a signal
//   test_tool exit N           exits with N
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

std::string unescape(const char* s) {
  std::string out;
  for (; *s; ++s) {
    if (*s != '\\' || !s[1]) {
      out += *s;
      continue;
    }
    ++s;
    switch (*s) {
      case 'r': out += '\r'; break;
      case 'n': out += '\n'; break;
      case '0': out += '\0'; break;
      case 'x': {
        const char hex[3] = {s[1], s[1] ? s[2] : '\0', '\0'};
        out += static_cast<char>(std::strtol(hex, nullptr, 16));
        s += 2;
        break;
      }
      default: out += *s;
    }
  }
  return out;
}

void put(const std::string& s) {
  for (size_t done = 0; done < s.size();) {
    const ssize_t n = ::write(STDOUT_FILENO, s.data() + done, s.size() - done);
    if (n <= 0) std::exit(3);
    done += static_cast<size_t>(n);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string mode = argv[1];
  if (mode == "write") {
    for (int i = 2; i < argc; ++i) {
      // Long enough for the runner to have read the piece before, even on
      // a loaded machine: a NUL ends only the text of its own read.
      if (i > 2) std::this_thread::sleep_for(std::chrono::milliseconds(200));
      put(unescape(argv[i]));
    }
  } else if (mode == "args") {
    for (int i = 2; i < argc; ++i) put(std::string("<") + argv[i] + ">\n");
  } else if (mode == "env" && argc == 3) {
    const char* v = std::getenv(argv[2]);
    put(std::string(v ? v : "unset") + "\n");
  } else if (mode == "fill" && argc == 3) {
    const std::string block(65536, 'x');
    for (long left = std::atol(argv[2]); left > 0; left -= static_cast<long>(block.size()))
      put(block.substr(0, static_cast<size_t>(std::min<long>(left, static_cast<long>(block.size())))));
  } else if (mode == "hang") {
    put("ready\n");
    for (;;) ::pause();
  } else if (mode == "exit" && argc == 3) {
    return std::atoi(argv[2]);
  } else {
    return 2;
  }
  return 0;
}
