/*
 * Prepares a save chooser and runs it through a registered view or, without one, through the
 * runner's file dialog. Either way Run gives a path that is not empty or nothing.
 */
#include "ide/main/dialogs/file_write_dialog.h"

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/help.h"
#include "common/ui/model/prompts.h"
#include "platform/paths.h"

namespace hq {

CFileWriteDlg::CFileWriteDlg(unsigned context, std::string extension, std::string filter, std::string file_name)
    : file_name_(std::move(file_name)) {
  mode = Mode::kSave;
  overwrite_prompt = true;
  // Removes one leading dot: ".TXT" becomes "TXT".
  if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
  default_extension = std::move(extension);
  this->filter = std::move(filter);
  help_context = context != 0 ? kHelpContextCommand + context : 0;
  help_file = ui::help_file();
  // Reads the member because the parameter has already been moved from.
  directory = plat::directory_of(file_name_);
}

std::optional<std::string> CFileWriteDlg::Run() {
  if (std::optional<int> button = ui::show_dialog(kFileWriteDialogName, *this)) {
    if (*button != ui::kOk || path().empty()) return std::nullopt;
    return path();
  }
  ui::FileRequest request;
  request.save = true;
  // The added bar closes the filter list: "a|*.a|" is passed as "a|*.a||".
  request.filter = filter + "|";
  request.default_ext = default_extension.empty() ? "*" : default_extension;
  request.initial = file_name_;
  request.overwrite_prompt = true;
  std::optional<std::string> chosen = ui::runner().file_dialog(request);
  if (!chosen || chosen->empty()) return std::nullopt;
  // Keeps path() in step with the result, as on the view's route.
  set_chosen_path(*chosen);
  return chosen;
}

}  // namespace hq
