#include "toolchain/drivers/qcc513s/tool_run.h"

#include <cstdio>

#include "common/msg/run_end.h"
#include "platform/signals.h"
#include "platform/spawn_request.h"
#include "toolchain/drivers/qcc513s/messages.h"
#include "toolchain/drivers/qcc513s/temporaries.h"

namespace qcc {

namespace {

class ProgramRunner : public ToolRunner {
 public:
  plat::ProgramEnd run(Tool, const std::string& program, const std::vector<std::string>& args) override {
    plat::SpawnRequest r;
    r.program = program;
    r.args = args;
    r.search_path = true;
    // A signal to the driver reaches the program and what it starts.
    r.process_group = plat::SpawnRequest::kOwnGroup;
    return plat::run_program(r);
  }
};

enum class Written { kWhole, kNotMade, kCut };

Written write_response_file(const std::string& name, const std::string& text) {
  std::FILE* f = std::fopen(name.c_str(), "w");
  if (!f) return Written::kNotMade;
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && written ? Written::kWhole : Written::kCut;
}

}  // namespace

ToolRunner& program_runner() {
  static ProgramRunner runner;
  return runner;
}

std::string response_text(const std::vector<std::string>& vector) {
  std::string text;
  for (size_t i = 1; i < vector.size(); ++i) {
    text += vector[i];
    text += " \n";
  }
  text += '\n';
  return text;
}

int run_tool(QccRun& run, Tool tool, const std::vector<std::string>& vector, const std::string* program) {
  const std::string& path = program ? *program : vector[0];
  const std::string response = temporary_name(run, ".opt");
  const bool verbose = run.opt.flag(kVerbose);
  if (verbose) say("\n" + path + " -f " + response + "\n");
  const std::string text = response_text(vector);
  if (const Written w = write_response_file(response, text); w != Written::kWhole) {
    say("error occor\n");
    // What stands under a name the driver could not create is not its own
    // to delete.
    if (w == Written::kNotMade && !run.temp_list.empty() && run.temp_list.back() == response) {
      run.temp_list.pop_back();
      plat::unregister_cleanup_file(response);
    }
    // The program would read a file that was never written.
    clean_up(run);
    throw msg::RunEnd{run.interrupt_set() ? 3 : 2};
  }
  if (verbose) say(text);
  if (run.interrupt_set()) end_stopped(run);
  const plat::ProgramEnd end = run.runner->run(tool, path, {path, "-f", response});
  // A stop while the program ran ends the run as soon as it has ended:
  // what it left (an object cut short, an assembler source kept for the
  // assembler's messages) is no product.
  if (run.interrupt_set() && end.how != plat::ProgramEnd::How::kNotStarted) end_stopped(run);
  int code = 0;
  switch (end.how) {
    case plat::ProgramEnd::How::kNotStarted: fail(run, Msg::kToolExecuteFailed, path);
    case plat::ProgramEnd::How::kSignalled: code = 3; break;
    case plat::ProgramEnd::How::kExited: code = end.value; break;
  }
  if (code > run.exit_code) run.exit_code = code;
  return code;
}

}  // namespace qcc
