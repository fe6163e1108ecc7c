// The common module's file chooser for opening sources: several files at
// once, the source filter of the mode in force, starting in the folder
// the last sources came from. The window layer shows it; without one (the
// console host, a test) the runner's plain file question stands in and
// gives one file.
#pragma once

#include <string>
#include <vector>

#include "common/ui/model/file_chooser.h"

namespace cmn {

class CUviCmnFileDialog : public ui::FileChooserModel {
 public:
  CUviCmnFileDialog(std::string filter_text, std::string folder);
};

// The window layer's way of showing a chooser: the button that closed it.
using ChooserRunner = int (*)(ui::FileChooserModel& model);
void set_chooser_runner(ChooserRunner run);

// The files chosen (none after Cancel).
std::vector<std::string> choose_files(CUviCmnFileDialog& dialog);

}  // namespace cmn
