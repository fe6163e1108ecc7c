/*
 * Writes types as compact text in which a type is spelled out once and afterwards named by its
 * number. describe follows a type from its outermost layer to its base, calling parameters for
 * functions and structure for unnamed structs and unions, and both call describe again for the
 * types inside. The id maps and the next free number are shared by all these calls, so the order
 * of descriptions decides the ids. PackageFiles numbers file names on the same plan.
 */
#include "analyzer/front/recorder/type_descriptions.h"

#include <cstdlib>

#include "analyzer/front/database/database.h"
#include "analyzer/front/recorder/package_text.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/front_run.h"
#include "toolchain/cc/parser/type_sizes.h"

namespace ana {

namespace {

// Names in the text are cut to 256 characters, as the entry formatter
// cuts its strings.
std::string_view cut(std::string_view s) { return s.substr(0, 256); }

std::string_view symbol_name(const cc::SymbolRec* sym) {
  if (!sym || !sym->ident || !sym->ident->name) return {};
  return {sym->ident->name->text(), sym->ident->name->length};
}

// A missing constant counts as 0.
long value(const cc::CntRec* c) { return c ? static_cast<long>(cc::const_int_value(c)) : 0; }

// The record a struct, union or enum type refers to: its tag.
const void* tag_record(const cc::TypeRec* t) { return t->upper ? t->upper : static_cast<const void*>(t); }

bool tagged_kind(unsigned k) { return k == cc::kTyStruct || k == cc::kTyUnion || k == cc::kTyEnum; }

}  // namespace

// Each layer writes its id and continues with its base, so definitions chain. With K as the kind
// number of char, a first char ** gives 35=*36=*K; another record of that type then gives just 35.
void TypeDescriber::describe(const cc::FrontRun& run, const cc::TypeRec* t, std::string& out) {
  for (; t; t = t->base) {
    const unsigned k = t->kind;
    if (t->tclass <= cc::kTcFloating) {
      if (k != cc::kTyEnum) {
        out += std::to_string(k);
        continue;
      }
      // Keyed by the tag, so separate type records of one enum share an id.
      auto [it, added] = ids_.try_emplace(tag_record(t), 0);
      if (!added) {
        out += std::to_string(it->second);
        continue;
      }
      it->second = take_id();
      out += std::to_string(it->second) + "=e";
      const auto* tag = static_cast<const cc::SymbolRec*>(t->upper);
      // An enum with LOW 0 and HIGH 4 becomes 35=eLOW:0,HIGH:4,; when 35 is the next id.
      for (const cc::SymbolRec* e = tag ? tag->first_member : nullptr; e; e = e->member_next)
        out += std::string(cut(symbol_name(e))) + ":" + std::to_string(value(static_cast<const cc::CntRec*>(e->init))) + ",";
      out += ";";
      continue;
    }
    if (t->tclass == cc::kTcPointer) {
      // A known id stands for the whole chain below it, so the walk ends here instead of going on
      // to the base.
      if (auto it = ids_.find(t); it != ids_.end()) {
        out += std::to_string(it->second);
        return;
      }
      unsigned levels = 0;
      const cc::TypeRec* b = t;
      while (b && b->tclass == cc::kTcPointer && b->kind == cc::kTyPointer) {
        ++levels;
        b = b->base;
      }
      // Stays 0 while the base has no id of its own; such a pointer is then known by its record
      // alone.
      uint64_t identity = 0;
      if (b) {
        if (tagged_kind(b->kind)) {
          auto it = ids_.find(tag_record(b));
          identity = it == ids_.end() ? 0 : static_cast<uint64_t>(it->second);
        } else if (b->kind == cc::kTyPointer || b->kind == cc::kTyReference || b->kind == cc::kTyArray ||
                   b->kind == cc::kTyFunction) {
          auto it = ids_.find(b);
          identity = it == ids_.end() ? 0 : static_cast<uint64_t>(it->second);
        } else {
          identity = b->kind;
        }
      }
      if (identity != 0) {
        // The key holds the base in its upper half and the depth in its lower half. next_ is
        // stored as a reservation: ids already handed out are smaller, so finding next_ means the
        // entry is new, and take_id below must return that same number with no other id taken in
        // between.
        auto [m, added] = pointers_.try_emplace(identity << 32 | levels, next_);
        if (m->second != next_) {
          out += std::to_string(m->second);
          return;
        }
      }
      const int id = take_id();
      ids_[t] = id;
      out += std::to_string(id) + "=*";
      continue;
    }
    switch (k) {
      case cc::kTyStruct:
      case cc::kTyUnion: {
        auto [it, added] = ids_.try_emplace(tag_record(t), 0);
        if (!added) {
          out += std::to_string(it->second);
          continue;
        }
        it->second = take_id();
        const auto* tag = static_cast<const cc::SymbolRec*>(t->upper);
        const std::string_view name = symbol_name(tag);
        if (!name.empty()) {
          out += std::to_string(it->second) + "=x" + (k == cc::kTyStruct ? "s" : "u") + std::string(cut(name)) + ":";
        } else if (tag && tag->first_member) {
          // The id goes by value, because describing the members can insert into ids_ and a rehash
          // would invalidate the iterator.
          structure(run, t, it->second, out);
          out += ";";
        }
        continue;
      }
      case cc::kTyArray: {
        if (auto it = ids_.find(t); it != ids_.end()) {
          out += std::to_string(it->second);
          return;
        }
        const int id = take_id();
        ids_[t] = id;
        const cc::CntRec* bound = cc::array_dimension(t);
        // The upper index is the bound less one: ten elements give 0;9, and an unknown bound gives
        // -1. The element type follows from the next turn of the loop.
        out += std::to_string(id) + "=ar" + std::to_string(cc::kTyInt) + ";0;" +
               std::to_string(bound ? value(bound) - 1 : -1) + ";";
        continue;
      }
      case cc::kTyFunction: {
        if (auto it = ids_.find(t); it != ids_.end()) {
          out += std::to_string(it->second);
          return;
        }
        const int id = take_id();
        // Entered before the parameters are described, so a reference back to this type finds its
        // id.
        ids_[t] = id;
        out += std::to_string(id) + "=p";
        parameters(run, static_cast<const cc::TreeNode*>(t->upper), out);
        continue;
      }
      default:
        // A category the descriptions do not know: an inconsistency of
        // the front end's records.
        std::abort();
    }
  }
}

void TypeDescriber::structure(const cc::FrontRun& run, const cc::TypeRec* t, int id, std::string& out) {
  const auto* tag = static_cast<const cc::SymbolRec*>(t->upper);
  // The tag's size is preferred; the type's bit count serves when there is none.
  const long bytes = tag && tag->size ? value(tag->size) : static_cast<long>(t->bits / 8);
  out += std::to_string(id) + "=" + (t->kind == cc::kTyStruct ? "s" : "u") +
         std::to_string(tag && tag->first_member ? bytes : 0);
  for (const cc::SymbolRec* m = tag ? tag->first_member : nullptr; m; m = m->member_next) {
    const std::string_view name = symbol_name(m);
    if (name.empty()) continue;
    out += std::string(cut(name)) + ":";
    describe(run, m->type, out);
    // Offsets and widths are in bits. A one-byte member at byte 4 ends in ,32,8; and a bit-field
    // there with bit offset 3 and width 5 in ,35,5;
    const long offset = value(m->offset) * 8;
    if (m->sflags & cc::kSymBitfield)
      put(out, ",", offset + m->bf_offset, ",", int{m->bf_width}, ";");
    else
      put(out, ",", offset, ",", value(m->size) * 8, ";");
  }
}

void TypeDescriber::parameters(const cc::FrontRun& run, const cc::TreeNode* list, std::string& out) {
  // (void) declares no parameter.
  if (list && !list->next && list->node_kind == cc::kNodeParameter && list->type && list->type->kind == cc::kTyVoid)
    list = nullptr;
  // An empty list leaves just the semicolon; an int followed by an ellipsis gives the int's
  // number, then ,.;
  bool first = true;
  for (const cc::TreeNode* p = list; p; p = p->next) {
    if (!first) out += ",";
    first = false;
    if (p->node_kind == cc::kNodeEllipsis) {
      out += ".";
    } else {
      const auto* sym = p->node_kind == cc::kNodeParameter ? static_cast<const cc::SymbolRec*>(p->first) : nullptr;
      // The entry's own type wins over its symbol's; with neither, describe writes nothing.
      describe(run, p->type ? p->type : sym ? sym->type : nullptr, out);
    }
  }
  out += ";";
}

void PackageFiles::reference(std::string_view name, std::string_view cwd, std::string& out) {
  if (name.empty()) return;
  // Ids go by the name as spelled, so two spellings of one file get two ids.
  auto [it, added] = ids_.try_emplace(std::string(name), static_cast<int>(ids_.size()) + 1);
  put(out, "*", it->second);
  if (added) put(out, "=", absolute_source_path(cwd, name));
}

}  // namespace ana
