// What the project bar's trees reach of the program: the application's
// list of project files (which owns the entries the items point to), the
// analysis project, and the calls the trees make into the main frame.
#pragma once

#include <functional>
#include <string>

#include "analyzer/cinspect/app/ana_project.h"
#include "analyzer/cinspect/app/list_utils.h"

namespace cinspect {

struct ProjectHost {
  ProjectFiles* files = nullptr;
  CAnaProject* project = nullptr;
  // The source jump: a file at a line (1 opens it at its top).
  std::function<void(const std::string& path, long line, int flag)> open_source;
  // A command sent to the main window (the Delete key removes).
  std::function<void(int id)> send_command;
  // Drops the dependency record of a removed source.
  std::function<void(const std::string& path)> remove_dependency;
  // The do-not-show-again word of the removed sources' stack files.
  int* removed_stack_word = nullptr;
  // The application's condition "file selected" of the context menu.
  bool* file_selected = nullptr;

  // Takes the entry out of the project file list; null when it is not in
  // it.
  std::unique_ptr<CProjectFile> take_file(const CProjectFile* entry) const;
};

}  // namespace cinspect
