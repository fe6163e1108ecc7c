// The simulated I/O ports in a sheet: an input page and an output page,
// each listing the session's port settings and adding, replacing (by
// address) and deleting them in the I/O-port object at once. The sheet
// has only Close; an entry typed but not added is asked about when its
// page is left or the sheet closed.
#pragma once

#include <memory>
#include <vector>

#include "debugger/core/state/io_port.h"
#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"
#include "ide/shared/host_link.h"

inline constexpr char kPortSheetName[] = "CSetupPortSheet";
inline constexpr int kCaptionPortSheet = 8144;
inline constexpr int kTemplateInPort = 2257, kTemplateOutPort = 2258;

// The controls of one page; an output port has no cycle count.
struct PortPageSpec {
  int template_id, title, kind;
  int list, size, address, mask, cycles, file, terminal, from_file, ascii, binary, header, add, browse, remove;
};
inline constexpr PortPageSpec kInPortSpec{kTemplateInPort, 8223, kPortInput, 3620, 3611, 3601, 3603, 3605, 3616,
                                          3613, 3614, 3608, 3609, 3619, 3606, 3617, 3621};
inline constexpr PortPageSpec kOutPortSpec{kTemplateOutPort, 8224, kPortOutput, 3640, 3631, 3623, 3625, 0, 3636,
                                           3633, 3634, 3628, 3629, 3639, 3626, 3637, 3641};

class CSetupPortPage : public DebPropertyPage {
 public:
  explicit CSetupPortPage(const PortPageSpec& spec);
  bool OnInitDialog() override;
  bool OnKillActive() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;

  // The fields as a setting, added (or replacing the one at its address);
  // false (told) when a field is refused or the port object refuses it.
  bool Add();
  // The list again from the port object.
  void Refresh();
  bool pending() const { return pending_.pending(); }
  // Leaving with an entry not added: 8360 (Yes adds it).
  bool AskPending();

  const PortPageSpec& spec;
  CDebListBox list;
  CHistoryComboBox sizes;
  DebValue address, mask, cycles;
  CDebFileName file;
  int source = 0, data = 0;  // 0 terminal, 1 file; 0 ASCII, 1 binary
  // The setting of each line, in the list's order.
  std::vector<PortSimulation> rows;

 private:
  bool exchange(bool save, bool name_required);
  void apply_choices();
  void choice_changed(int& choice, int value);
  void fill_from(const PortSimulation& p);
  DebPendingEntry pending_;
};

class CSetupPortSheet : public DebPropertySheet {
 public:
  CSetupPortSheet();
  bool OnClose() override;
  CSetupPortPage input, output;
};

// The line of a setting as the page lists it.
std::string DebPortLine(const PortSimulation& p, bool input);

// The sheet of a request: page 1 opens on the input ports, 2 on the output
// ports, anything else on the first page.
std::unique_ptr<CSetupPortSheet> DebPortSheetOf(const ide::DialogRequest& request);
