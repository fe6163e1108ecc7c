/*
 * Edits a working copy of the error-jump patterns and replaces the settings' list with it. The
 * handlers change entries, sel and the two edit texts, and most of them then call update_controls
 * to work out the button states again. A pattern enters the copy through set_entry, reached from
 * the Set button or from the base class's OnOK; validate decides there between refusing, replacing
 * and appending. Patterns in the SYSTEM state are guarded separately in validate, OnDelete and
 * OnApply, so a new way of changing entries needs its own check.
 */
#include "ide/manager/projectwindow/environment_dialog/tools/errjmp_dialog.h"

#include <cstdio>
#include <utility>

#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/profile/err_scan.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"

namespace {

namespace ids = man_errjmp_ids;
constexpr uint32_t kMsgSameSyntax = 8221, kMsgNoSyntax = 8222, kMsgSyntaxTooLong = 8224, kMsgCommentTooLong = 8225,
                   kMsgSameAsSystem = 8227;
constexpr size_t kLineLimit = 259;

bool is_system(const ManErrJmpEntry& e) { return ManEqualNoCase(e.state, "SYSTEM"); }
// A state that is neither SYSTEM nor OFF counts as switched on when the Apply box is filled.
bool is_off(const ManErrJmpEntry& e) { return ManEqualNoCase(e.state, "OFF"); }

// The first characters of text that fit in bytes, a Shift-JIS pair never
// split.
std::string head(const std::string& text, size_t bytes) {
  size_t i = 0;
  while (i < text.size()) {
    const size_t n = ManCharLen(text, i);
    // With 22 bytes taken and a limit of 23, a two-byte character would reach 24, so it is left
    // out whole and 22 bytes are returned.
    if (i + n > bytes) break;
    i += n;
  }
  return text.substr(0, i);
}

// kept is limit less the two dots, so a shortened text still fits its column: 23 and ".." make 25.
// A text of exactly limit bytes stays whole.
std::string cut(const std::string& text, size_t limit, size_t kept) {
  return text.size() > limit ? head(text, kept) + ".." : text;
}

}  // namespace

std::string ManErrJumpListLine(const ManErrJmpEntry& entry) {
  const std::string state = entry.state + " ";
  const std::string syntax = cut(entry.syntax, 25, 23);
  const std::string comment = " //" + cut(entry.comment, 10, 8);
  char padded[kLineLimit + 1];
  // The widths are minimums. The comment column counts its leading " //", so a ten-character
  // comment takes 13 places and makes the line one longer.
  std::snprintf(padded, sizeof padded, "%-7s%-25s%-12s", state.c_str(), syntax.c_str(), comment.c_str());
  return head(padded, kLineLimit);
}

void CManGuiErrJump::OnInitDialog() {
  entries.clear();
  if (CManSettings* s = ManGetSettings()) {
    ManErrJmpList& list = s->errjmps();
    for (size_t pos = list.GetFirstPos(); pos;)
      if (const ManErrJmpEntry* e = list.GetNext(pos)) entries.push_back(*e);
  }
  sel = -1;
  apply_checked = false;
  modified = false;
  // The edits are emptied first, since update_controls reads syntax to decide whether Set is on.
  show_selection();
  update_controls();
  focus = ids::kSyntax;
}

std::vector<std::string> CManGuiErrJump::lines() const {
  std::vector<std::string> out;
  out.reserve(entries.size());
  for (const ManErrJmpEntry& e : entries) out.push_back(ManErrJumpListLine(e));
  return out;
}

void CManGuiErrJump::OnSyntaxChanged(const std::string& text) {
  syntax = text.substr(0, kManErrJumpTextLimit);
  modified = true;
  update_controls();
}

void CManGuiErrJump::OnCommentChanged(const std::string& text) {
  comment = text.substr(0, kManErrJumpTextLimit);
  modified = true;
  update_controls();
}

void CManGuiErrJump::show_selection() {
  if (sel < 0) {
    syntax.clear();
    comment.clear();
    apply_checked = false;
    return;
  }
  const ManErrJmpEntry& e = entries[static_cast<size_t>(sel)];
  syntax = e.syntax;
  comment = e.comment;
  // Follows the entry's state, so it has to be worked out again whenever the selection changes.
  apply_checked = !is_system(e) && !is_off(e);
}

