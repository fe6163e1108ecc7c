/*
 * Shows a message with its detail lines in a message box or in the details dialog, and hands back
 * the answer. A do-not-show word forces the dialog, silences it when already set, and takes the
 * check box afterwards. An installed shower takes the place of the runner's dialog.
 */
#include "common/srcgui/model/details_box.h"

namespace srcgui {

namespace {

DetailsShower& shower() {
  // Built on first use, so a shower can be installed even while static objects elsewhere are being
  // set up.
  static DetailsShower s;
  return s;
}

inline constexpr size_t kBoxLines = 10;

}  // namespace

ui::Icon details_icon(int box_type) {
  switch (box_type) {
    case kBoxHand: return ui::Icon::kError;
    case kBoxQuestion: return ui::Icon::kQuestion;
    case kBoxExclamation: return ui::Icon::kWarning;
    case kBoxAsterisk: return ui::Icon::kInformation;
    default: return ui::Icon::kNone;
  }
}

DetailsButtons details_buttons(int box_type) {
  if (box_type == kBoxQuestion) return {false, true};
  return {true, false};
}

void set_details_shower(DetailsShower s) { shower() = std::move(s); }

int show_details_dialog(CMessageDetailsDlg& dialog) {
  if (shower()) return shower()(dialog);
  ui::ModalRequest r;
  r.template_id = kDetailsTemplate;
  return ui::runner().modal(r);
}

int MessageBoxWithDetails(int box_type, std::string_view message, const std::vector<std::string>& list, int* word) {
  std::string details;
  for (const std::string& s : list) details += s + "\n";
  // Ten lines still go to the box and eleven to the dialog. A word needs the dialog's check box,
  // so with one even an empty list goes there.
  if (list.size() <= kBoxLines && word == nullptr) {
    const std::string text = std::string(message) + "\n" + details;
    switch (box_type) {
      case kBoxQuestion: return ui::message_box(text, ui::Icon::kQuestion, ui::Buttons::kYesNo);
      case kBoxHand:
      case kBoxExclamation:
      case kBoxAsterisk: return ui::message_box(text, details_icon(box_type), ui::Buttons::kOk);
      default: return 0;
    }
  }
  if (word != nullptr && *word != 0) return 0;
  CMessageDetailsDlg dialog;
  dialog.show_check = word != nullptr;
  dialog.box_type = box_type;
  dialog.message = std::string(message);
  dialog.details = details;
  const int answer = show_details_dialog(dialog);
  // The close box answers kCancel, which leaves the word as it was.
  if (word != nullptr && (answer == ui::kOk || answer == ui::kYes || answer == ui::kNo)) *word = dialog.do_not_show;
  return answer;
}

}  // namespace srcgui
