// The common module's place holder until the common services come: it
// takes part in start-up (the module slots' handles, which the debugger
// asks for the manager's, and the entry tables) and says it is not
// loaded. Every function the host's binder looks for is missing, so the
// commands that need one do nothing.
#include <cstdint>
#include <cstdio>

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

inline constexpr int kSlots = 256;
void* g_slots[kSlots];
int g_count = 0;
void* const* g_frame_entries = nullptr;
void* const* g_debugger_entries = nullptr;

}  // namespace

EXPORT void InitDLL(void*, const char*, uint16_t) {}
EXPORT int InitInstance() { return 1; }
EXPORT int CanCloseModule() { return 1; }
EXPORT int ExitInstance() { return 1; }
EXPORT void ExitDLL() {}
EXPORT int GetAboutMsgCount() { return 1; }
EXPORT void GetAboutMsg(int index, char* text) {
  if (text && index == 0) std::snprintf(text, 2049, "%s", "Common module: not loaded");
}

// Kept for the common services that take their place.
EXPORT void UviCmnSetMainEntry(void* const* frame, void* const* debugger) {
  g_frame_entries = frame;
  g_debugger_entries = debugger;
}
EXPORT void UviCmnSetDLLCount(int count) { g_count = count; }
EXPORT void UviCmnSetDLLInstance(int slot, void* module) {
  if (slot >= 0 && slot < kSlots) g_slots[slot] = module;
}
EXPORT void* UviCmnGetDLLInstance(int slot) { return slot >= 0 && slot < kSlots && slot < g_count ? g_slots[slot] : nullptr; }
