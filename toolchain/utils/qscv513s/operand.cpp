/*
 * Parses an operand by operator precedence and writes it back with C operators and explicit
 * parentheses. analyse() runs a Parser: run() cuts the text into tokens, push() orders them into
 * postfix form with a stack, and build() makes a tree of them and works out the parentheses each
 * token carries. rebuild() then joins the items with the untouched text between them. The parser
 * edits the operand in place, so the offsets in an Analysis fit only the string as analyse() left
 * it.
 */
#include "operand.h"

#include <algorithm>
#include <array>
#include <utility>

#include "fields.h"
#include "messages.h"

namespace qscv {

namespace {

using K = OperatorKind;

// The two numbers are the left and right priorities. A token on the stack is output when its left
// number exceeds the right number of the newcomer. For A-B-C the second "-" has right 15, below
// the 16 of the first, so the first is output and the grouping is from the left. Prefix operators
// have the larger number on the right, so they nest instead. The last column is the output text;
// nullptr keeps the source's own.
inline constexpr OperatorRow kOperatorTable[] = {
    {0, "end of operand", K::kOperand, 0, 0, nullptr},
    {1, "(", K::kOperand, 0, 23, nullptr},
    {2, ")", K::kOperand, 24, 0, nullptr},
    {3, "#", K::kPrefix, 6, 7, nullptr},
    {4, "@", K::kPrefix, 6, 7, nullptr},
    {5, ",", K::kOperand, 2, 1, nullptr},
    {6, "NOT", K::kPrefix, 10, 11, "~"},
    {7, "+ - . after a register word", K::kOperand, 6, 5, "+"},
    {8, "prefix +", K::kPrefix, 18, 19, nullptr},
    {9, "prefix -", K::kPrefix, 18, 19, nullptr},
    {10, "%", K::kPrefix, 18, 19, "BITPOS "},
    {11, "$", K::kPrefix, 18, 19, "PAGE "},
    {12, "?", K::kPrefix, 18, 19, "BNKSEC "},
    {13, "!", K::kPrefix, 18, 19, "BNKSYM "},
    {14, "SEGSIZE", K::kPrefix, 18, 19, "SIZEOF "},
    {15, "name, number or string", K::kOperand, 24, 23, nullptr},
    {16, "*", K::kBinary, 18, 17, nullptr},
    {17, "/", K::kBinary, 18, 17, nullptr},
    {18, "MOD", K::kBinary, 18, 17, "%"},
    {19, "+ or .", K::kBinary, 16, 15, "+"},
    {20, "-", K::kBinary, 16, 15, nullptr},
    {21, "SHL", K::kBinary, 18, 17, "<<"},
    {22, "SHR", K::kBinary, 18, 17, ">>"},
    {23, "LT", K::kBinary, 14, 13, "<"},
    {24, "LE", K::kBinary, 14, 13, "<="},
    {25, "GT", K::kBinary, 14, 13, ">"},
    {26, "GE", K::kBinary, 14, 13, ">="},
    {27, "EQ", K::kBinary, 14, 13, "=="},
    {28, "NE", K::kBinary, 14, 13, "!="},
    {29, "AND", K::kBinary, 10, 9, "&"},
    {30, "XOR", K::kBinary, 8, 7, "^"},
    {31, "OR", K::kBinary, 8, 7, "|"},
    {32, ": after an operand", K::kBinary, 20, 19, nullptr},
    {33, "prefix :", K::kPrefix, 20, 21, nullptr},
    {34, ": after a bank register", K::kOperand, 4, 3, nullptr},
    {35, "\\ after an operand", K::kOperand, 6, 5, nullptr},
    {36, "=", K::kOperand, 4, 3, nullptr},
    {37, "<Z> <EQ>", K::kOperand, 2, 1, "=="},
    {38, "<NZ> <NE>", K::kOperand, 2, 1, "!="},
    {39, "<LT>", K::kOperand, 2, 1, "<"},
    {40, "<LE>", K::kOperand, 2, 1, "<="},
    {41, "<GT>", K::kOperand, 2, 1, ">"},
    {42, "<GE>", K::kOperand, 2, 1, ">="},
    {43, "<LO>", K::kOperand, 2, 1, "<.u"},
    {44, "<LS>", K::kOperand, 2, 1, "<=.u"},
    {45, "<HI>", K::kOperand, 2, 1, ">.u"},
    {46, "<HS>", K::kOperand, 2, 1, ">=.u"},
    {47, "<BS>", K::kPrefix, 2, 1, ""},
    {48, "<BC>", K::kPrefix, 2, 1, "!"},
    {49, "& and a character", K::kOperand, 2, 1, nullptr},
    {50, "| and a character", K::kOperand, 2, 1, nullptr},
    {51, "juxtaposition", K::kOperand, 2, 1, nullptr},
};
static_assert(std::size(kOperatorTable) == 52);
// operator_row() uses the code as an index, so a row out of place would give a token another
// operator's priorities.
constexpr bool codes_in_order() {
  for (size_t i = 0; i < std::size(kOperatorTable); ++i)
    if (kOperatorTable[i].code != static_cast<int>(i)) return false;
  return true;
}
static_assert(codes_in_order());

struct OperatorWord {
  const char* word;
  int code;
};
inline constexpr OperatorWord kOperatorWords[] = {
    {"NOT", 6}, {"SEGSIZE", 14}, {"MOD", 18}, {"SHL", 21}, {"SHR", 22}, {"LT", 23}, {"LE", 24},
    {"GT", 25}, {"GE", 26},      {"EQ", 27},  {"NE", 28},  {"AND", 29}, {"XOR", 30}, {"OR", 31},
};

inline constexpr const char* kRegisterWords[] = {"RL0", "RL1", "RL2", "RL3", "RW0", "RW1", "RW2",
                                                 "RW3", "RW4", "RW5", "RW6", "RW7", "SP"};
inline constexpr const char* kBankWords[] = {"ADB", "DTB", "SPB", "PCB", "I", "S"};

// Condition words and their codes, as written and inverted.
struct ConditionWord {
  const char* word;
  int normal;
  int inverted;
};
// Each pair is a logical opposite: LT (39) inverts to GE (42), LO (43) to HS (46).
inline constexpr ConditionWord kConditions[] = {
    {"Z", 37, 38},  {"EQ", 37, 38}, {"NZ", 38, 37}, {"NE", 38, 37}, {"LT", 39, 42}, {"LE", 40, 41}, {"GT", 41, 40},
    {"GE", 42, 39}, {"LO", 43, 46}, {"LS", 44, 45}, {"HI", 45, 44}, {"HS", 46, 43},
};

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// Unlike is_space(), this leaves out vertical tab and form feed; one of these between tokens ends
// in word() as E4002.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

template <size_t N>
bool among(const std::string& word, const char* const (&words)[N]) {
  for (const char* w : words)
    if (word == w) return true;
  return false;
}

// A span of the operand. Only the end marks and a juxtaposition have length 0.
struct Token {
  int code;
  size_t start;
  size_t length;
};

class Parser {
 public:
  Parser(Run& run, std::string& text, const StatementFlags& flags) : run_(run), t_(text), flags_(flags) {}

