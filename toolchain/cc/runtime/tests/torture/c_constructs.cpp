/*
 * Finds the constructs in a C source that go beyond C89, working on its tokens alone, without a
 * parser or any preprocessing. The Scanner's constructor splits the tokens into directives and
 * plain code; one pass then looks for telling words and short runs in all of them, and a second
 * walks the plain code with a stack of open braces to tell declarations from statements. Type,
 * macro, enumerator and local names gathered on the way settle what an identifier can be. The
 * result holds at most one finding per reason, from which leading_reason picks the one that ranks
 * highest.
 */
#include "toolchain/cc/runtime/tests/torture/c_constructs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <set>
#include <string>

#include "toolchain/cc/runtime/tests/torture/c_tokens.h"

namespace torture {
namespace {

// Words that can begin a declaration. It holds _Bool and the GNU spellings, which keywords()
// lacks, so code that wants plain names only has to ask both sets.
const std::set<std::string_view>& decl_keywords() {
  static const std::set<std::string_view> k = {
      "int",    "char",    "short",  "long",     "unsigned", "signed",   "float",  "double",
      "void",   "struct",  "union",  "enum",     "const",    "volatile", "static", "extern",
      "register", "auto",  "typedef", "_Bool",   "__const",  "__volatile__", "__signed__", "__const__"};
  return k;
}

const std::set<std::string_view>& keywords() {
  static const std::set<std::string_view> k = {
      "if",     "else",   "while",  "for",      "do",       "switch",   "case",   "default",
      "return", "break",  "continue", "goto",   "sizeof",   "int",      "char",   "short",
      "long",   "unsigned", "signed", "float",  "double",   "void",     "struct", "union",
      "enum",   "const",  "volatile", "static", "extern",   "register", "auto",   "typedef"};
  return k;
}

bool is_keyword(std::string_view t) { return keywords().count(t) != 0; }

// Scans one source once: the constructor fills the token lists, run() the findings. The name sets
// grow during the walk, so an object is not meant for a second run.
class Scanner {
 public:
  // Directive tokens stay in all_ only. Conditionals are remembered by their place among the code
  // tokens, and macro names are collected from the whole source before any pass starts, so a use
  // may precede its #define.
  explicit Scanner(std::vector<Token> tokens) : all_(std::move(tokens)) {
    for (size_t i = 0; i < all_.size(); ++i) {
      const Token& t = all_[i];
      if (!t.directive) {
        code_.push_back(t);
        continue;
      }
      // Only a '#' with another directive token after it can open a directive; the other directive
      // tokens need no handling here.
      if (t.text != "#" || i + 1 >= all_.size() || !all_[i + 1].directive) continue;
      std::string_view word = all_[i + 1].text;
      if (word == "define" && i + 2 < all_.size() && all_[i + 2].directive) {
        macros_.insert(std::string(all_[i + 2].text));
      }
      Cond c;
      if (word == "if" || word == "ifdef" || word == "ifndef") c = Cond::kIf;
      else if (word == "else" || word == "elif") c = Cond::kElse;
      else if (word == "endif") c = Cond::kEndif;
      else continue;
      // The size is the index the next code token will get: after "int a;" it is 3, so the
      // conditional takes effect before token 3. The list is therefore in ascending order.
      conds_.emplace_back(code_.size(), c);
    }
  }

  // The order of the passes matters: a reason found by scan_words keeps that finding, even if
  // scan_structure meets the same reason on an earlier line. The reasons are distinct, so the sort
  // has no ties to settle.
  std::vector<Finding> run() {
    scan_words();
    scan_structure();
    std::sort(found_.begin(), found_.end(),
              [](const Finding& a, const Finding& b) { return a.reason < b.reason; });
    return found_;
  }

 private:
  // Only function bodies and blocks hold statements. Aggregate covers member and enumerator lists,
  // initializer covers brace lists and compound literals.
  enum class Brace { kFunction, kBlock, kAggregate, kInitializer };
  // Conditional directives: the branches of an #if are alternatives, so
  // each begins where the #if stood.
  enum class Cond { kIf, kElse, kEndif };
  struct Context {
    Brace kind;
    // A ';' ends a statement only at this depth. In for (a; b; c) the semicolons stand one deeper
    // and are passed over; in a statement expression the depth already starts above zero.
    int paren_depth;      // the parentheses open where it began
    bool seen_statement;  // a statement came before (blocks)
  };

