// The break-point and memory-map sheets' strings and the Japanese forms
// of their templates' texts, registered once.
#pragma once

void DebRegisterBreakTexts();
