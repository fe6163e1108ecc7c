// Make, Build and Link over a configuration and the sub-projects it links:
// which configuration is built, in what order, what is out of date, how
// the results combine and where a run stops.
#include "ide/manager/build/engine.h"

#include <sys/stat.h>

#include <algorithm>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/by_name.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/rtos_configurator.h"

namespace {

bool stopping(int r) { return ManStopsBuild(r); }

// The worst of two results: the greater, and a negative one replaces.
void take_worst(int& worst, int r) {
  // After 1, a 0 leaves 1, a 2 gives 2 and a -1 gives -1. A negative does not hold by itself,
  // since a following 0 is greater than -1, so callers return on one before they merge another
  // result.
  if (r > worst || r < 0) worst = r;
}

// True when the sub-project's output becomes part of the parent's module. A library parent takes
// in no sub-project's output, so a new link below it leaves its options as they are.
bool links_into_module(CManProject* parent, CManProject* sub) {
  return (sub->GetKind() == kManProjectRelocatable || sub->GetKind() == kManProjectLibrary) &&
         parent->GetKind() != kManProjectLibrary;
}

// The linker's options rewritten and dated now: the next make links again.
void refresh_linker_options(CManConfig* config) {
  config->WriteOptionFiles(kManEntriesConfig, kManToolLinker, nullptr);
  // BuildConfiguration compares this stamp with the module's time, so a module older than the
  // stamp is linked again even when no source has changed.
  config->UpdateOptionTimestamps(kManEntriesConfig, kManToolLinker, nullptr);
}

// A missing file gives the zero time, which the converter check in BuildConfiguration reads as
// nothing there.
ManFileTime file_time(const std::string& path) {
  return ManCheckFileExists(path, 0) ? ManReadFileTime(path) : ManFileTime{};
}

// Inside a walk of config: a second entry is a cycle.
class WalkGuard {
 public:
  // The list holds the configurations from the root of the walk down to the current one. One
  // reached twice by separate branches is no cycle, because its first visit has been taken off by
  // then; the build mark keeps it from being built twice.
  WalkGuard(std::vector<CManConfig*>& walking, CManConfig* config) : walking_(walking) {
    cycle_ = std::find(walking.begin(), walking.end(), config) != walking.end();
    if (!cycle_) walking.push_back(config);
  }
  ~WalkGuard() {
    // A guard that met a cycle added nothing, so taking an entry off here would remove one that an
    // outer guard still needs.
    if (!cycle_) walking_.pop_back();
  }
  bool cycle() const { return cycle_; }

 private:
  std::vector<CManConfig*>& walking_;
  bool cycle_;
};

// A configuration with nothing to build says so under its banner and
// counts as a warning.
int no_build_targets(CManBuilder& builder) {
  // The banner must still be pending at this point, because ManOutputLine writes it ahead of this
  // text.
  ManOutputLine(kManStrNoBuildFiles);
  ManOutputLine(0);
  builder.ClearPendingBanner();
  return 1;
}

}  // namespace

// Project App with configuration Debug gives "App - Debug" after the heading, between two runs of
// dashes. A null configuration, or one without a project, leaves the names out and still gives a
// line.
std::string ManMakeBanner(CManConfig* config) {
  std::string banner = "--------------------" + ManLoadString(kManStrConfiguration) + ": ";
  CManProject* project = config != nullptr ? config->GetProject() : nullptr;
  if (project != nullptr) banner += project->GetName();
  banner += " ";
  const std::string name = config != nullptr ? config->GetName(1) : std::string();
  if (!name.empty()) banner += "- " + name;
  return banner + "--------------------";
}

namespace {
// While this is null the lines go to the host.
ManLineSink* g_line_sink = nullptr;
}  // namespace

// The pointer is kept and never deleted here, so the caller must set null or another sink before
// its own goes away.
void ManSetLineSink(ManLineSink* sink) { g_line_sink = sink; }

// Writes the pending banner first, so a configuration's heading appears with its first line of
// output and not before. Id 0 loads no text: the line is then prefix and suffix alone, and
// ManOutputLine(0) writes an empty line. A sink gets the colour flag along with the colour, while
// the host has a separate call for coloured lines.
void ManOutputLine(uint32_t id, std::string_view prefix, std::string_view suffix, int colored, uint32_t color) {
  if (CManSettings* s = ManGetSettings()) {
    const std::string banner = s->builder().TakePendingBanner();
    if (!banner.empty()) {
      if (g_line_sink != nullptr)
        g_line_sink->engine_line(banner, 0, 0);
      else
        ManGetHost().output_line(banner);
    }
  }
  std::string line(prefix);
  if (id != 0) line += ManLoadString(id);
  line += suffix;
  if (g_line_sink != nullptr)
    g_line_sink->engine_line(line, colored, color);
  else if (colored)
    ManGetHost().output_color_line(line, color);
  else
    ManGetHost().output_line(line);
}

