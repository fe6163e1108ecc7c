// The environment sheet's strings and the Japanese forms of its pages'
// texts, registered once beside the dialogs' own.
#pragma once

#include <string>

void DebRegisterEnvironmentTexts();
// A string of the sheet in the session's language.
std::string DebEnvText(int string_id);
