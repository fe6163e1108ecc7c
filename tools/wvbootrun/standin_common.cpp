// A stand-in of the IDE's common module for wvbootrun: its output window
// prints each line on standard output as "output: TEXT"; the manager
// module's handle is the one wvbootrun gives it.
#include <cstdio>

namespace {
void* g_manager = nullptr;
}

extern "C" __attribute__((visibility("default"))) void StandinSetManager(void* manager) { g_manager = manager; }

extern "C" __attribute__((visibility("default"))) void* UviCmnGetDLLInstance(int which) {
  return which == 1 ? g_manager : nullptr;
}

extern "C" __attribute__((visibility("default"))) void UviCmnDisplayString(const char* text, int) {
  std::printf("output: %s\n", text);
  std::fflush(stdout);
}
