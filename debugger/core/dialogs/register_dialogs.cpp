/*
 * Fills each dialog's members, hands them to the host as plain texts and values, and applies what
 * comes back on OK. Both DoModal methods hold a state guard for the whole run and give
 * DebRunHostDialog callbacks to fill the members, build the request and take the answer. Lines of
 * a list are mapped back to rows of the register table by index vectors or by name. The selection
 * dialog works on a copy of the shown flags until OK, while the edit dialog reads a register on
 * selection and writes it on OK.
 */
#include "debugger/core/dialogs/register_dialogs.h"

#include <algorithm>
#include <functional>

#include "debugger/core/dialogs/host_dialog.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/registers/register_display.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr int kRadixBinary = 2, kRadixEngine = 0;
inline constexpr uint32_t kFlagWidth = 1, kRegisterWidth = 4;

// Null while there is no core, so callers test the pointer before use.
CDebWindowList* window_list() {
  CDebCore* core = DebGetCore();
  return core ? &core->window_list() : nullptr;
}

void refresh_all() {
  if (CDebWindowList* list = window_list()) list->RefreshAll(0);
}

std::string row_name(int index) {
  const RegisterRow* row = reg_descriptor(index);
  return row ? std::string(row->name) : std::string();
}

// The register the register window's caret is in; -1 without the window.
int window_register() {
  CDebWindowList* list = window_list();
  CDebWindowKind* kind = list ? list->Kind(kKindRegister) : nullptr;
  DebWindowQuery q;
  q.code = kQueryCurrentRegister;
  // Only an answer of 1 makes q.value valid; anything else counts as no register.
  return kind && kind->Query(q) == 1 ? q.value : -1;
}

}  // namespace

void CViewRegSelectDlg::OnInitDialog() {
  const int n = reg_count();
  show.assign(static_cast<size_t>(n), 0);
  listed_rows.clear();
  listed.clear();
  for (int i = 0; i < n; ++i) {
    show[static_cast<size_t>(i)] = reg_get_shown(i) == 1 ? 1 : 0;
    if (reg_get_available(i) == 1) {
      listed_rows.push_back(i);
      listed.push_back(row_name(i));
    }
  }
  rebuild_shown();
}

void CViewRegSelectDlg::rebuild_shown() {
  shown.clear();
  for (size_t i = 0; i < show.size(); ++i)
    if (show[i]) shown.push_back(row_name(static_cast<int>(i)));
}

// Lines out of range are ignored, and adding a row already shown changes nothing.
void CViewRegSelectDlg::OnAdd(const std::vector<int>& lines) {
  for (int line : lines)
    if (line >= 0 && line < static_cast<int>(listed_rows.size())) show[static_cast<size_t>(listed_rows[line])] = 1;
  rebuild_shown();
}

void CViewRegSelectDlg::OnDelete(std::vector<int> lines) {
  // From the bottom up, so that the lines still to go keep their places.
  std::sort(lines.begin(), lines.end(), std::greater<>());
  for (int line : lines) {
    if (line < 0 || line >= static_cast<int>(shown.size())) continue;
    // The shown list holds names without row numbers, so the row is found again by its name. Flag
    // and line are removed together, which keeps both in step without a rebuild.
    const std::string name = shown[static_cast<size_t>(line)];
    for (size_t i = 0; i < show.size(); ++i)
      if (row_name(static_cast<int>(i)) == name) {
        show[i] = 0;
        break;
      }
    shown.erase(shown.begin() + line);
  }
}

// Changes the copy only; the engine's flags stay as they are until OnOK.
void CViewRegSelectDlg::OnReset() {
  for (size_t i = 0; i < show.size(); ++i) show[i] = reg_get_shown_default(static_cast<int>(i)) == 1 ? 1 : 0;
  rebuild_shown();
}

void CViewRegSelectDlg::OnOK() {
  for (size_t i = 0; i < show.size(); ++i) reg_set_shown(static_cast<int>(i), show[i]);
  if (CDebWindowList* list = window_list()) {
    const DebWindowUpdate rebuild{};
    list->ForEachOfKind(kKindRegister, &rebuild);
  }
}

