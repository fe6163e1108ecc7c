#include "debugger/core/object/messages.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/sheets/breaks/break_pages.h"

namespace {

inline constexpr size_t kCommandMax = 2048;

}  // namespace

std::string BrkCommandLines(const std::string& joined) {
  std::string out;
  for (char c : joined) {
    if (c == ';') out += "\r\n";
    else out += c;
  }
  return out;
}

std::string BrkCommandJoined(const std::string& lines) {
  std::string out;
  const std::string text = lines.substr(0, kCommandMax);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += ';';
      ++i;
    } else if (text[i] == '\n') {
      out += ';';
    } else {
      out += text[i];
    }
  }
  if (!out.empty() && out.back() == ';') out.pop_back();
  return out;
}

CRunBrkDetailDlg::CRunBrkDetailDlg(int template_id) : template_id_(template_id) {
  pass_count = DebValue::InitInt(0, 0);
  pass_count.radix = 10;
  pass_count.range_check = 1;
  pass_count.range_min = 1;
  pass_count.range_max = 65535;
}

const ui::DialogSpec& CRunBrkDetailDlg::Template() const { return DebTemplate(template_id_); }

bool CRunBrkDetailDlg::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, id(kCodeAddress, kDataAddress), address);
  if (brk_kind_flags() & 1) DDX_DebValue(dx, id(kCodePass, kDataPass), pass_count);
  if (data()) {
    DDX_Check(dx, kDataRead, read);
    DDX_Check(dx, kDataWrite, write);
  }
  int stop = action;
  DDX_Check(dx, id(kCodeBreak, kDataBreak), stop);
  if (!save) Controls().text[id(kCodeNoBreak, kDataNoBreak)] = DebCheckText(action == 0);
  else action = stop;
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

void CRunBrkDetailDlg::OnInitDialog() {
  DialogControls& c = Controls();
  BreakRecord r{};
  const int found = data() ? brk_find_data_at(&address.address(), &r) : brk_find_at(&address.address(), &r);
  if (found == 1) {
    action = r.stop;
    command = r.command ? r.command : "";
  }
  if (!(brk_kind_flags() & 1)) {
    const int pass = id(kCodePass, kDataPass);
    c.show(pass, false), c.enable(pass, false);
    c.show(pass - 1, false);
  }
  c.text[id(kCodeCommands, kDataCommands)] = BrkCommandLines(command);
  exchange(false);
}

void CRunBrkDetailDlg::OnCommand(int clicked) {
  if (!data() || (clicked != kDataRead && clicked != kDataWrite)) return;
  // The box the user unchecks last stays checked.
  DialogControls& c = Controls();
  const bool read_now = c.text[kDataRead] == "1", write_now = c.text[kDataWrite] == "1";
  if (!read_now && !write_now) c.text[clicked] = DebCheckText(true);
  read = c.text[kDataRead] == "1";
  write = c.text[kDataWrite] == "1";
}

bool CRunBrkDetailDlg::OnOK() {
  if (!exchange(true)) return false;
  const auto it = Controls().text.find(id(kCodeCommands, kDataCommands));
  if (template_id_ == kCodeBreakDetail || template_id_ == kDataBreakDetail)
    command = BrkCommandJoined(it == Controls().text.end() ? std::string() : it->second);
  return true;
}
