// The members that open the control's dialogs and its preview, its
// messages, and the preview's commands.
#include <algorithm>

#include "common/ui/model/dialog_registry.h"
#include "ide/editor/control/control_strings.h"
#include "ide/editor/control/message_dialog.h"
#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/print/print_set_dialog.h"
#include "ide/editor/text/keywords.h"

namespace uxo {

// The icon is reduced before either way of showing the text, so a registered message window and
// the runner's box start from the same style.
void EditorControl::ShowMessageText(const std::string& text, unsigned icon) {
  MessageRequest request;
  request.text = text;
  request.style = ReduceIcon(icon);
  if (ui::show_dialog(kMessageDialogName, request)) return;
  // Without the control's views (a console host) the runner's box says it.
  ui::message_box(text, IconOfStyle(request.style), ui::Buttons::kOk, 0, kControlTitle);
}

// Works on a copy of the table's text, since the placeholder is replaced in place.
void EditorControl::ShowMessageId(int id, unsigned icon, std::initializer_list<std::string> args) {
  std::string text(ControlText(id, engine_.language()));
  // The control's texts take one "%s" at most.
  const size_t at = text.find("%s");
  // With no argument the placeholder becomes empty rather than being shown; arguments after the
  // first are ignored.
  if (at != std::string::npos) text.replace(at, 2, args.size() ? *args.begin() : std::string());
  ShowMessageText(text, icon);
}

// Each value is compared on its own, so storing what is already there does not mark the control
// modified.
void EditorControl::StoreFindSettings(uint8_t settings, const std::string& find_text) {
  if (settings != find_settings_) {
    find_settings_ = settings;
    mark_modified();
  }
  if (find_text != find_str_) {
    find_str_ = find_text;
    mark_modified();
  }
}

void EditorControl::notify_find_settings() {
  if (find_dialog_) find_dialog_->FindSettingsChanged();
  if (rep_dialog_) rep_dialog_->FindSettingsChanged();
}

// The destruction is posted, not done here, so a dialog can ask for its own closing from one of
// its handlers and still return into a live object. The preview is not among the fields searched;
// it closes through ClosePreview.
void EditorControl::CloseDialog(ModelessDialog* dialog) {
  post([this, dialog] {
    // Once only, and not after the dialogs went with the view.
    bool held = false;
    // Until a field is found to hold it, the pointer is only compared, never followed: by the time
    // this runs the dialog may already be gone.
    for (ModelessDialog** field : {&find_dialog_, &rep_dialog_, &jump_dialog_, &tag_dialog_}) {
      if (*field != dialog) continue;
      *field = nullptr;
      held = true;
    }
    if (!held) return;
    if (active_dialog_ == dialog) active_dialog_ = nullptr;
    dialog->Destroy();
  });
}

// Takes the preview along as well. Each field is cleared before its Destroy, so code that Destroy
// calls back into finds no pointer to a dying dialog.
void EditorControl::DestroyDialogs() {
  for (ModelessDialog** field : {&find_dialog_, &rep_dialog_, &jump_dialog_, &tag_dialog_, &preview_}) {
    if (ModelessDialog* d = *field) {
      *field = nullptr;
      d->Destroy();
    }
  }
  active_dialog_ = nullptr;
  preview_open_ = false;
}

// Which window is made depends on the address of the field, so callers must pass the member
// itself, not a copy of its pointer. The mode counts only for the find window: 0 find, 1 replace.
// A dialog already open is raised instead of made twice.
void EditorControl::open_modeless(ModelessDialog*& field, int mode, int name_id) {
  if (!ui_) return;
  if (field) {
    field->Raise();
    return;
  }
  ModelessDialog* made = nullptr;
  if (&field == &jump_dialog_) {
    made = ui_->OpenJump();
  } else if (&field == &tag_dialog_) {
    made = ui_->OpenTagList();
  } else {
    made = ui_->OpenFind(mode);
  }
  if (!made) {
    ShowMessageId(kStrCreateFailed, kStyleStop, {std::string(ControlText(name_id, engine_.language()))});
    return;
  }
  field = made;
}

void EditorControl::ShowFind() { open_modeless(find_dialog_, 0, kStrFindName); }
void EditorControl::ShowFindRep() { open_modeless(rep_dialog_, 1, kStrReplaceName); }
void EditorControl::ShowJump() { open_modeless(jump_dialog_, 0, kStrJumpName); }
void EditorControl::ShowTagList() { open_modeless(tag_dialog_, 0, kStrTagListName); }

void EditorControl::ShowPrinter() { PrintText(); }
void EditorControl::MenuPrint() { PrintText(); }
void EditorControl::MenuPreview() { PreviewText(); }

void EditorControl::PrintText() {
  if (ui_) ui_->PrintText();
}

void EditorControl::PreviewText() {
  if (preview_open_ || !ui_) return;
  // Set before the window is made, so a second request arriving during OpenPreview returns at
  // once; a failed open takes it back.
  preview_open_ = true;
  preview_ = ui_->OpenPreview();
  if (!preview_) preview_open_ = false;
}

// Leaves preview_open_ alone: a caller that wants PreviewText to work again must clear the flag
// itself.
void EditorControl::ClosePreview() {
  if (ModelessDialog* p = preview_) {
    preview_ = nullptr;
    p->Destroy();
  }
  SetFocus();
}

void EditorControl::PreviewCommand(int id) {
  switch (id) {
    case kIdPreviewClose:
      preview_open_ = false;
      ClosePreview();
      break;
    case kIdPreviewOpen:
      preview_open_ = true;
      break;
    case kIdPrintSettings:
      OnPrintSettings();
      break;
    case kIdPrintText:
      PrintText();
      break;
    default:
      break;
  }
}

void EditorControl::OnPrintSettings() {
  // The modal dialog can let further commands in while it is up; this flag keeps a second one from
  // opening over it.
  if (settings_shown_) return;
  PrintSetRequest request;
  request.values = ValuesFromSettings(print_, cpp_support_ != 0);
  keyword_table().read([&](const auto& kinds) {
    for (int k = 0; k < 4; ++k) request.kind_names[size_t(k)] = kinds[size_t(4 + k)].kindName;
    return 0;
  });
  request.japanese = engine_.language() == ui::Language::kJapanese;
  settings_shown_ = true;
  std::optional<int> answer = ui::show_dialog(kPrintSetDialogName, request);
  if (!answer) {
    // The runner gets the template id alone, not the request, so an OK from it stores the values
    // as they were read from print_.
    ui::ModalRequest modal;
    modal.template_id = kPrintSetTemplate;
    answer = ui::runner().modal(modal);
  }
  settings_shown_ = false;
  if (*answer != ui::kOk) return;
  StoreValues(request.values, print_);
  // The preview shows the new settings at once.
  if (!preview_) return;
  ClosePreview();
  // Without this PreviewText would take the preview for open and return.
  preview_open_ = false;
  PreviewText();
}

}  // namespace uxo
