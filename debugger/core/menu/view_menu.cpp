#include "debugger/core/menu/view_menu.h"

#include "debugger/core/object/core.h"

namespace {

constexpr int32_t kSymbolWindow = 0x1001, kLocalWindow = 0x1005;

}  // namespace

int DebCmdViewWindow(int32_t kind) {
  CDebCore* core = DebGetCore();
  if (core == nullptr) return 0;
  CDebWindowList& list = core->window_list();
  if (list.HasWindowKind(kind)) {
    list.Activate(kind);
    return 0;
  }
  if (CDebWindowKind* holder = list.Kind(kind)) holder->Open({}, nullptr);
  return 0;
}

int DebCmdViewSymbol(const DebCmdRequest*) { return DebCmdViewWindow(kSymbolWindow); }
int DebCmdViewLocal(const DebCmdRequest*) { return DebCmdViewWindow(kLocalWindow); }
