// The project page's Properties command opens the sheet over the page's
// selection; joined to the module, so the command reaches it with or
// without the desktop views.
#include "ide/manager/projectwindow/prj_commands.h"
#include "ide/manager/projectwindow/properties/file_property.h"

namespace {

const bool kInstalled = [] {
  PrjSetDialogRunner("CManGuiFileProperty", [](CManItem*) { return ManRunFileProperties(); });
  return true;
}();

}  // namespace
