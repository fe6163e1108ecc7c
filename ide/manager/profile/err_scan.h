// The jump from a line of tool output to the source line it reports: the
// error-jump patterns matched against the line, and the check a new
// pattern passes before the settings take it.
//
// A pattern's elements: %f the file (the element after it ends the name),
// %l a decimal line number, %h a help word (ended likewise), %* text
// skipped up to a character, %[...] a run of characters skipped, white
// space for any run of white space, and any other character for itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ide/shared/error_scan.h"

// What a match found; the value bits say which of it is there.
struct ManErrScanResult {
  std::string file;
  uint32_t line = 0;
  std::string help;
};
inline constexpr int kManScanFile = 1, kManScanLine = 2, kManScanHelp = 4;

// The value of line against one pattern: the bits of what was found, or 0
// when the line does not match. A file is found only when it exists (a
// relative name against the current folder); the shortest existing name
// wins where the terminator also occurs inside the name.
int ManErrScanLine(std::string_view line, std::string_view syntax, ManErrScanResult& result);

// 1 when the pattern can be used; else 0 after its message (8214 to 8220,
// or the tokenizer's own).
int ManCheckErrSyntax(std::string_view syntax);

// line against the settings' error-jump patterns in their order, the
// switched-off ones ("OFF" in any case) left out: the value of the first
// that matches, its findings in result; 0 when none does (or there are no
// settings).
int UviManDLLErrScan(std::string_view line, ManErrScanResult& result);

// The same for the common module's record: its texts point into the
// module's own copy of the last match, valid until the next scan.
int ManErrScanToRecord(const char* line, ide::ErrorScanRecord* record);
