// The IDE's per-event work: the key table's Translate over 1 000 000 key
// presses (a row computation and one table read each), and the list
// submenus rebuilt as they open: the tools menu of 32 tools and the
// active-project menu of 10 projects, with their key texts.
//
//   ide_keys_bench [ROUNDS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ide/main/commands/menu_state.h"
#include "ide/main/keys/key_assign_table.h"

namespace {

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const long rounds = argc > 1 ? std::atol(argv[1]) : 1000000;
  hq::CKeyAssignTable table;
  table.size_lists();
  table.complete();
  // Every key the keyboard gives: letters, F-keys and keys without a row.
  std::vector<uint16_t> codes;
  for (uint16_t c = 8; c < 256; ++c) codes.push_back(c);
  long sent = 0;
  auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < rounds; ++i) {
    const uint16_t code = codes[static_cast<size_t>(i) % codes.size()];
    sent += table.translate_key(code, (i & 1) != 0, (i & 2) != 0, (i & 4) != 0) != 0;
  }
  const double t = seconds_since(start);
  std::printf("Translate: %ld presses in %.3f s (%.1f ns each), %ld sent a command\n", rounds, t, t * 1e9 / rounds,
              sent);

  std::vector<std::string> tools, projects, tool_keys(32), project_keys(10);
  for (int i = 0; i < 32; ++i) tools.push_back("Tool number " + std::to_string(i + 1));
  for (int i = 0; i < 10; ++i) projects.push_back("project_" + std::to_string(i + 1) + ".prj");
  for (int i = 0; i < 32; ++i) tool_keys[static_cast<size_t>(i)] = table.key_text(33412 + 2 * i);
  const long opens = rounds / 10;
  size_t items = 0;
  start = std::chrono::steady_clock::now();
  for (long i = 0; i < opens; ++i) {
    items += hq::NameItems(tools, 33412, true, {}, true, tool_keys).size();
    items += hq::NameItems(projects, 33300, true, "PROJECT_3.PRJ", true, project_keys).size();
  }
  const double m = seconds_since(start);
  std::printf("menus: %ld opens of the tools (32) and active-project (10) menus in %.3f s (%.2f us an open pair), %zu items\n",
              opens, m, m * 1e6 / opens, items);
  return 0;
}
