// The port sheet's strings and the Japanese forms of its pages' texts.
#pragma once

#include <string>

// A string of the sheet in the session's language.
std::string DebPortText(int string_id);
// The family's strings and label texts (once for the process).
void DebRegisterPortTexts();
