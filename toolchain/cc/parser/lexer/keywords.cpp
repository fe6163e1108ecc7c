/*
 * Fills a run's slot table with the keywords its switches allow, and finds a word in it with one
 * hash and one comparison.
 */
#include "toolchain/cc/parser/lexer/keywords.h"

namespace cc {

void keyword_slots_init(KeywordSlots& slots, bool plain_asm, bool restrict_keyword) {
  slots.row.fill(nullptr);
  for (const KeywordRow& k : kKeywords) {
    const std::string_view w = k.text;
    if ((w == "asm" && !plain_asm) || (w == "restrict" && !restrict_keyword)) continue;
    slots.row[k.slot] = &k;
  }
}

const KeywordRow* keyword_lookup(const KeywordSlots& slots, std::string_view word) {
  // The hash needs two characters; `__subinterrupt`, the longest keyword, has 14.
  if (word.size() < 2 || word.size() > 14) return nullptr;
  const KeywordRow* k = slots.row[keyword_slot(word)];
  return k && k->size == word.size() + 1 && word == k->text ? k : nullptr;
}

}  // namespace cc