  // Keeps the first finding of a reason and drops later ones, so line and text tell where it was
  // first met, not how often.
  void note(Reason r, int line, std::string what) {
    for (const Finding& f : found_) {
      if (f.reason == r) return;
    }
    found_.push_back({r, line, std::move(what)});
  }

  // What single tokens and short runs of them show, directives included.
  void scan_words() {
    // Settled over all tokens before the main loop, because "complex" and "I" are ordinary names
    // unless the header is included.
    bool complex_header = false;
    for (size_t i = 0; i < all_.size(); ++i) {
      const Token& t = all_[i];
      if (t.directive && t.text == "include" && i + 1 < all_.size()) {
        // <complex.h> comes as punctuators and names; a quoted one as a literal.
        for (size_t j = i + 1; j < all_.size() && all_[j].line == t.line; ++j) {
          if (all_[j].text == "complex") complex_header = true;
          if (all_[j].kind == Kind::kLiteral && all_[j].text.find("complex.h") != std::string_view::npos) complex_header = true;
        }
      }
    }
    for (size_t i = 0; i < all_.size(); ++i) {
      const Token& t = all_[i];
      std::string_view s = t.text;
      // The preprocessor's C99: a variadic macro (`...` among a macro's
      // parameters, GNU's `args...` too) and the _Pragma operator.
      if (t.directive && s == "define" && i + 3 < all_.size() && all_[i + 2].text == "(") {
        // Starts behind the '(' and ends at the ')' or the end of the line, so a "..." in the
        // macro's replacement text does not count.
        for (size_t j = i + 3; j < all_.size() && all_[j].line == t.line && all_[j].text != ")"; ++j)
          if (all_[j].text == "...") note(Reason::kC99Syntax, t.line, "variadic macro");
      }
      if (t.kind == Kind::kIdent && s == "_Pragma") {
        note(Reason::kC99Syntax, t.line, "_Pragma");
        continue;
      }
      if (t.kind == Kind::kIdent) {
        if (s == "_Complex" || s == "__complex__" || s == "__complex" || s == "__real__" || s == "__imag__" ||
            s == "__real" || s == "__imag" || s == "_Complex_I" || (complex_header && (s == "complex" || s == "I"))) {
          note(Reason::kComplexOrVector, t.line, std::string(s));
        } else if (s == "vector_size" || s == "__vector_size__" || s == "ext_vector_type") {
          note(Reason::kComplexOrVector, t.line, std::string(s));
        } else if (s == "__attribute__" || s == "__attribute") {
          note(Reason::kAttribute, t.line, std::string(s));
        } else if (s.substr(0, 10) == "__builtin_") {
          note(Reason::kBuiltin, t.line, std::string(s));
        } else if (s == "long" && i + 1 < all_.size() && all_[i + 1].text == "long") {
          note(Reason::kLongLong, t.line, "long long");
        } else if (s == "_Bool" || s == "restrict" || s == "__restrict" || s == "__restrict__" || s == "inline" ||
                   s == "__inline" || s == "__inline__" || s == "__func__" || s == "_Static_assert" ||
                   s == "_Generic" || s == "_Alignas" || s == "_Alignof" || s == "_Noreturn" ||
                   s == "_Thread_local") {
          note(Reason::kC99Syntax, t.line, std::string(s));
        }
      } else if (t.kind == Kind::kNumber) {
        // Lower case makes 10LL and 0X1P3 look like 10ll and 0x1p3, so one spelling of each test
        // is enough.
        std::string lower(s);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        bool hex = lower.size() > 2 && lower[0] == '0' && lower[1] == 'x';
        size_t end = lower.size();
        while (end > 0 && (lower[end - 1] == 'l' || lower[end - 1] == 'u')) --end;
        // Only the trailing run of l and u is searched: 10ULL leaves "ull", which holds "ll",
        // while 10UL leaves "ul" and passes.
        if (lower.substr(end).find("ll") != std::string::npos) {
          note(Reason::kLongLong, t.line, std::string(s));
        } else if (hex && lower.find('p') != std::string::npos) {
          // Hexadecimal digits end at f, so a p in such a constant can only start a binary
          // exponent, as in 0x1p3.
          note(Reason::kC99Syntax, t.line, "hexadecimal floating constant " + std::string(s));
        }
      } else if (s == "(" && i + 1 < all_.size() && all_[i + 1].text == "{") {
        // Directive tokens are seen here too, so a statement expression in a macro's definition
        // counts even if the macro is not used.
        note(Reason::kStatementExpression, t.line, "({");
      } else if ((s == "{" || s == ",") && i + 2 < all_.size()) {
        const Token& a = all_[i + 1];
        if (a.text == "." && all_[i + 2].kind == Kind::kIdent && i + 3 < all_.size() && all_[i + 3].text == "=") {
          note(Reason::kC99Syntax, a.line, "designated initializer ." + std::string(all_[i + 2].text));
        } else if (a.text == "[") {
          // The bracket at i + 1 is already counted, hence depth 1. When the loop ends with depth
          // 0, j is just past the ']': for { [2] = 5 } it stands on the '='. A ';' or '{' on the
          // way leaves depth above 0 and rules the match out.
          size_t j = i + 2;
          int depth = 1;
          for (; j < all_.size() && depth > 0; ++j) {
            if (all_[j].text == "[") ++depth;
            if (all_[j].text == "]") --depth;
            if (all_[j].text == ";" || all_[j].text == "{") break;
          }
          if (depth == 0 && j < all_.size() && (all_[j].text == "=" || all_[j].text == "...")) {
            note(Reason::kC99Syntax, a.line, "designated initializer [..]");
          }
        }
      }
    }
  }

