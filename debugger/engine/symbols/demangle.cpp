// The C++ name demangler. A recursive descent over the encoding that
// builds the text of each part (a type as the part before and the part
// after the declared name), composes them in the order C++ writes them
// and copies the result into the caller's buffer. An encoding that breaks
// a rule stops the decoding: the name is then not a valid encoding.
#include "debugger/engine/symbols/demangle.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "debugger/engine/symbols/demangle_tables.h"

namespace {

// The declared name, or an outer pointer's star, goes between prefix and suffix. A pointer to a
// function taking int and returning void has the prefix "void (*" and the suffix ")(int)", which
// type_text joins to "void (*)(int)".
struct Type {
  std::string prefix;
  std::string suffix;
  bool compound = false;       // an array or a function: a pointer to it needs brackets
  // Filled by type() for an "M" type; nontype_argument writes it before the member's name, as in
  // "&Foo::bar".
  std::string member_class;    // a member pointer's class
  // Set for the plain basic type bool, so that its literals are written as true or false; a
  // pointer to bool leaves it unset.
  bool is_bool = false;
};

// The template bindings of one entity.
struct Bindings {
  // Raised by argument_list for each bindable list. It picks the letter of the parameter names: T1
  // on level 1, U1 on level 2.
  int level = 0;
  // Once a "__pt__" list has been read, later lists are written with their real arguments and no
  // "[with ...]" part is added.
  bool pt_seen = false;
  bool class_unbound = false;  // the name carries "__ps__" or "__S"
  // Parameter name and argument text in the order read, for example "T1" and "int", written at the
  // end of the name as "[with T1=int]".
  std::vector<std::pair<std::string, std::string>> pairs;
};

// Thrown by fail() at whatever depth the descent has reached. cpp_demangle turns it into a 0
// result; name_text catches it while it tries out a conversion type.
struct Failed {};

// A closing ">" counts as a word, so a pointer to A<int> reads "A<int> *". The cast matters
// because isalnum is undefined for negative char values.
bool word_end(const std::string& s) {
  if (s.empty()) return false;
  const unsigned char c = static_cast<unsigned char>(s.back());
  return std::isalnum(c) || c == '_' || c == '>';
}

// A declarator after a text: a blank stands between a word and it.
std::string join_decl(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  return word_end(a) ? a + " " + b : a + b;
}

// Levels 1 to 3 have a letter each, so level 2, number 1 gives "U1", or "O1" for a non-type
// parameter. Other levels are spelled out: level 4, number 1 gives "T_4_1" or "N_4_1".
std::string template_param(unsigned long level, unsigned long number, bool nontype) {
  char buf[48];
  if (level >= 1 && level <= 3)
    std::snprintf(buf, sizeof buf, "%c%lu", (nontype ? "NOP" : "TUV")[level - 1], number);
  else
    std::snprintf(buf, sizeof buf, nontype ? "N_%lu_%lu" : "T_%lu_%lu", level, number);
  return buf;
}

// Holds one name and a cursor into it. Each parsing method starts at p_, leaves p_ just after what
// it used and returns the text, so the order of calls is the order of the encoding, even where the
// text is put together differently.
class Demangler {
 public:
  explicit Demangler(std::string_view in) : s_(in), end_(in.size()) {}

