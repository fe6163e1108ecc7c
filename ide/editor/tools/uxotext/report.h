// What uxotext prints of an engine on standard output.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "ide/editor/text/engine.h"

namespace uxotext {

// A match as LINE:START-END: the 1-based logical line and the byte
// offsets of the match in it.
void PrintMatch(const uxo::TextEngine& engine, int32_t start, int32_t end, std::FILE* out);
// Every logical line: its display lines and comment ranges.
void PrintLines(const uxo::TextEngine& engine, std::FILE* out);
// The records of both stacks, oldest first, and the two states.
void PrintStacks(const uxo::TextEngine& engine, std::FILE* out);
void PrintText(const uxo::TextEngine& engine, std::FILE* out);
// Bytes with control bytes, the backslash and the double quote escaped.
std::string Quoted(std::string_view bytes);

}  // namespace uxotext
