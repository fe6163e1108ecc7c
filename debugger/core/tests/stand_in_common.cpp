// A stand-in for the IDE's common module: it records what the debugger
// tells it and gives the manager's handle.
#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <string>

#include "debugger/core/menu/run_menu.h"
#include "debugger/core/tests/stand_in_ide.h"

namespace {
// One state for the whole process: the exports below read and write it, and the tests reach the
// same object through StandInIdeState.
StandInIde g_state;
}

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT StandInIde* StandInIdeState() { return &g_state; }
// Only slot 1 gives the handle that the test stored; another slot gives null.
EXPORT void* UviCmnGetDLLInstance(int32_t slot) { return slot == 1 ? g_state.manager : nullptr; }
EXPORT void UviCmnUpdateDebuggerInfo(int32_t kind, const void* data) {
  g_state.calls.push_back("UpdateDebuggerInfo " + std::to_string(kind));
  // A null record still adds an entry, -1, so the list keeps one entry for each notice of kind 10.
  if (kind == 10) g_state.stop_pcs.push_back(data ? static_cast<const DebBreakpointRecord*>(data)->pc : -1);
}
EXPORT int32_t UviCmnCreateBackupFile(const char* tag, const char*) {
  g_state.calls.push_back(std::string("CreateBackupFile ") + tag);
  return 0;
}
EXPORT int32_t UviCmnRemoveBackupFile(const char* tag) {
  g_state.calls.push_back(std::string("RemoveBackupFile ") + tag);
  return 1;
}
EXPORT void UviCmnUpdateMcuPort(int32_t port, int32_t kind, int32_t width, const uint32_t* value) {
  // The value is read during the call, and a null pointer is kept as 0, the same as a real 0.
  g_state.ports.push_back({port, kind, width, value ? *value : 0});
}
EXPORT void UviCmnUpdateTimeout(int32_t timer) { g_state.timeouts.push_back(timer); }
EXPORT void UviFrmEnableMonitoring(int32_t on) { g_state.monitoring.push_back(on); }
EXPORT void UviFrmExecEntry(const char* name) { g_state.calls.push_back(std::string("ExecEntry ") + name); }
EXPORT int32_t UviFrmGetDefineKeyString(int32_t id, char* text) {
  // Looking up with find keeps an unassigned id out of the map; the answer is then 0 and the
  // caller's buffer is left untouched.
  const auto it = g_state.keys.find(id);
  if (it == g_state.keys.end()) return 0;
  // The buffer must hold 256 bytes: a longer text is cut to 255 characters and the terminator.
  std::snprintf(text, 256, "%s", it->second.c_str());
  return 1;
}
EXPORT void UviCmnDisplayString(const char* text, int32_t) { g_state.displayed.push_back(text); }
EXPORT int32_t UviCmnOutputIsFocus() { return g_state.output_focus; }
EXPORT const char* UviCmnGetSelectString() { return g_state.output_selection.c_str(); }
// The state's address serves only as a non-null token for an open document.
EXPORT void* UviCmnGetActiveUxoEdDocument() { return g_state.editor_open ? &g_state : nullptr; }
EXPORT int32_t UviCmnUxoEdGetSelection(char* out) {
  if (!out) return static_cast<int32_t>(g_state.editor_selection.size());
  // The buffer needs 2049 bytes. A selection of 3000 characters copies 2048 and a terminator, yet
  // the answer is still 3000.
  const size_t n = std::min<size_t>(g_state.editor_selection.size(), 2048);
  g_state.editor_selection.copy(out, n);
  out[n] = 0;
  return static_cast<int32_t>(g_state.editor_selection.size());
}
EXPORT int32_t UviCmnDockActivePage(void*) {
  g_state.calls.push_back("DockActivePage");
  return 1;
}
EXPORT int32_t UviCmnOpenFileLine(const char* path, int32_t line) {
  if (!path || !*path) return 0;
  g_state.calls.push_back(std::string("OpenFileLine ") + path + " " + std::to_string(line));
  return 1;
}
