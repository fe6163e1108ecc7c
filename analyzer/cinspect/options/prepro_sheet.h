// The preprocessor sheet as a model: the user's include folders (first
// page) and macro definitions (second page) of one family's working
// record, with the family's predefined macros shown, the rules that
// enable its buttons, and the two check boxes below the pages. A page
// that was never shown leaves its list as it was; Cancel leaves the
// record as it was.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analyzer/cinspect/options/comp_opt_settings.h"
#include "common/ui/model/property_sheet.h"

namespace cinspect {

inline constexpr int kCompOptOpener = 635, kAnalysisOptOpener = 607;

namespace prepro_ids {
inline constexpr int kCommentCheck = 1151, kPreproFlagCheck = 1457;
inline constexpr int kFolderList = 1299, kFolderEdit = 1300, kStandardFolder = 1301;
inline constexpr int kFolderUp = 1302, kFolderDown = 1298, kFolderRemove = 1297, kFolderBrowse = 1296, kFolderAdd = 1295;
inline constexpr int kPredefined = 1130, kMacroList = 1306, kMacroUp = 1310, kMacroDown = 1305, kMacroRemove = 1304;
inline constexpr int kMacroAdd = 1303, kMacroName = 1307, kMacroValue = 1309;
}  // namespace prepro_ids

// The names the compilers define themselves, refused as user macros.
inline constexpr std::array<const char*, 4> kReservedMacros = {"__COMPILER_QCC742__", "__COMPILER_QCC513__",
                                                               "__COMPILER_QCC318__", "__CPU_8L__"};

// A folder as the sheet compares it: '\' read as '/', one final
// separator dropped (the root "/" stays).
std::string normal_folder(std::string_view folder);

struct ListButtons {
  bool add = false, remove = false, up = false, down = false;
  bool replace = false;  // the macro page's add button replaces
  int notice = 0;        // the message the field's text calls for (0: none)
};

class PreproSheetModel {
 public:
  PreproSheetModel(CCompOptSettings& record, int family, int opener);

  int family() const { return family_; }
  int opener() const { return opener_; }
  bool has_comment_check() const { return opener_ == kCompOptOpener; }
  int prepro_flag = 0, comment_in = 0;
  std::string standard_folder;

  // The first page.
  std::vector<std::string> folders;
  int folder_selection = -1;
  std::string folder_text;
  void show_folder_page();
  ListButtons folder_buttons() const;
  void select_folder(int index);
  // Add: 0 once added, else the message to show (3570: no such folder).
  int add_folder();
  void remove_folder();
  void move_folder(int by);

  // The second page.
  std::vector<std::string> macros;
  int macro_selection = -1;
  std::string macro_name, macro_value;
  void show_macro_page();
  // The state of the add button; the entry of the typed name becomes the
  // selection.
  ListButtons update_macro();
  void select_macro(int index);
  void add_or_replace_macro();
  void remove_macro();
  void move_macro(int by);
  std::string predefined_text() const;

  // OK: the pages shown give the record their lists, and the flag.
  void apply();
  // The help keyword of the page.
  int help_keyword(int page) const;

 private:
  CCompOptSettings& record_;
  int family_, opener_;
  bool folder_page_shown_ = false, macro_page_shown_ = false;
};

// The sheet and its two pages on the UI layer's property sheet: a page
// takes its list when it is first shown, OK gives the record the lists of
// the pages shown.
class CCompOptPreproPage1 : public ui::PropertyPage {
 public:
  explicit CCompOptPreproPage1(PreproSheetModel& m);
  bool OnInitDialog() override;
  PreproSheetModel& model;
};
class CCompOptPreproPage2 : public ui::PropertyPage {
 public:
  explicit CCompOptPreproPage2(PreproSheetModel& m);
  bool OnInitDialog() override;
  PreproSheetModel& model;
};
class CCompOptPreproSheet : public ui::PropertySheet {
 public:
  CCompOptPreproSheet(PreproSheetModel& m, std::string caption);
  bool OnInitDialog() override;
  Result PressOk() override;
  Result PressOther(int id) override;
  PreproSheetModel& model;
  CCompOptPreproPage1 page1;
  CCompOptPreproPage2 page2;
};

}  // namespace cinspect
