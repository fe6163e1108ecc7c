#include "debugger/core/menu/map_menu.h"

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/object/messages.h"

namespace {

inline constexpr char kMapSheet[] = "CSetupMapSheet";
inline constexpr uint32_t kMapSheetTitle = 8142;

}  // namespace

int DebCmdMapSheet(const DebCmdRequest*) {
  ide::DialogRequest d;
  d.name = kMapSheet;
  d.texts = {DebMessageText(kMapSheetTitle, "")};
  DebShowDialog(d);
  return 0;
}