// The level comes from the settings, or is 3 without them: 2 then lets the run go on and 3 stops
// it. A negative result stops it at any level.
bool ManStopsBuild(int result) {
  CManSettings* s = ManGetSettings();
  return result < 0 || result >= (s != nullptr ? s->GetErrorLevel() : 3);
}

// Results 0 to 3 pass unchanged; -1 or 4 becomes 255.
int ManResultExitCode(int result) { return result >= 0 && result <= 3 ? result : 255; }

// A link already recorded wins. Otherwise the sub-project's current configuration is linked and
// the link recorded, so later calls find it. links_changed is raised but never cleared here; the
// caller starts it at false and must refresh the linker options when it comes back true.
CManConfig* CManBuilder::sub_config(CManConfig* config, CManProject* sub, bool& links_changed) {
  CManConfig* linked = config->GetSubProjectConfig(sub);
  if (linked != nullptr) return linked;
  linked = sub->GetCurrentConfig();
  if (linked == nullptr) return nullptr;
  ManLinkConfigToSubProjectConfig(config, linked, 0);
  if (links_into_module(config->GetProject(), sub)) links_changed = true;
  return linked;
}

// Goes through all direct sub-projects before the caller enters the first, so links_changed is
// already complete even if the caller then stops halfway. A sub-project without a configuration is
// left out.
std::vector<CManConfig*> CManBuilder::sub_configs(CManConfig* config, bool& links_changed) {
  std::vector<CManConfig*> out;
  CManProject* project = config->GetProject();
  for (ManPos p = project->GetFirstChildProjectPos(); p != nullptr;) {
    CManProject* sub = project->GetNextChildProject(p);
    if (sub == nullptr) continue;
    if (CManConfig* linked = sub_config(config, sub, links_changed)) out.push_back(linked);
  }
  return out;
}

// Marks the configuration and those below it for one run. MakeProject and
// UpdateProjectDependencies do their work on marked configurations and clear the mark, so this has
// to come before them.
void CManBuilder::PrepareBuildTree(CManConfig* config) {
  if (config == nullptr || config->GetProject() == nullptr) return;
  WalkGuard guard(walking_, config);
  if (guard.cycle()) return;
  bool links_changed = false;
  for (CManConfig* linked : sub_configs(config, links_changed)) PrepareBuildTree(linked);
  if (links_changed) refresh_linker_options(config);
  if (!config->GetBuildMark()) config->SetBuildMark(1);
}

// Builds sub-projects first, since the parent's link takes in their modules and compares their
// times. BuildConfiguration zeroes linked at its start, so on return it tells of the last
// configuration built, not of the whole tree.
int CManBuilder::MakeProject(CManConfig* config, int make, int& linked) {
  if (config == nullptr || config->GetProject() == nullptr) return -1;
  WalkGuard guard(walking_, config);
  if (guard.cycle()) return -1;
  int worst = 0;
  bool links_changed = false;
  for (CManConfig* sub_cfg : sub_configs(config, links_changed)) {
    take_worst(worst, MakeProject(sub_cfg, make, linked));
    // A 2 from a sub-project ends the walk here whatever the error level is, so no parent is
    // linked against a module that failed.
    if (worst != 0 && worst != 1) {
      // The new links are recorded by now and will not count as changed next time; without this
      // refresh before leaving, the next make would not know to link again.
      if (links_changed) refresh_linker_options(config);
      return worst;
    }
  }
  if (links_changed) refresh_linker_options(config);
  if (!config->GetBuildMark()) return worst;
  // Cleared before the build, so a second parent that reaches this configuration in the same run
  // leaves at the check above.
  config->SetBuildMark(0);
  SetPendingBanner(ManMakeBanner(config));
  if (!HasBuildTargets(config)) return no_build_targets(*this);
  CManWorkspace* w = ManGetWorkspace();
  // BuildConfiguration has many early returns, so this is set and reset around the call rather
  // than inside it.
  if (w != nullptr) w->SetBuildingConfig(config);
  take_worst(worst, BuildConfiguration(config, make, linked));
  if (linked == 1) ManOutputLine(0);
  if (w != nullptr) w->SetBuildingConfig(nullptr);
  ClearPendingBanner();
  return worst;
}

