#include "debugger/core/menu/view_menu.h"

#include "debugger/core/object/core.h"

int DebCmdViewWindow(const DebCmdRequest* request) {
  CDebCore* core = DebGetCore();
  if (core == nullptr || request == nullptr || !request->has(kRequestValue)) return 0;
  CDebWindowList& list = core->window_list();
  const int32_t kind = request->value;
  if (list.HasWindowKind(kind)) {
    list.Activate(kind);
    return 0;
  }
  if (CDebWindowKind* holder = list.Kind(kind)) holder->Open({}, nullptr);
  return 0;
}
