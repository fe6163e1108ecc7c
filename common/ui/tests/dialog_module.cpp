// A module that registers a runner as the IDE's add-ins do, for the test of
// what goes with it when it is unloaded.
#include <string>

#include "common/ui/model/dialog_registry.h"

struct ModuleRequest {
  int value = 0;
};

extern "C" __attribute__((visibility("default"))) void register_module_dialog() {
  // A capture with a destructor of the module's own code, as a view's
  // runner has.
  std::string said = "from the module";
  ui::register_dialog<ui::NoModel, ModuleRequest>("CModuleDlg", [said](ui::NoModel*, ModuleRequest& r) {
    r.value = static_cast<int>(said.size());
    return 1;
  });
}
