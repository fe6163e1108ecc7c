#include "debugger/engine/command/expand.h"

#include <cstring>
#include <string>

#include "debugger/engine/command/builtins.h"
#include "debugger/engine/command/name_tables.h"
#include "debugger/engine/text/strings.h"
#include "debugger/engine/tokens/tokens.h"

namespace {

struct ControlWord {
  const char* name;
  int code;
};

inline constexpr ControlWord kControlWords[] = {
    {"IF", 1},      {"WHILE", 2},   {"REPEAT", 3}, {"ELSE", 17},  {"ELSEIF", 33},
    {"ENDIF", 129}, {"ENDW", 130},  {"UNTIL", 131}, {"BREAK", 68}, {"QUIT", 69},
};
static_assert(std::size(kControlWords) == 10);
// Codes below this open a block.
inline constexpr int kOpensBlock = 16;
inline constexpr size_t kLine = 2048;

struct ParamContext {
  MacroInstance* macro = nullptr;
  std::string values;  // the block with its 0xFF, empty for none
  bool has_values = false;
};

ParamContext& context() {
  static ParamContext c;
  return c;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool equal_nocase(const char* a, const char* b) {
  while (*a && upper(*a) == upper(*b)) ++a, ++b;
  return upper(*a) == upper(*b);
}

bool word_start(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80; }
bool word_char(unsigned char c) { return word_start(c) || (c >= '0' && c <= '9'); }

// The end of the identifier at p (double-byte characters whole).
const char* word_end(const char* p) {
  while (word_char(static_cast<unsigned char>(*p))) {
    int n = mb_lead_len(p);
    p += n ? n : 1;
  }
  return p;
}

class Out {
 public:
  Out(char* out, char* end) : p_(out), end_(end) {}
  void put(const char* s, size_t n) {
    for (size_t i = 0; i < n && p_ + 1 < end_; ++i) *p_++ = s[i];
  }
  void put(const std::string& s) { put(s.data(), s.size()); }
  char** position() { return &p_; }
  char* end() const { return end_; }
  void finish() {
    if (p_ < end_) *p_ = '\0';
  }

 private:
  char* p_;
  char* end_;
};

// The text that replaces a parameter reference, or null.
const char* parameter(const std::string& word, bool percent) {
  ParamContext& c = context();
  const char* values = c.has_values ? c.values.c_str() : nullptr;
  if (c.macro) {
    int i = param_index(macro_instance_params(c.macro), word.c_str());
    return i < 0 ? nullptr : param_value_at(values, i);
  }
  if (!percent || !values) return nullptr;
  if (equal_nocase(word.c_str(), "NP")) return param_count_text(values);
  if ((word[0] == 'P' || word[0] == 'p') && word.size() >= 2 && word[1] >= '0' && word[1] <= '9')
    return param_value_at(values, word[1] - '0');
  return nullptr;
}

}  // namespace

int ctl_word_code(const char* word) {
  for (const ControlWord& w : kControlWords)
    if (equal_nocase(word, w.name)) return w.code;
  return 0;
}

int cmd_expand_first_word(char* line) {
  char word[kTokWordRoom];
  char* start = line;
  while (*start == ' ' || *start == '\t') ++start;
  const char* after = tok_get_word(word, start);
  if (const char* alias = alias_find(word); alias && word[0]) {
    std::string rewritten = std::string(line, size_t(start - line)) + alias + after;
    if (rewritten.size() > kLine) rewritten.resize(kLine);
    std::memcpy(line, rewritten.c_str(), rewritten.size() + 1);
    while (*start == ' ' || *start == '\t') ++start;
    tok_get_word(word, start);
  }
  if (int code = ctl_word_code(word)) return code < kOpensBlock ? 1 : 0;
  return macro_param_count(word) >= 0 ? 2 : 0;
}

int cmd_expand_text(const char* text, char* out, char* end) {
  Out o(out, end);
  const char* p = text;
  while (*p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c == '"') {
      const char* close = tok_skip_quoted(p);
      o.put(p, size_t(close - p));
      p = close;
      continue;
    }
    if (c == '%' || word_start(c)) {
      const bool percent = c == '%';
      const char* w = percent ? p + 1 : p;
      const char* we = word_end(w);
      std::string word(w, size_t(we - w));
      if (word.empty() || word.size() > 32) {
        o.put(p, size_t((we > p ? we : p + 1) - p));
        p = we > p ? we : p + 1;
        continue;
      }
      if (const char* v = parameter(word, percent)) {
        o.put(v, std::strlen(v));
      } else if (const char* v = var_find(word.c_str())) {
        o.put(v, std::strlen(v));
      } else if (int row = percent ? builtin_lookup(word.c_str(), *we) : -1; row >= 0) {
        const char* cursor = we;
        if (builtin_run(row, &cursor, o.position(), o.end()) != 0) {
          o.finish();
          return -1;
        }
        p = cursor;
        continue;
      } else {
        o.put(p, size_t(we - p));
      }
      p = we;
      continue;
    }
    int n = mb_lead_len(p);
    o.put(p, n ? size_t(n) : 1);
    p += n ? n : 1;
  }
  o.finish();
  return 0;
}

int cmd_expand_args(char* text) {
  char work[kLine + 2];
  if (cmd_expand_text(text, work, work + kLine + 1) != 0) return -1;
  std::memcpy(text, work, std::strlen(work) + 1);
  return 0;
}

int param_context_set(MacroInstance* macro, const char* values) {
  ParamContext& c = context();
  c.macro = macro;
  c.has_values = values != nullptr;
  c.values.clear();
  if (values) {
    const char* p = values;
    while (static_cast<unsigned char>(*p) != 0xFF) p += std::strlen(p) + 1;
    c.values.assign(values, size_t(p - values) + 1);
  }
  return 0;
}

void param_context_clear() {
  ParamContext& c = context();
  c.macro = nullptr;
  c.values.clear();
  c.has_values = false;
}

int param_index(const char* list, const char* word) {
  if (!list) return -1;
  int i = 0;
  for (const char* p = list; static_cast<unsigned char>(*p) != 0xFF; p += std::strlen(p) + 1, ++i)
    if (std::strcmp(p, word) == 0) return i;
  return -1;
}

const char* param_value_at(const char* block, int index) {
  if (!block) return nullptr;
  const char* p = block;
  for (int i = 0; i < index; ++i) {
    if (static_cast<unsigned char>(*p) == 0xFF) return "";
    p += std::strlen(p) + 1;
  }
  return static_cast<unsigned char>(*p) == 0xFF ? "" : p;
}

const char* param_count_text(const char* block) {
  static std::string text;
  if (!block) return nullptr;
  int n = 0;
  for (const char* p = block; static_cast<unsigned char>(*p) != 0xFF; p += std::strlen(p) + 1) ++n;
  text = "d'" + std::to_string(n);
  return text.c_str();
}

void cmd_state_reset_on_open() {
  macro_remove_all();
  alias_remove_all();
  var_remove_all();
  param_context_clear();
}
