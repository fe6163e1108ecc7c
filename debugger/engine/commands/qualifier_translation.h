// The unit qualifiers as the handlers test them: after parsing, BYTE, WORD
// and LONG stand in their slots as the unit codes of handler.h.
#pragma once

#include <cstdint>
#include <span>

struct cmd_args;

struct QualifierTranslation {
  uint16_t parsed;  // the parser's qualifier code
  uint16_t unit;    // what the handlers see
};

// The pairs, without the end pair.
std::span<const QualifierTranslation> qualifier_translations();

// Rewrites every qualifier slot of the record.
void cmd_translate_qualifiers(cmd_args* args);
