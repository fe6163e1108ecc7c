// The chip set-up sheets' texts: captions, page titles and the words of
// the execution pages' templates, in English and Japanese.
#pragma once

#include <string>

// Registers them once (every sheet and page does it as it is made).
void ManRegisterChipTexts();
// A caption, title or word of these sheets by its id, in the current
// language, from their own table: the debugger shares the IDE's process and
// numbers some of its own texts alike.
std::string ManChipText(int id);
