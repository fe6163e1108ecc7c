// The manager's debug set-up record: one per manager module, read from
// and written back into the project's set-up file (.sup). The debugger
// module reads the same file with its own reader at session start; the
// manager writes only the keys it owns and keeps every other section.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class SetupDeviceKind : int16_t { kRs = 0, kLan = 1, kUsb = 2 };

// The sections whose "Flag" tells the debugger which part of its saved
// environment a session restores, in the order they are read and written.
inline constexpr const char* kSetupSessionSections[] = {
    "Window",           "Path Environment",  "Map",
    "Radix Environment", "Watch Environment", "Exec Environment",
    "Break Environment", "Emulation Environment", "Monitor Environment",
    "Error",             "Color"};
inline constexpr int kSetupSessionFlagCount = 11;

struct DebugSetup {
  std::string path;
  int32_t version = 0;
  int32_t level = 0;
  int32_t revision = 0;
  int32_t debug_type = 0;  // 0 emulator, 1 simulator, 2 monitor
  std::string target_dll;
  std::string emulator_type;  // working name only, never in the file
  int32_t core_id = 0;
  int32_t monitor_load = 0;
  int32_t password = -1;
  int password_flag = 0;
  int monitor_load_condition = 1;
  int change_flag = 0;
  int16_t device_kind = 0;
  std::string port;
  int32_t baud_rate = 0;
  std::string host;
  std::string usb_device;
  int32_t product_id = 0;
  int32_t protocol = 0;
  int auto_load = 0;
  std::string before_batch;
  std::string after_batch;
  std::string start_batch;
  int32_t main_freq = 0;
  int clock_up_mode = 0;
  int32_t combination_count = 0;
  std::vector<uint16_t> connect_conditions;
  std::vector<std::string> combinations;
  int session_flags[kSetupSessionFlagCount] = {};
};

// The module's record (for tests: reset to the initial values).
DebugSetup& ManSetupRecord();
void ManSetupReset();

// What a write asks of the rest of the module: the debugger's DLL type
// text, the active project's MCU name and the series' monitor combination
// version. Unset hooks answer empty texts and the series' own version.
struct SetupWriteHooks {
  std::string (*debugger_dll_type)() = nullptr;
  std::string (*mcu_name)() = nullptr;
  uint32_t (*monitor_combination_version)() = nullptr;
};
void ManSetupSetWriteHooks(const SetupWriteHooks& hooks);
// The debugger module's DLL type text through the hooks (empty without).
std::string ManSetupDebuggerDllType();

// 0 success, -1 failure. An empty path does nothing and succeeds.
int ManSetupReadFile(const char* path);
// The image of the file is changed and saved once, whole; on failure the
// old file stays as it was.
int ManSetupWriteFile(const char* path);
int ManSetupReadSessionFlags(const char* path);
int ManSetupWriteSessionFlags(const char* path);
int ManSetupMarkMcuChanged(const char* path);
// "Device"/"Communication" of any set-up file, the record untouched.
// kind -1 and both texts empty when the key is missing.
int ManSetupReadDeviceFrom(const char* path, int& kind, std::string& first, std::string& second);
int ManSetupReadHexFrom(const char* section, const char* key, int32_t& value, const char* path);
int ManSetupReadTextFrom(const char* section, const char* key, std::string& text, const char* path);

// The device text the record writes ("RS COM2 19200", "LAN host", "USB").
std::string ManSetupDeviceText(const DebugSetup& setup);

void ManSetupGetVersion(int32_t& version, int32_t& level, int32_t& revision);
void ManSetupSetVersion(int32_t version, int32_t level, int32_t revision);
int32_t ManSetupGetDebugType();
void ManSetupSetDebugType(int32_t v);
const char* ManSetupGetEmulatorType();
void ManSetupSetEmulatorType(const char* v);
int32_t ManSetupGetPassword();
void ManSetupSetPassword(int32_t v);
int ManSetupGetPasswordFlag();
void ManSetupSetPasswordFlag(int v);
int16_t ManSetupGetDeviceKind();
void ManSetupSetDeviceKind(int16_t v);
const char* ManSetupGetPort();
void ManSetupSetPort(const char* v);
int32_t ManSetupGetBaudRate();
void ManSetupSetBaudRate(int32_t v);
const char* ManSetupGetHost();
void ManSetupSetHost(const char* v);
const char* ManSetupGetUsbDevice();
void ManSetupSetUsbDevice(const char* v);
int32_t ManSetupGetProductId();
void ManSetupSetProductId(int32_t v);
int32_t ManSetupGetProtocol();
void ManSetupSetProtocol(int32_t v);
int ManSetupGetMonitorLoadCondition();
void ManSetupSetMonitorLoadCondition(int v);
int32_t ManSetupGetMonitorLoad();
void ManSetupSetMonitorLoad(int32_t v);
const char* ManSetupGetStartBatch();
void ManSetupSetStartBatch(const char* v);
int32_t ManSetupGetMainFreq();
void ManSetupSetMainFreq(int32_t v);
int ManSetupGetClockUpMode();
void ManSetupSetClockUpMode(int v);
int ManSetupGetAutoLoad();
void ManSetupSetAutoLoad(int v);
const char* ManSetupGetBeforeBatch();
void ManSetupSetBeforeBatch(const char* v);
const char* ManSetupGetAfterBatch();
void ManSetupSetAfterBatch(const char* v);
const char* ManSetupGetTargetDll();
void ManSetupSetTargetDll(const char* v);
int32_t ManSetupGetCoreId();
void ManSetupSetCoreId(int32_t v);
int ManSetupGetChangeFlag();
void ManSetupSetChangeFlag(int v);
// index: the place in kSetupSessionSections.
int ManSetupGetSessionFlag(int index);
void ManSetupSetSessionFlag(int index, int v);

void ManSetupResetCombinations(int32_t count);
void ManSetupAddConnectCondition(uint16_t value);
void ManSetupAddCombination(const char* text);
int32_t ManSetupGetCombinationCount();
uint16_t ManSetupGetConnectCondition(int index);
const char* ManSetupGetCombination(int index);
