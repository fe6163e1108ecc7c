#include "debugger/engine/command/cmd_tables.h"

#include "debugger/engine/command/syntax_table.h"
#include "debugger/engine/command/vocabulary.h"

namespace {

constexpr bool same_name(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

constexpr bool words_unique(const cmd_word* t) {
  for (const cmd_word* a = t; a->name[0]; ++a)
    for (const cmd_word* b = a + 1; b->name[0]; ++b)
      if (a->code == b->code || same_name(a->name, b->name)) return false;
  return true;
}

constexpr bool verb_known(int16_t code) {
  for (const cmd_word* v = kCmdVerbs; v->name[0]; ++v)
    if (v->code == code) return true;
  return false;
}

constexpr bool pairs_sound() {
  for (const cmd_pair* a = kCmdCommands; a->code; ++a) {
    if (!verb_known(a->second) || !verb_known(a->first)) return false;
    // Verb 0 ("#") stands for "no first word", so it never ends a command.
    if (a->second == 0) return false;
    for (const cmd_pair* b = a + 1; b->code; ++b)
      if (a->code == b->code || (a->first == b->first && a->second == b->second)) return false;
  }
  return true;
}

// One syntax row for each command code, in the same order, and no other.
constexpr bool syntax_matches_commands() {
  const cmd_syntax* s = kCmdSyntax;
  for (const cmd_pair* c = kCmdCommands; c->code; ++c, ++s)
    if (s->code != c->code) return false;
  return s->code == 0;
}

constexpr bool lower_equal(const char* a, const char* b) {
  auto low = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  while (*a && low(*a) == low(*b)) ++a, ++b;
  return low(*a) == low(*b);
}

static_assert(words_unique(kCmdVerbs));
static_assert(words_unique(kCmdQualifiers));
static_assert(pairs_sound());
static_assert(syntax_matches_commands());

constexpr cmd_table_set kDefaultTables = {kCmdVerbs, kCmdQualifiers, kCmdCommands, kCmdSyntax};

const cmd_table_set* installed = nullptr;

}  // namespace

const cmd_table_set* cmd_default_tables() { return &kDefaultTables; }

int cmd_tables_install(const cmd_table_set* tables) {
  installed = tables;
  return 0;
}

const cmd_table_set* cmd_installed_tables() { return installed; }

uint32_t cmd_keyword_code(const char* name) {
  if (!name) return 0;
  for (const cmd_list_keyword& k : kCmdListKeywords)
    if (lower_equal(name, k.name)) return k.code;
  return 0;
}

const char* cmd_keyword_name(uint32_t code) {
  for (const cmd_list_keyword& k : kCmdListKeywords)
    if (k.code == code) return k.name;
  return nullptr;
}

const cmd_syntax* cmd_syntax_row(uint32_t code) {
  if (!installed) return nullptr;
  for (const cmd_syntax* s = installed->syntax; s->code; ++s)
    if (s->code == code) return s;
  return nullptr;
}
