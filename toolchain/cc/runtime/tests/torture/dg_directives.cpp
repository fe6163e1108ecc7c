/*
 * Finds the braced dg- directives in a program's text and works out whether the program can run on
 * the target and what it needs to build. plan_directives locates each one, ListParser turns its
 * arguments into nested Items, and weigh judges them, asking Selector about target conditions and
 * SizeExpr about stack sizes. An empty string from weigh or take_options means no objection; other
 * text is the reason to skip. Macros and extra sources are added to the plan along the way, even
 * when a reason has already been found.
 */
#include "toolchain/cc/runtime/tests/torture/dg_directives.h"

#include <cctype>
#include <cstdlib>
#include <fnmatch.h>

namespace torture {
namespace {

// A Tcl list element: a word, or a braced list of elements.
struct Item {
  std::string word;
  std::vector<Item> list;
  // Tells an empty list from an empty word, as {} and "" both leave word and list empty.
  bool is_list = false;
};

class ListParser {
 public:
  explicit ListParser(std::string_view s) : s_(s) {}
  size_t pos = 0;

  // Elements up to the '}' that closes the list begun before pos (or the
  // end of the text); pos is left after that brace.
  std::vector<Item> elements() {
    std::vector<Item> out;
    while (pos < s_.size()) {
      char c = s_[pos];
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++pos;
      } else if (c == '}') {
        ++pos;
        return out;
      } else if (c == '{') {
        ++pos;
        Item item;
        item.is_list = true;
        // The nested call shares pos and stops after its own '}', so for " run { target int16 } }"
        // the result is the word run and a list of two words, and the last brace ends the outer
        // call.
        item.list = elements();
        out.push_back(std::move(item));
      } else if (c == '"') {
        ++pos;
        Item item;
        // Inside quotes spaces and braces are plain text, and a backslash is dropped in favour of
        // the character after it.
        while (pos < s_.size() && s_[pos] != '"') {
          if (s_[pos] == '\\' && pos + 1 < s_.size()) ++pos;
          item.word += s_[pos++];
        }
        ++pos;
        out.push_back(std::move(item));
      } else {
        Item item;
        while (pos < s_.size() && !std::isspace(static_cast<unsigned char>(s_[pos])) && s_[pos] != '}' &&
               s_[pos] != '{') {
          item.word += s_[pos++];
        }
        out.push_back(std::move(item));
      }
    }
    return out;
  }

