/*
 * Replaces the parser's codes for BYTE, WORD and LONG in a parsed record with the handlers' unit
 * codes from a constant table, leaving other qualifiers as they are.
 */
#include "debugger/engine/commands/qualifier_translation.h"

#include <array>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/qualifiers.h"
#include "debugger/engine/commands/handler.h"

namespace {

inline constexpr uint16_t kQualByte = 14, kQualWord = 101, kQualLong = 56;

// Ended by a pair whose first code is 0.
inline constexpr std::array<QualifierTranslation, 4> QualifierTranslationTable{{
    {.parsed = kQualByte, .unit = kQualByteUnit},
    {.parsed = kQualWord, .unit = kQualWordUnit},
    {.parsed = kQualLong, .unit = kQualLongUnit},
    {.parsed = 0, .unit = 0},
}};
static_assert(QualifierTranslationTable.back().parsed == 0);

}  // namespace

std::span<const QualifierTranslation> qualifier_translations() {
  return {QualifierTranslationTable.data(), QualifierTranslationTable.size() - 1};
}

void cmd_translate_qualifiers(cmd_args* args) {
  // A record without a qualifier array is left alone.
  if (!args || !args->quals) return;
  for (int slot = 0; slot < kCmdQualifierSlots; ++slot)
    for (const QualifierTranslation& t : qualifier_translations())
      if (args->quals[slot] == t.parsed) {
        // Slot value 14, for one, becomes kQualByteUnit; the break then keeps the new code from
        // being matched against later pairs.
        args->quals[slot] = t.unit;
        break;
      }
}
