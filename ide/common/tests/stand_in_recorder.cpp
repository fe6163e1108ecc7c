// A module that records the broadcasts it hears through a sink the test
// sets, and answers UpdateBuildInfo with its name (STAND_IN_NAME), or
// nothing when STAND_IN_SILENT is defined.
#include <cstdint>
#include <cstdio>
#include <string>

#define STAND_IN extern "C" __attribute__((visibility("default")))

namespace {
void (*g_sink)(const char*) = nullptr;
void say(const std::string& s) {
  if (g_sink) g_sink(s.c_str());
}
}  // namespace

STAND_IN void RecorderSetSink(void (*sink)(const char*)) { g_sink = sink; }

STAND_IN void UpdateManagerInfo(int event) { say(std::string(STAND_IN_NAME) + " manager " + std::to_string(event)); }

STAND_IN void UpdateDebuggerInfo(int kind, intptr_t value) {
  say(std::string(STAND_IN_NAME) + " debugger " + std::to_string(kind) + " " + std::to_string(value));
}

STAND_IN void UpdateBuildInfo(int kind, char* buffer, int size) {
  say(std::string(STAND_IN_NAME) + " build " + std::to_string(kind) + " " + std::to_string(size));
#ifdef STAND_IN_SILENT
  (void)buffer;
#else
  if (kind >= 0 && kind <= 4) std::snprintf(buffer, static_cast<size_t>(size), "%s", STAND_IN_NAME);
#endif
}
