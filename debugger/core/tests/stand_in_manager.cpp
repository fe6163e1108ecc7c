// A stand-in for the project manager: it names the set-up file and answers
// the session's questions as the test set them in the common module's
// state.
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "debugger/core/tests/stand_in_ide.h"
#include "ide/shared/manager_exports.h"

namespace {
StandInIde* state() {
  using Get = StandInIde* (*)();
  static Get get = reinterpret_cast<Get>(dlsym(RTLD_DEFAULT, "StandInIdeState"));
  static StandInIde fallback;
  return get ? get() : &fallback;
}
StandInIde* g_shared = nullptr;
StandInIde& s() { return g_shared ? *g_shared : *state(); }
}  // namespace

#define EXPORT extern "C" __attribute__((visibility("default")))

// The test hands the manager the common module's state.
EXPORT void StandInManagerShare(StandInIde* shared) { g_shared = shared; }
namespace {
// The manager's buffer rule: the text and its length, 0 with an empty
// buffer when there is none or it does not fit; size 0 asks for the length
// alone.
int32_t give(const std::string& text, char* buffer, int32_t size) {
  if (size == 0) return static_cast<int32_t>(text.size());
  if (!buffer || size < 0) return 0;
  buffer[0] = 0;
  if (text.empty() || text.size() + 1 > static_cast<size_t>(size)) return 0;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<int32_t>(text.size());
}
}  // namespace
EXPORT int32_t UviManDLLGetDebsupfile(char* buffer, int32_t size) { return give(s().setup_file, buffer, size); }
EXPORT int32_t UviManDLLGetProject(char* buffer, int32_t size) { return give(s().project, buffer, size); }
EXPORT int32_t UviManDLLGetProjectDir(char* buffer, int32_t size) { return give(s().project_dir, buffer, size); }
EXPORT int32_t UviManDLLGetTargetFilename(char* buffer, int32_t size) { return give(s().target_file, buffer, size); }
EXPORT void UviManGetFamilyInfo(int32_t kind, int32_t* value) {
  if (kind == 1 && value) *value = 32;
}
EXPORT int32_t UviManDLLGetBootROMPathList(std::vector<std::string>* folders) {
  *folders = s().boot_rom_folders;
  return 1;
}
EXPORT int32_t UviManDLLGetMCUType(char* buffer, int32_t size) { return give(s().mcu_type, buffer, size); }
EXPORT int32_t UviManDLLGetChipInfo(int32_t item, char* buffer) {
  static_assert(std::is_same_v<decltype(&UviManDLLGetChipInfo), ide::ManGetChipInfoFn>);
  const auto it = s().chip_items.find(item);
  if (it == s().chip_items.end() || it->second.empty()) return buffer[0] = 0, 0;
  // The manager's bound: 2048 characters and the terminator.
  const size_t n = std::min<size_t>(it->second.size(), 2048);
  std::memcpy(buffer, it->second.c_str(), n);
  buffer[n] = 0;
  return 1;
}
EXPORT int32_t UviManSetDebsupfile(const char*) {
  s().calls.push_back("UviManSetDebsupfile");
  return s().wizard_answer;
}
EXPORT void UviManGetDebugEnvSaveFlag(int32_t* save, int32_t* ask) {
  *save = s().save_flag;
  *ask = s().ask_flag;
}
EXPORT int32_t UviManDLLConvertsupfile(const char*) { return s().convert_answer; }
EXPORT int32_t UviManDLLChecksupfile(const char*) { return s().check_answer; }
EXPORT int32_t UviManDLLCheckCPUInfoVersion(int32_t version) { return version <= s().cpu_info_version ? 1 : 0; }
EXPORT int32_t UviManGetDebModePin() { return 0; }
EXPORT int32_t UviManDLLGetBootRomMode() { return s().boot_rom_mode; }
EXPORT void UviManDLLSetBootRomMode(int32_t mode) { s().boot_rom_mode = mode; }
EXPORT int32_t UviManDLLIsDebugProject() { return s().debug_project; }
EXPORT int32_t UviManDLLCheckExecute() { return s().building; }
EXPORT int32_t UviManPrjPageIsFocus() { return s().project_page_focus; }
EXPORT int32_t UviManHideFunction(int32_t kind, int32_t) {
  s().calls.push_back("UviManHideFunction " + std::to_string(kind));
  return 0;
}
EXPORT int32_t UviManDLLGetAliasfile(char* buffer, int32_t size) { return give(s().alias_file, buffer, size); }
EXPORT int32_t UviManDLLGetToolData(const char*, int32_t, char* buffer, int32_t size) {
  return give(s().tool_data, buffer, size);
}
