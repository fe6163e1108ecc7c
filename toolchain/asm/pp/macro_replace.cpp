// Replacement of macro names in a line: parameters and local names of the
// innermost macro call, object macros, function macros with # and ##, the
// predefined names and defined(). The replacement is written back into
// the line so that it is scanned again.

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/ascii.h"
#include "toolchain/asm/pp/pp_internal.h"

namespace qasm::pp {
namespace {

constexpr size_t kMaxArgument = 4094;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string without_joins(std::string_view value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '#' && i + 1 < value.size() && value[i + 1] == '#') {
      ++i;
      continue;
    }
    out += value[i];
  }
  return out;
}

std::string builtin_value(PpRun& pp, const Macro& m) {
  Level* f = pp.file_level();
  switch (m.builtin) {
    case kLine: return std::to_string(f ? f->line : 0);
    case kFile: {
      std::string name;
      for (char c : f ? f->name : std::string()) {
        name += c;
        if (c == '\\') name += c;
      }
      return quoted(name);
    }
    case kDate: return quoted(pp.set.date_text);
    case kTime: return quoted(pp.set.time_text);
    default: return m.builtin_text;
  }
}

struct Scanned {
  size_t end = 0;          // the offset after the text replaced
  std::string text;
  bool ok = false;
};

// Keeps the innermost file level's line while a look-ahead is undone.
struct LineMark {
  explicit LineMark(PpRun& pp) : pp_(pp), line_(pp.current().line), skipped_(pp.skipped) {}
  void restore() {
    pp_.current().line = line_;
    pp_.skipped = skipped_;
  }
  PpRun& pp_;
  uint32_t line_;
  uint32_t skipped_;
};

// defined NAME, defined(NAME), defined((NAME)).
Scanned replace_defined(PpRun& pp, size_t after_name) {
  Scanned r;
  start_scan(pp, after_name);
  int opens = 0;
  const Token* t = &next_token(pp, Scan::Directive);
  while (t->is('(')) {
    ++opens;
    t = &next_token(pp, Scan::Directive);
  }
  if (t->kind != kName) {
    if (t->kind == kEnd || t->is(')')) error(pp, Msg::kPpNameExpected, t->text);
    else error(pp, Msg::kPpSyntax);
    return r;
  }
  const bool known = pp.macros.find(t->text) != nullptr;
  r.end = t->end;
  for (int i = 0; i < opens; ++i) {
    t = &next_token(pp, Scan::Directive);
    if (!t->is(')')) {
      error(pp, Msg::kLineEndInParentheses);
      return r;
    }
    r.end = t->end;
  }
  r.text.assign(1, known ? '1' : '0');
  r.ok = true;
  return r;
}

const std::string* argument_for(const std::vector<std::string>& params, const std::vector<std::string>& args,
                                std::string_view name, bool& is_param) {
  for (size_t i = 0; i < params.size(); ++i) {
    if (params[i] == name) {
      is_param = true;
      return i < args.size() ? &args[i] : nullptr;
    }
  }
  is_param = false;
  return nullptr;
}

std::string function_value(const PpRun& pp, const Macro& m, const std::vector<std::string>& args) {
  const std::string& v = m.value;
  std::string out;
  size_t i = 0;
  auto name_end = [&](size_t k) {
    while (k < v.size() && is_name_char(static_cast<unsigned char>(v[k]))) ++k;
    return k;
  };
  auto name_start = [&](size_t k) {
    return k < v.size() && (plat::ascii_is_alpha(static_cast<unsigned char>(v[k])) || v[k] == '_');
  };
  while (i < v.size()) {
    unsigned char c = static_cast<unsigned char>(v[i]);
    if (c == '#' && i + 1 < v.size() && v[i + 1] == '#') {
      i += 2;
      continue;
    }
    if (c == '#') {
      size_t j = i + 1;
      while (j < v.size() && (v[j] == ' ' || v[j] == '\t')) ++j;
      if (name_start(j)) {
        size_t e = name_end(j);
        bool is_param = false;
        const std::string* arg = argument_for(m.params, args, std::string_view(v).substr(j, e - j), is_param);
        if (is_param) out += quoted(arg ? *arg : std::string());
        else out.append(v, i, e - i);
        i = e;
        continue;
      }
      out += '#';
      ++i;
      continue;
    }
    if (name_start(i)) {
      size_t e = name_end(i);
      bool is_param = false;
      const std::string* arg = argument_for(m.params, args, std::string_view(v).substr(i, e - i), is_param);
      if (is_param) {
        if (arg) out += *arg;
      } else {
        out.append(v, i, e - i);
      }
      i = e;
      continue;
    }
    if (plat::ascii_is_digit(c)) {
      size_t e = name_end(i);
      out.append(v, i, e - i);
      i = e;
      continue;
    }
    if (double_byte_at(pp, v, i)) {
      out.append(v, i, 2);
      i += 2;
      continue;
    }
    out += static_cast<char>(c);
    ++i;
  }
  return out;
}

