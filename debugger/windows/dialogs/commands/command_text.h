// The command sheet's strings and the Japanese forms of its pages' texts.
#pragma once

#include <string>

// A text of the sheet in the session's language: a tab title by page kind
// (0 aliases, 1 debug variables, 2 macros).
std::string DebCmdPageTitle(int kind);
// Makes the sheet's caption and the pages' labels known.
void DebRegisterCommandTexts();
