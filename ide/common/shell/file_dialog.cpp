/*
 * Sets up the multi-file chooser and shows it through the registered runner, or through the plain
 * one-file question when none is set.
 */
#include "ide/common/shell/file_dialog.h"

#include <optional>

#include "common/ui/model/prompts.h"

namespace cmn {

namespace {
ChooserRunner g_run = nullptr;
}  // namespace

CUviCmnFileDialog::CUviCmnFileDialog(std::string filter_text, std::string folder) {
  mode = Mode::kOpenMany;
  filter = std::move(filter_text);
  directory = std::move(folder);
}

void set_chooser_runner(ChooserRunner run) { g_run = run; }

std::vector<std::string> choose_files(CUviCmnFileDialog& dialog) {
  if (g_run) {
    // Files left from an earlier showing of the same dialog must not come back with this one's.
    dialog.clear_chosen();
    if (g_run(dialog) != ui::kOk) return {};
    return dialog.chosen();
  }
  ui::FileRequest request;
  request.filter = dialog.filter;
  request.initial = dialog.directory;
  const std::optional<std::string> path = ui::runner().file_dialog(request);
  if (!path || path->empty()) return {};
  return {*path};
}

}  // namespace cmn
