#include "debugger/engine/command/qualifiers.h"

#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/command/lookup.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/tokens/tokens.h"

namespace {

CmdParseState parse_state;

const char* skip_blanks(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

void empty_qualifiers(CmdParseState& s) {
  s.group_count = 0;
  for (uint16_t& q : s.quals) q = 0;
}

// The qualifiers from p under one allowed list and limit: 0 or the error
// number (not pushed: a failed alternative leaves it pending). *end is the
// position after them.
int read_qualifiers(const char* p, const cmd_qual_allow* allowed, int limit, const char** end) {
  CmdParseState& s = parse_state;
  empty_qualifiers(s);
  p = skip_blanks(p);
  if (limit == 0) {
    *end = p;
    return *p == '/' ? 2 : 0;
  }
  char word[kTokWordRoom];
  while (*p == '/') {
    p = tok_get_word_digits(word, skip_blanks(p + 1));
    int32_t group = 0;
    int16_t code = word[0] ? cmd_qual_lookup(word, allowed, &group) : 0;
    if (!code || group < 0 || group >= kCmdQualifierSlots) return 2;
    if (!s.quals[group]) ++s.group_count;
    s.quals[group] = uint16_t(code);
    p = skip_blanks(p);
  }
  *end = p;
  return s.group_count > limit ? 3 : 0;
}

bool qualifier_given(uint16_t code) {
  for (uint16_t q : parse_state.quals)
    if (q == code) return true;
  return false;
}

}  // namespace

CmdParseState& cmd_parse_state() { return parse_state; }

int cmd_parse_head(const char* line, CmdHead* head) {
  CmdParseState& s = parse_state;
  empty_qualifiers(s);
  const char* p = line;
  s.code = cmd_read_command_words(line, &p);
  const cmd_syntax* row = s.code ? cmd_syntax_row(s.code) : nullptr;
  if (!row) return err_push(1);
  const char* kept = skip_blanks(p);
  const char* after = kept;
  if (int e = read_qualifiers(kept, row->allowed, row->group_limit, &after)) return err_push(uint32_t(e));

  const uint32_t* descriptor = row->descriptor;
  int pending = 0;
  // Every applying row is tried; a later choice overrides an earlier one.
  for (const cmd_alt* a = row->alternatives; a && a->qualifier; ++a) {
    if (!qualifier_given(a->qualifier)) continue;
    if (a->group_limit == 1 && s.group_count == 1) {
      descriptor = a->descriptor, pending = 0;
      continue;
    }
    if (s.group_count > a->group_limit) return err_push(3);
    if (!a->allowed) {
      descriptor = a->descriptor, pending = 0;
      continue;
    }
    // The row's own list may refuse what the command's allowed: keep the
    // command's reading to try the rows after it.
    CmdParseState saved = s;
    const char* end = kept;
    if (int e = read_qualifiers(kept, a->allowed, a->group_limit, &end)) {
      pending = e;
      s = saved;
      continue;
    }
    descriptor = a->descriptor, after = end, pending = 0;
  }
  if (pending) return err_push(uint32_t(pending));
  if (!descriptor && *skip_blanks(after)) return err_push(3);
  head->code = s.code;
  head->row = row;
  head->descriptor = descriptor;
  head->args = after;
  return 0;
}
