#include "ide/manager/store/debug_setup.h"

DebugSetup& ManSetupRecord() {
  static DebugSetup record;
  return record;
}

void ManSetupReset() { ManSetupRecord() = DebugSetup{}; }

namespace {
const char* text_or_empty(const char* v) { return v ? v : ""; }
}  // namespace

// Setters store the value as given: the ranges are tested where a value
// comes from a file.
#define SETUP_NUMBER(Name, Type, field)                            \
  Type ManSetupGet##Name() { return ManSetupRecord().field; }      \
  void ManSetupSet##Name(Type v) { ManSetupRecord().field = v; }
#define SETUP_TEXT(Name, field)                                                   \
  const char* ManSetupGet##Name() { return ManSetupRecord().field.c_str(); }      \
  void ManSetupSet##Name(const char* v) { ManSetupRecord().field = text_or_empty(v); }

SETUP_NUMBER(DebugType, int32_t, debug_type)
SETUP_TEXT(EmulatorType, emulator_type)
SETUP_NUMBER(Password, int32_t, password)
SETUP_NUMBER(PasswordFlag, int, password_flag)
SETUP_NUMBER(DeviceKind, int16_t, device_kind)
SETUP_TEXT(Port, port)
SETUP_NUMBER(BaudRate, int32_t, baud_rate)
SETUP_TEXT(Host, host)
SETUP_TEXT(UsbDevice, usb_device)
SETUP_NUMBER(ProductId, int32_t, product_id)
SETUP_NUMBER(Protocol, int32_t, protocol)
SETUP_NUMBER(MonitorLoadCondition, int, monitor_load_condition)
SETUP_NUMBER(MonitorLoad, int32_t, monitor_load)
SETUP_TEXT(StartBatch, start_batch)
SETUP_NUMBER(MainFreq, int32_t, main_freq)
SETUP_NUMBER(ClockUpMode, int, clock_up_mode)
SETUP_NUMBER(AutoLoad, int, auto_load)
SETUP_TEXT(BeforeBatch, before_batch)
SETUP_TEXT(AfterBatch, after_batch)
SETUP_TEXT(TargetDll, target_dll)
SETUP_NUMBER(CoreId, int32_t, core_id)
SETUP_NUMBER(ChangeFlag, int, change_flag)

#undef SETUP_NUMBER
#undef SETUP_TEXT

void ManSetupGetVersion(int32_t& version, int32_t& level, int32_t& revision) {
  const DebugSetup& r = ManSetupRecord();
  version = r.version, level = r.level, revision = r.revision;
}
void ManSetupSetVersion(int32_t version, int32_t level, int32_t revision) {
  DebugSetup& r = ManSetupRecord();
  r.version = version, r.level = level, r.revision = revision;
}

int ManSetupGetSessionFlag(int index) {
  if (index < 0 || index >= kSetupSessionFlagCount) return 0;
  return ManSetupRecord().session_flags[index];
}
void ManSetupSetSessionFlag(int index, int v) {
  if (index >= 0 && index < kSetupSessionFlagCount) ManSetupRecord().session_flags[index] = v;
}

void ManSetupResetCombinations(int32_t count) {
  DebugSetup& r = ManSetupRecord();
  r.combination_count = count;
  r.connect_conditions.clear();
  r.combinations.clear();
}
void ManSetupAddConnectCondition(uint16_t value) { ManSetupRecord().connect_conditions.push_back(value); }
void ManSetupAddCombination(const char* text) { ManSetupRecord().combinations.emplace_back(text_or_empty(text)); }
int32_t ManSetupGetCombinationCount() { return ManSetupRecord().combination_count; }
uint16_t ManSetupGetConnectCondition(int index) {
  const auto& list = ManSetupRecord().connect_conditions;
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[index] : 0;
}
const char* ManSetupGetCombination(int index) {
  const auto& list = ManSetupRecord().combinations;
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[index].c_str() : "";
}
