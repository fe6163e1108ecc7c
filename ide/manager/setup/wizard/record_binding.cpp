#include "ide/manager/setup/wizard/record_binding.h"

#include "ide/manager/setup/setup_checks.h"

namespace setup_wizard {

WizardSetup FromRecord(const DebugSetup& r) {
  WizardSetup w;
  w.DebugType = r.debug_type;
  w.EmulatorType = r.emulator_type;
  w.TargetDll = r.target_dll;
  w.CoreId = r.core_id;
  w.Password = static_cast<uint32_t>(r.password);
  w.PasswordFlag = r.password_flag;
  w.MonitorLoad = r.monitor_load;
  w.MonitorLoadCondition = r.monitor_load_condition;
  w.DeviceKind = r.device_kind;
  w.Port = r.port;
  w.BaudRate = static_cast<uint32_t>(r.baud_rate);
  w.Host = r.host;
  w.UsbDevice = r.usb_device;
  w.MainFreq = static_cast<uint32_t>(r.main_freq);
  w.ClockUpMode = r.clock_up_mode;
  w.StartBatch = r.start_batch;
  w.AutoLoad = r.auto_load;
  w.BeforeBatch = r.before_batch;
  w.AfterBatch = r.after_batch;
  w.ChangeFlag = r.change_flag;
  for (int i = 0; i < kSessionItems; ++i) w.SessionFlag[static_cast<size_t>(i)] = r.session_flags[i];
  w.ProductId = static_cast<uint32_t>(r.product_id);
  w.Protocol = r.protocol;
  return w;
}

void ToRecord(const WizardSetup& w, DebugSetup& r) {
  r.debug_type = w.DebugType;
  r.emulator_type = w.EmulatorType;
  r.target_dll = w.TargetDll;
  r.core_id = w.CoreId;
  r.password = static_cast<int32_t>(w.Password);
  r.password_flag = w.PasswordFlag;
  r.monitor_load = w.MonitorLoad;
  r.monitor_load_condition = w.MonitorLoadCondition;
  r.device_kind = static_cast<int16_t>(w.DeviceKind);
  r.port = w.Port;
  r.baud_rate = static_cast<int32_t>(w.BaudRate);
  r.host = w.Host;
  r.usb_device = w.UsbDevice;
  r.main_freq = static_cast<int32_t>(w.MainFreq);
  r.clock_up_mode = w.ClockUpMode;
  r.start_batch = w.StartBatch;
  r.auto_load = w.AutoLoad;
  r.before_batch = w.BeforeBatch;
  r.after_batch = w.AfterBatch;
  r.change_flag = w.ChangeFlag;
  for (int i = 0; i < kSessionItems; ++i) r.session_flags[i] = w.SessionFlag[static_cast<size_t>(i)];
  r.product_id = static_cast<int32_t>(w.ProductId);
  r.protocol = w.Protocol;
}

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
    DebugSetup& r = ManSetupRecord();
    ToRecord(s, r);
    ManSetupSelectTarget();
    s.TargetDll = r.target_dll;
    s.ProductId = static_cast<uint32_t>(r.product_id);
    s.Protocol = r.protocol;
  };
  return w;
}

int RunWizardOnRecord(const std::string& path, const std::function<int(CWizSheet&)>& show) {
  DebugSetup& record = ManSetupRecord();
  // A file that read whole needs no page; a new or incomplete one needs
  // the kind, the type, the device and the monitor loading chosen.
  const bool read = !path.empty() && ManSetupReadFile(path.c_str()) == 0 && record.version != 0;
  WizardSetup work = FromRecord(record);
  if (ManDebuggerLists().debuggers.empty()) ManReadDebuggerListForProject();
  const WizardLists lists = FromDebuggerLists(ManDebuggerLists());
  CWizSheet wiz(work, lists);
  wiz.SetPending(read ? 0 : kPendingAll);
  const int r = show(wiz);
  if (r == ui::kWizardFinishId) wiz.ApplyPagesToSetup();
  ToRecord(work, ManSetupRecord());
  return r == ui::kWizardFinishId ? 1 : 0;
}

}  // namespace setup_wizard
