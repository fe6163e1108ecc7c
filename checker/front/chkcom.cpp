/*
 * Drives one checker run from the argument list to the exit code. It sets up the run and the
 * checker's profile, expands response files, parses the options, opens the source, and passes it
 * through the front end under the phase frame. The profile is applied before the options are
 * parsed. An output operand yields an empty file, which is opened after the parse and finished
 * last.
 */
#include "checker/front/chkcom.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "checker/front/check_items.h"
#include "checker/front/check_run.h"
#include "checker/front/profile.h"
#include "common/frame/abort.h"
#include "common/frame/response_file.h"
#include "common/msg/run_end.h"
#include "platform/output_file.h"
#include "platform/run_inputs.h"
#include "toolchain/cc/parser/front_end.h"
#include "toolchain/cc/parser/front_run.h"
#include "toolchain/cc/parser/options.h"
#include "toolchain/cc/parser/phase_frame.h"
#include "toolchain/cc/parser/switches.h"

namespace chk {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const {
    // reset(stdin) makes the unique_ptr hold a stream the run does not own, so stdin is left open
    // here.
    if (f && f != stdin) std::fclose(f);
  }
};

std::FILE* open_source(const std::string& name) {
  std::FILE* f = std::fopen(name.c_str(), "r");
  struct stat st;
  // A directory opens for reading too.
  if (f && ::fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(f);
    // Set after fclose, which may change errno itself; check prints this value through strerror.
    errno = EISDIR;
    return nullptr;
  }
  return f;
}

int check(ChkcomRun& run, const std::vector<std::string>& argv) {
  run.program = "chkcom";
  cc::start_front_run(run, argv, kCheckerProfile.pools);
  apply_checker_profile(run);

  const frame::ResponseFile rsp = frame::read_response_file(argv);
  if (!rsp.error.empty()) {
    std::fprintf(run.out, "%s\n", rsp.error.c_str());
    return 3;
  }
  cc::end_run_if_aborted(run);
  // Drops the first word, the program's name. The test for empty keeps begin() + 1 from passing
  // the end.
  const std::vector<std::string> args(rsp.args.begin() + (rsp.args.empty() ? 0 : 1), rsp.args.end());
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
      // Empties the diagnostics' buffer first, so that they come before this message when both
      // streams go to one place.
      std::fflush(run.out);
      std::fprintf(stderr, "%s: %s\n", source_name.c_str(), std::strerror(errno));
      return 2;
    }
    plat::note_input(source_name);
  }

  cc::enter_phase(run, cc::kParserPhase);
  const int result = cc::front_end_phase(run, source.get(), source_name);
  plat::OutputFile output;
  // With a result of 2 no output is opened, so the is_open test further down skips finish as well.
  if (result != 2) {
    cc::end_phase(run, &run.phase.elapsed_parser);
    if (run.opt.level != 0) {
      cc::enter_phase(run, cc::kMpPhase);
      cc::end_phase(run, &run.phase.elapsed_mp);
    }
    // The output is made, empty: no code is generated.
    plat::OutputFile::Options options;
    options.stops_on_abort = true;
    if (operands.size() > 1 && !output.open(operands[1], "w", options)) {
      std::fflush(run.out);
      // errno may still be 0 after a failed open; EIO then stands in, as strerror(0) would
      // describe no error.
      std::fprintf(stderr, "%s: %s\n", operands[1].c_str(), std::strerror(errno ? errno : EIO));
      return 2;
    }
    cc::enter_phase(run, cc::kCoPhase);
    cc::end_phase(run, &run.phase.elapsed_co);
  }
  cc::print_run_times(run);
  const int code = msg::checked_exit_code(result);
  // A stop keeps the older output: the run ends with 3.
  cc::end_run_if_aborted(run);
  if (output.is_open() && !output.finish(true)) {
    cc::end_run_if_aborted(run);
    std::fprintf(stderr, "%s: %s\n", operands[1].c_str(), std::strerror(errno ? errno : EIO));
    // A failed finish lifts 0 or 1 to 2 but leaves a 3 as it is.
    return std::max(code, 2);
  }
  return code;
}

}  // namespace

int run_chkcom(int argc, char** argv) { return cc::run_front_program<ChkcomRun>(argc, argv, check); }

}  // namespace chk
