// Fuzz target of the compiler driver (libFuzzer): the input is an option
// file the driver reads with -f; a first line that begins with "#@" holds
// command-line words, given before it. The source in.c is named last.
// The phase programs are stubs: each writes the output its response file
// names and ends with a code taken from the file's bytes (0 to 3), so the
// pipeline's later steps and its failures are reached. Inputs with a path
// separator are skipped, so no name leaves the fuzz folder.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/frame/response_file.h"
#include "tests/fuzz/tool_fuzz.h"
#include "toolchain/drivers/qcc513s/entry.h"
#include "toolchain/drivers/qcc513s/run_state.h"

namespace {

class StubRunner : public qcc::ToolRunner {
 public:
  plat::ProgramEnd run(qcc::Tool, const std::string&, const std::vector<std::string>& args) override {
    plat::ProgramEnd end;
    end.how = plat::ProgramEnd::How::kExited;
    std::ifstream in(args[2], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<std::string> entries = frame::split_response_text(text);
    std::string output = entries.empty() ? "" : entries.back();
    for (size_t i = 0; i + 1 < entries.size(); ++i)
      if (entries[i] == "-o") output = entries[i + 1];
    if (output.size() > 2 && (output.ends_with(".i") || output.ends_with(".asm") || output.ends_with(".obj")))
      std::ofstream(output) << "stub\n";
    unsigned sum = 0;
    for (unsigned char c : text) sum += c;
    end.value = static_cast<int>(sum % 4);
    return end;
  }
};

int qcc_entry(int argc, char** argv) {
  static StubRunner runner;
  return qcc::qcc513s_main(argc, argv, runner);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (text.find('/') != std::string_view::npos || text.find('\\') != std::string_view::npos) return 0;
  std::vector<std::string> args = {"qcc513s", "-Xdf"};
  if (text.substr(0, 2) == "#@") {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(2, end == std::string_view::npos ? std::string_view::npos : end - 2);
    size_t at = 0;
    while (at < line.size()) {
      while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
      const size_t b = at;
      while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') ++at;
      if (at > b) args.emplace_back(line.substr(b, at - b));
    }
  }
  m513_fuzz::write_input("in.opt", data, size);
  std::ofstream("in.c") << "int x;\n";
  args.insert(args.end(), {"-f", "in.opt", "in.c"});
  m513_fuzz::run_tool(qcc_entry, args);
  return 0;
}