  // Judges from at most four tokens whether a declaration begins at i. Specifier words and known
  // type names decide it at once; for an unknown name the shape of what follows must do.
  bool starts_declaration(size_t i) const {
    if (i >= code_.size()) return false;
    std::string_view s = code_[i].text;
    if (decl_keywords().count(s) != 0) {
      // `struct s` begins one; so does every other specifier.
      return true;
    }
    if (code_[i].kind != Kind::kIdent || is_keyword(s) || i + 1 >= code_.size()) return false;
    const Token& n = code_[i + 1];
    bool next_name = n.kind == Kind::kIdent && !is_keyword(n.text);
    // After a known type name a '*' belongs to a declarator, so no look at later tokens is needed.
    if (typedefs_.count(std::string(s)) != 0) return next_name || n.text == "*";
    // A type name from a header (va_list ap;): no expression statement
    // has two names in a row, nor a product that is assigned or ends in '['.
    if (next_name) return true;
    if (n.text == "*" && i + 3 < code_.size() && code_[i + 2].kind == Kind::kIdent) {
      std::string_view after = code_[i + 3].text;
      // FILE *f = 0; passes by its '=', while x * y + z fails on the '+' and stays an expression.
      return after == ";" || after == "=" || after == "," || after == "[";
    }
    return false;
  }

  // `(type) {` at brace i: a compound literal, whatever the context.
  bool compound_literal_at(size_t i, const std::vector<size_t>& closed_match) const {
    // Relies on closed_match holding the '(' for the ')' just before the brace, so the walk must
    // have passed that ')' already.
    if (i == 0 || code_[i - 1].text != ")" || closed_match[i - 1] == SIZE_MAX) return false;
    size_t open = closed_match[i - 1];
    if (open > 0) {
      const Token& b = code_[open - 1];
      // A name, ')' or ']' before the group makes it a parameter list or a condition, as in f(int
      // a) { or while (x) {, and not a type in front of a literal.
      if (b.kind == Kind::kIdent || b.text == ")" || b.text == "]") return false;
    }
    return parens_hold_type(open);
  }

