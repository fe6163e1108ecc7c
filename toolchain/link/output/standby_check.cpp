#include "toolchain/link/output/standby_check.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/spawn.h"
#include "toolchain/link/driver/cpu_information.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/run_stop.h"

namespace lnk {

bool standby_check_wanted(const LinkContext& run) {
  if (run.diag.level() >= 2 || run.output_kind() != OutputKind::kAbsolute) return false;
  if (!run.temps.load_module_written) return false;
  switch (run.settings.standby) {
    case StandbyCheck::kAlways:
      return true;
    case StandbyCheck::kNever:
      return false;
    case StandbyCheck::kAsChipSays:
      return standby_attribute(run);
  }
  return false;
}

std::string standby_check_program(const LinkContext& run) { return run.tool_root + "bin/stbycheck"; }

std::vector<std::string> standby_check_arguments(const LinkContext& run) {
  std::vector<std::string> args{standby_check_program(run)};
  if (run.settings.standby_wf) args.emplace_back("-Wf");
  args.push_back(run.temps.load_module);
  return args;
}

int standby_warning_lines(std::string_view output) {
  int count = 0;
  for (size_t at = 0; at < output.size();) {
    size_t end = output.find('\n', at);
    if (end == std::string_view::npos) end = output.size();
    if (output.substr(at, end - at).starts_with("*** W")) ++count;
    at = end + 1;
  }
  return count;
}

void run_standby_check(LinkContext& run) {
  std::string output;
  const std::string program = standby_check_program(run);
  // The check leads a group of its own, to which a signal to the linker
  // alone (SIGTERM) is passed on as Ctrl-C reaches both; a check a stop
  // ended is no verdict: the link ends as stopped.
  plat::SpawnOptions options;
  options.own_group = true;
  const plat::ProgramEnd end =
      plat::run_program(program, standby_check_arguments(run), &output, plat::Streams::kOutput, options);
  check_abort(run);
  std::fwrite(output.data(), 1, output.size(), stdout);
  // The list phases may have run; what the check found belongs to the link itself.
  const Phase phase = run.phase;
  run.phase = Phase::kLink;
  if (!end.succeeded()) {
    // A program that could not be started is a failed check like any
    // other end but status 0: the module it should have vetted is not passed.
    message(run, Msg::kStandbyCheckFailed, "");
  } else if (standby_warning_lines(output) > 0) {
    // The check ends with 0 whatever it found; its warnings are the
    // link's, so that -cwno makes them an exit code.
    run.diag.set_level(std::max(run.diag.level(), msg::kWarning));
  }
  run.phase = phase;
}

}  // namespace lnk
