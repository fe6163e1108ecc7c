/*
 * Writes three texts about a symbol into the caller's buffer: its declaration in C syntax, where
 * it lies, and its storage class. Each entry point first points the shared text sink at the
 * buffer, and the helpers then append to it in order, so the sequence of calls is the layout of
 * the text. A declaration goes from storage word and base type through pointers, name and array or
 * function suffixes to the bit width.
 */
#include "debugger/engine/symbols/decl_printer.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "debugger/engine/errors.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/symbols/demangle.h"
#include "debugger/engine/symbols/symbol_texts.h"
#include "debugger/engine/text/text_sink.h"
#include "debugger/engine/text/value_text.h"

namespace {

inline constexpr size_t kWorkBuffer = 2048;
inline constexpr size_t kDisplaySlack = 2049;
inline constexpr int kErrTable = 269;

// Member classes of the declaration's prefix and its location.
inline constexpr uint16_t kMemberStatic = 3, kMemberVirtual5 = 5, kMemberPureVirtual = 6, kMemberMutable = 7;

void put_decimal(long v) {
  char t[24];
  std::snprintf(t, sizeof t, "%ld", v);
  tx_put(t);
}

void put_hex8(unsigned long v) {
  char t[16];
  std::snprintf(t, sizeof t, "H'%08lX", v);
  tx_put(t);
}

void put_address(int32_t value) {
  // Keeps the low 24 bits, so a sign-extended value prints as a 24-bit address: FFFF8000 becomes
  // FF8000.
  const deb_addr a{static_cast<uint32_t>(value) & 0xFFFFFF, 0, 0};
  char t[kValueTextSize];
  if (addr_value_to_text(t, &a, 16, 1)) tx_put(t);
}

const char* tag_name(const SymbolInfo* s) {
  const dbg_type* t = s->type_description;
  if (!t || !t->tag) return nullptr;
  return t->tag->name ? t->tag->name : t->tag->display_name;
}

// The display form of the name: demangled when it can be, else as stored.
void put_display_name(const SymbolInfo* s) {
  const char* name = s->name ? s->name : "";
  std::vector<char> work;
  try {
    work.resize(std::strlen(name) + kDisplaySlack);
  } catch (const std::bad_alloc&) {
    return;
  }
  if (s->reference) tx_put("&");
  int truncated = 0;
  size_t required = 0;
  // Demangling is tried only for a symbol with a display name, and its failure falls back to the
  // stored name.
  const bool encoded = s->display_name && sym_demangle_text(name, work.data(), work.size()) == 0;
  tx_put(encoded ? work.data() : name);
  (void)truncated;
  (void)required;
  if (s->kind == kSymFunction || (s->kind == kSymMember && s->storage >= 4 && s->storage <= 6)) tx_put("()");
}

void put_base_type(const SymbolInfo* s) {
  const uint16_t base = s->base_type & 0x7FFF;
  switch (base) {
    case kBaseVoid: tx_put("void "); break;
    case kBaseChar: tx_put("char "); break;
    case kBaseInteger:
    case kBaseBitField:
      switch (s->size) {
        case 1: tx_put("char "); break;
        case 2: tx_put("short "); break;
        case 4: tx_put("long "); break;
        case 8: tx_put("long long "); break;
        default: break;
      }
      break;
    case kBaseFloat:
      switch (s->float_kind) {
        case 0: tx_put("float "); break;
        case 1: tx_put("double "); break;
        case 2: tx_put("long double "); break;
        default: break;
      }
      break;
    case kBaseEnum:
    case kBaseStruct:
    case kBaseUnion:
    case kBaseClass:
    case kBaseNamespace: {
      // Indexed by the base type's own value, so the constants of these cases must stay at the
      // positions of their words: enum 8, struct 9, union 12, class 14, namespace 15. Any other
      // position would hand tx_put a null.
      static constexpr const char* kWords[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               "enum ", "struct ", nullptr, nullptr, "union ", nullptr, "class ",
                                               "namespace "};
      tx_put(kWords[base]);
      const char* tag = tag_name(s);
      if (tag && *tag) {
        tx_put(tag);
        tx_put(" ");
      }
      break;
    }
    default: break;
  }
}

void put_derived(const SymbolInfo* s) {
  if (s->leading_derivations == 0) {
    put_display_name(s);
  } else {
    std::vector<const dbg_deriv_step*> nodes;
    const dbg_deriv_step* n = s->derivations;
    for (int i = 0; n && i < s->leading_derivations; ++i, n = n->next) nodes.push_back(n);
    bool pending = false;
    char last = '\0';
    // The steps run from the name outwards, so the outermost is written first. For a pointer to an
    // array of 3 longs the steps are pointer, array: backwards they give "(" and "*", then comes
    // the name, and the forward pass closes the parenthesis before the dimension, making "long
    // (*p)[3]".
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
      if (((*it)->bits & kStepKindMask) == kStepPointer) {
        tx_put("*");
        last = '*';
      } else {
        tx_put("(");
        pending = true;
        last = '(';
      }
    }
    // An array or function step next to the name needs no parenthesis. For an array of 3 pointers
    // the loop writes "*(", the "(" is taken back, and with pending cleared no ")" follows: "long
    // *a[3]".
    if (last == '(') {
      tx_back(1);
      pending = false;
    }
    put_display_name(s);
    for (const dbg_deriv_step* d = s->derivations; d; d = d->next) {
      const uint8_t k = d->bits & kStepKindMask;
      if (k == kStepArray) {
        if (pending) tx_put(")");
        for (int i = 0; i < d->dim_count; ++i) {
          tx_put("[");
          // A dimension of 0 is left out and prints as "[]".
          if (d->dims[i]) put_decimal(d->dims[i]);
          tx_put("]");
        }
        pending = true;
      } else if (k == kStepFunction) {
        if (pending) tx_put(")");
        tx_put("()");
        pending = true;
      }
    }
  }
}

}  // namespace

