// The customize sheet's editor page: the source editor's marks, tab
// width and highlighting switches, the colours of seven highlighting
// roles, and the four keyword files the highlighting reads. All of it is
// kept in section Editor of the checker's settings, never in a project.
// The keyword files are made and edited at once (a keyword list closed
// with OK has written its file whatever the sheet's end); the rest is
// written by the page's Apply.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "checker/cverify/model/customize/keyword_list.h"
#include "common/srcgui/editor/display_settings.h"
#include "common/srcgui/editor/editor_document.h"
#include "common/ui/model/property_sheet.h"
#include "platform/registry_store.h"

namespace cverify {

inline constexpr int kEditorPageTemplate = 818;

namespace editor_ids {
// Marks and switches.
inline constexpr int kViewNumber = 387, kViewRuler = 390, kViewReturn = 389, kViewEof = 382, kAutoIndent = 384;
inline constexpr int kViewTab = 392, kViewDSpace = 391, kTab2 = 322, kTab4 = 323, kTab8 = 324;
inline constexpr int kCKey = 380, kAKey = 379, kUKey = 393, kUFun = 430, kComment = 381;
// Keyword files.
inline constexpr int kEditC = 343, kEditAsm = 342, kEditUser = 344, kEditFunc = 428, kBrowseFunc = 429;
inline constexpr int kFuncFile = 431;
// Texts of the file choice.
inline constexpr int kFuncFilter = 65372, kFuncBrowseTitle = 65373, kFuncRefused = 65374;
}  // namespace editor_ids

// One highlighting role: its button, its key and its default (0x00BBGGRR).
struct ColourRole {
  int button;
  const char* key;
  int32_t fallback;
};
inline constexpr std::array<ColourRole, 7> kColourRoles = {{
    {179, "ColorCKey", 0xFF0000},
    {180, "ColorAKey", 0xFF00FF},
    {181, "ColorUKey", 0x4080FF},
    {182, "ColorNTag", 0x00FFFF},
    {183, "ColorFTag", 0x00FF00},
    {184, "ColorETag", 0xC0C0C0},
    {427, "ColorUFun", 0x4080FF},
}};

// A switch of the page: its check box, its key, and whether only the
// Japanese interface has it.
struct EditorSwitch {
  int control;
  const char* key;
  bool japanese_only;
};
// In the order Apply writes them.
inline constexpr std::array<EditorSwitch, 12> kEditorSwitches = {{
    {editor_ids::kViewNumber, "ViewNumber", false},
    {editor_ids::kViewRuler, "ViewRuler", false},
    {editor_ids::kViewReturn, "ViewReturn", false},
    {editor_ids::kViewEof, "ViewEOF", false},
    {editor_ids::kAutoIndent, "AutoIndent", false},
    {editor_ids::kViewTab, "ViewTab", false},
    {editor_ids::kViewDSpace, "ViewDSpace", true},
    {editor_ids::kCKey, "CKey", false},
    {editor_ids::kAKey, "AKey", false},
    {editor_ids::kUKey, "UKey", false},
    {editor_ids::kUFun, "UFun", false},
    {editor_ids::kComment, "Comment", false},
}};

// The names the source windows' editor looks for in the same folder.
inline constexpr const char* kCKeywordFile = srcgui::kKeywordFileC;
inline constexpr const char* kAsmKeywordFile = srcgui::kKeywordFileAsm;
inline constexpr const char* kUserKeywordFile = srcgui::kKeywordFileExt;
inline constexpr const char* kDefaultFuncFile = "FuncDefKWFileEx.txt";

// Why a file cannot be the user-function file: 0 when it can, else
// message 65374 (gone, one of the record files, or no header line).
int refuse_function_file(const std::string& path);

class CCustomPage2 : public ui::PropertyPage {
 public:
  // keyword_folder holds the keyword files (a separator at its end).
  CCustomPage2(plat::AppProfile& profile, std::string keyword_folder, bool japanese);
  static const ui::DialogSpec& spec();

  bool OnInitDialog() override;
  bool OnApply() override;

  // The check boxes. A highlighting switch turned on makes its keyword
  // file when there is none.
  void OnCheckCKey(bool on);
  void OnCheckAKey(bool on);
  void OnCheckUKey(bool on);
  void OnCheckUFun(bool on);
  void OnOptionChanged(int control, bool on);
  void OnTabWidth(int radio);  // 0 two columns, 1 four, 2 eight
  // The keyword list dialog on one file.
  void OnEditCKeywords();
  void OnEditAsmKeywords();
  void OnEditUserKeywords();
  void OnEditFuncKeywords();
  void OnBrowseFuncFile();
  // The colour chooser for one role's button.
  void OnColor(int button);

  bool value(int control) const;
  int tab_count() const { return m_nTabCnt; }
  int32_t colour(int button) const;
  int selected_colour() const { return selected_button_; }
  // Whether a control is usable now (the edit buttons follow their switch).
  bool enabled(int control) const;
  bool japanese() const { return japanese_; }
  const std::string& function_file_name() const { return m_strUFunFile; }
  const std::string& current_function_file() const { return m_strFuncFile; }
  std::string keyword_file(int edit_button) const;

  // Runs the keyword list dialog; true for OK.
  std::function<bool(CKeywordListDlg&)> run_keyword_list;
  // A keyword file that cannot be made: its path and errno.
  std::function<void(const std::string& path, int error)> on_file_error;

 private:
  bool make_if_missing(const std::string& path, const std::string& bytes);
  void edit(const std::string& path, KeywordForm form, int title);
  void on_key_switch(int control, const std::string& path, const std::string& bytes, bool on);

  plat::AppProfile& profile_;
  std::string folder_;
  bool japanese_;
  std::array<int32_t, kEditorSwitches.size()> values_{};
  int m_nTabCnt = 0;
  std::array<int32_t, kColourRoles.size()> colours_{};
  std::array<bool, 4> edit_enabled_{};  // C, assembler, user, function
  int selected_button_ = 0;
  std::string m_strUFunFile, m_strFuncFile;
};

// Section Editor as the editor views take it: the switches, the tab width
// (0, 1, 2 for 2, 4, 8 columns) and the colours of the roles.
srcgui::EditorDisplaySettings editor_display_of(const plat::AppProfile& profile, const std::string& func_file);

}  // namespace cverify
