// The texts, commands and menu of the source windows, the panes' docking,
// the window and help commands, and the texts of the customize sheet's
// font page, the target bar, the log and the run's question.
#pragma once

namespace cverify {

void register_window_texts();

}  // namespace cverify