  // A name in an array bound that no constant expression holds: not a
  // macro, an enumeration constant, a type name or a keyword (sizeof).
  bool variable_in_bound(size_t open, size_t& close) const {
    // The token before the bracket is read as well, so open must not be 0; both callers already
    // stand behind a brace or parenthesis. On a match, close is left on the closing ']' for the
    // caller to jump to.
    int depth = 0;
    bool variable = false;
    std::vector<bool> sizeof_parens;  // the open parentheses: of a sizeof operand?
    int in_sizeof = 0;
    for (close = open; close < code_.size(); ++close) {
      std::string_view s = code_[close].text;
      std::string_view before = code_[close - 1].text;
      if (s == "[") ++depth;
      // The answer is given only at the matching ']', so a[2][n] is judged one bracket pair at a
      // time.
      if (s == "]" && --depth == 0) return variable;
      if (s == ";" || s == "{" || s == "}") return false;
      if (s == "(") {
        sizeof_parens.push_back(before == "sizeof");
        // Inner parentheses push false, so in sizeof((x)) the count stays at 1 until the outer one
        // closes.
        if (sizeof_parens.back()) ++in_sizeof;
      }
      if (s == ")" && !sizeof_parens.empty()) {
        if (sizeof_parens.back()) --in_sizeof;
        sizeof_parens.pop_back();
      }
      // An operand of sizeof does not make the bound variable: [sizeof(x) / 2] is taken as
      // constant, [n / 2] is not unless n is a macro, enumerator or type name.
      if (code_[close].kind != Kind::kIdent || is_keyword(s) || in_sizeof > 0 || before == "sizeof") continue;
      std::string name(s);
      // A tag or a member name is not an object, whatever else bears that name.
      if (before == "struct" || before == "union" || before == "enum" || before == "." || before == "->") continue;
      if (macros_.count(name) || enums_.count(name) || typedefs_.count(name)) continue;
      variable = true;
    }
    return false;
  }

  // A block's declaration from i: a bound of a declarator (not of its
  // initializer) that is no constant makes a variable length array.
  // Also: an automatic aggregate's initializer list naming a parameter
  // or a local object is C99's (C89 wants constants there); and the
  // names the declaration declares become local ones.
  void check_bounds(size_t i) {
    // Reads one declaration up to its ';', declarator by declarator. Depth counts parentheses and
    // braces but not square brackets, which variable_in_bound steps over.
    int depth = 0;
    bool in_init = false;
    bool automatic = true;
    // Whether the declarator being read is an aggregate's: an array's, or
    // a structure's or union's that is no pointer.
    auto aggregate_word = [&](size_t k) {
      if (k >= code_.size()) return false;
      std::string_view w = code_[k].text;
      return w == "struct" || w == "union" || aggregate_typedefs_.count(std::string(w)) != 0;
    };
    // Looks at two tokens so that a single qualifier may come first, as in const struct s x.
    const bool block_type = aggregate_word(i) || aggregate_word(i + 1);
    bool array = false, pointer = false;
    for (size_t j = i; j < code_.size(); ++j) {
      std::string_view s = code_[j].text;
      if (depth == 0 && s == ";") return;
      if (depth == 0 && !in_init && s == "[") array = true;
      if (depth == 0 && !in_init && s == "*") pointer = true;
      if (depth == 0 && (s == "static" || s == "extern" || s == "typedef")) automatic = false;
      if (s == "(" || s == "{") ++depth;
      if (s == ")" || s == "}") --depth;
      // A closer without its opener belongs to something around the declaration, so the
      // declaration ends here.
      if (depth < 0) return;
      if (depth == 0 && s == "=") {
        in_init = true;
        // Only an object with automatic storage and a brace list is tested: with a parameter n,
        // int a[2] = {n, 0}; is noted, but static int a[2] or a pointer to a structure is not.
        if (automatic && (array || (block_type && !pointer)) && j + 1 < code_.size() && code_[j + 1].text == "{") {
          size_t k = j + 1;
          if (names_local_in_braces(k)) {
            note(Reason::kC99Syntax, code_[j].line, "automatic aggregate initialized from variables");
            return;
          }
        }
      }
      // The next declarator starts afresh, while block_type and automatic stay, since the
      // specifiers apply to the whole list: in struct s *p, q; only q is an aggregate.
      if (depth == 0 && s == ",") in_init = array = pointer = false;
      // The first token is left out, because it may be a type name not known here, as FILE in FILE
      // *f. Names enter as they are read, so in int a = 1, b[1] = {a}; the a already counts as
      // local.
      if (!in_init && depth == 0 && code_[j].kind == Kind::kIdent && !is_keyword(s) &&
          typedefs_.count(std::string(s)) == 0 && decl_keywords().count(s) == 0 && j > i) {
        std::string_view before = code_[j - 1].text;
        if (before != "struct" && before != "union" && before != "enum") locals_.insert(std::string(s));
      }
      if (!in_init && s == "[") {
        size_t close = j;
        if (variable_in_bound(j, close)) {
          note(Reason::kC99Syntax, code_[j].line, "variable length array");
          return;
        }
        // Going on behind the bound keeps its names out of locals_; otherwise N in int a[N] would
        // pass for a declared object.
        j = close;
      }
    }
  }

