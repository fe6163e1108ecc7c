/*
 * Builds the list of file kinds behind four dialogs and turns the selected row into a choice. Fill
 * collects the program's entries and those the modules add through add(); Accept then copies the
 * selected row's data and function, which the caller reads once the dialog has closed. A
 * registered view must call Accept or DoubleClick itself, while for the runner's modal
 * RunFileTypeDialog does it on OK.
 */
#include "ide/main/dialogs/file_type_dialog.h"

#include "common/ui/model/dialog_registry.h"
#include "common/ui/model/prompts.h"
#include "ide/main/modules/fan_outs.h"
#include "ide/main/texts/strings.h"

namespace hq {
namespace {

inline constexpr int kStrWorkspaceKind = 8116, kStrLoadModuleKind = 8120;

}  // namespace

int FileTypeChoice::add(const std::string& text, ide::FileListEntry entry) {
  // Item data 0, 2 and -1 are the program's; a module's entry carries its
  // function.
  entries_.push_back({text, reinterpret_cast<intptr_t>(entry), entry});
  return static_cast<int>(entries_.size()) - 1;
}

// The null function is what tells a program's entry from a module's after the choice.
int FileTypeChoice::add_own(std::string_view text, intptr_t data) {
  entries_.push_back({std::string(text), data, nullptr});
  return static_cast<int>(entries_.size()) - 1;
}

void FileTypeChoice::select(int index) {
  // A row outside the list means no selection, so select(0) on an empty list gives -1.
  selection_ = index >= 0 && index < static_cast<int>(entries_.size()) ? index : -1;
}

void FileTypeChoice::Fill(const ModuleSlots& slots, bool english, const std::string& workspace) {
  entries_.clear();
  selection_ = -1;
  const std::string_view own = pair_text(kStrWorkspaceKind, english);
  switch (kind_) {
    case FileTypeDialogKind::kNew:
      add_own(own, kWorkspaceEntry);
      FanAddMenuItem(slots, 0, this);
      select(0);
      break;
    case FileTypeDialogKind::kOpen:
      // Selected before the modules are asked, so a selection a module makes stays. The other
      // kinds select row 0 afterwards and override it.
      select(add_own(own, kWorkspaceEntry));
      add_own(pair_text(kStrLoadModuleKind, english), kLoadModuleEntry);
      FanAddMenuItem(slots, 1, this);
      break;
    case FileTypeDialogKind::kSave:
      if (!workspace.empty()) add_own(own, kWorkspaceEntry);
      FanAddMenuItem(slots, 2, this);
      select(0);
      break;
    case FileTypeDialogKind::kSaveAs:
      FanAddMenuItem(slots, 3, this);
      select(0);
      break;
  }
}

void FileTypeChoice::Accept() {
  if (selection_ < 0) {
    chosen_ = kNoChoice;
    chosen_call_ = nullptr;
    return;
  }
  const Entry& e = entries_[static_cast<size_t>(selection_)];
  chosen_ = e.data;
  chosen_call_ = e.call;
}

void FileTypeChoice::DoubleClick(int index) {
  select(index);
  Accept();
}

int RunFileTypeDialog(FileTypeChoice& choice) {
  if (std::optional<int> answer = ui::show_dialog(choice.row().class_name, choice)) return *answer;
  ui::ModalRequest request;
  request.template_id = choice.row().template_id;
  // Accept runs on OK alone, so after Cancel a new choice stays at kNoChoice.
  request.press = [&choice](int button) {
    if (button == ui::kOk) choice.Accept();
    return true;
  };
  return ui::runner().modal(request);
}

}  // namespace hq
