#include "ide/addins/shared/option_sheet.h"

#include "ide/shared/host_link.h"

namespace addins {

void hide_apply_and_help(ui::PropertySheet& sheet) {
  for (int id : {ui::kSheetApplyId, ui::kSheetHelpId})
    if (ui::SheetButton* b = sheet.button(id)) b->shown = false;
}

std::optional<std::string> choose_program(const std::string& filter) {
  ide::HostServicesLink* host = ide::host();
  if (!host) return std::nullopt;
  ide::FileChooserRequest request;
  request.filter = filter;
  if (host->choose_file(request) != ide::kAnswerOk || request.path.empty()) return std::nullopt;
  return request.path;
}

}  // namespace addins
