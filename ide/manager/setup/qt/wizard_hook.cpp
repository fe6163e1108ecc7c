// The manager's set-up command shows the wizard on the desktop: the hook
// is installed when the module's views are loaded with it. A program that
// loads the module without a desktop (hqrun) has its host answer the
// wizard, as a module without the views would.
#include <QApplication>

#include "ide/manager/setup/qt/wizard_views.h"
#include "ide/manager/setup/setup_checks.h"
#include "ide/manager/setup/wizard/record_binding.h"
#include "ide/manager/setup/wizard/wizard_templates.h"
#include "ide/manager/util/qt/desktop_guard.h"

namespace setup_wizard::qt {

namespace {

int show_wizard(const std::string& path) {
  return RunWizardOnRecord(path, [](CWizSheet& wiz) {
    if (!manager::qt::on_desktop()) return manager::qt::host_answer(kStartTemplate, &wiz);
    return RunSetupWizard(wiz, QApplication::activeWindow());
  });
}

const bool kInstalled = (ManSetSetupWizardHook(&show_wizard), true);

}  // namespace

}  // namespace setup_wizard::qt
