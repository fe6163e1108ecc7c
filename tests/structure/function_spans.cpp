/*
 * Finds the function bodies in C++ source text from its tokens alone. Blanker first overwrites
 * comments, directives, unread conditional branches and the insides of literals with spaces;
 * Tokens cuts what is left into words and marks; Scanner walks these, entering namespaces and
 * classes and jumping over other braces. Blanking keeps the length and the line breaks, so a
 * position in the blanked text gives the line in the source. Macros are not expanded and names not
 * looked up: what a brace opens is judged from the declaration before it.
 */
#include "tests/structure/function_spans.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace structure {
namespace {

bool ident_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// One forward pass, with i_ the next character to read; out_ starts as a copy of the source and is
// only overwritten with spaces. The viewed source must outlive run(), which moves out_ away and so
// serves once per object.
class Blanker {
 public:
  explicit Blanker(std::string_view src) : in_(src), out_(src) {}

  std::string run() {
    bool line_start = true;
    while (i_ < in_.size()) {
      const char c = in_[i_];
      if (c == '\n') {
        line_start = true;
        ++i_;
      } else if (space(c)) {
        ++i_;
      } else if (line_start && c == '#') {
        directive();
      } else if (starts("/*")) {
        block_comment();
        // A comment is white space: a directive may still follow it.
      } else if (starts("//")) {
        line_comment();
      } else if (skipping()) {
        // Quotes are not matched in an unread branch, so a lone apostrophe in its prose opens no
        // literal that could hide the #endif.
        blank(i_, i_ + 1);
        ++i_;
        line_start = false;
      } else if (c == '"') {
        text();
        line_start = false;
      } else if (c == '\'') {
        quote();
        line_start = false;
      } else {
        ++i_;
        line_start = false;
      }
    }
    return std::move(out_);
  }

 private:
  struct Branch {
    bool reading;  // this branch is the one read
    bool taken;    // a branch of this conditional was read
  };

  bool starts(std::string_view s) const { return in_.substr(i_, s.size()) == s; }
  bool skipping() const {
    // One unread level hides all inside it: within "#if 0" a nested "#ifdef A" is itself marked as
    // read, yet its text is still blanked.
    return std::any_of(branches_.begin(), branches_.end(), [](const Branch& b) { return !b.reading; });
  }
  void blank(size_t from, size_t to) {
    for (size_t k = from; k < to && k < out_.size(); ++k)
      if (out_[k] != '\n') out_[k] = ' ';
  }

  void line_comment() {
    const size_t from = i_;
    while (i_ < in_.size() && in_[i_] != '\n') {
      // A backslash before the line break carries the comment on to the next line.
      if (in_[i_] == '\\' && i_ + 1 < in_.size() && in_[i_ + 1] == '\n') ++i_;
      ++i_;
    }
    blank(from, i_);
  }

  void block_comment() {
    const size_t end = in_.find("*/", i_ + 2);
    const size_t to = end == std::string_view::npos ? in_.size() : end + 2;
    blank(i_, to);
    i_ = to;
  }

  // The whole line and its continuations; conditionals steer skipping().
  void directive() {
    const size_t from = i_;
    // The directive as one logical line: continuations joined, a block comment turned into a
    // space, the # at index 0.
    std::string line;
    while (i_ < in_.size() && in_[i_] != '\n') {
      if (in_[i_] == '\\' && i_ + 1 < in_.size() && in_[i_ + 1] == '\n') {
        i_ += 2;
        continue;
      }
      if (starts("/*")) {
        const size_t end = in_.find("*/", i_ + 2);
        i_ = end == std::string_view::npos ? in_.size() : end + 2;
        line += ' ';
        continue;
      }
      if (starts("//")) {
        while (i_ < in_.size() && in_[i_] != '\n') ++i_;
        break;
      }
      line += in_[i_++];
    }
    blank(from, i_);
    size_t p = 1;
    while (p < line.size() && space(line[p])) ++p;
    size_t q = p;
    while (q < line.size() && ident_char(line[q])) ++q;
    const std::string_view word = std::string_view(line).substr(p, q - p);
    while (q < line.size() && space(line[q])) ++q;
    const std::string_view rest = std::string_view(line).substr(q);
    // Holds for "0" and "0 && X", not for "0x1", where a name character follows the zero.
    const bool zero = rest == "0" || (rest.size() > 1 && rest[0] == '0' && !ident_char(rest[1]));
    if (word == "if" || word == "ifdef" || word == "ifndef") {
      // Conditions are not evaluated: the first branch is read unless it is a literal zero. So
      // "#ifdef A ... #else" reads the first part only, and a brace opened in both alternatives
      // counts once, while "#if 0 ... #else" reads the second.
      branches_.push_back({!(word == "if" && zero), !(word == "if" && zero)});
    } else if (!branches_.empty() && word.substr(0, 4) == "elif") {
      Branch& b = branches_.back();
      b.reading = !b.taken;
      b.taken = true;
    } else if (!branches_.empty() && word == "else") {
      Branch& b = branches_.back();
      b.reading = !b.taken;
      b.taken = true;
    } else if (!branches_.empty() && word == "endif") {
      branches_.pop_back();
    }
  }