  // The braces at k: does a name of a parameter or local object stand in
  // them (not as a member name nor in a sizeof)?
  bool names_local_in_braces(size_t k) const {
    // Expects k on the '{' with a token before it. Nested lists are searched too, up to the brace
    // that closes the first.
    int depth = 0;
    int in_sizeof = 0;
    std::vector<bool> sizeof_parens;
    for (; k < code_.size(); ++k) {
      std::string_view s = code_[k].text;
      std::string_view before = code_[k - 1].text;
      if (s == "{") ++depth;
      if (s == "}" && --depth == 0) return false;
      if (s == ";") return false;
      if (s == "(") {
        sizeof_parens.push_back(before == "sizeof");
        if (sizeof_parens.back()) ++in_sizeof;
      }
      if (s == ")" && !sizeof_parens.empty()) {
        if (sizeof_parens.back()) --in_sizeof;
        sizeof_parens.pop_back();
      }
      if (code_[k].kind != Kind::kIdent || in_sizeof > 0 || before == "sizeof" || before == "." || before == "->") continue;
      // A macro of the same name wins, since its use may stand for a constant.
      if (locals_.count(std::string(s)) != 0 && macros_.count(std::string(s)) == 0) return true;
    }
    return false;
  }

  // A function body's parameters: the names of its declarator's list.
  void note_parameters(size_t open, size_t close) {
    // The set belongs to one function, so the names of the one before go first. Names of inner
    // blocks are not removed when those blocks end.
    locals_.clear();
    for (size_t j = open + 1; j < close; ++j) {
      const Token& t = code_[j];
      if (t.kind == Kind::kIdent && !is_keyword(t.text) && typedefs_.count(std::string(t.text)) == 0 &&
          decl_keywords().count(t.text) == 0)
        locals_.insert(std::string(t.text));
    }
  }

  // Runs over the whole source before the walk, so that a bound made of enumerators is known to be
  // constant wherever it stands.
  void collect_enumerators() {
    for (size_t i = 0; i < code_.size(); ++i) {
      if (code_[i].text != "enum") continue;
      size_t j = i + 1;
      // Skips the optional tag. Without a '{' next this is a mere use of the type, with nothing to
      // collect.
      if (j < code_.size() && code_[j].kind == Kind::kIdent) ++j;
      if (j >= code_.size() || code_[j].text != "{") continue;
      int depth = 0;
      for (; j < code_.size(); ++j) {
        std::string_view s = code_[j].text;
        if (s == "{" || s == "(") ++depth;
        if (s == "}" || s == ")") --depth;
        if (depth == 0) break;
        // Only a name right after '{' or ',' is declared: enum { A = B, C } gives A and C. Commas
        // inside parentheses lie at depth 2 and do not count.
        if (depth == 1 && code_[j].kind == Kind::kIdent && (code_[j - 1].text == "{" || code_[j - 1].text == ",")) {
          enums_.insert(std::string(s));
        }
      }
    }
  }

  // The type name a parenthesised group at i (its '(') begins with.
  bool parens_hold_type(size_t open) const {
    if (open + 1 >= code_.size()) return false;
    std::string_view s = code_[open + 1].text;
    // Storage class words begin a declaration but cannot begin the type name of a cast or compound
    // literal.
    if (decl_keywords().count(s) != 0) return s != "static" && s != "extern" && s != "auto" && s != "register" && s != "typedef";
    return typedefs_.count(std::string(s)) != 0 && open + 2 < code_.size() &&
           (code_[open + 2].text == ")" || code_[open + 2].text == "*" || code_[open + 2].text == "[");
  }

