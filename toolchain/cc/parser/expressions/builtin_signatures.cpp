// The short signature texts of the built-in tables as function types.
#include "toolchain/cc/parser/expressions/builtins.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// Turns a built-in's short signature text into a function type in one pass from left to right. The
// reading position is the only state that moves: take() steps over a character only on a match,
// and letter() reads one type letter, or two for the `u` forms. function() reads the return type
// first and then chains the parameter entries on the function type, calling type() for each typed
// one. A nullptr from type() is passed up, so a malformed text gives no type at all.
class SignatureReader {
 public:
  SignatureReader(FrontRun& run, std::string_view text) : run_(run), text_(text) {}

  TypeRec* function() {
    TypeRec* result = type();
    if (!result) return nullptr;
    TypeRec* f = type_make(run_.types, kTyFunction, 0, nullptr);
    f->base = result;
    if (at_end()) return f;  // one type alone: no prototype
    if (!take(',')) return nullptr;
    TreeNode* first = nullptr;
    // Points at the cell the next entry goes into, so the entries keep the order of the text and
    // the first one needs no case of its own.
    TreeNode** link = &first;
    while (!at_end()) {
      if (take(',')) continue;
      TreeNode* entry = nullptr;
      if (take('.')) {
        entry = node_alloc_perm(run_.trees, kNodeEllipsis);
        entry->node_kind = kNodeEllipsis;
      } else {
        TypeRec* t = type();
        if (!t) return nullptr;
        entry = parameter(t);
      }
      *link = entry;
      link = &entry->next;
    }
    // `v,` and `v,v` alike: a prototype without parameters.
    if (!first) first = parameter(run_.types.t_void);
    f->upper = first;
    return f;
  }

 private:
  bool at_end() const { return pos_ >= text_.size(); }
  bool take(char c) {
    if (at_end() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  TreeNode* parameter(TypeRec* t) {
    TreeNode* n = node_alloc_perm(run_.trees, kNodeParameter);
    n->node_kind = kNodeParameter;
    n->type = t;
    return n;
  }

  TypeRec* basic(unsigned kind, bool constant) {
    return type_make(run_.types, kind, constant ? kQualConst : 0, nullptr);
  }
  TypeRec* pointer(unsigned kind, bool constant) { return type_pointer_to(run_.types, basic(kind, constant), 0); }

  // A void function with __interrupt and __far on its return level.
  TypeRec* interrupt_handler() {
    TypeRec* f = type_make(run_.types, kTyFunction, 0, parameter(run_.types.t_void));
    f->base = type_make(run_.types, kTyVoid, kQualInterrupt | kQualFar, nullptr);
    return type_pointer_to(run_.types, f, 0);
  }

  // A `#` before a capital letter qualifies what is pointed to, not the pointer: `#C` is const
  // char *. `F` takes no notice of it.
  TypeRec* letter(bool constant) {
    if (at_end()) return nullptr;
    switch (text_[pos_++]) {
      case 'v': return basic(kTyVoid, constant);
      case 'i':
      case 'X': return basic(kTyInt, constant);
      case 'c': return basic(kTyChar, constant);
      case 'd': return basic(kTyDouble, constant);
      case 'l': return basic(kTyLong, constant);
      case 'w': return basic(kTyUShort, constant);
      case 'S': return basic(kTyUInt, constant);
      case 'u':
        if (take('i')) return basic(kTyUInt, constant);
        if (take('l')) return basic(kTyULong, constant);
        return nullptr;
      case 'V': return pointer(kTyVoid, constant);
      case 'C': return pointer(kTyChar, constant);
      case 'I': return pointer(kTyInt, constant);
      case 'W': return pointer(kTyUShort, constant);
      case 'D': return pointer(kTyDouble, constant);
      case 'F': return interrupt_handler();
      default: return nullptr;
    }
  }

  TypeRec* type() {
    TypeRec* t = letter(take('#'));
    while (t) {
      // A `#` met here may belong to the next parameter, so it is given back when no `*` follows.
      // In `V#VS` the first type ends before the `#`, and the second reads it as const void *.
      const size_t mark = pos_;
      const bool constant = take('#');
      if (!take('*')) {
        pos_ = mark;
        break;
      }
      t = type_pointer_to(run_.types, t, constant ? kQualConst : 0);
    }
    return t;
  }

  FrontRun& run_;
  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

TypeRec* builtin_signature_type(FrontRun& run, std::string_view signature) {
  SignatureReader r(run, signature);
  return r.function();
}

}  // namespace cc
