#include "ide/manager/setup/wizard/record_binding.h"

#include "ide/manager/setup/setup_checks.h"

namespace setup_wizard {

WizardLists FromDebuggerLists(const DebuggerLists& l) {
  WizardLists w;
  for (size_t i = 0; i < w.kind_names.size() && i < l.kind_names.size(); ++i) w.kind_names[i] = l.kind_names[i];
  for (const ::DebuggerEntry& d : l.debuggers) {
    DebuggerEntry e;
    e.kind = d.kind;
    e.name = d.name;
    e.device = d.device;
    e.device_kind = d.device_kind;
    e.bauds = d.speeds;
    e.product_id = static_cast<uint32_t>(d.product_id);
    e.protocol = d.protocol;
    e.flags = d.options;
    w.debuggers.push_back(std::move(e));
  }
  for (const ::TargetEntry& t : l.targets) w.targets.push_back({t.kind, t.name, t.target_dll, t.debugger_names});
  // The manager's selection also sets the monitor combinations the file
  // keeps.
  w.select_target = [](WizardSetup& s) {
    if (&s == &ManSetupRecord()) {
      ManSetupSelectTarget();
      return;
    }
    const DebugSetup kept = ManSetupRecord();
    ManSetupRecord() = s;
    ManSetupSelectTarget();
    s = ManSetupRecord();
    ManSetupRecord() = kept;
  };
  return w;
}

int RunWizardOnRecord(const std::string& path, const std::function<int(CWizSheet&)>& show) {
  DebugSetup& record = ManSetupRecord();
  // A file that read whole needs no page; a new or incomplete one needs
  // the kind, the type, the device and the monitor loading chosen.
  const bool read = !path.empty() && ManSetupReadFile(path.c_str()) == 0 && record.version != 0;
  if (ManDebuggerLists().debuggers.empty()) ManReadDebuggerListForProject();
  const WizardLists lists = FromDebuggerLists(ManDebuggerLists());
  CWizSheet wiz(record, lists);
  wiz.SetPending(read ? 0 : kPendingAll);
  const int r = show(wiz);
  if (r != ui::kWizardFinishId) return 0;
  wiz.ApplyPagesToSetup();
  return 1;
}

}  // namespace setup_wizard
