// A message with a list of detail lines (usually file names): up to ten
// lines in a message box, more, or any list with a do-not-show-again
// word, in the details dialog, whose icon and buttons follow the box
// type and whose check box shows only when a word is given.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/model/prompts.h"

namespace srcgui {

// The box types, as the icon bits of the message box.
enum BoxType : int {
  kBoxHand = 16,
  kBoxQuestion = 32,
  kBoxExclamation = 48,
  kBoxAsterisk = 64,
};

// The dialog's template and its controls.
inline constexpr int kDetailsTemplate = 628;
inline constexpr int kDetailsIcon = 1449;
inline constexpr int kDetailsMessage = 1450;
inline constexpr int kDetailsLines = 1451;
inline constexpr int kDetailsCheck = 1087;
inline constexpr int kDetailsYes = 33587;
inline constexpr int kDetailsNo = 33588;

struct CMessageDetailsDlg {
  bool show_check = false;
  int box_type = 0;
  std::string message;  // lines end with '\n'
  std::string details;  // each line followed by '\n'
  int do_not_show = 0;
};

// The icon of a box type (none for a type outside the four).
ui::Icon details_icon(int box_type);
// The buttons: the question type shows Yes where No was and No where OK
// was, Yes the default; every other type shows OK alone.
struct DetailsButtons {
  bool ok = true;
  bool yes_no = false;
};
DetailsButtons details_buttons(int box_type);

// Shows the dialog modally and answers the button that closed it
// (ui::kOk, ui::kYes, ui::kNo, or ui::kCancel for its close box). The
// views install the Qt dialog; without them the runner is asked for
// template 628 as it stands.
using DetailsShower = std::function<int(CMessageDetailsDlg&)>;
void set_details_shower(DetailsShower shower);
int show_details_dialog(CMessageDetailsDlg& dialog);

// The answer of the box or dialog, or 0 when nothing was shown (a word
// already set, or a short list with a box type outside the four). A word
// takes the dialog's check box when a button closed it.
int MessageBoxWithDetails(int box_type, std::string_view message, const std::vector<std::string>& details, int* word);

}  // namespace srcgui