int type_print_decl(const SymbolInfo* s, char* buffer, size_t size) {
  // Size 0 must be turned away here, as size - 1 would wrap to a huge limit.
  if (!buffer || size == 0) return 0;
  tx_set_sink(buffer, size - 1);
  const char* name = s->name ? s->name : "";
  if (s->kind == kSymMember) {
    if (s->storage == kMemberStatic) tx_put("static ");
    else if (s->storage == kMemberMutable) tx_put("mutable ");
    else if (s->storage == kMemberVirtual5 || s->storage == kMemberPureVirtual) tx_put("virtual ");
  }
  // Constructors and destructors have no return type to print, so the demangled name stands alone
  // after the storage word. When demangling does not succeed nothing more is written, and the
  // result is still 0.
  if (!std::strncmp(name, "__ct__", 6) || !std::strncmp(name, "__dt__", 6)) {
    char* work = new (std::nothrow) char[kWorkBuffer];
    if (!work) return kErrTable;
    int truncated = 0;
    size_t required = 0;
    if (cpp_demangle(name, work, kWorkBuffer, &truncated, &required) == 1) tx_put(work);
    delete[] work;
    return 0;
  }
  if (s->unsigned_flag == 1) tx_put("unsigned ");
  // The tag word "class " comes from the kTags table below for such a symbol, so the base type
  // would only repeat it.
  const bool class_tag = s->kind == kSymTypeName && s->storage == 3 && s->owner_type;
  if (!class_tag) put_base_type(s);
  switch (s->kind) {
    case kSymFunction:
    case kSymVariable:
    case kSymAlias:
    case kSymMember:
      put_derived(s);
      if (s->kind == kSymMember && s->storage == kMemberPureVirtual) tx_put(" = 0;");
      break;
    case kSymLabel:
      put_display_name(s);
      tx_put(":");
      break;
    case kSymTypeName: {
      static constexpr const char* kTags[] = {"struct ", "union ", "enum ", "class ", "namespace "};
      if (s->storage < 5) tx_put(kTags[s->storage]);
      put_display_name(s);
      break;
    }
    default: put_display_name(s); break;
  }
  // An unsigned one-byte bit field of width 3 reads "unsigned char flag:3".
  if ((s->base_type & 0x7FFF) == kBaseBitField) {
    tx_put(":");
    put_decimal(s->bit_width);
  }
  return 0;
}

int type_print_location(const SymbolInfo* s, const char* qualified, char* buffer, size_t size) {
  if (!buffer || size == 0) return 0;
  tx_set_sink(buffer, size - 1);
  switch (s->kind) {
    case kSymFunction:
    case kSymVariable:
    case kSymLabel:
    case kSymAlias:
    case kSymBit:
      if (s->storage == kStorageRegister) {
        if (const char* r = reg_name_of_id(s->reg)) tx_put(r);
      } else if (s->storage == kStorageFrame) {
        if (s->value >= 0) {
          tx_put("+");
          put_hex8(static_cast<unsigned long>(s->value));
        } else {
          tx_put("-");
          // Negated in 64 bits because the lowest 32-bit value has no positive counterpart in 32
          // bits. An offset of -4 prints as "-H'00000004".
          put_hex8(static_cast<unsigned long>(-static_cast<int64_t>(s->value)));
        }
      } else {
        put_address(s->value);
      }
      break;
    case kSymConstant:
      if ((s->base_type & 0x7FFF) == kBaseBit) put_address(s->value);
      else put_hex8(static_cast<uint32_t>(s->value));
      break;
    case kSymTypeName:
    case 255: break;
    case kSymMember:
      if (s->storage <= 2 || s->storage == kMemberMutable) {
        tx_put("+");
        put_hex8(static_cast<uint32_t>(s->member_offset));
      } else if (s->storage == kMemberStatic || s->storage == 4 || s->storage == kMemberVirtual5) {
        const char* text = s->storage == kMemberStatic ? s->name : qualified;
        EvalResult r;
        if (!text || eval_to_address(text, &r) != 0) {
          // A member that cannot be evaluated has an empty location, not an error, so the error
          // left by the attempt is dropped.
          err_clear();
          return 0;
        }
        put_address(static_cast<int32_t>(r.address.address));
      }
      break;
    default: put_hex8(static_cast<uint32_t>(s->value)); break;
  }
  const uint16_t base = s->base_type & 0x7FFF;
  if (base == kBaseBitField || base == kBaseBit) {
    tx_put(":");
    put_decimal(s->bit_position);
  }
  return 0;
}

int type_print_storage(const SymbolInfo* s, char* buffer, size_t size) {
  if (!buffer || size == 0) return 0;
  tx_set_sink(buffer, size - 1);
  // For members and type names the storage field holds other codes, the member classes and the
  // kTags index of type_print_decl, so the words below would be wrong for them.
  if (s->kind == kSymTypeName || s->kind == kSymMember || s->kind == kSymEnumerator) return 0;
  switch (s->storage) {
    case kStorageRegister: tx_put("register"); break;
    case kStorageGlobal:
    case kStorageExternal: tx_put("global"); break;
    case kStorageStatic:
    case kStorageStatic5: tx_put("static"); break;
    case kStorageFrame: tx_put("auto"); break;
    default: break;
  }
  return 0;
}
