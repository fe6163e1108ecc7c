#include "tools/dbgwin/ide_stand_ins.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstring>

namespace dbgwin {
namespace {

struct Project {
  std::string setup_file, directory, name, mcu;
};
Project& project() {
  static Project p;
  return p;
}

bool& monitoring_on() {
  static bool on = true;
  return on;
}

std::function<void(const std::string&)>& output_sink() {
  static std::function<void(const std::string&)> sink;
  return sink;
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
// The debugger's record of a source file it wants opened: -1, the path.
inline constexpr int32_t kOpenFileRequest = 3;
inline constexpr size_t kPathMax = 260;
inline constexpr int32_t kBootRomMode = 2;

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

bool monitoring_enabled() { return monitoring_on(); }

void set_output_sink(std::function<void(const std::string&)> sink) { output_sink() = std::move(sink); }

void show_output(const std::string& text) {
  if (output_sink()) output_sink()(text);
}

}  // namespace dbgwin

#define DBGWIN_ANSWERS extern "C" __attribute__((visibility("default")))

// The common module.
DBGWIN_ANSWERS void* UviCmnGetDLLInstance(int32_t slot) {
  return slot == dbgwin::kManagerSlot ? dbgwin::ide_module_handle() : nullptr;
}
DBGWIN_ANSWERS void UviCmnUpdateDebuggerInfo(int32_t kind, const void* data) {
  if (kind != dbgwin::kOpenFileRequest || !data) return;
  const char* path = static_cast<const char*>(data) + sizeof(int32_t);
  dbgwin::show_output("open " + std::string(path, strnlen(path, dbgwin::kPathMax)) + "\n");
}
DBGWIN_ANSWERS void UviCmnDisplayString(const char* text, int32_t) {
  if (text) dbgwin::show_output(text);
}
DBGWIN_ANSWERS void UviFrmEnableMonitoring(int32_t on) { dbgwin::monitoring_on() = on != 0; }

// The project manager.
DBGWIN_ANSWERS int32_t UviManDLLGetDebsupfile(char* buffer, int32_t size) {
  return dbgwin::give(dbgwin::project().setup_file, buffer, size);
}
DBGWIN_ANSWERS int32_t UviManDLLGetProject(char* buffer, int32_t size) {
  return dbgwin::give(dbgwin::project().name, buffer, size);
}
DBGWIN_ANSWERS int32_t UviManDLLGetProjectDir(char* buffer, int32_t size) {
  return dbgwin::give(dbgwin::project().directory, buffer, size);
}
DBGWIN_ANSWERS int32_t UviManDLLGetMCUType(char* buffer, int32_t size) {
  return dbgwin::give(dbgwin::project().mcu, buffer, size);
}
DBGWIN_ANSWERS int32_t UviManDLLGetTargetFilename(char* buffer, int32_t size) { return dbgwin::give({}, buffer, size); }
DBGWIN_ANSWERS void UviManGetDebugEnvSaveFlag(int32_t* save, int32_t* ask) {
  if (save) *save = 1;
  if (ask) *ask = 0;
}
DBGWIN_ANSWERS int32_t UviManSetDebsupfile(const char*) { return 0; }
DBGWIN_ANSWERS int32_t UviManDLLCheckCPUInfoVersion(int32_t) { return 1; }
DBGWIN_ANSWERS int32_t UviManDLLGetBootRomMode() { return dbgwin::kBootRomMode; }
DBGWIN_ANSWERS void UviManDLLSetBootRomMode(int32_t) {}