void CManGuiErrJump::update_controls() {
  const int n = static_cast<int>(entries.size());
  set_enabled = entries.size() < kManErrJumpMaxEntries && !syntax.empty();
  const bool editable = sel >= 0 && !is_system(entries[static_cast<size_t>(sel)]);
  delete_enabled = apply_enabled = editable;
  up_enabled = sel > 0;
  down_enabled = sel >= 0 && sel < n - 1;
}

int CManGuiErrJump::validate() {
  // The comma operator shows the box and then yields -1, which set_entry takes as a refusal.
  if (syntax.empty()) return ManMessageBox(kMsgNoSyntax), -1;
  if (syntax.size() >= 256) return ManMessageBox(kMsgSyntaxTooLong), -1;
  if (comment.size() >= 256) return ManMessageBox(kMsgCommentTooLong), -1;
  if (!ManCheckErrSyntax(syntax)) return -1;
  for (size_t i = 0; i < entries.size(); ++i) {
    // The comparison is exact, case included, and the first match decides: a built-in one refuses
    // the edit, another one is replaced after a Yes.
    if (entries[i].syntax != syntax) continue;
    if (is_system(entries[i])) return ManMessageBox(kMsgSameAsSystem), -1;
    if (ManMessageBox(kMsgSameSyntax, {}, {}, 0, kManBoxYesNo) != kManAnswerYes) return -1;
    return static_cast<int>(i);
  }
  // One past the last index tells set_entry to append.
  return static_cast<int>(entries.size());
}

void CManGuiErrJump::OnSet() {
  focus = ids::kSet;
  set_entry();
}

bool CManGuiErrJump::set_entry() {
  const int at = validate();
  if (at >= 0) {
    if (at == static_cast<int>(entries.size())) {
      entries.push_back(ManErrJmpEntry{"ON", syntax, comment});
    } else {
      entries[static_cast<size_t>(at)].syntax = syntax;
      entries[static_cast<size_t>(at)].comment = comment;
    }
    sel = at;
    show_selection();
  }
  update_controls();
  modified = false;
  return at >= 0;
}

void CManGuiErrJump::OnDelete() {
  focus = ids::kDelete;
  if (sel >= 0 && !is_system(entries[static_cast<size_t>(sel)])) {
    entries.erase(entries.begin() + sel);
    // sel now points at the entry that followed the deleted one. Deleting row 1 of two moves it to
    // 0, and deleting the sole entry makes it -1, which empties the edits.
    if (sel >= static_cast<int>(entries.size())) sel = static_cast<int>(entries.size()) - 1;
    show_selection();
    focus = ids::kSyntax;
  }
  update_controls();
  modified = false;
}

void CManGuiErrJump::move(int by) {
  const int to = sel + by;
  // A move past either end changes nothing, the focus included.
  if (sel < 0 || to < 0 || to >= static_cast<int>(entries.size())) return;
  std::swap(entries[static_cast<size_t>(sel)], entries[static_cast<size_t>(to)]);
  sel = to;
  // Has to come before the test below, which reads the new up_enabled and down_enabled.
  update_controls();
  focus = by < 0 ? ids::kUp : ids::kDown;
  // The button used went grey at the end of the list: the other one takes
  // the focus and Enter.
  const bool used_enabled = by < 0 ? up_enabled : down_enabled;
  if (!used_enabled) focus = default_button = by < 0 ? ids::kDown : ids::kUp;
}

void CManGuiErrJump::OnUp() { move(-1); }
void CManGuiErrJump::OnDown() { move(1); }

void CManGuiErrJump::OnApply(bool checked) {
  if (sel < 0) return;
  ManErrJmpEntry& e = entries[static_cast<size_t>(sel)];
  // A built-in pattern is never switched, whatever the box was made to show.
  if (is_system(e)) {
    apply_checked = false;
    return;
  }
  e.state = checked ? "ON" : "OFF";
  apply_checked = checked;
}

void CManGuiErrJump::Apply() const {
  CManSettings* s = ManGetSettings();
  if (s == nullptr) return;
  ManErrJmpList& list = s->errjmps();
  // Emptied without writing: the settings write the new list back when
  // they end, and only when it differs from what they read.
  list.Unload(false);
  // Entries are added in the dialog's order, so moves made with Up and Down become the order of
  // the settings' list.
  for (const ManErrJmpEntry& e : entries) list.Add(e);
}

int ManRunErrorJumpDialog() {
  CManGuiErrJump dialog;
  dialog.OnInitDialog();
  const int answer = ManRunDialog("CManGuiErrJump", man_errjmp_ids::kDialog, dialog);
  if (answer == kManAnswerOk) dialog.Apply();
  return answer;
}