  // A name without a leading "__" is an ordinary entity: "f__Fi" gives "f(int)". With it, the
  // compiler's own prefixes are tried first. The caller must still check at_end(), since
  // characters may be left over.
  std::string top() {
    if (!starts("__")) return entity(true, nullptr);
    const size_t at = p_;
    p_ += 2;
    if (starts("vtbl__")) {
      p_ += 6;
      std::string text = "virtual function table for " + vtbl_class();
      if (starts("__A")) {
        p_ += 3;
        text += " (ambiguous)";
      }
      // A second class may follow: "__vtbl__3Foo__3Bar" gives "virtual function table for Foo in
      // Bar". A bare "__" at the end is left unread, so the whole name is then refused by the
      // at_end() check.
      if (starts("__") && p_ + 2 < end_) {
        p_ += 2;
        text += " in " + vtbl_class();
      }
      return text;
    }
    for (const SpecialPrefix& f : kFlagPrefixes)
      if (starts(f.prefix)) {
        p_ += f.prefix.size();
        return std::string(f.text) + entity(true, nullptr);
      }
    if (starts("TID_")) {
      p_ += 4;
      return "type identifier for " + type_text(type());
    }
    if (starts("T_")) {
      p_ += 2;
      return "typeinfo for " + type_text(type());
    }
    if (starts("VFE__")) {
      p_ += 5;
      const std::string t = type_text(type());
      if (!starts("__")) fail();
      p_ += 2;
      return "surrogate in class " + t + " for " + entity(true, nullptr);
    }
    if (peek() == 'Q') return qualified(false);
    // The text up to the next "__" is the result. Moving p_ to the end drops the remainder on
    // purpose; otherwise at_end() would refuse the name.
    if (starts("STV__")) {
      p_ += 5;
      const size_t next = s_.find("__", p_);
      if (next == std::string_view::npos || next >= end_) fail();
      std::string text(s_.substr(p_, next - p_));
      p_ = end_;
      return text;
    }
    if (starts("STF__")) {
      p_ += 5;
      std::string text = entity(true, nullptr);
      p_ = end_;
      return text;
    }
    // A number, or two numbers each ended by "_", stands before a plain name that is not decoded
    // further: "__12foo" and "__12_34_foo" both give "foo".
    if (std::isdigit(static_cast<unsigned char>(peek()))) {
      while (std::isdigit(static_cast<unsigned char>(peek()))) ++p_;
      if (std::isalpha(static_cast<unsigned char>(peek()))) return rest();
      if (peek() == '_') {
        ++p_;
        if (!std::isdigit(static_cast<unsigned char>(peek()))) fail();
        while (std::isdigit(static_cast<unsigned char>(peek()))) ++p_;
        if (peek() != '_') fail();
        ++p_;
        return rest();
      }
      fail();
    }
    // No prefix matched, so the cursor goes back to the leading "__". entity() needs those
    // characters to recognise special names: "__ct__3FooFi" gives "Foo::Foo(int)".
    p_ = at;
    return entity(true, nullptr);
  }

  // Measured against the whole name and not end_, which a length prefix may have narrowed.
  bool at_end() const { return p_ == s_.size(); }

 private:
  std::string_view s_;
  size_t p_ = 0;
  // One past the last character that may be read. length_prefixed and argument_list narrow it for
  // a nested part and put it back; after a failure it stays narrowed, so the object cannot be used
  // again.
  size_t end_;

  [[noreturn]] static void fail() { throw Failed{}; }
  // Gives '\0' at the limit, which matches no letter or digit, so the scanning loops stop there
  // without a bounds check of their own.
  char peek(size_t k = 0) const { return p_ + k < end_ ? s_[p_ + k] : '\0'; }
  // The subtraction is unsigned and relies on p_ never passing end_. Step p_ only over characters
  // that peek() or starts() has shown to be there.
  bool starts(std::string_view t) const { return end_ - p_ >= t.size() && s_.substr(p_, t.size()) == t; }
  void expect(char c) {
    if (peek() != c) fail();
    ++p_;
  }
  std::string rest() {
    std::string t(s_.substr(p_, end_ - p_));
    p_ = end_;
    return t;
  }

  // A decimal number; one larger than the whole name is an error.
  unsigned long number() {
    if (!std::isdigit(static_cast<unsigned char>(peek()))) fail();
    unsigned long v = 0;
    while (std::isdigit(static_cast<unsigned char>(peek()))) {
      v = v * 10 + static_cast<unsigned long>(peek() - '0');
      // Checked after each digit, so a long run of digits fails before v can overflow.
      if (v > s_.size()) fail();
      ++p_;
    }
    return v;
  }

  // An array or function type standing alone is a declarator after its
  // element or return type, so a word before it is set off by a blank.
  static std::string type_text(const Type& t) {
    return t.compound && word_end(t.prefix) ? t.prefix + " " + t.suffix : t.prefix + t.suffix;
  }

  // "Z" number ["_" level] "Z".
  std::string template_parameter(bool nontype) {
    // The level is 1 when left out: "Z1Z" gives "T1" and "Z2_2Z" gives "U2".
    expect('Z');
    const unsigned long n = number();
    unsigned long level = 1;
    if (peek() == '_') {
      ++p_;
      level = number();
    }
    expect('Z');
    return template_param(level, n, nontype);
  }

