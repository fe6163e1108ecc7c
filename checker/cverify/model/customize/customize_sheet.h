// The customize sheet (command 32887): the window fonts and the editor
// page. It opens on the page it was closed on (StartUp\IndexCustom) and
// has no Apply button: its pages keep their settings at OK.
#pragma once

#include <string>

#include "checker/cverify/model/customize/editor_page.h"
#include "checker/cverify/model/customize/font_page.h"
#include "common/ui/model/property_sheet.h"

namespace cverify {

// The help topics of the two pages.
inline constexpr unsigned kFontPageHelp = 131889, kEditorPageHelp = 131890;

class CCustomSheet : public ui::PropertySheet {
 public:
  CCustomSheet(plat::AppProfile& profile, DefaultFaces faces, std::string keyword_folder, bool japanese,
               std::string help_file);
  CCustomPage1 fonts;
  CCustomPage2 editor;

  // The Help button: the active page's topic.
  Result PressOther(int id) override;
  // Where the sheet was when it closed, for the next opening.
  void OnDestroy();

 private:
  plat::AppProfile& profile_;
  std::string help_file_;
};

// Help on a topic of the checker's help file; a box says so when there
// is no help file.
void show_help(const std::string& help_file, unsigned context);

}  // namespace cverify
