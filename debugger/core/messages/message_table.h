// The texts of the debugger's message numbers, by language.
#pragma once

#include <cstddef>
#include <cstdint>

enum class MessageLanguage : uint8_t { kEnglish, kShiftJis, kEuc };

// The language LUMLANG chooses.
MessageLanguage debugger_language();

// The text of a number in Japanese (Shift-JIS, for kShiftJis and kEuc) or
// English; null for a number without a text.
const char* message_text(uint32_t number, MessageLanguage language);
size_t message_count();
