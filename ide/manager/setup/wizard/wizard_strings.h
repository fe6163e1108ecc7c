// The set-up wizard's texts in English and Japanese, registered once by
// whatever shows the wizard.
#pragma once

namespace setup_wizard {

void RegisterWizardTexts();

// What a refused password or main clock tells the user (translated).
inline constexpr const char* kPasswordRefusal = "Enter the password as a hexadecimal number from 0 to FFFFFFFF.";
inline constexpr const char* kFreqRefusal = "Enter the main clock as a number from 1 to 64 (MHz).";

}  // namespace setup_wizard
