/*
 * Runs one analysis from the command line to the database files: options are read under the
 * analyser's profile, the source is parsed, and the run's database is written. `analyse` is handed
 * to cc::run_front_program with AnacomRun as the run's type, which gives it the database to write.
 */
#include "analyzer/front/anacom.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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
  // Drops the first argument, the program's place in an argument list; an empty list stays empty
  // instead of starting past its end.
  const std::vector<std::string> args(rsp.args.begin() + (rsp.args.empty() ? 0 : 1), rsp.args.end());
  // Names after the source are accepted and ignored.
  const std::vector<std::string> operands = cc::parse_command_options(run, args);

  cc::enter_phase(run, cc::kInitPhase);
  cc::FrontSource source;
  if (!cc::open_front_source(operands, source)) {
    std::fprintf(run.out, "%s: %s\n", source.name.c_str(), std::strerror(errno));
    return 2;
  }
  if (source.stream.get() != stdin) plat::note_input(source.name);

  cc::enter_phase(run, cc::kParserPhase);
  const int result = cc::front_end_phase(run, source.stream.get(), source.name);
  // With errors nothing is written, so database files from an earlier run stay as they are.
  if (result == 2) {
    cc::print_run_times(run);
    return 2;
  }
  std::fflush(run.out);
  const int written = run.db.write(run.out);
  // A stop before the files took their names: they are the older ones.
  cc::end_run_if_aborted(run);
  cc::end_phase(run, &run.phase.elapsed_parser);
  cc::print_run_times(run);
  // A failed write outranks the parser's result: warnings (1) with a write that returns 2 end in
  // 2.
  return written ? written : result;
}

}  // namespace

int run_anacom(int argc, char** argv) { return cc::run_front_program<AnacomRun>(argc, argv, analyse); }

}  // namespace ana
