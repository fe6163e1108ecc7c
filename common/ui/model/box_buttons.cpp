// Built with -fexec-charset=CP932: the Japanese texts are Shift-JIS bytes.
#include "common/ui/model/box_buttons.h"

#include "common/ui/model/resources.h"

namespace ui {

namespace {

// Each button is defined once and copied into the lists below, so its answer and texts agree in
// every kind of box.
constexpr BoxButton kOkButton{kOk, "OK", "OK"};
constexpr BoxButton kCancelButton{kCancel, "Cancel", "ｷｬﾝｾﾙ"};
constexpr BoxButton kYesButton{kYes, "&Yes", "はい(&Y)"};
constexpr BoxButton kNoButton{kNo, "&No", "いいえ(&N)"};

constexpr BoxButton kOkOnly[] = {kOkButton};
constexpr BoxButton kOkCancel[] = {kOkButton, kCancelButton};
constexpr BoxButton kYesNo[] = {kYesButton, kNoButton};
constexpr BoxButton kYesNoCancel[] = {kYesButton, kNoButton, kCancelButton};

}  // namespace

// The spans refer to constant arrays that live as long as the program. A kind outside the
// enumeration falls through to OK alone, so the result is never empty.
std::span<const BoxButton> box_buttons(Buttons kind) {
  switch (kind) {
    case Buttons::kOkCancel: return kOkCancel;
    case Buttons::kYesNo: return kYesNo;
    case Buttons::kYesNoCancel: return kYesNoCancel;
    case Buttons::kOk: break;
  }
  return kOkOnly;
}

const char* box_button_text(const BoxButton& button) { return in_language(button.en, button.ja); }

}  // namespace ui
