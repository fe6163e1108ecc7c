// The customize-build dialog's texts that are not messages (the default
// entry, the choosers' titles and filters, the toolbar's tips, the macro
// picker's captions) in the host's language, and the Japanese forms of
// its template's English texts.
#pragma once

#include <cstdint>
#include <string>

#include "ide/manager/util/message_table.h"

inline constexpr uint32_t kManStrSourceFilter = 8577, kManStrDefaultRecord = 8601;

// A string by id (also the toolbar's tips by command), in the host's
// language; empty for another id.
std::string ManCustomizeText(uint32_t id);
// The macro picker's caption of a menu text given in English.
std::string ManCustomizeMenuText(const char* english);
// The template's Japanese texts for the UI layer (more calls do nothing).
void ManRegisterCustomizeTexts();
