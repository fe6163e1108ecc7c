// The member loop of a configuration's step: what is out of date among
// the sources is compiled or assembled in list order, one tool at a time
// through the host's runner or, where the runner allows several, side by
// side with the output shown as one at a time shows it; the linker inputs
// are dated against the target.
#include <algorithm>
#include <memory>

#include "ide/manager/build/engine.h"
#include "ide/manager/build/source_step.h"
#include "ide/manager/build/tool_jobs.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/paths.h"

namespace {

// The customize-build lists around the compiler and the assembler.
inline constexpr int kSourceLists[] = {0, 1, 2, 3};

// A user's command before or after a source's tool may read or write what
// the other sources' tools do, and may ask its questions: with one, the
// sources go one at a time.
bool commands_around_sources(CManProject* project) {
  for (int index : kSourceLists) {
    const ManToolList* list = project->GetCommandList(index);
    if (list == nullptr) continue;
    for (const auto& e : *list)
      if (!e->GetDisable() && !e->GetExeName().empty()) return true;
  }
  return false;
}

int slots_for(CManConfig* config) {
  const int slots = ManGetHost().parallel_jobs();
  return slots > 1 && !commands_around_sources(config->GetProject()) ? slots : 1;
}

bool is_linker_input(int kind) {
  return kind == kManKindObject || kind == kManKindRelocatable || kind == kManKindLibrary ||
         kind == kManKindKernelObject;
}

}  // namespace

std::optional<int> CManBuilder::member_steps(CManConfig* config, int make, const ManFileTime& target_time,
                                             int& worst, int& relink, int& compiled) {
  // The options read for the names of the objects hold for this walk.
  struct Walk {
    CManBuilder& b;
    explicit Walk(CManBuilder& builder) : b(builder) { b.walking_members_ = true; }
    ~Walk() {
      b.walking_members_ = false;
      b.options_read_.clear();
    }
  } walk(*this);
  const int rewrite = make ? 0 : 1;
  const int index = config->GetConfigIndex();
  bool compiler_checked = false, assembler_checked = false;
  const int slots = slots_for(config);
  std::unique_ptr<ManToolJobs> jobs = slots > 1 ? std::make_unique<ManToolJobs>(slots) : nullptr;
  for (ManPos p = config->GetFirstMemberPos(); p != nullptr;) {
    ManGetHost().dispatch_paint();
    if (jobs && jobs->stopping()) break;
    CManFileMember* m = config->GetNextMember(p);
    if (m == nullptr || !m->GetBuildFlag(index)) continue;
    const int mk = m->GetKind();
    if (is_linker_input(mk)) {
      if (relink) continue;
      const std::string file = m->GetFullPath();
      if (!ManCheckFileExists(file, 0) || target_time < ManReadFileTime(file)) relink = 1;
      continue;
    }
    if (!ManIsCompileInput(mk)) continue;
    if (make && !NeedsRebuild(config, m, target_time, compiled)) continue;
    const bool c = ManIsCSource(mk);
    const int tool = c ? kManToolCompiler : kManToolAssembler;
    bool& checked = c ? compiler_checked : assembler_checked;
    if (!jobs) {
      if (!checked) {
        if (!ManCheckToolInPath(tool)) return -1;
        checked = true;
      }
      const int r = build_step(config, m, tool, rewrite);
      compiled = 1;
      if (ManStopsBuild(r)) return r;
      worst = std::max(worst, r);
      continue;
    }
    jobs->wait_for_slot();
    if (jobs->stopping()) break;
    jobs->open_block();
    if (!checked) {
      if (!ManCheckToolInPath(tool)) {
        jobs->close_block(-1);
        break;
      }
      checked = true;
    }
    compiled = 1;
    auto step = std::make_shared<ManSourceStep>();
    if (const std::optional<int> ended = ManBeginSourceStep(*this, config, m, tool, rewrite, *step)) {
      jobs->close_block(*ended);
      continue;
    }
    jobs->launch(step->command, [this, step](int r) { return ManEndSourceStep(*this, *step, r); });
  }
  if (!jobs) return std::nullopt;
  jobs->drain();
  // A stop signal's line comes after what the tools it ended wrote, as it
  // comes after the one tool a run at a time had running.
  ManAbortOnStopSignal();
  if (jobs->stop_result()) return jobs->stop_result();
  // Stopped with every result below the level: the run was aborted.
  if (jobs->stopping()) return -1;
  worst = std::max(worst, jobs->worst());
  return std::nullopt;
}