  // Takes the tokens from "typedef" up to, but not including, the ';'.
  void note_typedef(size_t begin, size_t end) {
    // The last plain name outside parentheses; else the first after "(*".
    int parens = 0;
    std::string name;
    for (size_t j = begin; j < end; ++j) {
      std::string_view s = code_[j].text;
      if (s == "(" || s == "[" || s == "{") ++parens;
      if (s == ")" || s == "]" || s == "}") --parens;
      // Later names overwrite earlier ones: typedef struct s {...} s_t; first gives s, then s_t,
      // which stays.
      if (parens == 0 && code_[j].kind == Kind::kIdent && !is_keyword(s)) name = std::string(s);
    }
    // In typedef int (*cb)(int); no plain name stands outside the parentheses, so cb is found
    // behind the "(*".
    if (name.empty()) {
      for (size_t j = begin; j + 2 < end; ++j) {
        if (code_[j].text == "(" && code_[j + 1].text == "*" && code_[j + 2].kind == Kind::kIdent) {
          name = std::string(code_[j + 2].text);
          break;
        }
      }
    }
    if (name.empty()) return;
    typedefs_.insert(name);
    // A structure, union or array type named: its objects are aggregates.
    bool block = false, pointer = false, array = false;
    int depth = 0;
    for (size_t j = begin; j < end; ++j) {
      std::string_view s = code_[j].text;
      if (s == "{") ++depth;
      if (s == "}") --depth;
      // Members are skipped, so a pointer or array inside the structure does not alter what the
      // type itself is.
      if (depth > 0) continue;
      if (s == "struct" || s == "union") block = true;
      if (s == "*" || s == "(") pointer = true;
      if (s == "[") array = true;
    }
    // A structure or an array type counts, a pointer to one does not. A '(' is treated like a '*',
    // which keeps function types and function pointers out as well.
    if ((block && !pointer) || (array && !pointer)) aggregate_typedefs_.insert(name);
  }

  // A statement of a block begins at i: a declaration there after a
  // statement is C99's mixed code; a typedef adds its name.
  void statement_start(size_t i, std::vector<Context>& stack) {
    // Needs a stack that is not empty; the caller checks that. The token at i has not been
    // processed yet, so the context is still the one around the statement.
    if (i >= code_.size()) return;
    if (code_[i].text == "}") return;
    Context& ctx = stack.back();
    bool in_block = ctx.kind == Brace::kFunction || ctx.kind == Brace::kBlock;
    bool decl = starts_declaration(i) && !(i + 1 < code_.size() && code_[i + 1].text == ":");
    // A macro's use may stand for declarations as well as for statements.
    if (!decl && macros_.count(std::string(code_[i].text)) != 0) return;
    if (code_[i].text == "typedef") {
      size_t j = i;
      int depth = 0;
      while (j < code_.size() && !(depth == 0 && code_[j].text == ";")) {
        if (code_[j].text == "{") ++depth;
        if (code_[j].text == "}") --depth;
        ++j;
      }
      // Must come before check_bounds, which would otherwise enter the new type name among the
      // local objects.
      note_typedef(i, j);
    }
    // Members of a structure get this far too, but they have no order of declarations and
    // statements to check.
    if (!in_block) return;
    if (decl) {
      if (ctx.seen_statement) note(Reason::kC99Syntax, code_[i].line, "declaration after a statement");
      check_bounds(i);
    } else {
      ctx.seen_statement = true;
    }
  }

