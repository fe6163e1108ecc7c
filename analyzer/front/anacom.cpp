#include "analyzer/front/anacom.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "analyzer/front/anacom_run.h"
#include "analyzer/front/profile.h"
#include "common/frame/response_file.h"
#include "common/msg/run_end.h"
#include "platform/run_inputs.h"
#include "toolchain/cc/parser/front_end.h"
#include "toolchain/cc/parser/options.h"
#include "toolchain/cc/parser/phase_frame.h"

namespace ana {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f && f != stdin) std::fclose(f);
  }
};

std::FILE* open_source(const std::string& name) {
  std::FILE* f = std::fopen(name.c_str(), "r");
  struct stat st;
  // A directory opens for reading too.
  if (f && ::fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(f);
    errno = EISDIR;
    return nullptr;
  }
  return f;
}

int analyse(AnacomRun& run, const std::vector<std::string>& argv) {
  run.program = "anacom";
  cc::start_front_run(run, argv);
  apply_analyzer_profile(run);

  const frame::ResponseFile rsp = frame::read_response_file(argv);
  if (!rsp.error.empty()) {
    std::fprintf(run.out, "%s\n", rsp.error.c_str());
    return 1;
  }
  cc::end_run_if_aborted(run);
  const std::vector<std::string> args(rsp.args.begin() + (rsp.args.empty() ? 0 : 1), rsp.args.end());
  // Names after the source are accepted and ignored.
  const std::vector<std::string> operands = cc::parse_command_options(run, args);

  cc::enter_phase(run, cc::kInitPhase);
  std::unique_ptr<std::FILE, FileCloser> source;
  std::string source_name = "(stdin)";
  if (operands.empty() || operands[0] == "-") {
    source.reset(stdin);
  } else {
    source_name = operands[0];
    source.reset(open_source(source_name));
    if (!source) {
      std::fprintf(run.out, "%s: %s\n", source_name.c_str(), std::strerror(errno));
      return 2;
    }
    plat::note_input(source_name);
  }

  cc::enter_phase(run, cc::kParserPhase);
  const int result = cc::front_end_phase(run, source.get(), source_name);
  if (result == 2) {
    cc::print_run_times(run);
    return 2;
  }
  std::fflush(run.out);
  const int written = run.db.write(run.out);
  cc::end_phase(run, &run.phase.elapsed_parser);
  cc::print_run_times(run);
  return written ? written : result;
}

}  // namespace

int run_anacom(int argc, char** argv) { return cc::run_front_program<AnacomRun>(argc, argv, analyse); }

}  // namespace ana
