/*
 * Builds the customize sheet from a font page and an editor page, opens it on the page number kept
 * in the profile, and stores the current number there when the sheet is destroyed. The help button
 * asks for the help of the page in front.
 */
#include "checker/cverify/model/customize/customize_sheet.h"

#include "checker/cverify/model/ids.h"
#include "common/ui/model/help.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cverify {

CCustomSheet::CCustomSheet(plat::AppProfile& profile, DefaultFaces faces, std::string keyword_folder, bool japanese,
                           std::string help_file)
    : ui::PropertySheet(ids::kCustomizeCaption),
      fonts(profile, std::move(faces), japanese),
      editor(profile, std::move(keyword_folder), japanese),
      profile_(profile),
      help_file_(std::move(help_file)) {
  set_id(kCustomizeSheet);
  fonts.title = std::string(ui::translated("Fonts"));
  editor.title = std::string(ui::translated("Editor"));
  // The order fixes the page numbers, fonts 0 and editor 1, on which PressOther and the stored
  // IndexCustom rely.
  AddPage(fonts);
  AddPage(editor);
  // An index the sheet does not have opens the first page.
  SetActivePage(profile_.get_int("StartUp", "IndexCustom", 0));
  button(ui::kSheetApplyId)->shown = false;
}

ui::PropertySheet::Result CCustomSheet::PressOther(int id) {
  if (id == ui::kSheetHelpId) {
    const int page = GetActiveIndex();
    if (page == 0 || page == 1) show_help(help_file_, page == 0 ? kFontPageHelp : kEditorPageHelp);
  }
  return Result::kStay;
}

void CCustomSheet::OnDestroy() {
  // A negative index isn't stored, so the earlier value stays.
  if (GetActiveIndex() >= 0) profile_.write_int("StartUp", "IndexCustom", GetActiveIndex());
}

void show_help(const std::string& help_file, unsigned context) {
  ui::request_help({ui::HelpRequest::Kind::kContext, help_file, context});
}

}  // namespace cverify
