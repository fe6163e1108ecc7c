// The debugger's information lines: the product line, then what the
// session's debugger type tells of its target. The host's About box and
// SHOW SYSTEM read them.
#pragma once

#include <cstdint>
#include <string>

// 1 without a session, else the line count of the debugger type.
int32_t DebAboutLineCount();
// Line index (0 to count - 1); empty when it does not apply.
std::string DebAboutLine(int32_t index);

// The version text of a boot-ROM image: the data of its first line when
// that is an S-record header; empty otherwise.
std::string DebBootRomVersionOf(const std::string& path);
