/*
 * Turns project and configuration names into objects of the open workspace, then runs the
 * operation on them; a project name that is empty or unknown ends in 0, an empty result or no
 * action. Changes to the active project's configurations are reported to the host, so that what it
 * shows follows the model. New sub-project links mark the workspace modified and, where asked,
 * rewrite the linker's option files. The two name walks keep their place in file-level state
 * between calls.
 */
#include "ide/manager/model/project/by_name.h"

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/rtos_configurator.h"

namespace {

// The manager-info events of a configuration change.
constexpr int kManInfoConfigSelected = 0, kManInfoConfigDeleting = 1;
constexpr uint32_t kManMsgNoConfigName = 8184, kManMsgBadConfigName = 8185, kManMsgSameConfigName = 8186;

// The walk keeps a bare project pointer and list position, so it has to be restarted once that
// project, or the configuration it stands on, is removed.
struct ConfigNameWalk {
  CManProject* project = nullptr;
  ManPos pos = nullptr;
} g_config_walk;

struct LinkWalk {
  CManProject* project = nullptr;
  CManConfig* config = nullptr;
  ManPos pos = nullptr;
} g_link_walk;

int g_rcf_available = 0;

CManProject* project_named(std::string_view name) {
  CManWorkspace* w = ManGetWorkspace();
  return w != nullptr && !name.empty() ? w->FindProject(name) : nullptr;
}

// Decides whether a changed link alters the parent's linker input: a library under an absolute
// project does, a library under another library does not.
bool feeds_linker(const CManProject* sub, const CManProject* parent) {
  return (sub->GetKind() == kManProjectRelocatable || sub->GetKind() == kManProjectLibrary) &&
         parent->GetKind() != kManProjectLibrary;
}

void relink(CManConfig* config) {
  config->WriteOptionFiles(kManEntriesConfig, kManToolLinker, nullptr);
  config->UpdateOptionTimestamps(kManEntriesConfig, kManToolLinker, nullptr);
}

// Compares each configuration of a with each of b and stops at the first unequal pair: interfaces
// 1, 1 against 1, 2 differ. A project without configurations differs from nothing.
bool differs(CManProject* a, CManProject* b) {
  for (ManPos pa = a->GetFirstConfigPos(); pa != nullptr;) {
    const int32_t abi = a->GetNextConfig(pa)->GetAbi();
    for (ManPos pb = b->GetFirstConfigPos(); pb != nullptr;)
      if (b->GetNextConfig(pb)->GetAbi() != abi) return true;
  }
  return false;
}

}  // namespace

// The tests run from the plainest fault on, so one code comes back: with "Debug" taken, "" gives
// 8184, "a-b" gives 8185 and "debug" gives 8186.
uint32_t ManNewConfigNameFault(std::string_view name, const std::vector<std::string>& taken) {
  if (name.empty()) return kManMsgNoConfigName;
  if (!ManIsValidConfigName(name)) return kManMsgBadConfigName;
  for (const std::string& t : taken)
    if (ManEqualNoCase(t, name)) return kManMsgSameConfigName;
  return 0;
}

std::vector<std::string> ManProjectConfigNames(std::string_view project) {
  std::vector<std::string> out;
  if (CManProject* p = project_named(project))
    for (ManPos pos = p->GetFirstConfigPos(); pos != nullptr;) out.push_back(p->GetNextConfig(pos)->GetName());
  return out;
}

int ManAddProjectConfig(std::string_view project, std::string_view source_config, std::string_view name) {
  if (!ManIsValidConfigName(name)) return 0;
  CManProject* p = project_named(project);
  CManConfig* source = p != nullptr ? p->FindConfig(source_config) : nullptr;
  // A new configuration is made from an existing one, so an unknown source_config ends in 0 just
  // as a refused AddConfig does.
  if (source == nullptr || p->AddConfig(name, source) == nullptr) return 0;
  // The workspace needs no null test here, since project_named found p in it.
  if (ManGetWorkspace()->GetActiveProject() == p) ManGetHost().show_project_configs(p);
  return 1;
}

int ManDeleteProjectConfig(std::string_view project, std::string_view config) {
  CManProject* p = project_named(project);
  CManConfig* c = p != nullptr ? p->FindConfig(config) : nullptr;
  if (c == nullptr) return 0;
  CManWorkspace* w = ManGetWorkspace();
  const bool was_active = ManGetActiveConfig() == c;
  // The host is told before the deletion because the event carries c itself, which must still
  // exist then; was_active is read first for the same reason.
  if (was_active) ManGetHost().update_manager_info(kManInfoConfigDeleting, p, c);
  if (!p->DeleteConfig(c)) return 0;
  if (w->GetActiveProject() == p) ManGetHost().show_project_configs(p);
  // The active configuration is asked for afresh, as the one known before is gone.
  if (was_active && w->GetActiveProject() != nullptr)
    ManGetHost().update_manager_info(kManInfoConfigSelected, w->GetActiveProject(), ManGetActiveConfig());
  return 1;
}

void ManSetProjectConfigByName(std::string_view project, std::string_view config) {
  if (project.empty()) return;
  // Read ahead of SelectConfig, which may change the active configuration; the event at the end
  // goes out only when the chosen one is not this one.
  CManConfig* before = ManGetActiveConfig();
  CManProject* p = project_named(project);
  if (p == nullptr) return;
  CManConfig* c = p->FindConfig(config);
  p->SelectConfig(c);
  p->SyncSubProjectConfigs();
  if (c != before) ManGetHost().update_manager_info(kManInfoConfigSelected, p, c);
}