 private:
  std::string_view s_;
};

std::vector<std::string> split_words(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    size_t start = i;
    while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// A word or a list as text, for the skip reason.
std::string item_text(const Item& item) {
  if (!item.is_list) return item.word;
  std::string out = "{";
  for (const Item& e : item.list) {
    out += ' ';
    out += item_text(e);
  }
  return out + " }";
}

// Answers whether a target condition holds. It keeps a reference to the target, which has to
// outlive it. A nested list is evaluated through list() again, so an expression can hold plain
// lists and the other way round.
class Selector {
 public:
  explicit Selector(const Target& target) : target_(target) {}

  bool word(const std::string& w) const {
    if (w == "*" || w == "*-*-*") return true;
    // A hyphen or a star marks a triplet pattern: m513-*-* matches m513-unknown-elf, x86_64-*-*
    // does not. Other words are looked up as keywords.
    if (w.find('-') != std::string::npos || w.find('*') != std::string::npos) {
      return fnmatch(w.c_str(), target_.triplet.c_str(), 0) == 0;
    }
    return effective_target(w, target_);
  }

  // A selector list: names and patterns, any of which matching, or an
  // expression of them with !, && and ||.
  bool list(const std::vector<Item>& items) const {
    bool expression = false;
    for (const Item& i : items) {
      if (!i.is_list && (i.word == "!" || i.word == "&&" || i.word == "||")) expression = true;
    }
    if (!expression) {
      // `{ target X }` and `{ X }` alike.
      for (size_t k = 0; k < items.size(); ++k) {
        const Item& i = items[k];
        if (!i.is_list && i.word == "target" && k == 0) continue;
        if (i.is_list ? list(i.list) : word(i.word)) return true;
      }
      return false;
    }
    size_t k = (!items.empty() && !items[0].is_list && items[0].word == "target") ? 1 : 0;
    return or_expr(items, k);
  }

 private:
  bool primary(const std::vector<Item>& items, size_t& k) const {
    // A missing operand counts as false, so a lone ! gives true.
    if (k >= items.size()) return false;
    const Item& i = items[k++];
    if (!i.is_list && i.word == "!") return !primary(items, k);
    return i.is_list ? list(i.list) : word(i.word);
  }
  bool and_expr(const std::vector<Item>& items, size_t& k) const {
    bool v = primary(items, k);
    while (k < items.size() && !items[k].is_list && items[k].word == "&&") {
      ++k;
      // The operand is read before it is combined. Written as v && primary(...), a false v would
      // skip the call and leave k on the operand, and the rest of the expression would be misread.
      bool r = primary(items, k);
      v = v && r;
    }
    return v;
  }
  // || binds loosest: each side is a whole && chain, so a || b && c reads as a || (b && c).
  bool or_expr(const std::vector<Item>& items, size_t& k) const {
    bool v = and_expr(items, k);
    while (k < items.size() && !items[k].is_list && items[k].word == "||") {
      ++k;
      bool r = and_expr(items, k);
      v = v || r;
    }
    return v;
  }

  const Target& target_;
};

// An option of dg-options that changes nothing for a program compiled
// with ccores at -K0: optimisation and warning switches of gcc, and the
// C89 dialects.
bool option_harmless(const std::string& o) {
  static const char* const kPrefixes[] = {
      "-O", "-W", "-w", "-fno-inline", "-fgnu89-inline", "-fno-early-inlining", "-fno-ipa-", "-fno-tree-",
      "-ftree-", "-fno-ira-", "-fexpensive-optimizations", "-fmodulo-sched", "-fno-dce", "-fno-strict-aliasing",
      "-fomit-frame-pointer", "-fno-common", "-fno-builtin", "-foptimize-", "-fno-vect-cost-model", "-fwrapv",
      "-fno-strict-overflow", "-fnon-call-exceptions", "-ffast-math"};
  if (o == "-std=gnu89" || o == "-std=c89" || o == "-std=c90" || o == "-ansi" || o == "-pedantic") return true;
  // Has to come before the prefixes: "-W" would otherwise accept linker options such as -Wl,-z as
  // warnings.
  if (o.rfind("-Wl,", 0) == 0) return false;
  for (const char* p : kPrefixes) {
    if (o.rfind(p, 0) == 0) return true;
  }
  return false;
}

// A size expression of dg-require-stack-size: numbers (decimal or 0x),
// +, -, * and /, parentheses.
class SizeExpr {
 public:
  explicit SizeExpr(const std::string& s) : s_(s) {}
  // sum, product and primary form a recursive descent, so * and / bind tighter than + and -:
  // 4096+2*1024 gives 6144. The text must be used up to its end, so "8192 bytes" is refused; value
  // means nothing when the result is false.
  bool eval(long& value) {
    value = sum();
    skip();
    return ok_ && pos_ == s_.size();
  }

 private:
  void skip() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  long primary() {
    skip();
    if (pos_ < s_.size() && s_[pos_] == '(') {
      ++pos_;
      long v = sum();
      skip();
      if (pos_ < s_.size() && s_[pos_] == ')') ++pos_; else ok_ = false;
      return v;
    }
    const char* begin = s_.c_str() + pos_;
    char* end = nullptr;
    // Base 0 reads 0x2000 as 8192, and a leading 0 as octal. Without digits end stays at begin,
    // which marks the expression as failed.
    long v = std::strtol(begin, &end, 0);
    if (end == begin) ok_ = false;
    pos_ += static_cast<size_t>(end - begin);
    return v;
  }
  long product() {
    long v = primary();
    for (;;) {
      skip();
      if (pos_ < s_.size() && s_[pos_] == '*') { ++pos_; v *= primary(); }
      else if (pos_ < s_.size() && s_[pos_] == '/') { ++pos_; long d = primary(); v = d ? v / d : (ok_ = false, 0); }
      else return v;
    }
  }
  long sum() {
    long v = product();
    for (;;) {
      skip();
      if (pos_ < s_.size() && s_[pos_] == '+') { ++pos_; v += product(); }
      else if (pos_ < s_.size() && s_[pos_] == '-') { ++pos_; v -= product(); }
      else return v;
    }
  }
  std::string s_;
  size_t pos_ = 0;
  bool ok_ = true;
};

// dg-options and dg-additional-options: a skip reason, or the macros.
std::string take_options(const std::string& name, const std::vector<Item>& args, const Selector& sel,
                         DgPlan& plan) {
  if (args.empty()) return "";
  if (args.size() > 1 && args[1].is_list && !sel.list(args[1].list)) return "";
  std::vector<std::string> words;
  if (args[0].is_list) {
    for (const Item& i : args[0].list) {
      for (const std::string& w : split_words(i.word)) words.push_back(w);
    }
  } else {
    words = split_words(args[0].word);
  }
  for (const std::string& w : words) {
    // -DN=4 becomes N=4; a bare -D is no macro and falls through to the refusal.
    if (w.rfind("-D", 0) == 0 && w.size() > 2) {
      plan.defines.push_back(w.substr(2));
    } else if (!option_harmless(w)) {
      return name + " " + w;
    }
  }
  return "";
}

std::string weigh(const std::string& name, const std::vector<Item>& args, const Target& target, DgPlan& plan) {
  Selector sel(target);
  auto arg_word = [&](size_t k) { return k < args.size() ? item_text(args[k]) : std::string(); };
  if (name == "dg-do") {
    // A program that is only to be compiled, assembled or linked is refused, as is a dg-do without
    // a word.
    if (arg_word(0) != "run") return name + " " + arg_word(0);
    for (size_t k = 1; k < args.size(); ++k) {
      // Without a target list the program may run anywhere; a list that starts with another word,
      // such as xfail, does not restrict it.
      if (args[k].is_list && !args[k].list.empty() && args[k].list[0].word == "target" && !sel.list(args[k].list)) {
        return name + " run " + item_text(args[k]);
      }
    }
    return "";
  }
  if (name == "dg-require-effective-target") {
    std::string kw = arg_word(0);
    if (args.size() > 1 && args[1].is_list && !sel.list(args[1].list)) return "";
    return effective_target(kw, target) ? "" : name + " " + kw;
  }
  if (name == "dg-skip-if" || name == "dg-xfail-if" || name == "dg-xfail-run-if") {
    // A skip needs a selector list that matches; without one the directive has no effect. An
    // expected failure is treated like a skip.
    if (args.size() < 2 || !args[1].is_list || !sel.list(args[1].list)) return "";
    // The include options: none, "*" or "" mean every run; -O0 is the
    // run nearest to -K0. Other options are runs this suite never makes.
    if (args.size() > 2) {
      bool applies = false;
      std::vector<std::string> opts;
      if (args[2].is_list) {
        for (const Item& i : args[2].list) opts.push_back(i.word);
      } else {
        opts.push_back(args[2].word);
      }
      if (opts.empty()) applies = true;
      for (const std::string& o : opts) {
        if (o.empty() || o == "*" || o == "-O0") applies = true;
      }
      if (!applies) return "";
    }
    return name + " \"" + arg_word(0) + "\"";
  }
  if (name == "dg-options" || name == "dg-additional-options") return take_options(name, args, sel, plan);
  if (name == "dg-add-options") {
    std::string feature = arg_word(0);
    if (feature == "stack_size") {
      plan.defines.push_back("STACK_SIZE=" + std::to_string(target.stack_bytes));
      return "";
    }
    if (feature == "ieee") return "";
    return name + " " + feature;
  }
  if (name == "dg-require-stack-size") {
    long need = 0;
    SizeExpr expr(arg_word(0));
    // A need equal to the stack passes: 8192 fits the default, 8193 does not. An expression that
    // cannot be read keeps the program out as well.
    if (!expr.eval(need) || need > target.stack_bytes) return name + " \"" + arg_word(0) + "\"";
    return "";
  }
  if (name == "dg-additional-sources") {
    for (const std::string& w : split_words(arg_word(0))) plan.sources.push_back(w);
    return "";
  }
  if (name == "dg-prune-output" || name == "dg-final" || name == "dg-warning" || name == "dg-error" ||
      name == "dg-message" || name == "dg-bogus" || name == "dg-output" || name == "dg-timeout-factor" ||
      name == "dg-timeout") {
    return "";
  }
  // dg-require-alias, dg-require-weak and any other: a need this target
  // does not meet, or one the runner does not know; either way it is named.
  std::string first = arg_word(0);
  return first.empty() ? name : name + " " + first;
}

}  // namespace

// Since an unknown keyword is false, requiring one keeps the program out, while its negation in a
// selector holds.
bool effective_target(std::string_view kw, const Target& t) {
  if (kw == "int32plus") return t.int_bits >= 32;
  if (kw == "int32") return t.int_bits == 32;
  if (kw == "int16") return t.int_bits == 16;
  if (kw == "size32plus" || kw == "ptr32plus") return t.pointer_bits >= 32;
  if (kw == "size20plus") return t.pointer_bits >= 20;
  if (kw == "double64" || kw == "double64plus") return true;
  if (kw == "unwrapped") return true;  // ccrun reads the exit status itself
  // lp64, ilp32, longlong64, int128, alloca, trampolines, label_values,
  // indirect_jumps, untyped_assembly, return_address, fileio, c99_runtime,
  // stdint_types, mmap, dfp, signal, freestanding, fpic ... and every name
  // not known here.
  return false;
}

DgPlan plan_directives(std::string_view source, const Target& target) {
  DgPlan plan;
  size_t at = 0;
  while ((at = source.find("dg-", at)) != std::string_view::npos) {
    // Only `{ dg-name ...}`: the opening brace before, spaces between.
    size_t b = at;
    while (b > 0 && (source[b - 1] == ' ' || source[b - 1] == '\t')) --b;
    // Passes over dg- where it does not start a directive, as in prose or inside a longer word.
    if (b == 0 || source[b - 1] != '{') {
      at += 3;
      continue;
    }
    size_t name_end = at;
    while (name_end < source.size() && (std::isalnum(static_cast<unsigned char>(source[name_end])) ||
                                        source[name_end] == '-' || source[name_end] == '_')) {
      ++name_end;
    }
    std::string name(source.substr(at, name_end - at));
    // A directive stays within its comment.
    size_t comment_end = source.find("*/", name_end);
    if (comment_end == std::string_view::npos) comment_end = source.size();
    // The directive's own opening brace is already behind, so its closing brace ends the outermost
    // elements() call.
    ListParser parser(source.substr(name_end, comment_end - name_end));
    std::vector<Item> args = parser.elements();
    // parser.pos counts from name_end, so the search resumes after the closing brace.
    at = name_end + parser.pos;
    std::string why = weigh(name, args, target, plan);
    // The first reason stands; later directives are still weighed for their macros and sources.
    if (!why.empty() && plan.skip.empty()) plan.skip = why;
  }
  return plan;
}

}  // namespace torture
