// A started run with the pieces the conversion and assignment tests build
// their trees from: symbols of a type, their nodes, constants and tags.
#pragma once

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/declarations/declarations.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {

// Builds types, symbols and tree nodes directly in the state of the started run, with no source
// text parsed for them. The type builders feed the node builders: a type goes into var, num or
// param_list, and the resulting nodes can be joined into larger trees. Separately, fresh keeps a
// position in the printed output, so a test can look at the messages of one step at a time.
class Exprs : public StartedRun {
 public:
  explicit Exprs(const std::vector<std::string>& args = {}) : StartedRun(args, "t.c") {}

  TypeState& ts() { return run_->types; }
  TypeRec* basic(unsigned kind) { return type_make(ts(), kind, 0, nullptr); }
  TypeRec* qualified(unsigned kind, uint16_t quals) { return type_make(ts(), kind, quals, nullptr); }
  TypeRec* pointer(TypeRec* to) { return type_pointer_to(ts(), to, 0); }
  TypeRec* array(TypeRec* of, int64_t n) {
    // The element count is held as an int constant node, not as a plain number.
    TypeRec* t = type_make(ts(), kTyArray, 0, int_constant_node(*run_, ts().t_int, n));
    t->base = of;
    return t;
  }
  TypeRec* function(TypeRec* returns, TreeNode* params = nullptr) {
    TypeRec* t = type_make(ts(), kTyFunction, 0, params);
    t->base = returns;
    return t;
  }
  // A tag; complete ones have been defined.
  TypeRec* tagged(unsigned kind, const char* tag, bool complete = true, uint32_t flags = 0) {
    SymbolRec* s = named(tag, nullptr, kSymTag);
    s->sflags = flags | (complete ? kSymDefined : 0);
    return type_make(ts(), kind, 0, s);
  }
  SymbolRec* named(const char* name, TypeRec* type, uint8_t kind = kSymObject, uint8_t sclass = kScNone) {
    SymbolRec* s = sym_new(run_->scopes);
    // Tags are entered in the ordinary table too. Each call makes a new symbol, even for a name
    // used before.
    s->ident = ident_enter(run_->scopes, run_->scopes.ordinary, name, static_cast<uint32_t>(std::strlen(name)));
    s->type = type;
    s->sym_kind = kind;
    s->sclass = sclass;
    return s;
  }
  // The node an identifier of this type makes.
  TreeNode* var(const char* name, TypeRec* type, uint8_t sclass = kScNone) {
    // The type is read here, so it must not be null.
    const unsigned kind = type->kind == kTyArray ? 6 : type->kind == kTyFunction ? 5 : kNodeSymbol;
    return node_make1(run_->trees, kind, type, named(name, type, type->kind == kTyFunction ? kSymFunction : kSymObject, sclass));
  }
  TreeNode* num(int64_t v, TypeRec* type = nullptr) { return int_constant_node(*run_, type ? type : ts().t_int, v); }
  TreeNode* real(double v) { return node_make1(run_->trees, kNodeFloatConst, ts().t_double, real_const_r8(run_->ir, v)); }
  TreeNode* string(const char* s) {
    // The type counts the terminating zero but the constant's length does not: "ab" has an array
    // type of 3 and a length of 2.
    TypeRec* t = array(basic(kTyChar), static_cast<int64_t>(std::strlen(s) + 1));
    return node_make1(run_->trees, kNodeStringConst, t, char_const(run_->ir, s, static_cast<uint32_t>(std::strlen(s))));
  }
  TreeNode* param_list(std::initializer_list<TypeRec*> types, bool ellipsis = false) {
    TreeNode* first = nullptr;
    // Points at the pointer to fill next, so an empty list returns null and an ellipsis alone
    // becomes the first node.
    TreeNode** link = &first;
    for (TypeRec* t : types) {
      *link = node_make1(run_->trees, kNodeParameter, t, nullptr);
      link = &(*link)->next;
    }
    if (ellipsis) *link = node_make1(run_->trees, kNodeEllipsis, nullptr, nullptr);
    return first;
  }
  TreeNode* error() { return run_->trees.error; }

  // What was printed since the last call.
  std::string fresh() {
    const std::string all = printed();
    // substr throws when the start lies past the end, hence the clamp.
    std::string r = all.substr(std::min(seen_, all.size()));
    seen_ = all.size();
    return r;
  }
  static bool matches(const std::string& text, const std::string& pattern) {
    // Finds the pattern anywhere in the text; literal parentheses, dots and stars need escaping.
    return std::regex_search(text, std::regex(pattern));
  }

 private:
  size_t seen_ = 0;
};

}  // namespace cc