namespace {

// One look at a file: its time when a file (not a folder) stands there.
bool file_time_of(const std::string& path, ManFileTime& time) {
  // A single stat answers whether the path exists, whether it is a folder and how old it is. On
  // false the time is left untouched.
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  time = {static_cast<int64_t>(st.st_mtim.tv_sec), static_cast<int32_t>(st.st_mtim.tv_nsec)};
  return true;
}

}  // namespace

// Answers two questions: the return value says whether to compile the member, and link_needed is
// raised when the module must be linked. link_needed is never lowered here, so one variable can
// serve a whole walk over the members.
int CManBuilder::NeedsRebuild(CManConfig* config, CManFileMember* member, const ManFileTime& target_time,
                              int& link_needed) {
  if (config == nullptr || member == nullptr) return 0;
  const auto rebuild = [&] {
    link_needed = 1;
    return 1;
  };
  ManFileTime source_time;
  // Comes before the look at the kind, so a missing file of any kind counts as out of date.
  if (!file_time_of(member->GetFullPath(), source_time)) return rebuild();
  int tool = -1;
  if (ManIsCSource(member->GetKind())) tool = kManToolCompiler;
  if (member->GetKind() == kManKindAsm) tool = kManToolAssembler;
  // Kinds that neither tool compiles leave here with link_needed as it was.
  if (tool < 0) return 0;
  // A member without options of its own reads the configuration's, which
  // a walk over thousands of members need take in (and mend, when they
  // are damaged) only once: the object's name comes from the tool alone.
  const std::pair<CManConfig*, int> shared{config, tool};
  const bool own = config->FindToolOptionEntryExact(member, tool) != nullptr;
  const bool known = !own && std::find(options_read_.begin(), options_read_.end(), shared) != options_read_.end();
  std::unique_ptr<CToolOption> option = config->GetToolOption(tool, member, known ? 0 : 1);
  if (!option) return 0;
  // Remembered only during a walk over the members, and only for options taken from the
  // configuration; a member with its own entry has them read in full each time.
  if (!own && !known && walking_members_) options_read_.push_back(shared);
  std::string object;
  config->GetToolFileName(option.get(), member, object, kManFileObject);
  option.reset();
  ManFileTime object_time;
  if (object.empty() || !file_time_of(object, object_time)) return rebuild();
  if (object_time < source_time) return rebuild();
  // An object newer than the module needs a link but no compile: source 90, module 100 and object
  // 105 return 0 with link_needed at 1. A zero module time is skipped because BuildConfiguration
  // has already asked for a link when the module is missing.
  if (!target_time.IsZero() && target_time < object_time) link_needed = 1;
  // The option stamps are whole seconds, as the data file keeps them.
  if (object_time.seconds < config->GetToolOptionStamp(member, tool)) return rebuild();
  const int index = config->GetConfigIndex();
  for (ManPos p = member->GetFirstDependencyPos(index); p != nullptr;) {
    const ManDependencyEntry* d = member->GetNextDependency(index, p);
    // One dependency newer than the object is enough. Equal times count as up to date.
    if (d != nullptr && object_time < d->GetTime()) return rebuild();
  }
  return 0;
}

// Asks whether there is anything to build at all, not whether it is out of date. A member counts
// when it is flagged for this configuration and is of a kind listed below.
int CManBuilder::HasBuildTargets(CManConfig* config) {
  if (config == nullptr) return 0;
  const int index = config->GetConfigIndex();
  for (ManPos p = config->GetFirstMemberPos(); p != nullptr;) {
    CManFileMember* m = config->GetNextMember(p);
    if (m == nullptr || !m->GetBuildFlag(index)) continue;
    switch (m->GetKind()) {
      case kManKindC:
      case kManKindAsm:
      case kManKindObject:
      case kManKindRelocatable:
      case kManKindLibrary:
      case kManKindConfigSource:
      case kManKindCpp: return 1;
      default: break;
    }
  }
  // A project with no files of its own still has something to link when a sub-project yields a
  // relocatable module or a library.
  CManProject* project = config->GetProject();
  if (project == nullptr) return 0;
  for (ManPos p = project->GetFirstChildProjectPos(); p != nullptr;) {
    CManProject* sub = project->GetNextChildProject(p);
    if (sub != nullptr && (sub->GetKind() == kManProjectRelocatable || sub->GetKind() == kManProjectLibrary))
      return 1;
  }
  return 0;
}

