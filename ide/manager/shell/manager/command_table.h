// The manager object's commands: what each id does when it runs and how
// its menu item and button are enabled.
#pragma once

#include <cstdint>

#include "ide/manager/shell/bars/bar_models.h"

// The code a list sends when its selection ends.
inline constexpr int kManCodeSelEndOk = 9;

enum class ManCmdAction : uint8_t {
  kBuild,
  kCompile,
  kMake,
  kAbort,
  kTaken,  // reported as handled, nothing else happens here
};

enum class ManCmdUpdate : uint8_t {
  kNone,
  kIdleWithProject,         // a project and no build running
  kIdleWithCompileTarget,   // the same and a file to compile
  kWhileBuilding,           // exactly while a build runs
  kOffWhileBuilding,        // off while a build runs, else left alone
  kRecentList,              // by the recent-project list
  kCombo,                   // the project bar's lists
};

struct ManCommandRow {
  unsigned first, last;
  ManCmdAction action;
  ManCmdUpdate update;
  bool runs;  // false: an update rule only (the lists run by selection)
};

inline constexpr ManCommandRow kManCommandTable[] = {
    {kManCmdBuild, kManCmdBuild, ManCmdAction::kBuild, ManCmdUpdate::kIdleWithProject, true},
    {kManCmdCompile, kManCmdCompile, ManCmdAction::kCompile, ManCmdUpdate::kIdleWithCompileTarget, true},
    {kManCmdMake, kManCmdMake, ManCmdAction::kMake, ManCmdUpdate::kIdleWithProject, true},
    {kManCmdAbort, kManCmdAbort, ManCmdAction::kAbort, ManCmdUpdate::kWhileBuilding, true},
    {kManCmdCustomizeBuild, kManCmdCustomizeBuild, ManCmdAction::kTaken, ManCmdUpdate::kOffWhileBuilding, true},
    {kManCmdFirstRecent, kManCmdLastRecent, ManCmdAction::kTaken, ManCmdUpdate::kRecentList, true},
    {kManCmdProjectCombo, kManCmdConfigCombo, ManCmdAction::kTaken, ManCmdUpdate::kCombo, false},
};