  // The run of name characters just before the quote at i_.
  std::string_view prefix() const {
    size_t k = i_;
    while (k > 0 && ident_char(in_[k - 1])) --k;
    return in_.substr(k, i_ - k);
  }

  void text() {
    const std::string_view pre = prefix();
    if (pre == "R" || pre == "u8R" || pre == "uR" || pre == "UR" || pre == "LR") {
      const size_t open = in_.find('(', i_ + 1);
      if (open != std::string_view::npos) {
        // The delimiter decides the end: R"x(a"b)x" closes at )x" and not at the inner quote. Both
        // outer quotes stay for Tokens to pair; without an end the rest of the text is blanked.
        std::string close(1, ')');
        close.append(in_.substr(i_ + 1, open - i_ - 1));
        close.push_back('"');
        const size_t end = in_.find(close, open + 1);
        const size_t last = end == std::string_view::npos ? in_.size() : end + close.size() - 1;
        blank(i_ + 1, last);
        i_ = std::min(in_.size(), last + 1);
        return;
      }
    }
    literal('"');
  }

  void quote() {
    const std::string_view pre = prefix();
    // A digit separator: the quote inside a number (1'000, 0xFF'FF).
    if (!pre.empty() && std::isdigit(static_cast<unsigned char>(pre[0]))) {
      ++i_;
      return;
    }
    literal('\'');
  }

  // To the closing quote on the same line; a line break ends a broken one.
  void literal(char q) {
    // An escape is stepped over as a pair, so \" does not close the literal. That step can pass
    // the end of the text, hence the min below.
    size_t k = i_ + 1;
    while (k < in_.size() && in_[k] != q && in_[k] != '\n') k += in_[k] == '\\' ? 2 : 1;
    k = std::min(k, in_.size());
    blank(i_ + 1, k);
    // A line break is not consumed: run() has to see it to set line_start.
    i_ = k < in_.size() && in_[k] == q ? k + 1 : k;
  }

  std::string_view in_;
  std::string out_;
  size_t i_ = 0;
  std::vector<Branch> branches_;
};

// A view into the string given to Tokens, and its offset there.
struct Token {
  std::string_view text;
  size_t pos;
};

// "::" and "->" are one token each, so a ":" token is never half of a "::". Other marks stay
// single: ">>" is two closing angles, "==" two "=".
std::vector<Token> Tokens(std::string_view s) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      // A number; it holds no brace, so it is no token here.
      while (i < s.size() && (ident_char(s[i]) || s[i] == '.' || s[i] == '\'')) ++i;
    } else if (ident_char(c)) {
      const size_t from = i;
      while (i < s.size() && ident_char(s[i])) ++i;
      out.push_back({s.substr(from, i - from), from});
    } else if (c == '"' || c == '\'') {
      const size_t end = s.find(c, i + 1);
      const size_t to = end == std::string_view::npos ? s.size() : end + 1;
      // The whole literal becomes one quote token, so extern "C" { reads as extern, quote, brace,
      // which classify() relies on.
      out.push_back({s.substr(i, 1), i});
      i = to;
    } else if ((c == ':' || c == '-') && i + 1 < s.size() && s[i + 1] == (c == ':' ? ':' : '>')) {
      out.push_back({s.substr(i, 2), i});
      i += 2;
    } else {
      out.push_back({s.substr(i, 1), i});
      ++i;
    }
  }
  return out;
}

