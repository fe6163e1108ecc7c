// The chip set-up sheets' texts: captions, page titles and the words of
// the execution pages' templates, in English and Japanese.
#pragma once

// Registers them once (every sheet and page does it as it is made).
void ManRegisterChipTexts();