  // A class: length-prefixed, qualified or a template parameter.
  std::string class_name(bool last_only = false) {
    if (peek() == 'Q') return qualified(last_only);
    if (peek() == 'Z') return template_parameter(false);
    return length_prefixed();
  }

  // Digits directly before a "Q" are skipped, so "7Q2_1A1B" gives "A::B". Before anything else
  // they are the class's own length prefix, and the cursor returns to them for class_name.
  std::string vtbl_class() {
    const size_t at = p_;
    if (std::isdigit(static_cast<unsigned char>(peek()))) {
      while (std::isdigit(static_cast<unsigned char>(peek()))) ++p_;
      if (peek() != 'Q') p_ = at;
    }
    return class_name();
  }

  // Decodes exactly n characters as a nested entity. With end_ narrowed, the inner parse cannot
  // run into what follows, and one that stops short is an error: in "3FooFi" only "Foo" belongs to
  // the name.
  std::string length_prefixed(Bindings* b = nullptr) {
    const unsigned long n = number();
    if (n > end_ - p_) fail();
    const size_t outer = end_;
    end_ = p_ + n;
    std::string text = entity(false, b, n);
    if (p_ != end_) fail();
    end_ = outer;
    return text;
  }

  // "Q" count "_" and that many components; only the last one written
  // when asked (the others parsed).
  std::string qualified(bool last_only) {
    expect('Q');
    const unsigned long count = std::isdigit(static_cast<unsigned char>(peek())) ? number() : 0;
    if (count == 0) fail();
    expect('_');
    std::string text, last;
    for (unsigned long i = 0; i < count; ++i) {
      // Each pass overwrites last, so it ends as the innermost component: "Q2_3Foo3Bar" gives
      // "Foo::Bar", or "Bar" with last_only. Constructor and destructor names need the short form.
      last = peek() == 'Z' ? template_parameter(false) : length_prefixed();
      if (!text.empty()) text += "::";
      text += last;
    }
    return last_only ? last : text;
  }

  // Reads a run of qualifier letters, possibly empty, and joins their texts with blanks: "CV"
  // gives "const volatile".
  std::string qualifiers(std::vector<std::string_view>& list) {
    std::string text;
    for (;;) {
      bool found = false;
      for (const QualifierLetter& q : kQualifierLetters)
        if (peek() == q.letter) {
          list.push_back(q.text);
          if (!text.empty()) text += " ";
          text += q.text;
          ++p_;
          found = true;
          break;
        }
      if (!found) return text;
    }
  }

  // Qualifiers are read first and apply to the type that follows them. "PCc" is a pointer to const
  // char, "const char *", while "CPc" is a const pointer, "char *const".
  Type type() {
    std::vector<std::string_view> quals;
    const std::string q = qualifiers(quals);
    Type t;
    const char c = peek();
    if (c == 'P' || c == 'R' || c == 'M') {
      ++p_;
      std::string sym;
      std::string cls;
      if (c == 'M') cls = class_name();
      const Type inner = type();
      sym = c == 'P' ? "*" : c == 'R' ? "&" : cls + "::*";
      sym += q;
      // Brackets keep the star with the name and not with the return or element type. The result
      // is no longer compound, so a further pointer adds just a star: "PPFi_v" gives "void
      // (**)(int)".
      if (inner.compound) {
        t.prefix = join_decl(inner.prefix, "(" + sym);
        t.suffix = ")" + inner.suffix;
      } else {
        t.prefix = join_decl(inner.prefix, sym);
        t.suffix = inner.suffix;
      }
      if (c == 'M') t.member_class = cls;
      return t;
    }
    if (c == 'A') {
      ++p_;
      std::string dim;
      // The bound is an expression after "_", an empty one for "0_", or a number. "A0_i" gives
      // "int []".
      if (peek() == '_') {
        ++p_;
        dim = nontype_argument();
      } else if (peek() == '0' && peek(1) == '_') {
        ++p_;
      } else {
        dim = std::to_string(number());
      }
      expect('_');
      const Type element = type();
      t.prefix = element.prefix;
      // The outer bound goes before the element's suffix, so "A3_A4_i" gives "int [3][4]".
      t.suffix = "[" + dim + "]" + element.suffix;
      t.compound = true;
      return t;
    }
    if (c == 'F') {
      ++p_;
      if (peek() == 'K') ++p_;
      const std::string params = parameter_list();
      Type ret;
      // The return type is optional. Without "_" both its parts stay empty, and "f__Fi" is written
      // with no type before the name.
      if (peek() == '_') {
        ++p_;
        ret = type();
      }
      t.prefix = ret.prefix;
      // Qualifiers read before "F" belong to the member function and follow its parameters:
      // "get__3FooCFv" gives "Foo::get() const".
      t.suffix = "(" + params + ")" + (q.empty() ? "" : " " + q) + ret.suffix;
      t.compound = true;
      return t;
    }
    std::string base;
    if (c == 'S' || c == 'U') {
      base = c == 'S' ? "signed " : "unsigned ";
      ++p_;
    }
    const char letter = peek();
    bool found = false;
    for (const BasicTypeLetter& b : kBasicTypeLetters)
      if (letter == b.letter) {
        base += b.text;
        t.is_bool = letter == 'b';
        ++p_;
        found = true;
        break;
      }
    if (!found) {
      // After "S" or "U" a basic type letter must follow; "unsigned" before a class name is
      // refused.
      if (!base.empty()) fail();
      if (std::isdigit(static_cast<unsigned char>(letter)) || letter == 'Q' || letter == 'Z') base = class_name();
      else fail();
    }
    t.prefix = q.empty() ? base : q + " " + base;
    return t;
  }

