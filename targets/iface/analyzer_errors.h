// The analyzer's error codes as the debugger's message numbers.
#pragma once

#include <cstdint>

namespace wvdi {

// The message number of an analyzer code.
uint32_t analyzer_error_number(int32_t code);

// Reports an analyzer error: a non-zero code pushes its message with the
// code in parentheses as text and answers -1. With code 0 an empty text
// answers 0; a text whose second byte is 0xF2 (an error reply) reports
// code 42; any other text answers -1 without a push.
int32_t report_analyzer_error(int32_t code, const char* text);

}  // namespace wvdi
