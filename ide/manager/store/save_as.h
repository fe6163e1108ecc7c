// The manager's file dialogs as requests of the host's file dialog, and
// the save of a project under another name or in the other format with
// the rules that keep the workspace whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/ui/model/prompts.h"

class CManProject;

// A file dialog of the manager: the runner's request, and whether it
// takes a selection of several files (the answer is then a list).
struct ManFileDialogRequest {
  ui::FileRequest request;
  bool multiple = false;
};

// Every manager file dialog: its name field starts empty whatever name
// the caller had (the folder of a path given is kept as the place to
// start), it offers no context help, and an open dialog with
// multiple takes many files.
ManFileDialogRequest ManCustomFileDialog(bool open, std::string_view default_ext, std::string_view initial_name,
                                         bool multiple, std::string_view filter);

// The save-as dialog's request for project: the format filter, the
// project's folder, the filter of its own format chosen.
struct ManSaveAsDialog {
  ManFileDialogRequest file;
  int filter = 1;  // 1 the workspace-project format, 2 the old one
};
ManSaveAsDialog ManPrjSaveAsDialog(const CManProject& project);
// The format a filter of the save-as dialog saves in.
int ManSaveAsFormatOfFilter(int filter);

// The save-as dialog's check of a chosen path with the filter chosen: 0
// accepts it (converted then tells whether the user agreed that the
// project takes the workspace-project format), anything else refuses it
// and the dialog stays open.
int ManPrjSaveAsCheck(CManProject* project, const std::string& path, int filter, int& converted);

// The project written as path in format (its data file beside it, named
// after it): 1, or 0 after the message, the project as it was.
int ManSaveProjectAs(CManProject& project, const std::string& path, int format);
