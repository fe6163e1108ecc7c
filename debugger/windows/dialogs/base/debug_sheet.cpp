#include "debugger/windows/dialogs/base/debug_sheet.h"

#include "debugger/core/interp/message_boxes.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr uint32_t kAskApplyChanges = 8360;

// The layout functions' view of the model's buttons.
class SheetButtons : public DebSheetControls {
 public:
  explicit SheetButtons(ui::PropertySheet& sheet) : sheet_(sheet) {}
  bool has(int id) const override { return sheet_.button(id) != nullptr; }
  ui::Rect rect(int id) const override { return sheet_.button(id)->rect; }
  void move(int id, const ui::Rect& r) override { sheet_.button(id)->rect = r; }
  void show(int id, bool shown) override { sheet_.button(id)->shown = shown; }
  void set_caption(int id, int string_id) override;
  void add_group_style(int id) override { sheet_.button(id)->group = true; }

 private:
  ui::PropertySheet& sheet_;
};

void SheetButtons::set_caption(int id, int string_id) {
  // The captions the layouts give: Close; the map sheets' Reset.
  sheet_.button(id)->caption = string_id == kStringClose ? "Close" : string_id == kStringReset ? "Reset" : "";
}

}  // namespace

DebPropertyPage::DebPropertyPage(int template_id) : ui::PropertyPage(*DebDialogTemplate(template_id)) {}

void DebPropertyPage::SetDefaultButton(int id) {
  default_button = id;
  if (sheet()) sheet()->SetDefaultButton(id);
}

DebPropertySheet::DebPropertySheet(int caption_id, Layout layout) : ui::PropertySheet(caption_id), layout_(layout) {}

bool DebPropertySheet::OnInitDialog() {
  SheetButtons buttons(*this);
  const int r = layout_ == Layout::kCloseButton       ? DebSheetLayoutCloseButton(buttons)
                : layout_ == Layout::kCloseAndControl ? DebSheetLayoutCloseAndControl(buttons, layout_control)
                : layout_ == Layout::kCloseAndOk      ? DebSheetLayoutCloseAndOk(buttons, kStringReset)
                                                      : DebSheetLayoutApplyButton(buttons);
  return r == 0;
}

void DebPendingEntry::OnFieldFocus(bool in) { page_.SetDefaultButton(in ? add_ : ui::kSheetCancelId); }

void DebPendingEntry::Edited(bool has_text) {
  pending_ = has_text;
  if (has_text) page_.SetDefaultButton(add_);
}

bool DebPendingEntry::Leave(const std::function<bool()>& apply) {
  if (!pending_) return true;
  switch (DebMessageBoxYesNoCancel(kAskApplyChanges, 0)) {
    case ide::kAnswerYes:
      if (!apply()) return false;
      break;
    case ide::kAnswerNo: break;
    default: return false;
  }
  pending_ = false;
  return true;
}
