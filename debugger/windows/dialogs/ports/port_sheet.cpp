#include "debugger/windows/dialogs/ports/port_sheet.h"

#include <algorithm>
#include <cstdio>

#include "debugger/core/dialogs/files/file_runners.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/dialogs/ports/port_text.h"

namespace {

inline constexpr char kTerminal[] = "$TERMINAL";
inline constexpr uint32_t kErrTooFewParameters = 5;
inline constexpr uint32_t kAllFilesFilter = 8426;
inline constexpr int kTextAscii = 8044, kTextByte = 8045, kTextHalf = 8046, kTextWord = 8047, kTextLong = 8048;
inline constexpr int32_t kPageInput = 1, kPageOutput = 2;

bool word_is_16_bits() { return tgt_word_bits_get() == 16; }

// The names of the three binary units on this target.
int size_text(int size_code) {
  const bool narrow = word_is_16_bits();
  return size_code == 0 ? kTextByte : size_code == 1 ? (narrow ? kTextWord : kTextHalf) : (narrow ? kTextLong : kTextWord);
}

DebValue mask_value() {
  DebValue d = DebValue::InitInt(0xFFFFFFFF, 1);
  d.SetSize(4);
  d.radix = 16;
  return d;
}

DebValue cycles_value() {
  DebValue d = DebValue::InitInt(0, 1);
  d.SetSize(4);
  d.radix = 10;
  return d;
}

}  // namespace

std::string DebPortLine(const PortSimulation& p, bool input) {
  char address[16], mask[32], cycles[24];
  std::snprintf(address, sizeof address, "%06X", p.address.address & 0xFFFFFF);
  std::snprintf(mask, sizeof mask, "H'%016X", p.mask);
  std::snprintf(cycles, sizeof cycles, "D'%u", p.period);
  const std::string size = DebPortText(p.text ? kTextAscii : size_text(p.size_code));
  const std::string name = p.file ? p.name : kTerminal;
  char line[700];
  if (input)
    std::snprintf(line, sizeof line, "%-8s %-8s %-4s %8s %-s", address, mask, size.c_str(), cycles, name.c_str());
  else
    std::snprintf(line, sizeof line, "%-8s %-8s %-4s %-s", address, mask, size.c_str(), name.c_str());
  return line;
}

// ---- A page ----

CSetupPortPage::CSetupPortPage(const PortPageSpec& s)
    : DebPropertyPage(s.template_id),
      spec(s),
      address(DebValue::InitInt(0, 1)),
      mask(mask_value()),
      cycles(cycles_value()),
      pending_(*this, s.add) {
  title = DebPortText(s.title);
  address.SetSize(4);
  address.radix = 16;
  list.one_column = true;
  BindListBox(s.list, list);
  BindCombo(s.size, sizes);
}

bool CSetupPortPage::exchange(bool save, bool name_required) {
  CDataExchange dx(Controls(), save);
  DDX_DebValue(dx, spec.address, address);
  DDX_DebValue(dx, spec.mask, mask);
  if (spec.cycles) DDX_DebValue(dx, spec.cycles, cycles);
  DDX_Radio(dx, {spec.terminal, spec.from_file}, source);
  DDX_Radio(dx, {spec.ascii, spec.binary}, data);
  DDX_DebFileName(dx, spec.file, file);
  if (save && !dx.failed() && name_required && source == 1 && file.text.empty()) {
    err_push(kErrTooFewParameters);
    DebShowPendingMessages();
    dx.Fail(spec.file);
  }
  if (dx.failed()) FocusControl(dx.focus());
  return !dx.failed();
}

void CSetupPortPage::apply_choices() {
  DialogControls& c = Controls();
  c.enable(spec.file, source == 1);
  c.enable(spec.browse, source == 1);
  if (data == 0) sizes.SetCurSel(0);
  c.enable(spec.size, data == 1);
}

bool CSetupPortPage::OnInitDialog() {
  // The header and the lines in the debugger's fixed-pitch font, so that
  // the header names stand over their columns.
  DebUseFixedFont(Controls(), {spec.header, spec.list});
  sizes.ResetContent();
  for (int code = 0; code <= 2; ++code) {
    const std::string name = DebPortText(size_text(code));
    if (!name.empty()) sizes.AddString(name);
  }
  sizes.SetCurSel(0);
  address.SetInt(0);
  mask.SetInt(0xFFFFFFFF);
  cycles.SetInt(0);
  apply_choices();
  Refresh();
  return exchange(false, false);
}