bool is_name(std::string_view t) { return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_'); }

// The words before a class's access label's colon, which is no
// constructor's list.
bool access_word(std::string_view t) {
  return t == "public" || t == "protected" || t == "private" || t == "slots" || t == "signals" || t == "Q_SLOTS" ||
         t == "Q_SIGNALS";
}

// tokens_ holds views into code_, so code_ must be declared before it and stay unchanged while
// they are in use. run() moves found_ away, so an object scans once.
class Scanner {
 public:
  explicit Scanner(std::string_view source) : code_(BlankNonCode(source)), tokens_(Tokens(code_)) {
    for (size_t k = 0; k < code_.size(); ++k)
      if (code_[k] == '\n') breaks_.push_back(k);
  }

  std::vector<FunctionSpan> run() {
    scope(0, true);
    return std::move(found_);
  }

 private:
  int line_of(size_t pos) const {
    return static_cast<int>(std::upper_bound(breaks_.begin(), breaks_.end(), pos) - breaks_.begin()) + 1;
  }

  // The token index after the brace that closes the one at open.
  size_t skip_braces(size_t open) const {
    // Only braces are looked at, so lambdas and local classes inside a body give no spans of their
    // own. An unclosed brace runs to the last token.
    int depth = 0;
    for (size_t k = open; k < tokens_.size(); ++k) {
      if (tokens_[k].text == "{") ++depth;
      if (tokens_[k].text == "}" && --depth == 0) return k + 1;
    }
    return tokens_.size();
  }

  // A namespace's or class's members from token k to its closing brace;
  // returns the index after it.
  size_t scope(size_t k, bool file = false) {
    size_t head = k;  // first token of the declaration being read
    int parens = 0;
    while (k < tokens_.size()) {
      const std::string_view t = tokens_[k].text;
      if (t == "(" || t == "[") {
        ++parens;
      } else if (t == ")" || t == "]") {
        // Held at zero, or a stray closer would cancel the next opening one.
        parens = std::max(0, parens - 1);
      } else if (t == "{" && parens > 0) {
        // A brace in parentheses, such as a default argument "{}", is part of the declaration
        // being read, so head stays.
        k = skip_braces(k);
        continue;
      } else if (t == ";") {
        head = k + 1;
      } else if (t == "}") {
        // A brace the file never opened closes nothing.
        if (!file) return k + 1;
        head = k + 1;
      } else if (t == "{") {
        switch (classify(head, k)) {
          case Opens::kScope:
            k = scope(k + 1);
            head = k;
            continue;
          case Opens::kBody: {
            const size_t end = skip_braces(k);
            record(head, k, end);
            k = end;
            head = k;
            continue;
          }
          case Opens::kOther:
            // head stays here too: in "X() : a_{1} { }" the first brace is passed over, and the
            // second is judged from X on and found to be the body.
            k = skip_braces(k);
            continue;
        }
      }
      ++k;
    }
    return k;
  }

  enum class Opens { kScope, kBody, kOther };

  // What the brace at open starts, from the tokens of its declaration.
  Opens classify(size_t head, size_t open) const {
    // The value open stands for "none found" in both.
    size_t last_paren = open;  // the last top-level ')'
    size_t first_paren = open;
    bool has_operator = false, top_equals = false, init_list = false;
    int depth = 0;
    for (size_t k = head; k < open; ++k) {
      const std::string_view t = tokens_[k].text;
      if (t == "namespace") return Opens::kScope;
      if (t == "operator") has_operator = true;
      if (t == "(") {
        if (depth == 0 && first_paren == open) first_paren = k;
        ++depth;
      } else if (t == ")") {
        if (--depth == 0) last_paren = k;
      } else if (depth == 0 && t == "=") {
        top_equals = true;
      } else if (depth == 0 && t == ":" && first_paren != open && !access_word(tokens_[k - 1].text)) {
        // The label test matters after a macro call without a semicolon, as in "M(x) public: void
        // f() {".
        init_list = true;
      }
    }
    // A class-key before the parameters, past a template's own list:
    // "struct X : std::function<void(int)>".
    for (size_t k = head; k < first_paren; ++k) {
      const std::string_view t = tokens_[k].text;
      // Skipped with its nested angles, or the class in "template <class T> void f()" would pass
      // for a class-key.
      if (t == "template" && k + 1 < first_paren && tokens_[k + 1].text == "<") {
        int angles = 0;
        for (++k; k < first_paren; ++k) {
          if (tokens_[k].text == "<") ++angles;
          if (tokens_[k].text == ">" && --angles == 0) break;
        }
        continue;
      }
      // Met before the class in "enum class E {", so an enum is never entered as a scope.
      if (t == "enum") return Opens::kOther;
      if (t == "class" || t == "struct" || t == "union") return Opens::kScope;
    }
    if (open > head && tokens_[open - 1].text == "extern") return Opens::kScope;
    if (open > head + 1 && tokens_[open - 1].text == "\"" && tokens_[open - 2].text == "extern") return Opens::kScope;
    // Finds a class-key that follows a macro's parentheses, as in "M(x) struct S {".
    for (size_t k = last_paren == open ? head : last_paren + 1; k < open; ++k) {
      const std::string_view t = tokens_[k].text;
      if (t == "enum") return Opens::kOther;
      if (t == "class" || t == "struct" || t == "union") return Opens::kScope;
    }
    // Without parentheses it is a braced variable, "int a{1}"; with "=" outside them an
    // initialiser, "auto f = [](int a) {", unless the sign belongs to an operator's name.
    if (first_paren == open || (top_equals && !has_operator)) return Opens::kOther;
    // A member's braced initialiser in a constructor's list: "a_{1}".
    const std::string_view before = tokens_[open - 1].text;
    // "f() const {" ends in a name too, but has no constructor's list and is a body. After "a_(1)"
    // or "a_{1}" a closing mark comes before the brace, so that brace is the body.
    if (init_list && (is_name(before) || before == ">")) return Opens::kOther;
    return Opens::kBody;
  }

  // The name before the parameters: the last parenthesised group of the
  // declarator that a name precedes, before a constructor's list or a
  // trailing result.
  void record(size_t head, size_t open, size_t end) {
    size_t name_from = open, name_to = open;
    int depth = 0;
    for (size_t k = head; k < open; ++k) {
      const std::string_view t = tokens_[k].text;
      if (depth == 0 && t == "->") break;
      if (depth == 0 && t == ":" && k > head && !access_word(tokens_[k - 1].text)) break;
      if (t == "(") {
        if (depth == 0 && k > head) {
          // "operator==(", "operator()(": the name runs from the keyword.
          size_t op = k;
          // Three tokens back reach the keyword in "operator==(". In "operator()(" the first
          // parenthesis yields "operator" alone, and the second replaces it with "operator()".
          for (size_t back = 1; back <= 3 && back <= k - head; ++back)
            if (tokens_[k - back].text == "operator") op = k - back;
          const std::string_view n = tokens_[k - 1].text;
          if (op != k && op + 1 < k) {
            name_from = op;
            name_to = k - 1;
          } else if (is_name(n) && n != "noexcept" && n != "alignas" && n != "decltype" && n != "throw" &&
                     n != "requires" && n != "__attribute__") {
            // A later group overwrites an earlier one: in "M(x) void f(int) {" f replaces M.
            name_from = name_to = k - 1;
          }
        }
        ++depth;
      } else if (t == ")") {
        --depth;
      }
    }
    FunctionSpan f;
    if (name_to != open) {
      // Widened to the left over "~" and plain qualifiers: "void A::~A()" gives "A::~A". A
      // template's ">" stops it, so "A<T>::f" gives "f".
      size_t from = name_from;
      if (from > head && tokens_[from - 1].text == "~") --from;
      while (from >= head + 2 && tokens_[from - 1].text == "::" && is_name(tokens_[from - 2].text)) from -= 2;
      for (size_t k = from; k <= name_to; ++k) f.name += tokens_[k].text;
      f.name_line = line_of(tokens_[name_to].pos);
    } else {
      f.name_line = line_of(tokens_[open].pos);
    }
    f.open_line = line_of(tokens_[open].pos);
    // end is one past the closing brace; for a body never closed this is the last token's line.
    f.close_line = line_of(tokens_[std::min(end, tokens_.size()) - 1].pos);
    found_.push_back(std::move(f));
  }

  std::string code_;
  std::vector<Token> tokens_;
  // Ascending offsets, as the binary search in line_of() needs.
  std::vector<size_t> breaks_;
  std::vector<FunctionSpan> found_;
};

}  // namespace

std::string BlankNonCode(std::string_view source) { return Blanker(source).run(); }

// The spans come in the order their bodies stand in the source.
std::vector<FunctionSpan> ScanFunctions(std::string_view source) { return Scanner(source).run(); }

}  // namespace structure
