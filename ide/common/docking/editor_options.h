// The editor option sheet (caption 8022): the page of marks, tab width,
// font and mark colours (4306) and the page of more colours and the four
// keyword files (4313). Both work on copies; OK writes them into the
// editor settings store and pushes the store into every open editor,
// Cancel leaves the store as it was (the font too).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/ui/model/dialog_template.h"
#include "common/ui/model/property_sheet.h"
#include "ide/common/editor/editor_settings.h"

namespace cmn {

inline constexpr int kDispPage = 4306, kDispPage2 = 4313;
// The first page's controls.
inline constexpr int kAsmColour = 4422, kCColour = 4421, kCColourLabel = 4417, kCheckList = 4410, kTagColour = 4419,
                     kErrColour = 4420, kTabWidth = 4413, kFontButton = 4414;
// The second page's.
inline constexpr int kExtColour = 4514, kKeywordPath = 4498, kZspcLabel = 4490, kZspcColour = 4491,
                     kTabColour = 4489, kRetColour = 4488, kRemColour = 4493, kKeywordKind = 4501,
                     kKeywordBrowse = 4499, kKeywordDetails = 4500;

inline constexpr const char* kExtendedKeywordHeader = "[UxoEd EXTENDED KEYWORD_FILE]";

// What the sheet depends on of the module.
struct OptionModes {
  bool japanese = false;  // the full-width space entry and colour
  bool cpp = false;       // the C++ keywords
  bool extended = false;  // extended keyword files: Browse
};

// One entry of the check list: its text and the store's value.
struct CheckEntry {
  int text_id;
  int32_t EditorValues::*value;
};
std::vector<CheckEntry> check_entries(const OptionModes& modes);

class CUxoEdDispDlg : public ui::PropertyPage {
 public:
  CUxoEdDispDlg(CUxoEdDataBase& store, OptionModes modes);
  bool OnInitDialog() override;
  bool OnKillActive() override;
  bool OnApply() override;

  // A colour button's click: the chooser starts from the colour shown.
  void ChooseColour(int control);
  void ChooseFont();
  uint32_t colour(int control) const;

  const std::vector<CheckEntry>& entries() const { return entries_; }
  std::vector<bool> checks;
  int tab = 0;
  std::string font_face;
  int font_size = 0;

 private:
  uint32_t* colour_of(int control);
  CUxoEdDataBase& store_;
  OptionModes modes_;
  std::vector<CheckEntry> entries_;
  uint32_t tag_ = 0, err_ = 0, c_ = 0, asm_ = 0;
};

struct KeywordKind {
  const char* name;
  int data;  // 0 C, 1 assembler, 2 C++, 3 user
};

class CUxoEdDispDlg2 : public ui::PropertyPage {
 public:
  CUxoEdDispDlg2(CUxoEdDataBase& store, OptionModes modes);
  bool OnInitDialog() override;
  bool OnApply() override;

  void ChooseColour(int control);
  uint32_t colour(int control) const;
  const std::vector<KeywordKind>& kinds() const { return kinds_; }
  bool browse_shown() const { return modes_.extended; }
  bool zspc_shown() const { return modes_.japanese; }

  // The combo's selection change (index -1: none selected).
  void OnKindChange(int index);
  void Browse();
  void Details();
  // The path edit's text.
  std::string path;
  int selected_kind = -1;
  const KeywordFiles& files() const { return files_; }

  // The keyword list dialog: the file's path and its kind.
  std::function<void(const std::string& path, int kind)> keyword_list;

 private:
  uint32_t* colour_of(int control);
  void store_path(int kind);
  CUxoEdDataBase& store_;
  OptionModes modes_;
  std::vector<KeywordKind> kinds_;
  KeywordFiles files_;
  int shown_kind_ = -1;
  uint32_t rem_ = 0, ret_ = 0, tab_ = 0, ext_ = 0, zspc_ = 0;
};

class CUxoEdOption : public ui::PropertySheet {
 public:
  CUxoEdOption(CUxoEdDataBase& store, OptionModes modes);
  bool OnInitDialog() override;
  CUxoEdDispDlg page1;
  CUxoEdDispDlg2 page2;
  // Every open editor gets the store after OK (ApplyEditorSettings).
  std::function<void()> apply_to_editors;
};

// The path of a keyword file: its folder and name with one separator.
std::string keyword_path(const std::string& dir, const std::string& name);
// A path split into its folder (with its last separator) and its name.
void split_keyword_path(const std::string& path, std::string& dir, std::string& name);

}  // namespace cmn
