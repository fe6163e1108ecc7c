/*
 * Answers what kind of target and session the environment sections deal with, and moves their
 * records between set-up file, memory image and text. The copy functions work on the section the
 * caller has selected with SetSection and treat the first missing number as the end of a numbered
 * list. Addresses are written with a symbol and read back through it, falling back to the
 * hexadecimal value. EventModeScope brackets settings that belong to one event mode and restores
 * the earlier mode when it goes out of scope.
 */
#include "debugger/core/emulator/env_support.h"

#include <cstdarg>
#include <cstdio>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/emulator/emu_environment.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/optional_features.h"

namespace emu {

int32_t model() { return CallWvdiEnvGetMonitorID(); }

int family() {
  switch (model()) {
    case kModel328: return kFamily328;
    case kModel320: return kFamily320;
    case kModel336: return kFamily336;
  }
  return kFamilyOther;
}

bool emulator_model() {
  const int32_t m = model();
  return m == kModel320 || m == kModel328 || m == kModel336;
}

namespace {
// Without a core the result is -1, and the two session tests below are then meant to fail.
int32_t session_kind() {
  CDebCore* core = DebGetCore();
  return core ? core->setup().debug_type() : -1;
}
}  // namespace

bool emulator_session() { return session_kind() == kDebugEmulator; }
bool monitor_session() { return session_kind() == kDebugMonitor; }
bool multi_trace_hardware() { return (CallWvdi16EnvReadFPGAInfo() & 1) != 0; }

bool keeps_multi_keys(const CDebSetupFile& f) {
  return !multi_trace_hardware() && f.real_file() && opt_has_feature(1) != 0;
}

// since is an error count taken before the calls whose messages may be dropped, so older messages
// survive.
void drop_not_offered(int32_t since) {
  if (DebInfoGetDebugType() == kDebugSimulator) err_drop_not_offered(since, NotOfferedDrop::kEvery);
}

// The result is cut at 2299 characters, the buffer less its terminating zero.
std::string format(const char* pattern, ...) {
  char buffer[2300];
  va_list args;
  va_start(args, pattern);
  std::vsnprintf(buffer, sizeof buffer, pattern, args);
  va_end(args);
  return buffer;
}

// Never returns an empty string or one with a space or tab, so the symbol stays one word for
// sscanf. It also clears the engine's errors on each call, so pending messages must be shown
// before a record is formatted.
std::string symbol_text(uint32_t address) {
  std::string text;
  CDebCore* core = DebGetCore();
  if (core && core->var_table().AddressToSymbolOrLine(address, text) != 0) text.clear();
  err_clear();
  // The text ends the record: a blank in it would split it on reading.
  if (text.find_first_of(" \t") != std::string::npos) text.clear();
  return text.empty() ? "?" : text;
}

// The hexadecimal value is cut to 24 bits: 0xFF012345 becomes 0x012345. A symbol that resolves
// replaces it, which lets a record follow code that has moved.
deb_addr address_of(uint32_t hex, const char* symbol) {
  deb_addr a{hex & 0xFFFFFF, 0, 0};
  deb_addr found{};
  if (symbol && *symbol && CEmuEnvironment::SymbolToAddress(symbol, found) == 0) a = found;
  return a;
}

void copy_to_image(CDebSetupFile& f, const std::string& key) {
  std::string value;
  if (f.ReadString(key.c_str(), value) == 0)
    f.StoreWriteString(key.c_str(), value.c_str());
  else
    f.StoreDeleteKey(key.c_str());
}

// The key is looked up before it is deleted, so one missing on both sides counts as success.
int copy_from_image(CDebSetupFile& f, const std::string& key) {
  std::string value;
  if (f.StoreReadString(key.c_str(), value) == 0) return f.WriteString(key.c_str(), value.c_str());
  std::string present;
  return f.ReadString(key.c_str(), present) == 0 ? f.DeleteKey(key.c_str()) : 0;
}

// With keys 1 and 2 in the file and 1 to 4 in the image, 1 and 2 are copied and 3 and 4 deleted.
// Without the second loop a later save would bring the old 3 and 4 back into the file.
void copy_numbered_to_image(CDebSetupFile& f, const char* pattern, int first) {
  int n = first;
  std::string value;
  for (; f.ReadString(format(pattern, n).c_str(), value) == 0; ++n)
    f.StoreWriteString(format(pattern, n).c_str(), value.c_str());
  for (; f.StoreReadString(format(pattern, n).c_str(), value) == 0; ++n) f.StoreDeleteKey(format(pattern, n).c_str());
}

// The first failed write returns -1, with the earlier keys already written and the surplus ones
// not yet deleted.
int copy_numbered_from_image(CDebSetupFile& f, const char* pattern, int first) {
  int n = first;
  std::string value;
  for (; f.StoreReadString(format(pattern, n).c_str(), value) == 0; ++n)
    if (f.WriteString(format(pattern, n).c_str(), value.c_str()) != 0) return -1;
  return delete_numbered(f, pattern, n);
}

int delete_numbered(CDebSetupFile& f, const char* pattern, int first) {
  std::string value;
  for (int n = first; f.ReadString(format(pattern, n).c_str(), value) == 0; ++n)
    if (f.DeleteKey(format(pattern, n).c_str()) != 0) return -1;
  return 0;
}

EventModeScope::EventModeScope() {
  known_ = evt_get_mode(&mode_) == 0;
  current_ = mode_;
}

EventModeScope::~EventModeScope() {
  if (known_ && current_ != mode_) evt_set_mode(mode_);
}

// While the original mode is unknown the call is made even for an equal number, because current_
// then says nothing about the engine.
void EventModeScope::set(int32_t mode) {
  if (known_ && mode == current_) return;
  evt_set_mode(mode);
  current_ = mode;
}

}  // namespace emu
