/*
 * Moves the two emulator options between the engine and their dialogs. Opening reads the current
 * setting into the controls, and OK writes it back: the voltage only after its text has parsed,
 * the debug function only when a line is chosen. Every step that touches the engine holds a
 * CDebStateGuard.
 */
#include "debugger/windows/emulator/options/option_dialogs.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "debugger/core/menu/emulator_menu.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/optional_features.h"
#include "common/ui/model/prompts.h"
#include "debugger/windows/dialogs/base/templates.h"

namespace {

inline constexpr uint32_t kErrNoText = 5, kErrParameter = 6;

}  // namespace

// Reads a leading number and ignores what follows it: "3.5V" gives 3.5, while "." and "abc" give
// false.
bool DebParseVolts(const std::string& text, double& volts) {
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  const char* first = text.data() + at;
  // from_chars takes no leading "+", which "%lf" does.
  if (at < text.size() && text[at] == '+') ++first;
  // from_chars skips no white space, hence the loop above, and always takes "." as the decimal
  // point.
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), volts);
  return error == std::errc() && end != first;
}

const ui::DialogSpec& CPowerVoltageDlg::Template() const { return DebTemplate(kTemplatePowerVoltage); }

void CPowerVoltageDlg::OnInitDialog() {
  CDebStateGuard guard;
  char text[64];
  std::snprintf(text, sizeof text, "%1.1f", DebPowerLowerVoltage());
  voltage = text;
  Controls().text[kVoltage] = voltage;
  FocusOn(kVoltage);
}

bool CPowerVoltageDlg::OnOK() {
  CDebStateGuard guard;
  voltage = Controls().text[kVoltage];
  double volts = 0;
  // Blank and unreadable texts are told apart only to choose the message; both leave the stored
  // voltage alone.
  const bool blank = voltage.find_first_not_of(" \t") == std::string::npos;
  if (blank || !DebParseVolts(voltage, volts)) {
    FocusOn(kVoltage);
    err_push(blank ? kErrNoText : kErrParameter);
    DebShowPendingMessages();
    return false;
  }
  DebSetPowerLowerVoltage(volts);
  return true;
}

const ui::DialogSpec& CDebugFunctionDlg::Template() const { return DebTemplate(kTemplateDebugFunction); }

void CDebugFunctionDlg::OnInitDialog() {
  CDebStateGuard guard;
  list.ResetContent();
  const int count = opt_feature_count();
  for (int n = 0; n < count; ++n) {
    std::string name;
    opt_feature_name(n, &name);
    list.AddString(name);
  }
  Choose(opt_feature_selected());
  FocusOn(kList);
}

bool CDebugFunctionDlg::OnOK() {
  CDebStateGuard guard;
  if (chosen >= 0 && chosen < list.GetCount()) {
    opt_feature_select_reopen(chosen);
    DebShowPendingMessages();
  }
  return true;
}

// A line outside the list becomes -1, which OnOK takes as nothing to select.
void CDebugFunctionDlg::Choose(int line) {
  list.ClearSelection();
  chosen = line >= 0 && line < list.GetCount() ? line : -1;
  if (chosen >= 0) list.SetSel(chosen, true);
}

void CDebugFunctionDlg::OnSelChange(int id) {
  if (id != kList) return;
  const std::vector<int> lines = list.GetSelItems();
  int line = lines.empty() ? -1 : lines.front();
  for (int l : lines)
    if (l != chosen) line = l;
  Choose(line);
}

void CDebugFunctionDlg::OnDoubleClick(int id, int row) {
  if (id != kList) return;
  Choose(row);
  if (OnOK()) end_with = ui::kOk;
}