// The argument list of a function macro, from its "(" on; the text that
// replaces the name and the list.
Scanned replace_function(PpRun& pp, const Macro& m, size_t after_name) {
  Scanned r;
  start_scan(pp, after_name);
  const Token* t = &next_token(pp, Scan::Argument);
  while (t->kind == kBlank) t = &next_token(pp, Scan::Argument);
  if (!t->is('(')) {
    error(pp, Msg::kParenAfterMacroName, t->text);
    return r;
  }
  std::vector<std::string> args;
  std::string cur;
  bool cut = false;
  int depth = 0;
  auto finish_argument = [&]() {
    while (!cur.empty() && cur.back() == ' ') cur.pop_back();
    args.push_back(std::move(cur));
    cur.clear();
    cut = false;
  };
  auto skip_blanks = [&]() {
    t = &next_token(pp, Scan::Argument);
    while (t->kind == kBlank) t = &next_token(pp, Scan::Argument);
  };
  skip_blanks();
  if (t->is(')')) {
    r.end = t->end;
  } else {
    for (;;) {
      if (t->kind == kEnd) {
        error(pp, Msg::kLineEndInParentheses);
        return r;
      }
      if (depth == 0 && (t->is(',') || t->is(')'))) {
        bool empty = cur.find_first_not_of(' ') == std::string::npos;
        if (empty) {
          error(pp, Msg::kPpSyntax);
          return r;
        }
        finish_argument();
        if (t->is(')')) {
          r.end = t->end;
          break;
        }
        skip_blanks();
        continue;
      }
      if (t->is('(')) ++depth;
      if (t->is(')')) --depth;
      std::string_view piece = t->kind == kBlank ? std::string_view(" ") : std::string_view(t->text);
      if (!(t->kind == kBlank && !cur.empty() && cur.back() == ' ')) {
        if (cur.size() + piece.size() > kMaxArgument) {
          if (!cut) warning(pp, Msg::kMacroTextTooLong);
          cut = true;
        } else if (!cut) {
          cur += piece;
        }
      }
      t = &next_token(pp, Scan::Argument);
    }
  }
  if (args.size() > m.params.size()) warning(pp, Msg::kTooManyArguments, 1, m.name);
  else if (args.size() < m.params.size()) warning(pp, Msg::kTooFewArguments);
  r.text = function_value(pp, m, args);
  if (r.text.size() >= kMaxLine) {
    error(pp, Msg::kReplacedLineTooLong);
    return r;
  }
  r.ok = true;
  return r;
}

