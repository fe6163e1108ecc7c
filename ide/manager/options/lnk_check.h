// What the linker reads in the values of its options: the names, numbers,
// areas, section items, register banks and definitions it takes, so that
// the option file the manager writes never holds a line it refuses.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A name as the linker's structured options take it: letters, digits,
// "$", "." and "_" (and "*" where wildcards are allowed), not beginning
// with a digit.
bool ManLnkIsName(std::string_view word, bool wildcards = false);
// A section item's name: a name with wildcards, after an optional "@".
bool ManLnkIsSectionName(std::string_view word);
// A number as the linker reads one: decimal digits, or "0x" and
// hexadecimal digits; nullopt for another word or one above 32 bits.
std::optional<uint32_t> ManLnkNumber(std::string_view word);
bool ManLnkNumberIn(std::string_view word, uint32_t low, uint32_t high);
// An address of an area or a placement: a number up to 0xFFFFFF.
bool ManLnkIsAddress(std::string_view word);
// The kind and alignment words of a section item, without case; the
// linker wants the kind before the alignment.
bool ManLnkIsKindWord(std::string_view word);
bool ManLnkIsAlignmentWord(std::string_view word);
// Register banks: "N" or "A-B" items joined by ",", decimal, 0 to 31 (a
// reversed range the linker turns round).
bool ManLnkIsRegisterBankText(std::string_view text);
// A definition NAME=VALUE: the value a number, a number ":" a bit, or a
// name.
bool ManLnkIsDefinition(std::string_view entry);
// The number ranges of -pl (0 or 20 to 255), -pw, -w and -AL.
bool ManLnkIsPageLength(std::string_view word);
bool ManLnkIsPageWidth(std::string_view word);
bool ManLnkIsLevel(std::string_view word);