  // "v", or the types separated by ", " with the repeat codes and "e".
  std::string parameter_list() {
    // Texts that the repeat codes can refer to by a single digit, hence nine at most. A repeated
    // parameter takes up a position too but stores an empty string, which at_position refuses.
    // "iPcT2N21" gives "int, char *, char *, int, int".
    std::vector<std::string> positions;
    std::string text;
    if (peek() == 'v') {
      ++p_;
      return text;
    }
    auto add = [&](const std::string& t, bool remember) {
      if (!text.empty()) text += ", ";
      text += t;
      if (remember && positions.size() < 9) positions.push_back(t);
      else if (!remember && positions.size() < 9) positions.push_back(std::string());
    };
    auto at_position = [&](char d) -> const std::string& {
      const int n = d - '0';
      if (n < 1 || n > static_cast<int>(positions.size()) || positions[static_cast<size_t>(n - 1)].empty()) fail();
      return positions[static_cast<size_t>(n - 1)];
    };
    while (p_ < end_ && peek() != '_') {
      const char c = peek();
      if (c == 'e') {
        ++p_;
        text += text.empty() ? "..." : ", ...";
        continue;
      }
      if (c == 'T') {
        ++p_;
        // This must be a copy: add() may grow positions, and the reference from at_position would
        // then dangle.
        const std::string t = at_position(peek());
        ++p_;
        add(t, false);
        continue;
      }
      if (c == 'N') {
        ++p_;
        if (!std::isdigit(static_cast<unsigned char>(peek()))) fail();
        const int count = peek() - '0';
        ++p_;
        const std::string t = at_position(peek());
        ++p_;
        for (int i = 0; i < count; ++i) add(t, false);
        continue;
      }
      add(type_text(type()), true);
    }
    return text;
  }

  // A literal's length: one digit, digits and "_", or "_" digits "_".
  unsigned long literal_length() {
    if (peek() == '_') {
      ++p_;
      const unsigned long n = number();
      expect('_');
      return n;
    }
    // Several digits are ended by "_"; without it the length is one digit.
    size_t run = 0;
    while (std::isdigit(static_cast<unsigned char>(peek(run)))) ++run;
    if (run == 0) fail();
    // "12_" is a length of 12. "15" without the "_" is the length 1, and the "5" stays unread as
    // the literal itself.
    if (run > 1 && peek(run) == '_') {
      const unsigned long n = number();
      expect('_');
      return n;
    }
    const unsigned long n = static_cast<unsigned long>(peek() - '0');
    ++p_;
    return n;
  }

