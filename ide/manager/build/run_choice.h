// What a run from a terminal chooses for itself alone, the same whichever
// road it takes (prjrun's own, or through the manager module): the tools'
// echo and the stop threshold, the project it works on and that
// project's configuration; and how the workspace is left for its close
// afterwards.
#pragma once

#include <string_view>

class CManProject;

struct ManRunSwitches {
  int echo = 0;         // each tool's command line and option file shown
  int error_level = 0;  // the stop threshold, 1 to 3; 0 keeps the user's
};

// Into the settings of the run: none of them is written back into the
// user's.
void ManSetRunSwitches(const ManRunSwitches& switches);

class ManRunChoice {
 public:
  // The open workspace's project of that name is the active one for the
  // run: 0, after the manager's E4138W naming it, when there is none.
  int ChooseProject(const std::string& name);
  // The active project builds its configuration of that name: 0 when it
  // has none (the caller says so); a workspace without projects has
  // nothing to choose from and takes any name.
  int ChooseConfig(std::string_view name);
  // Before the workspace closes: the active project it had again, and the
  // workspace as unchanged as it was. A workspace that lost a project
  // while it was read (a refused or missing project file) is left
  // unchanged too: only a save writes it back, a run never drops the
  // project from the user's file. The close then asks before it saves
  // when ask_save (an answer was given), else saves what changed; the
  // user's own setting of that stays theirs.
  void BeforeClose(int ask_save);

 private:
  CManProject* active_before_ = nullptr;
  bool chosen_ = false;
  bool was_modified_ = false;
};
