// The error-jump dialog: the patterns the output window's jump to a
// source line is made with, edited as a copy of the settings' list. The
// settings take the copy as a whole on OK; Cancel leaves them as read.
#pragma once

#include <string>
#include <vector>

#include "ide/manager/projectwindow/environment_dialog/tools/list_dialog.h"
#include "ide/manager/util/errjmp_entry.h"

namespace man_errjmp_ids {
inline constexpr int kDialog = 5204, kSyntax = 5442, kComment = 5441, kSet = 5436, kList = 5443, kDelete = 5438,
                     kUp = 5440, kDown = 5439, kApply = 5437;
}  // namespace man_errjmp_ids

// The list holds no more than this many patterns.
inline constexpr size_t kManErrJumpMaxEntries = 32;
// The longest syntax and comment an edit takes.
inline constexpr size_t kManErrJumpTextLimit = 255;

// The list line of a pattern: state, syntax and comment in padded columns
// of 7, 25 and 12 characters; a syntax longer than 25 characters shows its
// first 23 and "..", a comment longer than 10 its first 8 and "..".
std::string ManErrJumpListLine(const ManErrJmpEntry& entry);

class CManGuiErrJump : public ManSettingsListDialog {
 public:
  std::vector<ManErrJmpEntry> entries;
  std::string syntax, comment;  // the two edits
  bool apply_checked = false;
  bool delete_enabled = false, apply_enabled = false, up_enabled = false, down_enabled = false;
  // The control that gets the focus after a button.
  int focus = man_errjmp_ids::kSyntax;

  // Reads the settings' patterns in their order.
  void OnInitDialog();
  std::vector<std::string> lines() const;

  void OnSyntaxChanged(const std::string& text);
  void OnCommentChanged(const std::string& text);
  void OnSet();
  void OnDelete();
  void OnUp();
  void OnDown();
  void OnApply(bool checked);
  // An edit got the focus: Set becomes the default.
  void OnEditFocus() { default_button = man_errjmp_ids::kSet; }
  // The settings' list replaced by the dialog's.
  void Apply() const;

 protected:
  // A new entry is "ON"; a replaced one keeps its state.
  bool set_entry() override;
  int count() const override { return static_cast<int>(entries.size()); }
  // Apply shows "ON" checked; a built-in entry shows it cleared.
  void show_selection() override;
  // A built-in entry can be moved, nothing else.
  void update_controls() override;

 private:
  // The index a validated edit replaces, entries.size() for a new one, -1
  // when refused.
  int validate();
  void move(int by);
};

// The dialog over the settings' patterns, which take its list on OK. The
// button that closed it.
int ManRunErrorJumpDialog();
