// The set-up wizard's texts in English and Japanese, registered once by
// whatever shows the wizard.
#pragma once

namespace setup_wizard {

void RegisterWizardTexts();

// What a refused password or main clock tells the user (translated).

}  // namespace setup_wizard
