// A value tip's word evaluated as the windows' variables are: the word is
// registered in the core's variable table just long enough to format its
// value.
#pragma once

#include <string>

// "word = value" in place of the word: 0, or -1 when the word has no value
// now (the text is left as it was).
int DebEvaluateTipText(std::string& text);
