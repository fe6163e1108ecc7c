#include "tools/dbgrun/ide_answers.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/dbgrun/run_state.h"

namespace dbgrun {
namespace {

struct Project {
  std::string setup_file, directory, name, mcu;
};
Project& project() {
  static Project p;
  return p;
}

// The manager's buffer rule: the text and its length; 0 with an empty
// buffer when there is none or it does not fit; size 0 asks the length.
int32_t give(const std::string& text, char* buffer, int32_t size) {
  if (size == 0) return static_cast<int32_t>(text.size());
  if (!buffer || size < 0) return 0;
  buffer[0] = 0;
  if (text.empty() || text.size() + 1 > static_cast<size_t>(size)) return 0;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<int32_t>(text.size());
}

inline constexpr int32_t kManagerSlot = 1;

}  // namespace

void* ide_module_handle() {
  static void* self = dlopen(nullptr, RTLD_NOW);
  return self;
}

void set_project(const std::string& setup_file, const std::string& directory, const std::string& mcu) {
  Project& p = project();
  p.mcu = mcu;
  p.setup_file = setup_file;
  p.directory = directory;
  const size_t slash = setup_file.find_last_of('/');
  p.name = setup_file.substr(slash == std::string::npos ? 0 : slash + 1);
  if (const size_t dot = p.name.rfind('.'); dot != std::string::npos && dot > 0) p.name.resize(dot);
}

}  // namespace dbgrun

#define DBGRUN_ANSWERS extern "C" __attribute__((visibility("default")))

// The common module.
DBGRUN_ANSWERS void* UviCmnGetDLLInstance(int32_t slot) {
  return slot == dbgrun::kManagerSlot ? dbgrun::ide_module_handle() : nullptr;
}
DBGRUN_ANSWERS void UviCmnUpdateDebuggerInfo(int32_t, const void*) {}
DBGRUN_ANSWERS void UviCmnDisplayString(const char* text, int32_t) {
  if (!text) return;
  std::fputs(text, stdout);
}
DBGRUN_ANSWERS void UviFrmEnableMonitoring(int32_t) {}

// The project manager.
DBGRUN_ANSWERS int32_t UviManDLLGetDebsupfile(char* buffer, int32_t size) {
  return dbgrun::give(dbgrun::project().setup_file, buffer, size);
}
DBGRUN_ANSWERS int32_t UviManDLLGetProject(char* buffer, int32_t size) {
  return dbgrun::give(dbgrun::project().name, buffer, size);
}
DBGRUN_ANSWERS int32_t UviManDLLGetProjectDir(char* buffer, int32_t size) {
  return dbgrun::give(dbgrun::project().directory, buffer, size);
}
// No target file: the lines load what they name.
DBGRUN_ANSWERS int32_t UviManDLLGetTargetFilename(char* buffer, int32_t size) { return dbgrun::give({}, buffer, size); }
DBGRUN_ANSWERS void UviManGetDebugEnvSaveFlag(int32_t* save, int32_t* ask) {
  if (save) *save = 1;
  if (ask) *ask = 0;
}
DBGRUN_ANSWERS int32_t UviManSetDebsupfile(const char*) { return 0; }
DBGRUN_ANSWERS int32_t UviManDLLCheckCPUInfoVersion(int32_t) { return 1; }
// The family's vector count: two interrupts share each of its sixteen
// level registers.
DBGRUN_ANSWERS void UviManGetFamilyInfo(int32_t kind, int32_t* value) {
  if (kind == 1 && value) *value = 32;
}
DBGRUN_ANSWERS int32_t UviManDLLGetMCUType(char* buffer, int32_t size) {
  return dbgrun::give(dbgrun::project().mcu, buffer, size);
}
// The folders as the command line gave them: a relative one is the
// project's.
DBGRUN_ANSWERS int32_t UviManDLLGetBootROMPathList(std::vector<std::string>* folders) {
  if (!folders) return 0;
  *folders = dbgrun::run_state().options.boot_rom_folders;
  return 1;
}
