// The control's own message dialog: every message of the control shows in
// it, with an icon and the text in a read-only box that scrolls.
#pragma once

#include <string>

#include "common/ui/model/dialog_template.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace uxo {

// The name the dialog is registered under, with a MessageRequest as its argument; registering and
// opening must use the same string.
inline constexpr const char* kMessageDialogName = "CMessageDlg";
inline constexpr int kMessageTemplate = 302;
inline constexpr int kMessageIcon = 1001;
inline constexpr int kMessageText = 1003;

// The icon styles of the dialog.
enum MessageStyle : unsigned { kStyleStop = 16, kStyleQuestion = 32, kStyleExclamation = 48, kStyleInformation = 64 };

// Tests the bounds from the highest down, so each number lands on one of the four styles: 50 gives
// kStyleExclamation, 100 gives kStyleInformation, and anything below 32, 0 included, gives
// kStyleStop.
constexpr MessageStyle ReduceIcon(unsigned icon) {
  if (icon >= 64) return kStyleInformation;
  if (icon >= 48) return kStyleExclamation;
  if (icon >= 32) return kStyleQuestion;
  return kStyleStop;
}
constexpr unsigned StyleOf(ui::Icon icon) {
  switch (icon) {
    case ui::Icon::kError: return kStyleStop;
    case ui::Icon::kQuestion: return kStyleQuestion;
    case ui::Icon::kWarning: return kStyleExclamation;
    default: return kStyleInformation;
  }
}
// Undoes StyleOf() for the four named styles. The default takes kStyleExclamation, so a style
// outside the enum shows as a warning here, while StyleOf() sends an icon it doesn't list to
// information.
constexpr ui::Icon IconOfStyle(MessageStyle s) {
  switch (s) {
    case kStyleStop: return ui::Icon::kError;
    case kStyleQuestion: return ui::Icon::kQuestion;
    case kStyleInformation: return ui::Icon::kInformation;
    default: return ui::Icon::kWarning;
  }
}

struct MessageRequest {
  std::string text;  // code page 932
  MessageStyle style = kStyleInformation;
};

// The icon is a custom control, an empty place that the view fills with its own widget under
// kMessageIcon.
inline constexpr ui::ControlSpec kMessageControls[] = {
    {ui::ControlKind::kCustom, kMessageIcon, nullptr, 7, 7, 21, 20},
    {ui::ControlKind::kEdit, kMessageText, "", 35, 7, 200, 50, ui::kReadOnly | ui::kMultiLine},
    {ui::ControlKind::kDefaultButton, ui::kOk, "OK", 100, 64, 50, 14},
};
// The size is the controls plus a margin of 7: the text ends at 35 + 200 = 235, so 242 wide; the
// button ends at 64 + 14 = 78, so 85 high.
inline constexpr ui::DialogSpec kMessageSpec = {kMessageTemplate, 0, "UxoEd3 Control", "Sans Serif", 9, 242, 85,
                                                kMessageControls};

}  // namespace uxo
