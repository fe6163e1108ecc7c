// A value tip's word evaluated as the windows' variables are: the word is
// registered in the core's variable table just long enough to format its
// value.
#pragma once

#include <string>

// "word = value" in place of the word: 0, or -1 when the word has no value
// now (the text is left as it was).
int DebEvaluateTipText(std::string& text);

// Whether a tip text is shown, and as what: nothing while tips are off in
// the user's switches or for an empty text; mode 0 shows the text as it
// is; mode 1 takes it for a word and shows "word = value", only while the
// target stands and the word has a value (a failed word leaves no message
// pending).
bool DebTipTextToShow(std::string& text, int mode);