int CViewRegSelectDlg::DoModal() {
  CDebStateGuard guard;
  return DebRunHostDialog(
      *this, kName, [this] { OnInitDialog(); },
      [this](ide::DialogRequest& d) {
        // The host lists the rows by name and hands back one flag a row.
        for (size_t i = 0; i < show.size(); ++i) d.texts.push_back(row_name(static_cast<int>(i)));
        d.values.assign(show.begin(), show.end());
      },
      [this](const ide::DialogRequest& d, int answer) {
        // True closes the dialog, so after a cancel the engine's flags are left untouched.
        if (answer != ide::kAnswerOk) return true;
        // Flags are matched to rows by position, so an answer of another length is not taken over.
        if (d.values.size() == show.size())
          for (size_t i = 0; i < show.size(); ++i) show[i] = d.values[i] != 0;
        OnOK();
        return true;
      });
}

CEditRegisterDlg::CEditRegisterDlg() { value = DebValue::InitInt(0, 1); }

// The index must be a valid combo line; both callers see to that. A failed read returns before
// value and control change.
bool CEditRegisterDlg::read(int at) {
  const RegisterRow* row = reg_descriptor(rows[static_cast<size_t>(at)]);
  uint32_t v = 0;
  if (!row || reg_read_by_number(row->id, &v) != 0) {
    DebShowPendingMessages();
    return false;
  }
  const bool flags = kRegisterDisplay[rows[static_cast<size_t>(at)]].display_class == kClassFlags;
  // The same value object serves one register after another, so radix and size are set anew each
  // time, or a register read after a flags one would keep the binary form.
  value.radix = flags ? kRadixBinary : kRadixEngine;
  value.SetSize(flags ? kFlagWidth : kRegisterWidth);
  value.SetInt(v);
  CDataExchange dx(controls, false);
  DDX_DebValue(dx, kValueEdit, value);
  focus = kValueEdit;
  return true;
}

void CEditRegisterDlg::OnInitDialog() {
  rows.clear();
  names.clear();
  line = 0;
  const int selected = window_register();
  const int n = reg_count();
  for (int i = 0; i < n; ++i) {
    const RegisterRow* row = reg_descriptor(i);
    // A missing descriptor ends the list, while an unavailable register is only skipped.
    if (!row) break;
    if (reg_get_available(i) != 1) continue;
    // The size before the push is the combo line this row is about to get: with row 1 unavailable
    // and the caret on row 2, rows holds one entry and line becomes 1.
    if (row->id == selected) line = static_cast<int>(rows.size());
    rows.push_back(i);
    names.emplace_back(row->name);
  }
  if (!rows.empty()) read(line);
}

bool CEditRegisterDlg::OnRegisterChange(int to) {
  if (to < 0 || to >= static_cast<int>(rows.size()) || !read(to)) return false;
  // Moved only after a successful read, so a failure leaves line and value on the previous
  // register.
  line = to;
  return true;
}

int CEditRegisterDlg::OnOK() {
  CDataExchange dx(controls, true);
  if (!DDX_DebValue(dx, kValueEdit, value)) {
    focus = dx.focus();
    return 0;
  }
  // With no register listed there is nothing to write, and the dialog may close.
  if (rows.empty()) return 1;
  const RegisterRow* row = reg_descriptor(rows[static_cast<size_t>(line)]);
  const int failed = !row || reg_write_by_number(row->id, value.GetAsI64().low) != 0;
  if (failed) DebShowPendingMessages();
  refresh_all();
  return failed ? 0 : 1;
}

int CEditRegisterDlg::DoModal() {
  CDebStateGuard guard;
  return DebRunHostDialog(
      *this, kName, [this] { OnInitDialog(); },
      [this](ide::DialogRequest& d) {
        // The host shows the value and the combo's names at its line and
        // hands back the line and the text left in them.
        d.texts = {controls.text[kValueEdit]};
        d.texts.insert(d.texts.end(), names.begin(), names.end());
        d.values = {line};
      },
      [this](const ide::DialogRequest& d, int answer) {
        if (answer != ide::kAnswerOk) return true;
        // A line the combo does not have leaves the selection where it was;
        // a register that cannot be read keeps the dialog open.
        const bool moved = !d.values.empty() && d.values[0] != line && d.values[0] >= 0 &&
                           d.values[0] < static_cast<int>(rows.size());
        // Must come before the text is taken: the change fills the control with the new register's
        // current value, which the user's text then replaces before OnOK writes it.
        if (moved && !OnRegisterChange(d.values[0])) return false;
        if (!d.texts.empty()) controls.text[kValueEdit] = d.texts[0];
        return OnOK() != 0;
      });
}

int DebCmdSelectRegisters(const DebCmdRequest*) {
  CViewRegSelectDlg().DoModal();
  return 0;
}

int DebCmdEditRegister(const DebCmdRequest*) {
  CEditRegisterDlg().DoModal();
  return 0;
}
