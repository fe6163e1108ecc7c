// The built-in editor's settings sheet: page 1 the marks, their colours,
// auto indent and the tab width; page 2 keyword highlighting, its colours,
// the search colour and the user-function keyword file, and the keyword
// editor in which the four keyword lists are edited and written back.
// The pages work on copies; colours reach the record when a page applies,
// switches and the tab width when the sheet's OK takes them, and only
// from a page that was shown.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/srcgui/editor/display_settings.h"
#include "common/ui/model/property_sheet.h"
#include "platform/registry_store.h"

namespace srcgui {

namespace editor_sheet_ids {
inline constexpr int kPage1 = 625, kPage2 = 626, kKeywordDialog = 627;
inline constexpr int kTitle = 3663, kUserHeader = 3664, kUnreadable = 3665, kRefusedUserFile = 3666;
inline constexpr int kDuplicate = 3667, kTooLong = 3668, kBrowseTitle = 3847, kBrowseFilter = 3848;
// The keyword whose topics the sheet's Help asks.
inline constexpr int kHelpKeyword = 3698;
// Page 1.
inline constexpr int kAuto = 1431, kComment = 1103, kEof = 1089, kLine = 1092, kReturn = 1095, kRuler = 1098;
inline constexpr int kTab = 1104, kWideSpace = 1101, kTab2 = 1323, kTab4 = 1324, kTab8 = 1325;
inline constexpr int kColEof = 1426, kColLine = 1427, kColReturn = 1428, kColRuler = 1429, kColComment = 1172;
inline constexpr int kColWideSpace = 1430, kColTab = 1432, kColErrorTag = 1435;
// Page 2.
inline constexpr int kCKey = 1090, kAsmKey = 1096, kExtKey = 1099, kUserFunc = 1465;
inline constexpr int kColCKey = 1433, kColAsmKey = 1436, kColExtKey = 1437, kColUserFunc = 1466, kColSearch = 1438;
inline constexpr int kUserFile = 1467, kBrowseUserFile = 1468, kKeywords = 1439;
// The keyword editor.
inline constexpr int kKind = 1445, kList = 1441, kWord = 1440, kAdd = 1442, kChange = 1443, kDelete = 1444;
inline constexpr int kDefault = 1446;
}  // namespace editor_sheet_ids

// A colour of a page: its button and the record's field.
struct ColourField {
  int button;
  int32_t& (*field)(EditorDisplaySettings&);
};

// The tab width of a radio index, and back (4 gives 1, 8 gives 2, else 0).
int tab_width_of(int radio);
int tab_radio_of(int width);

// The four keyword lists by slot (0 C, 2 assembler, 3 extended, 4 user
// function; slot 1 unused) and the combo position of each (0 to 3).
inline constexpr std::array<int, 4> kKeywordSlots = {0, 2, 3, 4};
inline constexpr size_t kMaxKeyword = 15;

class CKeywordDlg {
 public:
  std::array<std::vector<std::string>, 5> lists;
  int position = 0;  // the kind combo
  int selected = -1;
  std::string word;  // the edit

  std::vector<std::string>& current() { return lists[static_cast<size_t>(kKeywordSlots[static_cast<size_t>(position)])]; }
  // A new kind: its first keyword selected and in the edit.
  void set_kind(int position);
  void select(int index);
  struct Enabled {
    bool add = false, change = false, remove = false;
  };
  Enabled enabled() const;
  // 0, or the message that refused (the duplicate's, or the length's).
  int add();
  int change();
  void remove();
  void restore_defaults();
};

class CIntEditorPage1 : public ui::PropertyPage {
 public:
  explicit CIntEditorPage1(EditorDisplaySettings& record);
  static const ui::DialogSpec& spec();
  static const std::array<ColourField, 8>& colours();

  bool OnInitDialog() override;
  bool OnApply() override;
  // The check boxes and the tab radio, taken into the record.
  void take_switches(EditorDisplaySettings& r) const;
  // The colour dialog starting at the record's colour; the working copy on OK.
  bool choose_colour(int button);
  int32_t working(int button) const;

  std::array<bool, 8> checks{};  // kAuto ... kWideSpace, in the order of kChecks
  int tab_radio = 0;
  static const std::array<int, 8>& check_ids();

 private:
  EditorDisplaySettings& record_;
  std::array<int32_t, 8> working_{};
};

// What page 2 needs of the program.
struct KeywordHost {
  // The file a kind's list is read from, and the one the editor writes
  // (the user's copy).
  std::function<std::string(int slot)> read_path;
  std::function<std::string(int slot)> write_path;
  std::function<std::string()> default_user_file;
  // Runs the keyword editor's window: true for OK.
  std::function<bool(CKeywordDlg&)> run_dialog;
  plat::RegistryStore* store = nullptr;
  std::string header;
};

class CIntEditorPage2 : public ui::PropertyPage {
 public:
  CIntEditorPage2(EditorDisplaySettings& record, KeywordHost host);
  static const ui::DialogSpec& spec();
  static const std::array<ColourField, 5>& colours();

  bool OnInitDialog() override;
  bool OnApply() override;
  void take_switches(EditorDisplaySettings& r) const;
  bool choose_colour(int button);
  int32_t working(int button) const;

  bool keywords_enabled() const { return c_key || asm_key || ext_key || user_func; }
  bool user_file_enabled() const { return user_func; }
  // A chosen user file: false (with the message) when it is refused.
  bool take_user_file(const std::string& path);
  // The keyword editor: reads the lists, runs it, writes them on OK.
  void edit_keywords();

  bool c_key = false, asm_key = false, ext_key = false, user_func = false;
  std::string user_file;

 private:
  EditorDisplaySettings& record_;
  KeywordHost host_;
  std::array<int32_t, 5> working_{};
};

class CIntEditorSheet : public ui::PropertySheet {
 public:
  CIntEditorSheet(EditorDisplaySettings& record, KeywordHost host);
  CIntEditorPage1 page1;
  CIntEditorPage2 page2;
  // After OK: the switches of the pages that were shown.
  void take_switches();
  // The page the sheet opens on, and where it closed.
  void load_start_page(const plat::RegistryStore& store);
  void save_start_page(plat::RegistryStore& store) const;
  // Help: the topics of the sheet's keyword in the program's help file.
  Result PressOther(int id) override;

 private:
  EditorDisplaySettings& record_;
};

}  // namespace srcgui