  // Translates the letters that stand for signs and the decimal point: "n5" becomes "-5" and "1d5"
  // becomes "1.5". Reaching "_" or the limit before n characters is an error.
  std::string literal(unsigned long n) {
    std::string text;
    for (unsigned long i = 0; i < n; ++i) {
      const char c = peek();
      if (c == '\0' || c == '_') fail();
      text += c == 'n' ? '-' : c == 'p' ? '+' : c == 'd' ? '.' : c;
      ++p_;
    }
    return text;
  }

  // Returns the first table entry that is a prefix of the input, so the order of the table decides
  // between "nwa" and "nw".
  const OperatorCode* operator_at() const {
    for (const OperatorCode& o : kOperatorCodes)
      if (starts(o.code)) return &o;
    return nullptr;
  }

  // The part after "X" of a non-type argument.
  std::string nontype_argument() {
    // The type after "C" is kept because the literal forms print it: "CiL15" gives "(int)5".
    Type own;
    Type* arg_type = nullptr;
    if (peek() == 'C') {
      ++p_;
      own = type();
      arg_type = &own;
    }
    const char c = peek();
    if (std::isdigit(static_cast<unsigned char>(c))) return "&" + length_prefixed();
    if (c == 'Z') return template_parameter(true);
    // An expression is "O", an operator code, a type if the operator takes one, the operand count,
    // the operands and a closing "O". "Opl2Z1ZZ2ZO" gives "(N1+N2)".
    if (c == 'O') {
      ++p_;
      const OperatorCode* op = operator_at();
      if (!op) fail();
      p_ += op->code.size();
      std::string text = "(";
      std::string op_text(op->text);
      // These operators are written before their operands, so op_text is cleared to keep it from
      // appearing twice. "Ocsi1Z1ZO" gives "((int)N1)" and "Oszi0O" gives "(sizeof(int))".
      if (op->type_operand) {
        const std::string t = type_text(type());
        if (op->code == "cs") {
          text += "(" + t + ")";
          op_text.clear();
        } else {
          text += op_text + t + ")";
          op_text.clear();
        }
      }
      if (!std::isdigit(static_cast<unsigned char>(peek()))) fail();
      const int operands = peek() - '0';
      ++p_;
      auto operand = [&] {
        if (peek() == 'X') ++p_;
        return nontype_argument();
      };
      if (operands == 1) {
        text += op_text + operand();
      } else if (operands == 2) {
        text += operand();
        text += op_text;
        text += operand();
      } else if (operands == 3) {
        text += operand();
        text += op_text;
        text += operand();
        text += ":";
        text += operand();
      } else if (operands != 0) {
        fail();
      }
      expect('O');
      return text + ")";
    }
    if (c == 'L' && peek(1) == 'M') {
      p_ += 2;
      number();
      expect('_');
      expect('L');
      const unsigned long n = literal_length();
      const size_t lit_at = p_;
      const std::string lit = literal(n);
      expect('_');
      const std::string cls = arg_type ? arg_type->member_class : std::string();
      // Tests the raw character, since literal() has already turned "n" into "-". With the
      // argument type a member pointer of Foo, "LM0_L2n1_3bar" gives "&Foo::bar".
      if (s_[lit_at] == 'n') return "&" + cls + "::" + length_prefixed();
      if (peek() == '0') {
        if (n != 1 || lit != "0") fail();
        ++p_;
        return "(" + (arg_type ? type_text(*arg_type) : std::string()) + ")0";
      }
      return "&" + cls + "::virtual-function-" + lit;
    }
    if (c == 'L') {
      ++p_;
      if (!arg_type) fail();
      const unsigned long n = literal_length();
      const std::string lit = literal(n);
      if (arg_type->is_bool) return lit.find_first_not_of('0') != std::string::npos ? "true" : "false";
      return "(" + type_text(*arg_type) + ")" + lit;
    }
    fail();
  }

