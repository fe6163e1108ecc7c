// The break-point sheet's strings and the Japanese forms of its
// templates' texts, registered once.
#pragma once

void DebRegisterBreakTexts();