  // Walks the code tokens once. An empty stack means file scope; the top entry tells what the
  // innermost open brace holds.
  void scan_structure() {
    collect_enumerators();
    std::vector<Context> stack;
    std::vector<size_t> open_parens;  // positions of the open '('
    // For each ')' passed, the index of its '('; SIZE_MAX for every other token and for a ')'
    // without a partner.
    std::vector<size_t> closed_match(code_.size(), SIZE_MAX);
    // File scope: typedefs there count for the whole file.
    bool at_file_statement = true;
    struct Saved {
      std::vector<Context> stack;
      std::vector<size_t> open_parens;
    };
    std::vector<Saved> saved;
    size_t next_cond = 0;
    size_t start_at = SIZE_MAX;  // a statement of a block begins there
    for (size_t i = 0; i < code_.size(); ++i) {
      // Runs before token i is looked at, and takes several directives in a row if no code stands
      // between them.
      for (; next_cond < conds_.size() && conds_[next_cond].first == i; ++next_cond) {
        Cond c = conds_[next_cond].second;
        if (c == Cond::kIf) {
          saved.push_back({stack, open_parens});
        } else if (!saved.empty() && c == Cond::kElse) {
          // Copied, not moved, because further branches may need the same state. If both branches
          // of an #if open a brace that one shared '}' closes, only one brace is counted.
          stack = saved.back().stack;
          open_parens = saved.back().open_parens;
        } else if (!saved.empty()) {
          // Drops the saved state only; the nesting the last branch left is what the code after
          // #endif continues with.
          saved.pop_back();
        }
      }
      // Comes before the token's own handling, since a '{' or '(' at i would change the stack or
      // the open parentheses first.
      if (i == start_at && !stack.empty()) statement_start(i, stack);
      const Token& t = code_[i];
      std::string_view s = t.text;
      // Handled here for file scope only; a typedef inside a block goes through statement_start.
      if (stack.empty() && at_file_statement && s == "typedef") {
        size_t j = i;
        int depth = 0;
        while (j < code_.size() && !(depth == 0 && code_[j].text == ";")) {
          if (code_[j].text == "{") ++depth;
          if (code_[j].text == "}") --depth;
          ++j;
        }
        note_typedef(i, j);
      }
      at_file_statement = false;
      if (s == "(") {
        open_parens.push_back(i);
        // for (int i = 0; ...
        if (i > 0 && code_[i - 1].text == "for" && starts_declaration(i + 1)) {
          note(Reason::kC99Syntax, t.line, "declaration in a for");
        }
        continue;
      }
      if (s == ")") {
        if (!open_parens.empty()) {
          closed_match[i] = open_parens.back();
          open_parens.pop_back();
        }
        continue;
      }
      // The parentheses open around this token, compared below with the depth at which the
      // innermost brace began.
      int parens = static_cast<int>(open_parens.size());
      if (s == "{") {
        Brace kind = Brace::kBlock;
        std::string_view prev = i > 0 ? code_[i - 1].text : std::string_view();
        std::string_view prev2 = i > 1 ? code_[i - 2].text : std::string_view();
        bool in_code = !stack.empty() && (stack.back().kind == Brace::kFunction || stack.back().kind == Brace::kBlock);
        // Tested first: in struct p x = (struct p){1}; at file scope the brace follows a ')' and
        // would be taken for a function body further down.
        if (compound_literal_at(i, closed_match)) {
          note(Reason::kC99Syntax, t.line, "compound literal");
          kind = Brace::kInitializer;
        } else if (!stack.empty() && stack.back().kind == Brace::kInitializer) {
          kind = Brace::kInitializer;
        } else if (prev == "=" || (parens > 0 && prev == ",")) {
          kind = Brace::kInitializer;
        } else if (prev == "struct" || prev == "union" || prev == "enum" || prev2 == "struct" || prev2 == "union" ||
                   prev2 == "enum") {
          kind = Brace::kAggregate;
        } else if (prev == "(") {
          kind = Brace::kBlock;  // a statement expression, noted already
        } else if (prev == ")" && closed_match[i - 1] != SIZE_MAX) {
          size_t open = closed_match[i - 1];
          std::string_view before = open > 0 ? code_[open - 1].text : std::string_view();
          bool before_is_name = open > 0 && code_[open - 1].kind == Kind::kIdent;
          if (stack.empty()) {
            kind = Brace::kFunction;
            note_parameters(open, i - 1);
          } else if (in_code && before_is_name && !is_keyword(before)) {
            std::string_view type_word = open > 1 ? code_[open - 2].text : std::string_view();
            bool typed = open > 1 && ((code_[open - 2].kind == Kind::kIdent) || type_word == "*");
            // A word before the name looks like a return type, as in int helper(int x) {. After
            // else or do the name is more likely a macro used as a loop head, so these words do
            // not count.
            if (typed && type_word != "return" && type_word != "else" && type_word != "do" && type_word != "case" &&
                type_word != "goto") {
              note(Reason::kNestedFunction, code_[open - 1].line, "nested function " + std::string(before));
              kind = Brace::kFunction;
            }
          }
        } else if (stack.empty()) {
          // K&R parameter declarations end with ';' before the body.
          kind = prev == ";" ? Brace::kFunction : Brace::kAggregate;
          // The parameter names are not collected here, but those of the function before must
          // still go.
          if (kind == Brace::kFunction) locals_.clear();
        }
        // Uses the enclosing context, so it has to precede the push. It also settles the case
        // statement_start left open: a macro followed by a brace, as in EACH(x) {, is a statement
        // after all.
        if (in_code && (kind == Brace::kBlock || kind == Brace::kFunction) && parens == stack.back().paren_depth) {
          stack.back().seen_statement = true;
        }
        stack.push_back({kind, parens, false});
        if (kind == Brace::kFunction || kind == Brace::kBlock) start_at = i + 1;
        continue;
      }
      if (s == "}") {
        if (!stack.empty()) {
          Brace kind = stack.back().kind;
          stack.pop_back();
          if (stack.empty()) {
            // After a function body a new declaration can begin at once; after a structure's brace
            // a declarator or ';' is still to come.
            at_file_statement = kind == Brace::kFunction;
          } else if ((kind == Brace::kBlock || kind == Brace::kFunction) && parens == stack.back().paren_depth) {
            // What follows a nested block starts a new statement. The brace of an aggregate or
            // initializer does not end one; its ';' does.
            start_at = i + 1;
          }
        }
        continue;
      }
      if (s == ";") {
        if (stack.empty()) {
          at_file_statement = true;
        } else if (parens == stack.back().paren_depth) {
          // The semicolons in a for header have one more parenthesis open and fail this test.
          start_at = i + 1;
        }
        continue;
      }
      if (s == "[" && stack.empty() && !open_parens.empty()) {
        // A parameter's bound in a function's declarator.
        size_t close = i;
        // In int f(int n, int a[n]) the n makes the bound variable. The closing position is not
        // used, as the walk goes on through the bound itself.
        if (variable_in_bound(i, close)) note(Reason::kC99Syntax, t.line, "variable length array parameter");
      }
      // Only inside an aggregate: extern int a[]; has the same tokens and is plain C89.
      if (s == "[" && i + 2 < code_.size() && code_[i + 1].text == "]" && code_[i + 2].text == ";" &&
          !stack.empty() && stack.back().kind == Brace::kAggregate) {
        note(Reason::kC99Syntax, t.line, "flexible array member");
      }
    }
  }

