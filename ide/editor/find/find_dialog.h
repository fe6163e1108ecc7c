// The find and replace dialog's rules over the control: its values taken
// from the control's find text and settings byte, the buttons that an
// empty find text disables, Find Next, Replace, Find All or Replace All,
// and the write-back on closing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/ui/model/find_options.h"
#include "ide/editor/control/focus_table.h"

namespace uxo {

class EditorControl;

inline constexpr int kFindTemplate = 305;

enum FindControl : int {
  kFindAllButton = 1000,  // Replace All in replace mode
  kFindEdit = 1008,
  kWordCheck = 1009,
  kCaseCheck = 1010,
  kRegexCheck = 1011,
  kFuzzyCheck = 1012,
  kUpRadio = 1013,
  kDownRadio = 1014,
  kCaretRadio = 1015,
  kTopRadio = 1016,
  kReplaceLabel = 1017,
  kEndRadio = 1018,
  kFindLabel = 1019,
  kReplaceEdit = 1020,
  kReplaceButton = 1021,
  kFindHelp = 9,
};

inline constexpr std::array<FocusEntry, 13> kFindFocus = {{
    {kFindEdit, kFocusOther, 'F'},
    {kReplaceEdit, kFocusOther, 'E'},
    {kWordCheck, kFocusSpaceCheck, 'W'},
    {kCaseCheck, kFocusSpaceCheck, 'C'},
    {kRegexCheck, kFocusSpaceCheck, 'R'},
    {kFuzzyCheck, kFocusSpaceCheck, 'A'},
    {kUpRadio, kFocusOther, 0},
    {kCaretRadio, kFocusOther, 0},
    {1, kFocusButton, 'N'},
    {kReplaceButton, kFocusButton, 'P'},
    {kFindAllButton, kFocusButton, 'L'},
    {2, kFocusButton, 0},
    {kFindHelp, kFocusButton, 'H'},
}};

struct FindValues : ui::FindOptions {
  std::string find_text;  // code page 932
  std::string replace_text;
  uint8_t settings_byte() const;
};

class FindModel {
 public:
  FindModel(EditorControl& control, int mode) : control_(control), mode_(mode) {}
  int mode() const { return mode_; }
  FindValues& values() { return v_; }
  // The control's find text and settings (the first paint, and 0x471);
  // the replace text stays.
  void Load();
  bool buttons_enabled() const { return !v_.find_text.empty(); }
  // The buttons top to bottom as the mode lays them out.
  std::array<int, 5> button_order() const;
  // -1 when nothing more was found (the message is shown).
  int32_t FindNext();
  int32_t Replace();
  void FindOrReplaceAll();
  // The write-back; the dialog then asks the control to close it.
  void Close();
  int help_keyword_id() const;

 private:
  EditorControl& control_;
  int mode_;
  FindValues v_;
};

}  // namespace uxo