void CSetupPortPage::Refresh() {
  CDebCore* core = DebGetCore();
  list.ResetContent();
  rows.clear();
  if (core) {
    CDebIOPort& ports = core->io_port();
    const bool input = spec.kind == kPortInput;
    const int n = input ? ports.GetInputCount() : ports.GetOutputCount();
    for (int i = 0; i < n; ++i) {
      PortSimulation p;
      if ((input ? ports.GetInput(i, p) : ports.GetOutput(i, p)) != 0) continue;
      list.AddString(DebPortLine(p, input));
      rows.push_back(p);
    }
  }
  Controls().enable(spec.remove, false);
}

void CSetupPortPage::fill_from(const PortSimulation& p) {
  address.SetInt(p.address.address);
  mask.SetInt(p.mask);
  cycles.SetInt(p.period);
  data = p.text ? 0 : 1;
  sizes.SetCurSel(p.text ? 0 : p.size_code);
  // The setting's own record: a path with a blank comes back whole.
  source = p.file ? 1 : 0;
  file.Assign(p.file ? p.name : std::string());
  exchange(false, false);
  apply_choices();
}

void CSetupPortPage::choice_changed(int& choice, int value) {
  // Only the group clicked is read: the other fields keep what is typed.
  const int old = choice;
  choice = value;
  apply_choices();
  if (choice != old) pending_.Edited(true);
}

bool CSetupPortPage::Add() {
  if (!exchange(true, true)) return false;
  CDebCore* core = DebGetCore();
  if (!core) return false;
  PortSimulation p;
  p.address.address = address.GetInt() & 0xFFFFFF;
  p.file = source;
  p.text = data == 0 ? 1 : 0;
  p.size_code = data == 0 ? 0 : std::max(sizes.GetCurSel(), 0);
  p.mask = mask.GetInt();
  p.period = spec.cycles ? cycles.GetInt() : 0;
  p.name = source == 1 ? file.text : kTerminal;
  CDebIOPort& ports = core->io_port();
  const int r = spec.kind == kPortInput ? ports.SetInput(p) : ports.SetOutput(p);
  if (r != 0) DebShowPendingMessages();
  Refresh();
  pending_.set(false);
  return r == 0;
}

void CSetupPortPage::OnCommand(int id) {
  if (id == spec.terminal || id == spec.from_file) {
    choice_changed(source, id == spec.from_file ? 1 : 0);
  } else if (id == spec.ascii || id == spec.binary) {
    choice_changed(data, id == spec.binary ? 1 : 0);
  } else if (id == spec.add) {
    Add();
  } else if (id == spec.browse) {
    std::string path, folder;
    if (DebChooseReferFile(kAllFilesFilter, path, folder, nullptr, 0) == 0 && !path.empty()) {
      Controls().text[spec.file] = path;
      pending_.Edited(true);
    }
  } else if (id == spec.remove) {
    CDebCore* core = DebGetCore();
    if (!core) return;
    for (int i : list.GetSelItems()) {
      const uint32_t at = rows[static_cast<size_t>(i)].address.address;
      spec.kind == kPortInput ? core->io_port().CancelInput(at) : core->io_port().CancelOutput(at);
    }
    Refresh();
  }
}

void CSetupPortPage::OnSelChange(int id) {
  if (id == spec.size) {
    pending_.Edited(true);
    return;
  }
  if (id != spec.list) return;
  const std::vector<int> chosen = list.GetSelItems();
  Controls().enable(spec.remove, !chosen.empty());
  if (chosen.empty()) return;
  fill_from(rows[static_cast<size_t>(chosen.front())]);
  pending_.set(false);
}

void CSetupPortPage::OnEditChange(int id) {
  if (id == spec.address || id == spec.mask || (spec.cycles && id == spec.cycles)) {
    pending_.Edited(true);
  } else if (id == spec.file) {
    const bool named = !Controls().text[spec.file].empty();
    if (named) pending_.Edited(true);
    else pending_.set(false);
  }
}

bool CSetupPortPage::AskPending() {
  return pending_.Leave([this] { return Add(); });
}

bool CSetupPortPage::OnKillActive() { return AskPending(); }

// ---- The sheet ----

CSetupPortSheet::CSetupPortSheet()
    : DebPropertySheet(kCaptionPortSheet, Layout::kCloseButton), input(kInPortSpec), output(kOutPortSpec) {
  AddPage(input);
  AddPage(output);
}

bool CSetupPortSheet::OnClose() {
  for (CSetupPortPage* p : {&input, &output})
    if (p->pending() && !p->AskPending()) return false;
  return true;
}

std::unique_ptr<CSetupPortSheet> DebPortSheetOf(const ide::DialogRequest& request) {
  auto sheet = std::make_unique<CSetupPortSheet>();
  if (request.page == kPageOutput) sheet->SetActivePage(1);
  else if (request.page == kPageInput) sheet->SetActivePage(0);
  return sheet;
}