  // "<" args ">": the length, "_", then the arguments. A bindable list's
  // arguments are written as their template parameters.
  std::string argument_list(Bindings* b) {
    const unsigned long n = number();
    // The length counts the "_" before the arguments, so 0 can never be right: "2_i" gives
    // "<int>".
    if (n > end_ - p_ || n == 0) fail();
    const size_t outer = end_;
    end_ = p_ + n;
    expect('_');
    const int level = b ? ++b->level : 0;
    std::string text = "<";
    int position = 0;
    while (p_ < end_) {
      if (peek() == '_') fail();
      ++position;
      const bool nontype = peek() == 'X';
      std::string arg;
      if (nontype) {
        ++p_;
        arg = nontype_argument();
      } else {
        arg = type_text(type());
      }
      if (position > 1) text += ", ";
      // A bindable list shows the parameter names and keeps the real arguments for the end:
      // "f__tm__2_i__FZ1Z_v" gives "void f<T1>(T1) [with T1=int]".
      if (b) {
        const std::string param = template_param(static_cast<unsigned long>(level), static_cast<unsigned long>(position), nontype);
        text += param;
        b->pairs.emplace_back(param, arg);
      } else {
        text += arg;
      }
    }
    end_ = outer;
    return text + ">";
  }

  // Where a name ends: at the first "__" (past its first character) that
  // starts a template form or "__S", or, when a signature may follow,
  // any "__" not followed by a third "_".
  size_t name_end(bool signature_may_follow) const {
    for (size_t i = p_ + 1; i + 1 < end_; ++i) {
      if (s_[i] != '_' || s_[i + 1] != '_') continue;
      const std::string_view after = s_.substr(i + 2, end_ - (i + 2));
      if (after.starts_with("tm") || after.starts_with("ps") || after.starts_with("pt") || after.starts_with("S"))
        return i;
      // Refusing a third "_" moves the split to the last pair, so an underscore that ends the name
      // stays with it: "f___Fi" gives "f_(int)".
      if (signature_may_follow && !after.empty() && after[0] != '_') return i;
    }
    return end_;
  }

  // The name part: a constructor, destructor or operator by its special
  // name, else the characters as they stand.
  std::string name_text(std::string_view name, size_t held_length, const std::string& cls_last, bool has_class) {
    const bool may_be_special = held_length == 0 || held_length >= 4;
    if (!may_be_special || !name.starts_with("__")) return std::string(name);
    const std::string_view code = name.substr(2);
    if (code == "ct") return has_class ? cls_last : std::string(name);
    if (code == "dt") return has_class ? "~" + cls_last : std::string(name);
    for (const OperatorCode& o : kOperatorCodes)
      if (code == o.code) return "operator " + std::string(o.text);
    // The rest of the code is decoded as a type by a separate Demangler, which leaves this one's
    // cursor alone. "__opi__3FooFv" gives "Foo::operator int()". If the rest is not exactly one
    // type, the name stays as written.
    if (code.starts_with("op") && code.size() > 2) {
      Demangler sub(code.substr(2));
      try {
        const std::string t = type_text(sub.type());
        if (sub.at_end()) return "operator " + t;
      } catch (const Failed&) {
      }
    }
    return std::string(name);
  }

