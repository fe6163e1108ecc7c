// The set-up wizard's texts in English and Japanese, registered once by
// whatever shows the wizard.
#pragma once

namespace setup_wizard {

void RegisterWizardTexts();

}  // namespace setup_wizard