  std::vector<Token> all_;
  // The tokens without directives; every index in the structure pass refers to this list and not
  // to all_.
  std::vector<Token> code_;
  // Holds only names read so far, unlike macros_ and enums_, which are complete before the walk.
  std::set<std::string> typedefs_;
  std::set<std::string> macros_;
  std::set<std::string> enums_;
  std::set<std::string> locals_;  // of the function being read
  std::set<std::string> aggregate_typedefs_;
  std::vector<std::pair<size_t, Cond>> conds_;  // before which code token
  std::vector<Finding> found_;
};

}  // namespace

// The texts must stay distinct, because reason_from_text finds a reason by comparing with them.
const char* reason_text(Reason reason) {
  switch (reason) {
    case Reason::kC99Syntax: return "C99 syntax";
    case Reason::kLongLong: return "long long";
    case Reason::kBuiltin: return "__builtin_";
    case Reason::kAttribute: return "__attribute__";
    case Reason::kStatementExpression: return "statement expressions";
    case Reason::kNestedFunction: return "nested functions";
    case Reason::kComplexOrVector: return "complex or vector types";
  }
  return "";
}

// The text must match exactly. On failure reason is left untouched. A new reason has to be added
// to this list as well as to reason_text and to the order in leading_reason.
bool reason_from_text(std::string_view text, Reason& reason) {
  for (Reason r : {Reason::kC99Syntax, Reason::kLongLong, Reason::kBuiltin, Reason::kAttribute,
                   Reason::kStatementExpression, Reason::kNestedFunction, Reason::kComplexOrVector}) {
    if (text == reason_text(r)) {
      reason = r;
      return true;
    }
  }
  return false;
}

std::vector<Finding> find_constructs(std::string_view source) {
  return Scanner(tokenize(source)).run();
}

// The findings must not be empty, since the fallback reads the first. The ranking decides, not
// their order: long long together with C99 syntax gives long long.
Reason leading_reason(const std::vector<Finding>& findings) {
  static constexpr std::array<Reason, 7> kOrder = {
      Reason::kComplexOrVector, Reason::kNestedFunction, Reason::kStatementExpression, Reason::kAttribute,
      Reason::kBuiltin,         Reason::kLongLong,       Reason::kC99Syntax};
  for (Reason r : kOrder) {
    for (const Finding& f : findings) {
      if (f.reason == r) return r;
    }
  }
  return findings.front().reason;
}

}  // namespace torture
