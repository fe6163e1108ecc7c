// Fuzz target of the C preprocessor (libFuzzer): the input is a C source
// whose first line, when it begins with "//@", holds option words, which
// are given before the files. The source goes through ppcores with the
// compiler's message file, then through chkcpp with every check letter.
// Inputs that could reach a device or a file outside the fuzz folder (a
// path separator in the options; "dev", "proc" or "sys" after a
// separator anywhere, which an #include could name) are skipped, so that
// no read waits for ever. So are inputs that name their own file ("in.c",
// or __FILE__): a source that includes itself twice opens 2^64 files
// before the nesting limit stops each branch, the input's own doing.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "checker/cpp/entries.h"
#include "platform/paths.h"
#include "tests/fuzz/tool_fuzz.h"

namespace {

bool mentions(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

bool names_system_folder(std::string_view text) {
  for (std::string_view w : {"/dev", "\\dev", "/proc", "\\proc", "/sys", "\\sys", "?\?/dev", "?\?/proc", "?\?/sys"})
    if (mentions(text, w)) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (names_system_folder(text) || mentions(text, "in.c") || mentions(text, "__FILE__")) return 0;
  std::vector<std::string> words;
  if (text.substr(0, 3) == "//@") {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(3, end == std::string_view::npos ? std::string_view::npos : end - 3);
    if (mentions(line, "/")) return 0;
    size_t at = 0;
    while (at < line.size()) {
      while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
      const size_t b = at;
      while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') ++at;
      if (at > b) words.emplace_back(line.substr(b, at - b));
    }
  }
  m513_fuzz::write_input("in.c", data, size);
  const std::string lib = plat::lib_dir();
  std::vector<std::string> args = {"ppcores", "-B", "-Xa", "-msg=" + plat::join(lib, "qcc513p_a.msg")};
  args.insert(args.end(), words.begin(), words.end());
  args.insert(args.end(), {"in.c", "out.i"});
  m513_fuzz::run_tool(cpp::run_ppcores, args);
  args = {"chkcpp", "-hm;e;s1;s6;s7", "-msg=" + plat::join(lib, "cpp513_a.chk")};
  args.insert(args.end(), words.begin(), words.end());
  args.insert(args.end(), {"in.c", "out.i"});
  m513_fuzz::run_tool(cpp::run_chkcpp, args);
  return 0;
}
