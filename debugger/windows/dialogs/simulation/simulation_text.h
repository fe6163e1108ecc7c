// The simulation dialogs' strings and the Japanese forms of their texts.
#pragma once

#include <string>

// A string of the dialogs in the session's language.
std::string DebSimulationText(int string_id);
// The family's strings and label texts (once for the process).
void DebRegisterSimulationTexts();