// Runs in a fixed order: kernel headers, the members, the kernel build, then the librarian, or the
// linker and converter. The result is 0 or 1 when the run may go on, higher for errors and
// negative when a step could not be done.
int CManBuilder::BuildConfiguration(CManConfig* config, int make, int& linked) {
  int worst = 0, relink = 0, compiled = 0;
  linked = 0;
  if (config == nullptr || config->GetProject() == nullptr) return -1;
  CManProject* project = config->GetProject();
  const int kind = project->GetKind();
  const int rewrite = make ? 0 : 1;
  const std::string target = config->GetLoadModulePath(0);
  // Stays zero when there is no module; relink then carries the decision.
  ManFileTime target_time;
  if (!ManCheckFileExists(target, 0))
    relink = 1;
  else
    target_time = ManReadFileTime(target);

  std::string config_file;
  // The condition groups as (kernel mode or not make), so a plain build always forces the kernel
  // steps, and a make does so while the kernel mode is set.
  const int force = config->GetKernelMode() || !make ? 1 : 0;
  if (kind == kManProjectVantos) {
    // The kernel's configurator lies outside this system: without it the
    // configuration cannot be made, as without any other tool.
    if (!ManCheckConfiguratorInPath()) return -1;
    ManPos p = project->GetFirstMemberOfKind(kManKindConfigSource);
    if (CManPrjMember* m = project->GetNextMemberOfKind(p, kManKindConfigSource)) config_file = m->GetFullPath();
    const int r = RunKernelHeaderStep(config, config_file, force);
    // A failure leaves the mode set, which forces the kernel steps in the next make too; it is
    // cleared further down, once the kernel build returns 0.
    if (r < 0 || r > 1) config->SetKernelMode(1);
    if (stopping(r)) return r;
    worst = std::max(worst, r);
  }

  // The recorded dependency times are brought up to date before the members are judged by them.
  if (make) config->RefreshDependencyTimes();
  // A value here ends the run with that result. Without one, worst, relink and compiled carry what
  // the members gave into the steps below.
  if (const std::optional<int> stop = member_steps(config, make, target_time, worst, relink, compiled)) return *stop;

  if (kind == kManProjectVantos) {
    const int r = RunKernelBuildStep(config, config_file, compiled, force);
    if (r < 0 || r > 1) config->SetKernelMode(1);
    if (stopping(r)) return r;
    worst = std::max(worst, r);
    if (r == 0) config->SetKernelMode(0);
  }
  // With an error level of 3 a result of 2 does not stop the earlier steps, but nothing is linked
  // from it.
  if (worst > 1) return worst;

  // Needed only while nothing else has asked for a link; a library does not contain its
  // sub-projects' modules, so their times do not matter to it.
  if (make && !relink && kind != kManProjectLibrary) {
    bool links_changed = false;
    for (ManPos p = project->GetFirstChildProjectPos(); p != nullptr;) {
      CManProject* sub = project->GetNextChildProject(p);
      if (sub == nullptr || (sub->GetKind() != kManProjectRelocatable && sub->GetKind() != kManProjectLibrary))
        continue;
      CManConfig* sub_cfg = sub_config(config, sub, links_changed);
      if (sub_cfg == nullptr) continue;
      const std::string sub_target = sub_cfg->GetLoadModulePath(0);
      if (!ManCheckFileExists(sub_target, 0) || target_time < ManReadFileTime(sub_target)) {
        relink = 1;
        break;
      }
    }
    // Must come before the option stamp is read below, so that a link made in this loop leads to
    // linking in this same run.
    if (links_changed) refresh_linker_options(config);
  }

  if (kind < kManProjectAbsolute || kind > kManProjectVantos) return worst;
  const int link_tool = kind == kManProjectLibrary ? kManToolLibrarian : kManToolLinker;
  // Compared in whole seconds, as the stamp has no finer part.
  if (target_time.seconds < config->GetToolOptionStamp(nullptr, link_tool)) relink = 1;
  const bool link = !make || relink || compiled;
  if (kind == kManProjectLibrary) {
    if (!link) return worst;
    if (!ManCheckToolInPath(kManToolLibrarian)) return -1;
    const int r = RunLibrarian(config, rewrite);
    // Set whatever the librarian returned: linked says that the tool was run, not that it
    // succeeded.
    linked = 1;
    take_worst(worst, r);
    return worst;
  }
  const bool convert = config->GetConvertAfterLink() && kind != kManProjectRelocatable;
  if (link) {
    if (!ManCheckToolInPath(kManToolLinker)) return -1;
    const int r = RunLinker(config, rewrite);
    linked = 1;
    // A failed link returns before the converter, which would otherwise work from a module that
    // was not properly made.
    if (r < 0 || r > 1) return r;
    worst = std::max(worst, r);
    if (convert) {
      if (!ManCheckToolInPath(kManToolConverter, config->GetConverterFormat())) return -1;
      take_worst(worst, RunConverter(config, rewrite));
    }
    return worst;
  }
  // The module is up to date, but its converted file may not be. It is made again when it is
  // missing, older than the module or older than the converter's options: module 200 and image 150
  // run the converter.
  if (convert) {
    std::unique_ptr<CToolOption> option = config->GetToolOption(kManToolConverter, nullptr, 1);
    std::string image;
    if (option) config->GetToolFileName(option.get(), nullptr, image, kManFileConverted);
    const ManFileTime image_time = file_time(image);
    const bool stale = image.empty() || image_time.IsZero() || image_time < target_time ||
                       image_time.seconds < config->GetToolOptionStamp(nullptr, kManToolConverter);
    if (stale) {
      if (!ManCheckToolInPath(kManToolConverter, config->GetConverterFormat())) return -1;
      const int r = RunConverter(config, rewrite);
      linked = 1;
      take_worst(worst, r);
    }
  }
  return worst;
}

