#include "toolchain/cc/parser/declarations/type_text.h"

#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <vector>

#include "toolchain/cc/parser/expressions/trees.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

struct QualWord {
  uint16_t bit;
  const char* word;
};

// The order a specifier writes its qualifiers in; restrict is last and
// shown only when the language option makes it a keyword.
constexpr QualWord kSpecifierQuals[] = {{kQualConst, "const "},   {kQualVolatile, "volatile "}, {kQualIo, "__io "},
                                        {kQualFar, "__far "},     {kQualNear, "__near "},       {kQualDirect, "__direct "},
                                        {kQualRestrict, "restrict "}};
// A pointer level of a declarator inserts these at the front one after
// the other, so that they read as "* const volatile ...".
constexpr QualWord kPointerQuals[] = {{kQualRestrict, " restrict"}, {kQualDirect, " __direct"}, {kQualNear, " __near"},
                                      {kQualFar, " __far"},         {kQualIo, " __io"},         {kQualVolatile, " volatile"},
                                      {kQualConst, " const"}};
constexpr QualWord kFunctionAttributes[] = {
    {kQualInterrupt, "__interrupt "}, {kQualSubinterrupt, "__subinterrupt "}, {kQualNosavereg, "__nosavereg "}};

bool is_pointer_level(const TypeRec* t) { return t->kind == kTyPointer || t->kind == kTyReference; }
bool is_array_or_function(const TypeRec* t) { return t->kind == kTyArray || t->kind == kTyFunction; }
bool is_derived(const TypeRec* t) { return is_pointer_level(t) || is_array_or_function(t); }

bool ends_in_name_char(const std::string& s) {
  if (s.empty()) return false;
  const auto c = static_cast<unsigned char>(s.back());
  return std::isalnum(c) || c == '_' || c == '$';
}

void append_dimension(std::string& out, const CntRec* c) {
  uint32_t high = 0, low = c->w[0];
  if (c->h.data_kind == kDkI8 || c->h.data_kind == kDkU8) {
    high = c->w[0];
    low = c->w[1];
  }
  char buf[32];
  if (high)
    std::snprintf(buf, sizeof buf, "0x%" PRIx32 "%08" PRIx32, high, low);
  else
    std::snprintf(buf, sizeof buf, "%" PRIu32, low);
  out += buf;
}

class Renderer {
 public:
  explicit Renderer(const FrontRun& run)
      : run_(run), raw_(run.sw[Named::kRawType] != 0), restrict_(run.sw[Named::kRestrict] != 0) {}

  // The typedef a level is shown through, unless the kind names are asked
  // for.
  const SymbolRec* typedef_of(const TypeRec* t) const {
    if (raw_ || !t->typedef_sym) return nullptr;
    return static_cast<const SymbolRec*>(t->typedef_sym);
  }

  std::string render(const TypeRec* type, const std::string& name) const {
    if (!type) return name;
    // The innermost array or function level, above any level written
    // through a typedef name.
    const TypeRec* inner = nullptr;
    for (const TypeRec* t = type; t && is_derived(t); t = t->base) {
      if (typedef_of(t)) break;
      if (is_array_or_function(t)) inner = t;
    }
    std::string out;
    if (!inner) {
      specifier(out, type);
      if (!name.empty()) {
        out += ' ';
        out += name;
      }
      return out;
    }
    specifier(out, inner->base);
    out += ' ';
    out += declarator(type, inner->base, name);
    return out;
  }

 private:
  void qualifiers(std::string& out, uint16_t quals) const {
    for (const QualWord& q : kSpecifierQuals) {
      if (q.bit == kQualRestrict && !restrict_) continue;
      if (quals & q.bit) out += q.word;
    }
  }

  std::string tag_name(const TypeRec* t) const {
    const auto* tag = static_cast<const SymbolRec*>(t->upper);
    if (!tag || tag->rec_tag != kTagSymbol) return "";
    return sym_name(run_.diag, tag);
  }

  // The specifier text of a type: its pointer levels are walked down to
  // the level they rest on, which is written first.
  void specifier(std::string& out, const TypeRec* type) const {
    std::vector<const TypeRec*> levels;
    const TypeRec* t = type;
    for (; t && is_pointer_level(t) && !typedef_of(t); t = t->base) levels.push_back(t);
    resting_level(out, t);
    for (size_t i = levels.size(); i-- > 0;) pointer_level(out, levels[i]);
  }

