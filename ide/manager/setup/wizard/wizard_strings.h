// The set-up wizard's texts in English and Japanese, registered once by
// whatever shows the wizard.
#pragma once

#include <string>

namespace setup_wizard {

void RegisterWizardTexts();
// A string of the wizard by its id, in the current language, from the
// wizard's own table (another module of the process may number its own
// texts alike).
std::string WizardText(int id);

// What a refused password or main clock tells the user (translated).

}  // namespace setup_wizard
