#include "debugger/engine/command/lookup.h"

#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/tokens/tokens.h"

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

enum class Match { None, Prefix, Exact };

// Table words are upper case; the input may be any case.
Match compare(const char* input, const char* table_word) {
  while (*input && upper(*input) == *table_word) ++input, ++table_word;
  if (*input) return Match::None;
  return *table_word ? Match::Prefix : Match::Exact;
}

const char* skip_blanks(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

}  // namespace

int16_t cmd_verb_lookup(const cmd_word* verbs, const char* word) {
  if (!word || !*word) return 0;
  const cmd_word* candidate = nullptr;
  for (const cmd_word* v = verbs; v->name[0]; ++v) {
    Match m = compare(word, v->name);
    if (m == Match::Exact) return v->code;
    if (m == Match::Prefix) {
      // A second candidate is final, even before a later exact row.
      if (candidate) return 0;
      candidate = v;
    }
  }
  return candidate ? candidate->code : 0;
}

uint32_t cmd_pair_lookup(const cmd_pair* commands, int16_t second, int16_t first) {
  for (const cmd_pair* c = commands; c->code; ++c)
    if (c->second == second && c->first == first) return c->code;
  return 0;
}

int16_t cmd_qual_lookup(const char* word, const cmd_qual_allow* allowed, int32_t* group) {
  const cmd_table_set* tables = cmd_installed_tables();
  if (!tables || !allowed || !word || !*word) return 0;
  const cmd_qual_allow* candidate = nullptr;
  for (const cmd_word* q = tables->qualifiers; q->name[0]; ++q) {
    Match m = compare(word, q->name);
    if (m == Match::None) continue;
    for (const cmd_qual_allow* a = allowed; a->qualifier; ++a) {
      if (a->qualifier != q->code) continue;
      if (m == Match::Exact) {
        if (group) *group = a->group;
        return a->qualifier;
      }
      if (candidate) return 0;
      candidate = a;
    }
  }
  if (!candidate) return 0;
  if (group) *group = candidate->group;
  return candidate->qualifier;
}

uint32_t cmd_read_command_words(const char* line, const char** after) {
  const cmd_table_set* tables = cmd_installed_tables();
  if (!tables) return 0;
  char word[kTokWordRoom];
  const char* p = tok_get_word(word, skip_blanks(line));
  int16_t first = cmd_verb_lookup(tables->verbs, word);
  if (first) {
    if (uint32_t code = cmd_pair_lookup(tables->commands, first, 0)) {
      if (after) *after = p;
      return code;
    }
    p = tok_get_word(word, skip_blanks(p));
    int16_t second = cmd_verb_lookup(tables->verbs, word);
    if (second) {
      if (uint32_t code = cmd_pair_lookup(tables->commands, second, first)) {
        if (after) *after = p;
        return code;
      }
    }
  }
  return 0;
}

int cmd_lookup(const char* line) {
  const char* p = skip_blanks(line);
  if (!*p || *p == '#') return 0;
  uint32_t code = cmd_read_command_words(p, nullptr);
  if (!code) {
    err_push(1);
    return -1;
  }
  return int(code);
}