  // An entity: a name, its template forms and what follows "__" (a block
  // it is local to, a signature, a class and a signature).
  std::string entity(bool signature_may_follow, Bindings* outer, size_t held_length = 0) {
    Bindings own;
    Bindings* b = outer ? outer : &own;
    const bool top_entity = !outer && signature_may_follow;
    const size_t start = p_;
    const size_t nend = name_end(signature_may_follow);
    std::string_view name = s_.substr(start, nend - start);
    // A name local to a block, inside a length prefix.
    if (held_length >= 8) {
      // Eight is the shortest such name: "x__L1__f" gives "f[block 1]::x". Block 0 is written
      // without brackets.
      const size_t l = name.find("__L");
      if (l != std::string_view::npos && l + 3 < name.size() &&
          std::isdigit(static_cast<unsigned char>(name[l + 3]))) {
        const std::string_view before = name.substr(0, l);
        p_ = start + l + 3;
        const unsigned long block = number();
        if (!starts("__")) fail();
        p_ += 2;
        const std::string enclosing = entity(false, nullptr);
        return enclosing + (block ? "[block " + std::to_string(block) + "]" : "") + "::" + std::string(before);
      }
    }
    p_ = nend;
    // The template forms after the name.
    std::string targs;
    bool ps = false, static_member = false;
    if (starts("__ps__")) {
      p_ += 6;
      targs += argument_list(nullptr);
      ps = true;
    }
    if (starts("__S")) {
      p_ += 3;
      static_member = true;
    }
    if (starts("__pt__") || starts("__tm__")) {
      const bool pt = starts("__pt__");
      p_ += 6;
      // After "__ps__" the arguments are already in targs, so this list is read just to move past
      // it. Lists in nested names print their real arguments: "10A__tm__2_i" gives "A<int>".
      if (ps) {
        argument_list(nullptr);
      } else if (pt || b->pt_seen || !top_entity) {
        if (pt) b->pt_seen = true;
        targs += argument_list(nullptr);
      } else {
        targs += argument_list(b);
      }
    }
    if (starts("__S")) {
      p_ += 3;
      static_member = true;
    }
    b->class_unbound = ps || static_member;
    std::string cls, cls_last, signature_prefix, signature_suffix;
    bool has_class = false;
    if (starts("__") && p_ + 2 <= end_ && signature_may_follow) {
      p_ += 2;
      // A local name is followed by its block and the full encoding of the enclosing function:
      // "x__L1__f__Fv" gives "f()[block 1]::x".
      if (peek() == 'L') {
        ++p_;
        const unsigned long block = number();
        if (!starts("__")) fail();
        p_ += 2;
        const std::string enclosing = entity(true, nullptr);
        return enclosing + (block ? "[block " + std::to_string(block) + "]" : "") + "::" +
               name_text(name, held_length, "", false) + targs;
      }
      if (peek() == 'F') {
        const Type sig = type();
        signature_prefix = sig.prefix;
        signature_suffix = sig.suffix;
      } else {
        // The class is read twice from the same place, once in full and once for its last
        // component alone. "__dt__Q2_1A1BFv" needs both to give "A::B::~B()".
        const size_t at = p_;
        cls = class_name();
        const size_t after = p_;
        p_ = at;
        cls_last = class_name(true);
        p_ = after;
        has_class = true;
        // Stepped over before type() runs, which would take the "S" for "signed" and fail on the
        // "F" after it.
        if (peek() == 'S') ++p_;
        // With nothing after the class there is no signature, as for "x__3Foo", which gives
        // "Foo::x".
        if (p_ < end_) {
          const Type sig = type();
          signature_prefix = sig.prefix;
          signature_suffix = sig.suffix;
        }
      }
    }
    // The name is the return type's declarator: "T *f", "int f".
    std::string text = signature_prefix;
    if (word_end(text)) text += " ";
    if (has_class) text += cls + "::";
    // The return type's suffix comes last, after the parameters, so a function returning a
    // function pointer is written inside out: "f__Fi_PFc_v" gives "void (*f(int))(char)".
    text += name_text(name, held_length, cls_last, has_class) + targs + signature_suffix;
    if (top_entity && !b->pairs.empty() && !b->pt_seen) {
      text += " [with ";
      for (size_t i = 0; i < b->pairs.size(); ++i) {
        if (i) text += ", ";
        text += b->pairs[i].first + "=" + b->pairs[i].second;
      }
      text += "]";
    }
    return text;
  }
};

}  // namespace

// truncated and required may be null. They and the buffer are set before decoding starts, so a
// null or invalid name leaves an empty text, truncated 0 and required 1.
int cpp_demangle(const char* name, char* buffer, size_t size, int* truncated, size_t* required) {
  if (truncated) *truncated = 0;
  if (required) *required = 1;
  if (buffer && size) buffer[0] = '\0';
  if (!name) return 0;
  std::string text;
  bool ok = true;
  try {
    Demangler d(name);
    text = d.top();
    // Characters left over make the whole name invalid; the part decoded so far is not handed out.
    if (!d.at_end()) ok = false;
  } catch (const Failed&) {
    ok = false;
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) return 0;
  if (required) *required = text.size() + 1;
  // A null buffer or a size of 0 can be used to ask for the required size; the result is still 0,
  // with truncated 1.
  if (!buffer || size == 0) {
    if (truncated) *truncated = 1;
    return 0;
  }
  if (text.size() + 1 > size) {
    std::memcpy(buffer, text.data(), size - 1);
    buffer[size - 1] = '\0';
    if (truncated) *truncated = 1;
    return 0;
  }
  std::memcpy(buffer, text.data(), text.size() + 1);
  return 1;
}