  void pointer_level(std::string& out, const TypeRec* t) const {
    if (ends_in_name_char(out)) out += ' ';
    out += type_kind_name(t->kind);
    qualifiers(out, t->quals);
  }

  void resting_level(std::string& out, const TypeRec* t) const {
    if (!t) return;
    if (const SymbolRec* td = typedef_of(t)) {
      const uint16_t own = td->type ? td->type->quals : 0;
      qualifiers(out, static_cast<uint16_t>(t->quals & ~own));
      out += sym_name(run_.diag, td);
      return;
    }
    // The qualifiers of a tagged type are written too: a message about a
    // const struct that hid its const would contradict itself.
    qualifiers(out, t->quals);
    switch (t->kind) {
      case kTyStruct: out += "struct "; break;
      case kTyUnion: out += "union "; break;
      case kTyClass: out += "class "; break;
      case kTyEnum: out += "enum "; break;
      default: out += type_kind_name(t->kind); return;
    }
    out += tag_name(t);
  }

  std::string declarator(const TypeRec* top, const TypeRec* stop, const std::string& name) const {
    std::string d;
    bool named = false;
    // A declarator that starts with a pointer level has its name inside the
    // parentheses an array or function level below it puts around it.
    if (!name.empty() && is_pointer_level(top)) {
      d = ' ' + name;
      named = true;
    }
    auto write_name = [&] {
      if (named || name.empty()) return;
      d += ' ';
      d += name;
      named = true;
    };
    for (const TypeRec* t = top; t && t != stop; t = t->base) {
      if (is_pointer_level(t)) {
        for (const QualWord& q : kPointerQuals) {
          if (q.bit == kQualRestrict && !restrict_) continue;
          if (t->quals & q.bit) d.insert(0, q.word);
        }
        d.insert(0, type_kind_name(t->kind));
        continue;
      }
      if (!d.empty() && (d[0] == '*' || d[0] == '&')) d = '(' + d + ')';
      if (t->kind == kTyArray) {
        write_name();
        for (;;) {
          d += '[';
          if (restrict_ && (t->quals & kQualRestrict)) d += "restrict ";
          if (const CntRec* c = array_dimension(t)) append_dimension(d, c);
          d += ']';
          if (!t->base || t->base == stop || t->base->kind != kTyArray) break;
          t = t->base;
        }
        continue;
      }
      if (t->kind != kTyFunction) ir_internal_error(run_.ir, 1144163);
      const uint16_t attributes = t->base ? t->base->quals : 0;
      for (const QualWord& q : kFunctionAttributes)
        if (attributes & q.bit) d.insert(0, q.word);
      write_name();
      d += '(';
      parameters(d, static_cast<const TreeNode*>(t->upper));
      d += ')';
    }
    return d;
  }

  void parameters(std::string& d, const TreeNode* list) const {
    for (const TreeNode* p = list; p; p = p->next) {
      if (p != list) d += ',';
      switch (p->node_kind) {
        case kNodeEllipsis: d += "..."; break;
        case kNodeIdent:
          // An old-style list names its parameters; their types come with
          // the definition.
          if (p->type)
            d += render(p->type, "");
          else
            d += ident_text(run_.diag, static_cast<const IdentRec*>(p->first));
          break;
        default: d += render(p->type, ""); break;
      }
    }
  }

  const FrontRun& run_;
  bool raw_;
  bool restrict_;
};

}  // namespace

std::string type_text(const FrontRun& run, const TypeRec* type) {
  const Renderer r(run);
  const bool named_f = type && type->kind == kTyFunction && !r.typedef_of(type);
  return r.render(type, named_f ? "F" : "");
}

std::string decl_text(const FrontRun& run, const SymbolRec* sym) {
  if (!sym) return "";
  return Renderer(run).render(sym->type, sym_name(run.diag, sym));
}

std::string param_text(const FrontRun& run, const TypeRec* type, const char* name) {
  return Renderer(run).render(type, name ? name : "");
}

}  // namespace cc
