// The manager's place holder until the project manager comes: a module of
// the module interface alone, which says it is not loaded. Every function
// the host's binder looks for is missing, so the commands that need one do
// nothing.
#include <cstdint>
#include <cstdio>

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT void InitDLL(void*, const char*, uint16_t) {}
EXPORT int InitInstance() { return 1; }
EXPORT int CanCloseModule() { return 1; }
EXPORT int ExitInstance() { return 1; }
EXPORT void ExitDLL() {}
EXPORT int GetAboutMsgCount() { return 1; }
EXPORT void GetAboutMsg(int index, char* text) {
  if (text && index == 0) std::snprintf(text, 2049, "%s", "Manager module: not loaded");
}