// Looks the name token up and replaces it in the line: true when the line
// was changed and scanning starts again at the replacement; false with the
// scan after the name and the name token in pp.tok.
bool try_replace(PpRun& pp, int& replacements, bool& stopped) {
  // Outside a macro call only a defined object or function macro is
  // replaced; most names are none, and they leave here before the token
  // is copied.
  if (!pp.macro_level()) {
    std::string_view quick = pp.tok.text;
    if (!quick.empty() && quick[0] == '\\') quick.remove_prefix(1);
    const Macro* found = pp.macros.find(quick);
    if (!found || found->kind == MacroKind::Block) return false;
  }
  const Token name_tok = pp.tok;
  std::string_view name = name_tok.text;
  if (!name.empty() && name[0] == '\\') name.remove_prefix(1);

  std::string repl;
  bool have = false;
  bool handled = false;
  if (Level* call = pp.macro_level()) {
    for (const Argument& a : call->args) {
      if (a.param == name) {
        handled = true;
        if (a.text) {
          repl = *a.text;
          have = true;
        }
        break;
      }
    }
    if (!handled) {
      for (const std::string& local : call->locals) {
        if (local == name) {
          handled = true;
          char serial[16];
          std::snprintf(serial, sizeof serial, "__%05u", call->serial);
          repl.assign(serial);
          repl += local;
          have = true;
          break;
        }
      }
    }
  }
  const Macro* m = handled ? nullptr : pp.macros.find(name);
  if (m && m->kind == MacroKind::Block) m = nullptr;
  if (!have && !m) return false;

  if (replacements >= kMaxReplacements) {
    error(pp, Msg::kTooManyReplacements, std::string(name));
    stopped = true;
    return false;
  }

  size_t end = name_tok.end;
  LineMark mark(pp);
  if (m) {
    if (m->builtin == kDefined || m->kind == MacroKind::Function) {
      Scanned s = m->builtin == kDefined ? replace_defined(pp, name_tok.end) : replace_function(pp, *m, name_tok.end);
      if (!s.ok) {
        // Nothing more of this line is replaced; it goes out as written.
        mark.restore();
        stopped = true;
        pp.tok = name_tok;
        start_scan(pp, name_tok.end);
        return false;
      }
      repl = std::move(s.text);
      end = s.end;
    } else {
      repl = m->builtin != kUser ? builtin_value(pp, *m) : without_joins(m->value);
    }
  }

  const size_t start = name_tok.start;
  // Continued lines inside an argument list vanish with it: they are
  // skipped lines of the written line.
  for (size_t i = name_tok.end; i + 1 < end; ++i) {
    if (pp.line[i] == kJoinFeed && pp.line[i + 1] == kJoinMark) {
      ++pp.skipped;
      ++i;
    }
  }
  const size_t new_size = pp.line.size() - (end - start) + repl.size();
  ++replacements;
  if (new_size >= kMaxLine) {
    error(pp, Msg::kReplacedLineTooLong);
    stopped = true;
    if (start + repl.size() >= kMaxLine) {
      // The replacement itself does not fit: the name stays.
      mark.restore();
      pp.tok = name_tok;
      start_scan(pp, name_tok.end);
      return false;
    }
    pp.line.replace(start, end - start, repl);
    // Continued lines cut off with the rest are skipped lines.
    for (size_t i = kMaxOutput; i + 1 < pp.line.size(); ++i) {
      if (pp.line[i] == kJoinFeed && pp.line[i + 1] == kJoinMark) {
        ++pp.skipped;
        ++i;
      }
    }
    pp.line.resize(kMaxOutput);
  } else {
    pp.line.replace(start, end - start, repl);
  }
  start_scan(pp, start);
  return true;
}

// Copies the token to the output; false when the output is full.
bool emit_token(PpRun& pp) {
  const Token& t = pp.tok;
  std::string_view piece = t.text;
  if (t.kind == kBlank && !pp.set.keep_comments) piece = t.value == 1 ? "" : " ";
  if (pp.out.size() + piece.size() > kMaxOutput) {
    error(pp, Msg::kReplacedLineTooLong);
    return false;
  }
  pp.out += piece;
  return true;
}

}  // namespace

