// The source windows for outside callers: one opened at a line (by the
// IDE's editor while no session runs) and the open ones walked by
// position.
#include <string>

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/menu/cmd_request.h"
#include "debugger/core/menu/file_menu.h"
#include "debugger/core/module/entry.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/windows/window_list.h"

namespace {

CDebCore* session() {
  CDebCore* core = DebGetCore();
  return core && core->IsSessionOpen() ? core : nullptr;
}

// The open body tells nothing of its success: a window it opened or
// raised is the active source window afterwards.
bool shows_source(const CDebWindowList& list, const std::string& path) {
  return is_source_kind(list.GetActiveKind()) && list.GetActiveSourceName() == path;
}

}  // namespace

int UxDebOpenSourceWindow(const char* path, int line) {
  return DebEntry(kNoSession, [&] {
    if (!path || !*path) return kNoSession;
    CDebCore* core = session();
    if (!core) return CallUviCmnOpenFileLine(path, line) != 0 ? 0 : kNoSession;
    DebCmdRequest request;
    request.flags = kRequestText | kRequestValue2;
    request.text = path;
    request.value2 = line;
    DebCmdFileOpenSource(&request);
    return shows_source(core->window_list(), path) ? 0 : kNoSession;
  });
}

int UxDebGetFirstSourceWindow() {
  return DebEntry(0, [] {
    CDebCore* core = session();
    return core ? core->window_list().FirstSourcePosition() : 0;
  });
}

int UxDebGetNextSourceWindow(int* pos) {
  return DebEntry(0, [&] {
    CDebCore* core = session();
    return core && pos ? core->window_list().NextSource(*pos) : 0;
  });
}

int UxDebGetActiveSourceWindow() {
  return DebEntry(0, [] {
    CDebCore* core = session();
    return core ? core->window_list().ActiveSource() : 0;
  });
}
