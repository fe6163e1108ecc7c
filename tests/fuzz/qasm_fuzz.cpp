// Fuzz target of the assembler, for AFL++ (one process per input):
//
//   qasm_fuzz [OPTION ...] INPUT
//
// INPUT is a source; when its first line begins with ";@", the rest of
// that line is an option file as well, read after "-cpu KQ51339" and
// before the OPTIONs, so the input can change the chip and the options.
// The run takes place in a fresh folder that is removed at the exit, with
// TMP inside it, so that whatever the input names stays there: an input
// whose options hold a path separator, or that names a device or /proc
// (#include "/dev/zero" reads for ever), is not run.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/scratch.h"
#include "toolchain/asm/driver.h"

namespace {

std::string g_folder;

void remove_folder() {
  std::error_code ec;
  if (!g_folder.empty()) std::filesystem::remove_all(g_folder, ec);
}

bool write_file(const std::string& name, const std::string& text) {
  std::ofstream out(name, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: qasm_fuzz [OPTION ...] INPUT\n");
    return 2;
  }
  std::ifstream in(argv[argc - 1], std::ios::binary);
  std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  std::string options;
  std::string source = input;
  if (input.compare(0, 2, ";@") == 0) {
    const size_t end = input.find('\n');
    options = input.substr(2, end == std::string::npos ? std::string::npos : end - 2);
    source = end == std::string::npos ? std::string() : input.substr(end + 1);
    if (options.find_first_of("/\\") != std::string::npos) return 0;
  }
  for (const char* place : {"/dev", "/proc", "/sys"})
    if (input.find(place) != std::string::npos) return 0;

  std::string tmpl = (m513_test::scratch_root() / "qasm_fuzz.XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return 2;
  g_folder = tmpl;
  std::atexit(remove_folder);
  if (chdir(g_folder.c_str()) != 0) return 2;
  setenv("TMP", g_folder.c_str(), 1);
  if (!write_file("in.asm", source) || !write_file("in.opt", options)) return 2;

  std::vector<std::string> words = {argv[0], "-cpu", "KQ51339", "-f", "in.opt"};
  for (int i = 1; i < argc - 1; ++i) words.emplace_back(argv[i]);
  words.emplace_back("in.asm");
  std::vector<char*> args;
  for (std::string& w : words) args.push_back(w.data());
  args.push_back(nullptr);
  // The exit code is the run's: a fuzzer counts only a process that dies.
  return qasm::run_qasm513s(static_cast<int>(words.size()), args.data());
}
