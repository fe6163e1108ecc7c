#include "platform/message_box.h"

#include <cstdio>

namespace plat {

void message_box(std::string_view text, std::string_view, BoxIcon) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  // A box stands on its own; on a terminal that means its own line.
  if (text.empty() || text.back() != '\n') std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace plat
