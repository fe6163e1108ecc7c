// The type list of a cast: words of the type keyword table up to ")".
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/eval_internal.h"
#include "debugger/engine/symbols/class_members.h"
#include "debugger/engine/text/strings.h"
#include "debugger/engine/values/typed_values.h"

namespace eval {
namespace {

// The role decides which words may stand together; the words of one role share a case in
// read_type_list.
enum WordRole : uint8_t { kSign, kInteger, kAlone, kQualifier, kStorageWord, kTag, kStar, kOpen, kClose };

struct TypeWord {
  std::string_view word;
  WordRole role;
};
inline constexpr TypeWord kTypeWords[] = {
    {"signed", kSign},        {"unsigned", kSign},  {"char", kInteger},   {"short", kInteger}, {"int", kInteger},
    {"long", kInteger},       {"bool", kAlone},     {"wchar_t", kAlone},  {"float", kAlone},   {"double", kAlone},
    {"void", kAlone},         {"const", kQualifier}, {"volatile", kQualifier}, {"__io", kQualifier},
    {"extern", kStorageWord}, {"static", kStorageWord}, {"auto", kStorageWord}, {"register", kStorageWord},
    {"mutable", kStorageWord}, {"struct", kTag},    {"union", kTag},      {"class", kTag},     {"enum", kTag},
    {"*", kStar},             {"[", kOpen},         {"]", kClose},
};
static_assert(std::size(kTypeWords) == 26);

// The compiler's int and the size of "signed" or "unsigned" alone.
inline constexpr int kIntSize = 2;

// Moves p over blanks only, never over the word, so the caller adds the word's length itself.
// Anything that is neither a listed sign nor an identifier, the end of the text included, gives an
// empty string, which lookup does not find.
std::string next_word(const char*& p) {
  p = str_skip_blanks(p);
  if (*p == '*' || *p == '[' || *p == ']' || *p == ')') return std::string(1, *p);
  std::string w;
  while (is_ident_char(p + w.size(), w.empty() ? 0 : 1)) w += p[w.size()];
  return w;
}

const TypeWord* lookup(const std::string& w) {
  for (const TypeWord& t : kTypeWords)
    if (t.word == w) return &t;
  return nullptr;
}

}  // namespace

// Returns 1 for a type list, with *end at the closing ")" itself and not after it. It returns 0
// when the text is no cast, leaving *end untouched so that the caller can read the parenthesis as
// an expression. Malformed lists return through err_push.
int read_type_list(const char* text, TypeList* out, const char** end) {
  const char* p = text;
  *out = TypeList{};
  bool sign_given = false, any_type = false, is_long_double = false;
  int chars = 0, shorts = 0, ints = 0, longs = 0;
  std::string alone;
  int brackets = 0;
  bool first = true;
  for (;;) {
    const char* at = p;
    const std::string w = next_word(p);
    if (w == ")") {
      p = str_skip_blanks(p);
      break;
    }
    const TypeWord* t = lookup(w);
    // A list begins with a word: "(*p)" and "([" are no casts.
    if (!t || (first && (t->role == kStar || t->role == kOpen || t->role == kClose))) {
      // Only the first word can show that this is no cast; after one type word, an unknown word is
      // an error.
      if (first) return 0;
      return err_push(kErrOperand);
    }
    first = false;
    p = str_skip_blanks(at) + w.size();
    switch (t->role) {
      case kSign:
        // A sign must precede the type word: "unsigned int" passes, "int unsigned" and "signed
        // unsigned" fail.
        if (any_type || sign_given) return err_push(kErrOperand);
        sign_given = true;
        out->is_unsigned = w == "unsigned";
        break;
      case kInteger:
        // After a standalone type only "long" may follow, and only after "double", so "double
        // long" means the same as "long double".
        if (!alone.empty() && !(alone == "double" && w == "long")) return err_push(kErrOperand);
        if (w == "char") ++chars;
        else if (w == "short") ++shorts;
        else if (w == "int") ++ints;
        else ++longs;
        if (alone == "double") is_long_double = true;
        any_type = true;
        break;
      case kAlone:
        // The one integer word allowed before a standalone type is a single "long" before
        // "double"; "long long double" and "unsigned float" fail.
        if (!alone.empty() || sign_given || (any_type && !(w == "double" && longs == 1 && !chars && !shorts && !ints)))
          return err_push(kErrOperand);
        if (w == "double" && longs == 1) is_long_double = true;
        alone = w;
        any_type = true;
        break;
      case kQualifier: break;
      // Storage words are in the table so that "(static int)" is an error instead of passing as no
      // cast.
      case kStorageWord: return err_push(kErrOperand);
      case kTag: {
        if (any_type) return err_push(kErrOperand);
        const std::string name = next_word(p);
        p = str_skip_blanks(p) + name.size();
        const dbg_symbol* tag = name.empty() ? nullptr : type_name_find(name.c_str());
        if (!tag) return err_push(kErrOperand);
        out->tag = tag;
        any_type = true;
        break;
      }
      case kStar:
        if (!any_type && !sign_given) return err_push(kErrOperand);
        ++out->pointers;
        break;
      // Brackets are only checked for balance and leave no trace in the result. A dimension such
      // as "[4]" fails, since "4" is not in the table.
      case kOpen: ++brackets; break;
      case kClose:
        if (--brackets < 0) return err_push(kErrOperand);
        break;
    }
  }
  if (brackets) return err_push(kErrOperand);
  // Reached by "()" and by qualifiers alone, as in "(const)": neither names a type, so neither is
  // a cast.
  if (!any_type && !sign_given) return 0;
  // The counts allow "long long" and "short int", but refuse "long char" and "short long".
  if (chars > 1 || shorts > 1 || ints > 1 || longs > 2 || (chars && (shorts || longs)) || (shorts && longs))
    return err_push(kErrOperand);
  if (out->tag) {
    // A tag without a type record counts as a structure of size 0.
    const uint8_t k = out->tag->type_record ? out->tag->type_record->type_kind : 0;
    out->base_type = k == 2 ? kBaseUnion : k == 3 ? kBaseEnum : k == 4 ? kBaseClass : kBaseStruct;
    out->size = out->tag->type_record ? static_cast<int>(out->tag->type_record->size) : 0;
  } else if (is_long_double || alone == "double") {
    out->base_type = kBaseFloat;
    out->size = 8;
    // Both double types have size 8 here, so float_code alone tells them apart.
    out->float_code = is_long_double ? 2 : 1;
  } else if (alone == "float") {
    out->base_type = kBaseFloat;
    out->size = 4;
    out->float_code = 0;
  } else if (alone == "void") {
    out->base_type = kBaseVoid;
    out->is_void = out->pointers == 0;
  } else if (alone == "bool") {
    out->base_type = kBaseInteger;
    out->size = 1;
    out->is_unsigned = true;
  } else if (alone == "wchar_t") {
    out->base_type = kBaseInteger;
    out->size = 2;
  } else {
    out->base_type = kBaseInteger;
    // "long long" gives 8, "long int" 4 and "short" 2; a lone "unsigned" has no counts and falls
    // through to kIntSize.
    out->size = chars ? 1 : shorts ? 2 : longs == 2 ? 8 : longs ? 4 : kIntSize;
  }
  if (out->pointers && out->is_void) out->is_void = false;
  // The enumeration's members are its values: a cast to it is to its size.
  if (out->base_type == kBaseEnum) {
    out->tag = nullptr;
    out->base_type = kBaseInteger;
  }
  *end = p;
  return 1;
}

}  // namespace eval