// The project name is read only when first is 0. For a project with two configurations, calls with
// first 0, 1 and 1 give the first name, the second name and then 0, with name left as it was.
int ManGetNextProjectConfigName(int first, std::string_view project, std::string& name) {
  if (first == 0) {
    g_config_walk.project = project_named(project);
    g_config_walk.pos = g_config_walk.project != nullptr ? g_config_walk.project->GetFirstConfigPos() : nullptr;
  }
  if (g_config_walk.project == nullptr || g_config_walk.pos == nullptr) return 0;
  name = g_config_walk.project->GetNextConfig(g_config_walk.pos)->GetName();
  return 1;
}

CManConfig* ManGetActiveConfig() {
  CManWorkspace* w = ManGetWorkspace();
  CManProject* p = w != nullptr ? w->GetActiveProject() : nullptr;
  return p != nullptr ? p->GetCurrentConfig() : nullptr;
}

int ManLinkConfigToSubProjectConfig(CManConfig* config, CManConfig* sub_config, int refresh) {
  if (config == nullptr || config->GetProject() == nullptr || sub_config == nullptr) return 0;
  if (!config->AddSubProjectLink(sub_config)) return 0;
  if (CManWorkspace* w = ManGetWorkspace()) w->MarkModified();
  // Here the option files are rewritten whatever the kinds of the two projects, while
  // ManSetSubProjectConfigLink does so only for a sub-project that feeds the linker.
  if (refresh == 1) relink(config);
  return 1;
}

int ManSetSubProjectConfigLink(std::string_view project, std::string_view config, std::string_view sub_project,
                               std::string_view sub_config, int refresh) {
  CManProject* p = project_named(project);
  CManProject* s = project_named(sub_project);
  CManConfig* c = p != nullptr ? p->FindConfig(config) : nullptr;
  CManConfig* t = s != nullptr ? s->FindConfig(sub_config) : nullptr;
  if (c == nullptr || t == nullptr || !c->AddSubProjectLink(t)) return 0;
  ManGetWorkspace()->MarkModified();
  if (refresh == 1 && feeds_linker(s, p)) relink(c);
  return 1;
}

int ManGetNextSubProjectLink(int first, std::string_view project, std::string_view config, std::string& sub_project,
                             std::string& sub_config) {
  if (first == 0) {
    g_link_walk = {};
    g_link_walk.project = project_named(project);
    if (g_link_walk.project == nullptr) return 0;
    g_link_walk.config = g_link_walk.project->FindConfig(config);
    g_link_walk.pos = g_link_walk.project->GetFirstChildProjectPos();
  }
  if (g_link_walk.project == nullptr || g_link_walk.pos == nullptr) return 0;
  CManProject* s = g_link_walk.project->GetNextChildProject(g_link_walk.pos);
  sub_project = s->GetName();
  CManConfig* linked = g_link_walk.config != nullptr ? g_link_walk.config->GetSubProjectConfig(s) : nullptr;
  // A child project without a recorded link gets one to its current configuration, so this walk
  // can modify the workspace and write option files. If no link can be made the result is 0,
  // although sub_project is already filled and the position has moved on.
  if (linked == nullptr) {
    linked = s->GetCurrentConfig();
    if (linked == nullptr || !ManLinkConfigToSubProjectConfig(g_link_walk.config, linked, 1)) return 0;
  }
  sub_config = linked->GetName();
  return 1;
}

int ManWorkspaceHasOtherAbi(int32_t abi) {
  CManWorkspace* w = ManGetWorkspace();
  // With at most one call interface in the series the configurations have nothing to differ in, so
  // none is visited.
  if (w == nullptr || ManGetCpuSeries().GetArgPassingCount() <= 1) return 0;
  for (ManPos p = w->GetFirstProjectPos(); p != nullptr;) {
    CManProject* project = w->GetNextProject(p);
    for (ManPos c = project->GetFirstConfigPos(); c != nullptr;)
      if (project->GetNextConfig(c)->GetAbi() != abi) return 1;
  }
  return 0;
}

int ManProjectsDifferInAbi(CManProject* a, CManProject* b) {
  if (a == nullptr || b == nullptr || ManGetCpuSeries().GetArgPassingCount() <= 1) return 0;
  if (differs(a, b)) return 1;
  // The direct children of b are compared as well, but not their children, nor those of a.
  for (ManPos p = b->GetFirstChildProjectPos(); p != nullptr;)
    if (differs(a, b->GetNextChildProject(p))) return 1;
  return 0;
}

int ManRcfProjectTypeAvailable() {
  // 0 stands both for not asked yet and for a refusal, so after a no the configurator is asked
  // again at the next call.
  if (g_rcf_available) return g_rcf_available;
  ManRtosConfigurator* rcf = ManGetRtosConfigurator();
  if (rcf == nullptr) return 0;
  int32_t word = 0;
  std::string text;
  g_rcf_available = rcf->add_project_type(word, text) != 0 ? 1 : 0;
  return g_rcf_available;
}

void ManResetRcfAvailability() { g_rcf_available = 0; }
