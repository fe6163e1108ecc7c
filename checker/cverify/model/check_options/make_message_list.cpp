// cvf_message_list FILE: writes the check-item page's message list, one
// message a line with CR LF, under a work name renamed when whole.
#include <cstdio>
#include <string>

#include "checker/cverify/model/check_options/message_list.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cvf_message_list FILE\n");
    return 2;
  }
  const std::string path = argv[1], work = path + ".tmp";
  std::FILE* f = std::fopen(work.c_str(), "wb");
  if (f == nullptr) {
    std::perror(work.c_str());
    return 1;
  }
  bool ok = true;
  for (const std::string& line : cverify::chkopt::message_list_lines())
    ok = std::fprintf(f, "%s\r\n", line.c_str()) > 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (!ok || std::rename(work.c_str(), path.c_str()) != 0) {
    std::perror(path.c_str());
    std::remove(work.c_str());
    return 1;
  }
  return 0;
}
