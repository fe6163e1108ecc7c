/*
 * Answers queries about addresses, symbols and the current scope from the debug info and the call
 * stack. A text becomes an address in steps: it is parsed into a sym_ref, the reference is looked
 * up, and var_addr_of turns the symbol's value into an address. The functions that fill an out
 * argument return 0 when it is null.
 */
#include "debugger/engine/symbols/engine_queries.h"

#include <cstring>

#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/callstack/call_stack.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/symbols/symbol_lookup.h"
#include "debugger/engine/text/numbers.h"

int func_ref_of_addr(uint32_t address, sym_ref* out) {
  if (!out) return 0;
  // Only the low 24 bits of the address count.
  const dbg_scope* scope = func_of_addr(address & 0xFFFFFF);
  if (!scope || !scope->function) return 0;
  const dbg_symbol* f = scope->function;
  sym_ref_free(out);
  sym_ref_set(&out->name, f->name);
  if (f->storage == kStorageGlobal) {
    out->root = 1;
  } else if (const dbg_module* m = dbg_module_at(scope->module)) {
    sym_ref_set(&out->module, m->name);
  }
  // A C++ function's display name carries its scopes.
  out->scoped = f->display_name && std::strstr(f->display_name, "::") ? 1 : 0;
  out->function_scoped = 0;
  return 1;
}

int addr_to_line(uint32_t address, SourcePosition* out) { return out ? addr_line_info(out, address, 0) : 0; }
int addr_line_info_of(uint32_t address, SourcePosition* out) { return out ? addr_line_info(out, address, 1) : 0; }

int var_addr_of(const SymbolInfo* d, const sym_ref* r, deb_addr* out) {
  if (!d || !out) return 0;
  // A register variable has no memory address to give.
  if (d->storage == kStorageRegister) return 0;
  uint32_t address = static_cast<uint32_t>(d->value);
  // The value is relative to a stack frame: that of the function named in r, else of the current
  // function. Without such a frame there is no address.
  if (d->storage == kStorageFrame) {
    const dbg_info* info = dbg_model();
    const char* function = r && r->function ? r->function : info ? info->current_function_name.get() : nullptr;
    deb_addr fp{};
    if (stack_find_module_frame(r ? r->module : nullptr, function, &fp) != 0) return 0;
    address = frame_address(fp.address, d->value);
  }
  *out = deb_addr{address & 0xFFFFFF, 0, 0};
  if (d->kind == kSymBit) {
    out->is_bit_address = 1;
    out->bit_offset = d->bit_position;
  }
  return 1;
}

int sym_address_of(sym_ref* r, deb_addr* out) {
  if (!r || !out) return 0;
  SymbolInfo d{};
  if (sym_lookup(&d, r, kLookupScope, 0) != 1) return 0;
  return var_addr_of(&d, r, out);
}

int sym_address_of_text(const char* text, deb_addr* out) {
  sym_ref r{};
  const int errors = err_count();
  // On a parse failure, errors are removed until the count is back to what it was, so a bad text
  // leaves none behind.
  if (!text || sym_parse(text, &r) != 0) {
    while (err_count() > errors) err_remove(errors);
    sym_ref_free(&r);
    return 0;
  }
  const int found = sym_address_of(&r, out);
  sym_ref_free(&r);
  return found;
}

// Returns 1 only with both a module and a function; out is filled with whatever is there in either
// case.
int scope_current_ref(sym_ref* out) {
  if (!out) return 0;
  ScopeText scope{};
  scope_read(&scope);
  sym_ref_free(out);
  out->root = scope.global;
  if (scope.module_name) sym_ref_set(&out->module, scope.module_name);
  if (scope.function_name) sym_ref_set(&out->function, scope.function_name);
  return scope.module_name && scope.function_name ? 1 : 0;
}

int radix_set_cmd(int radix) {
  radix_set(radix);
  return 0;
}
int radix_get_cmd() { return radix_get(); }

// The caller owns the copy and must release it with delete[]; null gives null.
char* str_dup(const char* text) {
  if (!text) return nullptr;
  const size_t n = std::strlen(text) + 1;
  char* copy = new char[n];
  std::memcpy(copy, text, n);
  return copy;
}

const void* module_information_query() { return nullptr; }
