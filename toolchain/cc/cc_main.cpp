#include "toolchain/cc/cc_main.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/stat.h>

#include "common/frame/abort.h"
#include "common/frame/response_file.h"
#include "common/msg/run_end.h"
#include "platform/output_file.h"
#include "platform/run_inputs.h"
#include "toolchain/cc/co/driver/co_main.h"
#include "toolchain/cc/common/ir/ir_dump.h"
#include "toolchain/cc/mp/driver/mp_entry.h"
#include "toolchain/cc/parser/front_end.h"
#include "toolchain/cc/parser/options.h"
#include "toolchain/cc/parser/phase_frame.h"
#include "toolchain/cc/parser/switches.h"
#include "toolchain/cc/co/selection/s_stack_listing.h"
#include "toolchain/cc/run_abort.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f && f != stdin) std::fclose(f);
  }
};

// Ctrl-C: the run ends with 3, its work file removed (by the output's
// discard as the run unwinds).
void check_abort(CcRun& run) { end_run_if_aborted(run); }

// The output and the stack listing take their names together once the
// run's exit code is known, and only below 2; a stop that comes before
// keeps both older ones and ends the run with 3.
int name_outputs(CcRun& run, plat::OutputFile& output, const std::vector<std::string>& operands, int code) {
  plat::OutputFile* listing = s_stack_closed(run);
  if (code >= 2) {
    output.discard();
    if (listing) listing->discard();
    return code;
  }
  errno = 0;
  if (output.is_open() && !output.close()) {
    std::fprintf(stderr, "%s: %s\n", operands[1].c_str(), std::strerror(errno ? errno : EIO));
    if (listing) listing->discard();
    return std::max(code, 2);
  }
  plat::OutputFile* const outputs[] = {&output, listing};
  if (plat::OutputFile::commit_together(outputs)) return code;
  check_abort(run);
  if (listing && listing->error() != plat::OutputFile::Error::kNone) s_stack_not_named(run);
  if (output.error() == plat::OutputFile::Error::kNone) return code;
  std::fprintf(stderr, "%s: %s\n", operands[1].c_str(), std::strerror(errno ? errno : EIO));
  return std::max(code, 2);
}

int compile(CcRun& run, const std::vector<std::string>& argv) {
  start_front_run(run, argv);

  const frame::ResponseFile rsp = frame::read_response_file(argv);
  if (!rsp.error.empty()) {
    // 3, not 1: the driver takes 1 for warnings and would assemble an
    // output that was never written.
    std::fprintf(run.out, "%s\n", rsp.error.c_str());
    return 3;
  }
  check_abort(run);
  const std::vector<std::string> args(rsp.args.begin() + (rsp.args.empty() ? 0 : 1), rsp.args.end());
  const std::vector<std::string> operands = parse_command_options(run, args);

  enter_phase(run, kInitPhase);
  std::unique_ptr<std::FILE, FileCloser> source;
  std::string source_name = "(stdin)";
  if (operands.empty() || operands[0] == "-") {
    source.reset(stdin);
  } else {
    source_name = operands[0];
    source.reset(std::fopen(source_name.c_str(), "r"));
    // A directory opens for reading too, and reads as an error the lexer
    // would take for the end of an empty source.
    struct stat st;
    if (source && ::fstat(fileno(source.get()), &st) == 0 && S_ISDIR(st.st_mode)) {
      source.reset();
      errno = EISDIR;
    }
    if (!source) {
      std::fflush(run.out);
      std::fprintf(stderr, "%s: %s\n", source_name.c_str(), std::strerror(errno));
      return 2;
    }
    plat::note_input(source_name);  // so that the output cannot replace it
  }

  enter_phase(run, kParserPhase);
  const int front = front_end_phase(run, source.get(), source_name);
  int code = front;
  plat::OutputFile output;
  if (front != 2) {
    end_phase(run, &run.phase.elapsed_parser);
    if (run.opt.level != 0) {
      enter_phase(run, kMpPhase);
      mp_entry(run);
      end_phase(run, &run.phase.elapsed_mp);
    }
    std::FILE* out = stdout;
    if (operands.size() > 1) {
      plat::OutputFile::Options options;
      options.stops_on_abort = true;
      if (!output.open(operands[1], "w", options)) {
        std::fflush(run.out);
        const plat::OutputFile::Error e = output.error();
        std::fprintf(stderr, "%s: %s\n", operands[1].c_str(),
                     e == plat::OutputFile::Error::kIsInput      ? "Is the input file"
                     : e == plat::OutputFile::Error::kNotRegular ? plat::node_kind_reason(output.in_the_way())
                                                                 : std::strerror(errno));
        return 2;
      }
      out = output.stream();
    }
    enter_phase(run, kCoPhase);
    const int co = co_main(run, out);
    end_phase(run, &run.phase.elapsed_co);
    code = std::max(front, co);
    check_abort(run);
  }
  print_run_times(run);
  // The output takes its name only once the run's exit code is known: a
  // diagnostic that could not be written (standard output closed, a
  // closed pipe, a full disk) makes it 3, and an older output stays as it
  // was then, as after an error of co's own.
  code = msg::checked_exit_code(code);
  return name_outputs(run, output, operands, code);
}

}  // namespace

int run_ccores(int argc, char** argv) { return run_front_program<CcRun>(argc, argv, compile); }

}  // namespace cc