namespace {

// Most source lines hold no name with a replacement. Replacement then only
// shortens each run of blanks and each comment to one blank, which the
// plain way does in one pass over the line instead of token by token. It
// follows the line scanner's tokens where they matter: a name that could
// be a macro's is looked up whole from its first byte (a radix prefix such
// as B' is a name of its own), and a string or character constant is
// passed whole, so nothing in it is taken for a name, a blank or a
// comment. What it does not follow byte for byte (a backslash outside
// quotes, a joined line, a byte outside printable ASCII, a block comment
// not closed on the line) sends the line the general way.
enum PlainClass : uint8_t {
  kPlainCopy = 0,    // an operator character, or a name's byte no defined name starts with
  kPlainName,        // a name's byte some defined name starts with
  kPlainBlank,
  kPlainQuote,
  kPlainSlash,       // "//" and "/*" start comments
  kPlainSemicolon,   // a comment unless it separates statements
  kPlainBang,        // a comment unless it is an operator
  kPlainStop,        // control bytes, DEL and above, '\\'
};

// The classes apart from names.
constexpr std::array<uint8_t, 256> kPlainBase = [] {
  std::array<uint8_t, 256> of{};
  for (int c = 0; c < 256; ++c) {
    if (c == ' ' || c == '\t') of[c] = kPlainBlank;
    else if (c == '"' || c == '\'') of[c] = kPlainQuote;
    else if (c == '/') of[c] = kPlainSlash;
    else if (c == ';') of[c] = kPlainSemicolon;
    else if (c == '!') of[c] = kPlainBang;
    else if (c < 0x20 || c >= 0x7F || c == '\\') of[c] = kPlainStop;
  }
  return of;
}();
// The line's terminator stops the walks; a joined line's pair and every
// byte a double-byte character can start with go the general way; no
// name's byte has a class of its own here.
static_assert(kPlainBase[0] == kPlainStop && kPlainBase[static_cast<unsigned char>(kJoinFeed)] == kPlainStop &&
              kPlainBase[static_cast<unsigned char>(kJoinMark)] == kPlainStop && kPlainBase[0x7F] == kPlainStop &&
              kPlainBase[0x80] == kPlainStop && kPlainBase[0xFF] == kPlainStop &&
              kPlainBase[static_cast<unsigned char>('\t')] == kPlainBlank && kPlainBase['A'] == kPlainCopy &&
              kPlainBase['_'] == kPlainCopy && kPlainBase['0'] == kPlainCopy);

// The classes for the names defined so far, made again when a name with a
// new first byte has been defined.
const std::array<uint8_t, 256>& plain_classes(PpRun& pp) {
  if (pp.plain_classes_for != pp.macros.first_byte_count()) {
    for (int c = 0; c < 256; ++c)
      pp.plain_classes[c] = kNameChars[c] && pp.macros.starts_a_name(static_cast<unsigned char>(c))
                                ? static_cast<uint8_t>(kPlainName)
                                : kPlainBase[c];
    pp.plain_classes_for = pp.macros.first_byte_count();
  }
  return pp.plain_classes;
}

bool is_name_byte(char c) { return kNameChars[static_cast<unsigned char>(c)]; }

// Inside quotes and comments: printable ASCII and tabs.
bool plain_inside(unsigned char b) { return (b >= 0x20 && b < 0x7F) || b == '\t'; }

// The end of the block comment that starts at i ("/*"), or npos when it
// stays open or holds a byte outside printable ASCII.
size_t plain_block_comment_end(std::string_view s, size_t i) {
  for (size_t k = i + 2; k + 1 < s.size(); ++k) {
    if (s[k] == '*' && s[k + 1] == '/') return k + 2;
    if (!plain_inside(static_cast<unsigned char>(s[k]))) return std::string::npos;
  }
  return std::string::npos;
}

// The end of the string or character constant that starts at i: after its
// closing quote, or the line's end when it has none (the line scanner's
// text, escape pairs taken together; the line is below the string limit).
// npos for a byte outside printable ASCII.
size_t plain_quote_end(std::string_view s, size_t i) {
  const char quote = s[i];
  size_t k = i + 1;
  while (k < s.size()) {
    const unsigned char b = static_cast<unsigned char>(s[k]);
    if (!plain_inside(b)) return std::string::npos;
    if (b == static_cast<unsigned char>(quote)) return k + 1;
    if (b == '\\' && k + 1 < s.size()) {
      if (!plain_inside(static_cast<unsigned char>(s[k + 1]))) return std::string::npos;
      k += 2;
      continue;
    }
    ++k;
  }
  return s.size();
}

// Most runs between blanks are a few bytes: copied by two overlapping
// words, or byte by byte below four (the first, middle and last byte are
// all of one to three), instead of a call; the run before a line's first
// blank is empty. The line and the text written never overlap.
void copy_bytes(char* to, const char* from, size_t n) {
  if (n >= 8 && n <= 16) {
    uint64_t head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + n - 8, 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + n - 8, &tail, 8);
  } else if (n >= 4 && n < 8) {
    uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + n - 4, 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + n - 4, &tail, 4);
  } else if (n > 16) {
    std::memcpy(to, from, n);
  } else if (n != 0) {
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  }
}

}  // namespace

