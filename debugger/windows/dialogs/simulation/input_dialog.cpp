/*
 * Takes typed characters or values into the session's I/O port queue and shows what is still
 * waiting there. The mode picks which field is enabled and which of the two OnOK queues;
 * GetNextInput then takes one unit back out. The port is looked up anew for each use and may be
 * null, so each user checks it.
 */
#include "debugger/windows/dialogs/simulation/input_dialog.h"

#include <cstdio>

#include "common/ui/model/prompts.h"
#include "common/ui/model/text_code.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/windows/dialogs/base/templates.h"

namespace {

CDebIOPort* ports() {
  CDebCore* core = DebGetCore();
  return core ? &core->io_port() : nullptr;
}

}  // namespace

std::string DebPendingValuesText() {
  std::string out;
  if (CDebIOPort* p = ports())
    for (uint32_t v : p->queued_values()) {
      char text[16];
      // Values 0x2A and 0x12 give "2A 12": the separator is left out only before the first.
      std::snprintf(text, sizeof text, "%s%X", out.empty() ? "" : " ", v);
      out += text;
    }
  return out;
}

const ui::DialogSpec& CDebInputDlg::Template() const { return DebTemplate(kTemplateInputDialog); }

void CDebInputDlg::show_pending() {
  CDebIOPort* p = ports();
  Controls().text[kPendingCharacters] = p ? p->queued_text() : std::string();
  Controls().text[kPendingValues] = DebPendingValuesText();
}

void CDebInputDlg::OnInitDialog() {
  DialogControls& c = Controls();
  c.enable(kCharacters, mode == 0);
  c.enable(kValues, mode == 1);
  c.text[kCharacters].clear();
  c.text[kValues].clear();
  default_button = kInput;
  FocusOn(mode == 0 ? kCharacters : kValues);
  show_pending();
}

bool CDebInputDlg::OnOK() {
  CDebIOPort* p = ports();
  // Without a core there is no queue, so OK succeeds and queues nothing.
  if (!p) return true;
  CDataExchange dx(Controls(), true);
  std::string typed;
  DDX_Text(dx, kCharacters, typed);
  // The values are read only where the dialog asks for them.
  if (mode == 1) {
    // A refused list keeps the dialog open with the focus on the field at fault, and nothing has
    // been queued yet.
    if (!DDX_DebValueList(dx, kValues, values_)) {
      FocusOn(dx.focus());
      return false;
    }
  }
  // The target reads the characters in the program's code.
  if (mode == 0) p->QueueText(ui::program_code(typed));
  else
    for (uint32_t v : values_.words()) p->QueueInput(v);
  // Refreshed after queueing, so the pending lines include the new input.
  show_pending();
  return true;
}

void CDebInputDlg::OnCommand(int id) {
  if (id == kInput && OnOK()) end_with = ui::kOk;
}

bool CDebInputDlg::GetNextInput(uint32_t& unit) {
  CDebIOPort* p = ports();
  const bool got = p && p->NextInput(mode, unit);
  show_pending();
  return got;
}
