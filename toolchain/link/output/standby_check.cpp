#include "toolchain/link/output/standby_check.h"

#include "platform/spawn.h"
#include "toolchain/link/driver/cpu_information.h"
#include "toolchain/link/driver/diagnostics.h"

namespace lnk {

bool standby_check_wanted(const LinkRun& run) {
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

std::string standby_check_program(const LinkRun& run) { return run.tool_root + "bin/stbycheck"; }

std::vector<std::string> standby_check_arguments(const LinkRun& run) {
  std::vector<std::string> args{standby_check_program(run)};
  if (run.settings.standby_wf) args.emplace_back("-Wf");
  args.push_back(run.temps.load_module);
  return args;
}

void run_standby_check(LinkRun& run) {
  const plat::ProgramEnd end = plat::run_program(standby_check_program(run), standby_check_arguments(run));
  if (end.succeeded()) return;
  // The list phases may have run; the failure belongs to the link itself.
  const Phase phase = run.phase;
  run.phase = Phase::kLink;
  message(run, Msg::kStandbyCheckFailed, "");
  run.phase = phase;
}

}  // namespace lnk