char* put_plain_line(PpRun& pp, std::string_view s, size_t from, char* to) {
  const char* const line = s.data();
  const std::array<uint8_t, 256>& of = plain_classes(pp);
  const auto class_at = [&](size_t i) { return of[static_cast<unsigned char>(line[i])]; };
  // Written a run at a time, from the bytes before `from` on.
  const auto put = [&](size_t at, size_t count) {
    copy_bytes(to, line + at, count);
    to += count;
  };
  size_t run = 0;   // the start of the bytes not yet written
  size_t i = from;
  for (;;) {
    switch (class_at(i)) {
      case kPlainCopy:
        do ++i;
        while (class_at(i) == kPlainCopy);
        break;
      case kPlainName: {
        // Inside a name the byte starts nothing.
        if (i > from && is_name_byte(line[i - 1])) {
          ++i;
          break;
        }
        const size_t end = name_token_end(pp, line, i);
        const Macro* m = pp.macros.find(std::string_view(line + i, end - i));
        if (m && m->kind != MacroKind::Block) return nullptr;
        i = end;
        break;
      }
      case kPlainBlank:
        put(run, i - run);
        *to++ = ' ';
        run = i = blanks_end(s, i + 1);
        break;
      case kPlainQuote:
        // The quote of a radix prefix whose letter starts no defined name
        // (else that name's walk took it): the prefix is no macro's name.
        if (pp.set.radix_prefixes && line[i] == '\'' && i > from &&
            is_radix_letter(static_cast<unsigned char>(line[i - 1])) && (i - 1 == from || !is_name_byte(line[i - 2]))) {
          ++i;
          break;
        }
        i = plain_quote_end(s, i);
        if (i == std::string::npos) return nullptr;
        break;
      case kPlainSlash:
      case kPlainSemicolon:
      case kPlainBang: {
        const char c = line[i];
        const char next = line[i + 1];
        if ((c == ';' && !pp.set.semicolon_separates) || (c == '!' && !pp.set.bang_is_operator) ||
            (c == '/' && next == '/')) {
          // The rest of the line, unless a joined line goes on in it.
          if (s.find(kJoinFeed, i) != std::string::npos) return nullptr;
          put(run, i - run);
          *to++ = ' ';
          return to;
        }
        if (c == '/' && next == '*') {
          const size_t end = plain_block_comment_end(s, i);
          if (end == std::string::npos) return nullptr;
          put(run, i - run);
          *to++ = ' ';
          run = i = end;
          break;
        }
        ++i;
        break;
      }
      default:
        if (i != s.size()) return nullptr;
        put(run, i - run);
        return to;
    }
  }
}

namespace {

bool replace_plain_line(PpRun& pp, size_t from) {
  if (!plain_way_open(pp)) return false;
  // Room for the whole line: a plain line never grows.
  std::string& out = pp.out;
  out.resize(pp.line.size());
  char* const end = put_plain_line(pp, pp.line, from, out.data());
  if (!end) return false;
  out.resize(static_cast<size_t>(end - out.data()));
  // The scan ends as the general way leaves it: at the line's end.
  start_scan(pp, pp.line.size());
  next_token(pp, Scan::Line);
  return true;
}

}  // namespace

void replace_names(PpRun& pp, size_t from, bool first_verbatim) {
  if (replace_plain_line(pp, from)) return;
  struct Replacing {
    PpRun& pp;
    explicit Replacing(PpRun& p) : pp(p) { pp.replacing = true; }
    ~Replacing() { pp.replacing = false; }
  } replacing(pp);
  pp.out.assign(pp.line, 0, from);
  start_scan(pp, from);
  int replacements = 0;
  bool stopped = false;
  bool first_name = true;
  for (;;) {
    next_token(pp, Scan::Line);
    if (pp.tok.kind == kEnd) break;
    if (pp.tok.kind == kName) {
      const bool verbatim = first_verbatim && first_name;
      first_name = false;
      if (!stopped && !verbatim && try_replace(pp, replacements, stopped)) continue;
    }
    if (!emit_token(pp)) break;
  }
}

}  // namespace qasm::pp
