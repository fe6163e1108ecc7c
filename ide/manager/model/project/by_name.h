// The manager's operations on configurations and sub-project links by
// the names the other modules know them by. Projects are found in the
// open workspace by base name without case. The two walks keep their
// place between calls: one walk of each at a time, a first call restarts
// it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CManConfig;
class CManProject;

// Why name cannot be a new configuration beside the names taken: 8184
// (empty), 8185 (not letters, digits and underscores), 8186 (taken, without
// case), or 0 when it can. A name with a "-" would split the project
// file's section names, so it is never added.
uint32_t ManNewConfigNameFault(std::string_view name, const std::vector<std::string>& taken);
// The names of the project's configurations in list order.
std::vector<std::string> ManProjectConfigNames(std::string_view project);

int ManAddProjectConfig(std::string_view project, std::string_view source_config, std::string_view name);
int ManDeleteProjectConfig(std::string_view project, std::string_view config);
void ManSetProjectConfigByName(std::string_view project, std::string_view config);
int ManGetNextProjectConfigName(int first, std::string_view project, std::string& name);
CManConfig* ManGetActiveConfig();
int ManSetSubProjectConfigLink(std::string_view project, std::string_view config, std::string_view sub_project,
                               std::string_view sub_config, int refresh);
int ManGetNextSubProjectLink(int first, std::string_view project, std::string_view config, std::string& sub_project,
                             std::string& sub_config);
int ManLinkConfigToSubProjectConfig(CManConfig* config, CManConfig* sub_config, int refresh);

// Whether the series knows more than one function-call interface and
// some configuration differs from abi, or from project b (and its
// sub-projects).
int ManWorkspaceHasOtherAbi(int32_t abi);
int ManProjectsDifferInAbi(CManProject* a, CManProject* b);

// Whether the OS configurator offers its project type; a yes is kept
// until ManResetRcfAvailability (the module's unloading).
int ManRcfProjectTypeAvailable();
void ManResetRcfAvailability();