  bool run(size_t from, Analysis& analysis);

 private:
  // Every false result of the parser starts here, so a failed parse has always reported an error.
  bool fail(int number) {
    error(run_, number);
    return false;
  }
  bool push(int code, size_t start, size_t length);
  bool scan_string(size_t& i);
  bool word(size_t& i);
  bool bracket(size_t& i);
  bool build(Analysis& analysis);

  Run& run_;
  std::string& t_;
  const StatementFlags& flags_;
  std::vector<Token> tokens_;
  std::vector<size_t> stack_;   // token indices
  std::vector<size_t> output_;  // token indices, in postfix order
  // Decides how an ambiguous sign is read: after an operand or ")" a "-" is binary, otherwise
  // prefix.
  bool after_operand_ = false;
  // Set by a register word and cleared by a comma or by the sign that uses it; while set, "+", "-"
  // and "." after an operand are register offsets.
  bool register_mark_ = false;
  bool bank_mark_ = false;
  int loop_state_ = 0;  // 0 before the first operand, 1 inverted, 2 done
};

// Adds a token and first moves to the output what binds tighter. For 1+2*3, "*" has right 17
// against the 16 of "+", so "+" waits and the output becomes 1 2 3 * +. Operands go over the stack
// too: their left 24 is above every right number, so the next token releases them.
bool Parser::push(int code, size_t start, size_t length) {
  const bool operand = code == kOperandCode;
  // Two operands in a row get an invisible operator of length 0 between them, so that the tree
  // still has a single root.
  if (operand && after_operand_ && !push(kJuxtaposition, start, 0)) return false;
  const OperatorRow& row = operator_row(code);
  if (!stack_.empty()) {
    const int top = tokens_[stack_.back()].code;
    const OperatorRow& top_row = operator_row(top);
    const bool top_operator = top != kEnd && top != kOpen && top != kClose && top != kOperandCode &&
                              top_row.kind != OperatorKind::kPrefix;
    const bool allowed = row.kind == OperatorKind::kPrefix || operand || code == kOpen || code == kClose || code == kEnd;
    if (top_operator && !allowed) return fail(4002);
  }
  tokens_.push_back({code, start, length});
  // The end mark at the bottom of the stack always stays, so stack_.back() is valid throughout.
  while (stack_.size() > 1 && row.right < operator_row(tokens_[stack_.back()].code).left) {
    output_.push_back(stack_.back());
    stack_.pop_back();
  }
  // A ")" closes the "(" it meets, and the end closes what is left open:
  // a "(" under the operators of a group would keep them off the output.
  if (code == kClose) {
    if (tokens_[stack_.back()].code != kOpen) return fail(4002);
    stack_.pop_back();
  } else if (code == kEnd) {
    while (stack_.size() > 1) {
      if (tokens_[stack_.back()].code != kOpen) output_.push_back(stack_.back());
      stack_.pop_back();
    }
  } else {
    stack_.push_back(tokens_.size() - 1);
  }
  after_operand_ = operand || code == kClose;
  if (code == 7 || code == kComma) register_mark_ = false;
  if (code == 34) bank_mark_ = false;
  return true;
}

// A quoted string from t_[i]; false (E4002) when it is not closed.
bool Parser::scan_string(size_t& i) {
  const char quote = t_[i];
  size_t j = i + 1;
  // Quotes inside the string are expected as backslash escapes, the form tokenise() gives them. A
  // step of two may pass the end of the text, which the test after the loop counts as unclosed.
  while (j < t_.size() && t_[j] != quote) {
    if (run_.settings.sjis && j + 1 < t_.size() && plat::is_sjis_pair(t_[j], t_[j + 1])) j += 2;
    else if (t_[j] == '\\') j += 2;
    else ++j;
  }
  if (j >= t_.size()) return fail(4002);
  // Outside text statements a double-quoted string becomes a single-quoted one, with a warning.
  // The length stays the same, so no offset moves.
  if (quote == '"' && !flags_.text) {
    t_[i] = '\'';
    t_[j] = '\'';
    warning(run_, 1003);
  }
  const bool ok = push(kOperandCode, i, j + 1 - i);
  i = j + 1;
  return ok;
}

bool Parser::word(size_t& i) {
  // A backslash belongs to the word unless a digit follows it.
  size_t j = i;
  while (j < t_.size() && (is_letter(t_[j]) || is_digit(t_[j]) || t_[j] == '_' ||
                           (t_[j] == '\\' && !(j + 1 < t_.size() && is_digit(t_[j + 1])))))
    ++j;
  // An empty word means that no case of run() knows the character.
  if (j == i) return fail(4002);
  const std::string w = upper_copy(std::string_view(t_).substr(i, j - i));
  // Operator words are tried first and must match the whole word, in either case: AND is an
  // operator, ANDY a name.
  for (const OperatorWord& op : kOperatorWords) {
    if (w != op.word) continue;
    if (op.code == 21 || op.code == 22) warning(run_, 1007);
    const bool ok = push(op.code, i, j - i);
    i = j;
    return ok;
  }
  if (among(w, kRegisterWords) || among(w, kBankWords)) {
    const bool bank = among(w, kBankWords);
    const bool ok = push(kOperandCode, i, j - i);
    (bank ? bank_mark_ : register_mark_) = true;
    i = j;
    return ok;
  }
  const bool quoted = j < t_.size() && t_[j] == '\'';
  // The exponent letter S or D becomes e: F'1.5S3 turns into F'1.5e3. The constant has no closing
  // quote.
  if (quoted && w == "F") {
    size_t k = j + 1;
    if (k < t_.size() && (t_[k] == '+' || t_[k] == '-')) ++k;
    while (k < t_.size() && is_digit(t_[k])) ++k;
    if (k < t_.size() && t_[k] == '.') ++k;
    while (k < t_.size() && is_digit(t_[k])) ++k;
    if (k < t_.size() && (upper_ascii(t_[k]) == 'S' || upper_ascii(t_[k]) == 'D')) {
      t_[k++] = 'e';
      if (k < t_.size() && (t_[k] == '+' || t_[k] == '-')) ++k;
      while (k < t_.size() && is_digit(t_[k])) ++k;
    }
    const bool ok = push(kOperandCode, i, k - i);
    i = k;
    return ok;
  }
  // The constant ends at the first character that is no digit of its base.
  if (quoted && (w == "H" || w == "B" || w == "Q" || w == "D")) {
    auto fits = [&](char c) {
      const char u = upper_ascii(c);
      if (w == "H") return is_digit(c) || (u >= 'A' && u <= 'F');
      if (w == "B") return c == '0' || c == '1';
      if (w == "Q") return c >= '0' && c <= '7';
      return is_digit(c);
    };
    size_t k = j + 1;
    while (k < t_.size() && fits(t_[k])) ++k;
    const bool ok = push(kOperandCode, i, k - i);
    i = k;
    return ok;
  }
  // C reads a leading zero as octal, so the zeros are blanked: 010 becomes " 10" and 00 becomes "
  // 0". A word whose second or last character is no digit, such as 0x1F, is left alone.
  if (t_[i] == '0' && j - i >= 2 && is_digit(t_[i + 1]) && is_digit(t_[j - 1])) {
    for (size_t k = i; k + 1 < j && t_[k] == '0' && is_digit(t_[k + 1]); ++k) t_[k] = ' ';
  } else if (run_.settings.upper_case) {
    for (size_t k = i; k < j; ++k) t_[k] = upper_ascii(t_[k]);
  }
  const bool ok = push(kOperandCode, i, j - i);
  i = j;
  // In a loop statement the comma after the first plain operand becomes part of that operand's
  // token, and conditions are inverted until the next comma: in "A, B <LT> C" the <LT> comes out
  // as >=. Registers and quoted constants return earlier and do not start this.
  if (ok && flags_.loop && loop_state_ == 0) {
    size_t k = i;
    while (k < t_.size() && (t_[k] == ' ' || t_[k] == '\t')) ++k;
    if (k < t_.size() && t_[k] == ',') {
      tokens_.back().length = k + 1 - tokens_.back().start;
      i = k + 1;
      loop_state_ = 1;
    }
  }
  return ok;
}

// A word in angle brackets from t_[i]: a condition after an operand, a
// bit test or a word of its own in a dot statement.
bool Parser::bracket(size_t& i) {
  const size_t close = t_.find('>', i + 1);
  if (close == std::string::npos) return fail(4002);
  size_t a = i + 1;
  while (a < close && (t_[a] == ' ' || t_[a] == '\t')) ++a;
  size_t b = close;
  while (b > a && (t_[b - 1] == ' ' || t_[b - 1] == '\t')) --b;
  const std::string inner = t_.substr(a, b - a);
  // The bracket is closed up within its old space: "< EQ >" becomes " <EQ> ". The operand keeps
  // its length, so the offsets of other tokens stay right.
  for (size_t k = i; k <= close; ++k) t_[k] = ' ';
  const size_t start = a - 1;
  t_[start] = '<';
  t_.replace(a, inner.size(), inner);
  t_[b] = '>';
  const size_t length = b + 1 - start;
  const std::string w = upper_copy(inner);
  i = close + 1;
  // After an operand only a condition word is accepted; a bit test there is an error, with its own
  // number while conditions are inverted.
  if (after_operand_) {
    for (const ConditionWord& c : kConditions)
      if (w == c.word) return push(loop_state_ == 1 ? c.inverted : c.normal, start, length);
    if ((w == "BS" || w == "BC") && loop_state_ == 1) return fail(4004);
    return fail(4002);
  }
  // Both bit tests are prefix operators: <BS> is output as nothing, <BC> as "!".
  if (w == "BS") return push(47, start, length);
  if (w == "BC") return push(48, start, length);
  return push(kOperandCode, start, length);
}

// The end mark pushed first is the floor of the stack, and the one pushed at the end of the text
// empties it. Text before analysis.body is copied unchanged by rebuild().
bool Parser::run(size_t i, Analysis& analysis) {
  tokens_.push_back({kEnd, i, 0});
  stack_.push_back(0);
  bool first = true;
  for (;;) {
    while (i < t_.size() && is_blank(t_[i])) ++i;
    if (first) {
      analysis.body = i;
      first = false;
    }
    if (i >= t_.size()) {
      if (!push(kEnd, i, 0)) return false;
      break;
    }
    const char c = t_[i];
    bool ok = true;
    const bool after_register = after_operand_ && register_mark_;
    switch (c) {
      case '"':
      case '\'': ok = scan_string(i); break;
      case '(': ok = push(kOpen, i, 1), ++i; break;
      case ')': ok = push(kClose, i, 1), ++i; break;
      case '*':
        // Where an operand is due, "*" is no multiplication but an operand, written as "$".
        if (after_operand_) {
          ok = push(16, i, 1);
        } else {
          t_[i] = '$';
          ok = push(kOperandCode, i, 1);
        }
        ++i;
        break;
      case '+': {
        size_t k = i + 1;
        while (k < t_.size() && (t_[k] == ' ' || t_[k] == '\t')) ++k;
        const bool ends = k >= t_.size() || t_[k] == '\n' || t_[k] == ')' || t_[k] == ',';
        // A "+" with nothing after it, as in @RW0+, joins the token before it; as an operator it
        // would lack its right side. The size test keeps it from joining the end mark.
        if (ends && tokens_.size() > 1) {
          tokens_.back().length = i + 1 - tokens_.back().start;
        } else {
          ok = push(after_register ? 7 : after_operand_ ? 19 : 8, i, 1);
        }
        ++i;
        break;
      }
      case '-':
        if (after_register) {
          // A register offset is always output as "+", so a second "-" is inserted and the next
          // round reads it as a prefix: RW0-4 becomes RW0+-4.
          t_.insert(i, 1, '-');
          ok = push(7, i, 1);
        } else {
          ok = push(after_operand_ ? 20 : 9, i, 1);
        }
        ++i;
        break;
      case '.': ok = push(after_register ? 7 : 19, i, 1), ++i; break;
      case ',': {
        size_t k = i + 1;
        const bool signs = loop_state_ == 1;
        while (k < t_.size() && (is_blank(t_[k]) || t_[k] == ',' || (signs && (t_[k] == '+' || t_[k] == '-')))) ++k;
        if (signs) loop_state_ = 2;
        ok = push(kComma, i, k - i);
        i = k;
        break;
      }
      case '/': ok = push(17, i, 1), ++i; break;
      case ':':
        if (after_operand_ && bank_mark_) ok = push(34, i, 1);
        else ok = push(after_operand_ ? 32 : 33, i, 1);
        ++i;
        break;
      case '!': ok = push(13, i, 1), ++i; break;
      case '#': ok = push(3, i, 1), ++i; break;
      case '$': ok = push(11, i, 1), ++i; break;
      case '%': ok = push(10, i, 1), ++i; break;
      case '?': ok = push(12, i, 1), ++i; break;
      case '@': ok = push(4, i, 1), ++i; break;
      case '&':
      case '|': {
        // The character after the sign is taken along, whatever it is, if there is one.
        const size_t length = i + 1 < t_.size() ? 2 : 1;
        ok = push(c == '&' ? 49 : 50, i, length);
        i += length;
        break;
      }
      case '=': ok = push(kEquals, i, 1), ++i; break;
      case '<':
        // Otherwise the "<" gets no token, and rebuild() copies it with the text between items.
        if (after_operand_ || flags_.dot) ok = bracket(i);
        else ++i;
        break;
      case '>':
        // A matched ">" was consumed by bracket(), so one met here in a dot statement has no
        // partner.
        if (flags_.dot) return fail(4002);
        ++i;
        break;
      case '\\':
        if (after_operand_) {
          ok = push(35, i, 1);
          ++i;
        } else {
          size_t k = i + 1;
          while (k < t_.size() && (is_letter(t_[k]) || is_digit(t_[k]) || t_[k] == '_' ||
                                   (t_[k] == '\\' && !(k + 1 < t_.size() && is_digit(t_[k + 1])))))
            ++k;
          ok = push(kOperandCode, i, k - i);
          i = k;
        }
        break;
      default: ok = word(i); break;
    }
    if (!ok) return false;
  }
  return build(analysis);
}

// The postfix output as a tree: the parenthesis counts passed down from
// the root, then the tree's tokens in source order.
bool Parser::build(Analysis& analysis) {
  // left and right are indices into nodes, -1 for none; indices stay valid while the vector grows.
  struct Node {
    size_t token;
    int left = -1;
    int right = -1;
  };
  std::vector<Node> nodes;
  std::vector<int> trees;
  // An operand starts a tree, a prefix operator takes the latest tree, and the others take the
  // latest two, right side first. Too few trees means a missing operand.
  for (size_t index : output_) {
    const int code = tokens_[index].code;
    if (code == kOpen || code == kClose) continue;
    const OperatorRow& row = operator_row(code);
    Node n{index};
    if (code == kOperandCode) {
    } else if (row.kind == OperatorKind::kPrefix) {
      if (trees.empty()) return fail(4002);
      n.right = trees.back();
      trees.pop_back();
    } else {
      if (trees.size() < 2) return fail(4002);
      n.right = trees.back();
      trees.pop_back();
      n.left = trees.back();
      trees.pop_back();
    }
    nodes.push_back(n);
    trees.push_back(static_cast<int>(nodes.size() - 1));
  }
  // An empty operand is no error: it has no items, and rebuild() returns it unchanged.
  if (trees.empty()) return true;
  if (trees.size() != 1) return fail(4002);
  std::vector<int> counts(nodes.size(), 0);
  // A positive count is the "(" due before a subtree's first token, a negative one the ")" due
  // after its last. For 1+2*3 the root gives 1 to "1" and -1 to "*", which gives 1 to "2" and -2
  // to "3".
  std::vector<std::pair<int, int>> work = {{trees[0], 0}};
  while (!work.empty()) {
    const auto [at, v] = work.back();
    work.pop_back();
    const Node& n = nodes[at];
    const OperatorRow& row = operator_row(tokens_[n.token].code);
    if (n.left < 0 && n.right < 0) {
      counts[at] = v;
    } else if (row.kind == OperatorKind::kBinary) {
      work.push_back({n.left, v >= 0 ? v + 1 : 1});
      work.push_back({n.right, v >= 0 ? -1 : v - 1});
    } else if (row.kind == OperatorKind::kPrefix) {
      // Opening parentheses go before the prefix operator, closing ones after its operand.
      counts[at] = v >= 0 ? v : 0;
      work.push_back({n.right, v >= 0 ? 0 : v});
    } else {
      // Separators add no pair of their own but hand the counts on: "A+B,C" becomes "(A+B),C".
      work.push_back({n.left, v >= 0 ? v : 0});
      work.push_back({n.right, v >= 0 ? 0 : v});
    }
  }
  for (size_t k = 0; k < nodes.size(); ++k) {
    const Token& t = tokens_[nodes[k].token];
    if (t.length == 0) continue;
    analysis.items.push_back({t.code, t.start, t.length, counts[k]});
  }
  // The nodes are in postfix order, while rebuild() walks the operand from left to right and needs
  // rising offsets.
  std::sort(analysis.items.begin(), analysis.items.end(),
            [](const OperandItem& a, const OperandItem& b) { return a.start < b.start; });
  const int root = trees[0];
  // The pair around a whole binary expression says nothing and is taken off: 1+2*3 ends as
  // 1+(2*3), not (1+(2*3)).
  if (operator_row(tokens_[nodes[root].token].code).kind == OperatorKind::kBinary && !analysis.items.empty()) {
    OperandItem& first = analysis.items.front();
    OperandItem& last = analysis.items.back();
    if (first.parens != 0 && last.parens != 0) {
      first.parens -= first.parens > 0 ? 1 : 0;
      last.parens += last.parens < 0 ? 1 : 0;
    }
  }
  return true;
}

}  // namespace

// There is no range check: code must be one of the table's, 0 to 51.
const OperatorRow& operator_row(int code) { return kOperatorTable[code]; }

// Returns false once an error has been reported; the items are then empty.
bool analyse(Run& run, std::string& operand, const StatementFlags& flags, Analysis& analysis) {
  analysis = Analysis{};
  size_t from = 0;
  // The first word of a set statement is not parsed, only put in upper case if so set; rebuild()
  // copies it as part of the text before the body.
  if (flags.set) {
    while (from < operand.size() && is_blank(operand[from])) ++from;
    while (from < operand.size() && !is_blank(operand[from])) {
      if (run.settings.upper_case) operand[from] = upper_ascii(operand[from]);
      ++from;
    }
  }
  Parser parser(run, operand, flags);
  return parser.run(from, analysis);
}

std::string item_text(const std::string& operand, const OperandItem& item) {
  const OperatorRow& row = operator_row(item.code);
  // An empty replacement differs from nullptr: <BS> is output as nothing, while a row without one
  // gives the source text.
  return row.replacement ? std::string(row.replacement) : operand.substr(item.start, item.length);
}

std::string rebuild(const std::string& operand, const Analysis& analysis) {
  std::string out = operand.substr(0, analysis.body);
  size_t pos = analysis.body;
  for (const OperandItem& item : analysis.items) {
    // New parentheses go before the gap, which holds blanks and the source's own parentheses: "A +
    // B*2" becomes "A +( B*2)".
    if (item.parens > 0) out.append(static_cast<size_t>(item.parens), '(');
    out.append(operand, pos, item.start - pos);
    out += item_text(operand, item);
    if (item.parens < 0) out.append(static_cast<size_t>(-item.parens), ')');
    pos = item.start + item.length;
  }
  out.append(operand, pos);
  return out;
}

}  // namespace qscv