// Runs the linker or librarian for this one configuration, without compiling, entering
// sub-projects or converting. Each return after the banner is set clears it, so it cannot turn up
// ahead of a later, unrelated line.
int CManBuilder::LinkProject(CManConfig* config) {
  if (config == nullptr || config->GetProject() == nullptr) return -1;
  SetPendingBanner(ManMakeBanner(config));
  if (!HasBuildTargets(config)) return no_build_targets(*this);
  const int kind = config->GetProject()->GetKind();
  if (kind < kManProjectAbsolute || kind > kManProjectVantos) {
    ClearPendingBanner();
    return 0;
  }
  const bool library = kind == kManProjectLibrary;
  if (!ManCheckToolInPath(library ? kManToolLibrarian : kManToolLinker)) {
    ClearPendingBanner();
    return -1;
  }
  CManWorkspace* w = ManGetWorkspace();
  if (w != nullptr) w->SetBuildingConfig(config);
  const int r = library ? RunLibrarian(config, 1) : RunLinker(config, 1);
  if (w != nullptr) w->SetBuildingConfig(nullptr);
  ClearPendingBanner();
  return r;
}

int CManBuilder::UpdateProjectDependencies(CManConfig* config) {
  if (config == nullptr || config->GetProject() == nullptr) return -1;
  WalkGuard guard(walking_, config);
  if (guard.cycle()) return -1;
  int worst = 0;
  if (!config->GetBuildMark()) return worst;
  // Cleared before the sub-projects are entered, so a configuration shared by two parents is
  // scanned once.
  config->SetBuildMark(0);
  bool links_changed = false;
  for (CManConfig* sub_cfg : sub_configs(config, links_changed)) {
    const int r = UpdateProjectDependencies(sub_cfg);
    // Negative results, including the -1 of a cycle, do not enter the returned value, and a
    // failing sub-project does not keep its parent from being scanned.
    if (r > worst && r > 0) worst = r;
  }
  if (links_changed) refresh_linker_options(config);
  SetPendingBanner(ManMakeBanner(config));
  CManWorkspace* w = ManGetWorkspace();
  if (w != nullptr) w->SetBuildingConfig(config);
  const int r = UpdateDependencies(config);
  if (r >= 0) {
    worst = std::max(worst, r);
    ManOutputLine(0);
  }
  if (w != nullptr) w->SetBuildingConfig(nullptr);
  ClearPendingBanner();
  return worst;
}

// An aborted run is reported as ended whatever its result was. Otherwise results 0 to 3 take
// message colours 2 to 5, and any other value, such as -1, is shown as a failed start in colour 6.
void CManBuilder::ReportResult(int result) {
  CManSettings* s = ManGetSettings();
  const int colored = ManGetEmphasiseEndMessage();
  const auto color = [&](int n) { return s != nullptr ? s->GetMessageColor(n) : 0u; };
  ManOutputLine(kManStrRule);
  if (GetAbortFlag()) {
    ManOutputLine(kManStrEnded, {}, {}, colored, color(1));
  } else {
    switch (result) {
      case 0: ManOutputLine(kManStrNoErrors, {}, {}, colored, color(2)); break;
      case 1: ManOutputLine(kManStrWarnings, {}, {}, colored, color(3)); break;
      case 2: ManOutputLine(kManStrErrors, {}, {}, colored, color(4)); break;
      case 3: ManOutputLine(kManStrFatal, {}, {}, colored, color(5)); break;
      default: ManOutputLine(kManStrStartFailed, {}, {}, colored, color(6)); break;
    }
  }
  ManOutputLine(kManStrRule);
}
