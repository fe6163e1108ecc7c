// A frame as SHOW CALLS prints it: the function's name with its
// arguments read from the frame, in hexadecimal.
#include <cstdio>
#include <string>

#include "debugger/engine/callstack/call_stack.h"
#include "debugger/engine/callstack/frame_params.h"
#include "debugger/engine/helpers/float_values.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/symbols/symbol_info.h"
#include "debugger/engine/target/target_queries.h"
#include "debugger/engine/text/byte_order.h"
#include "debugger/engine/values/typed_values.h"

namespace {

// The bytes as stored, shown most significant first.
std::string hex_bytes(const uint8_t* b, int n) {
  std::string s;
  const bool big = tgt_big_endian() != 0;
  char two[3];
  for (int i = 0; i < n; ++i) {
    std::snprintf(two, sizeof two, "%02X", b[big ? i : n - 1 - i]);
    s += two;
  }
  return s;
}

// A 24-bit address as the target stores it in three bytes.
void put24(uint32_t v, uint8_t* out) {
  const bool big = tgt_big_endian() != 0;
  for (int i = 0; i < 3; ++i) out[big ? 2 - i : i] = static_cast<uint8_t>(v >> (8 * i));
}

bool is_pointer(const dbg_symbol* p) {
  return p->derivation && p->derivation->steps && (p->derivation->steps->bits & kStepKindMask) == kStepPointer;
}

// Reads n bytes of the parameter's location; false when they cannot be.
bool read_param(const dbg_symbol* p, const call_frame& f, int n, uint8_t* out) {
  if (p->storage == kStorageRegister) {
    uint32_t v = 0;
    if (reg_read(static_cast<uint32_t>(p->value), &v) != 0) return false;
    if (n == 1)
      out[0] = static_cast<uint8_t>(v);
    else if (n == 2)
      tgt_put16(v, out);
    else
      tgt_put32(v, out);
    return true;
  }
  uint32_t at = static_cast<uint32_t>(p->value);
  if (p->storage == kStorageFrame) at = frame_address(f.frame_base.address, p->value);
  const deb_addr a{at & 0xFFFFFF, 0, 0};
  return mem_read(&a, 1, static_cast<uint16_t>(n), out) == n;
}

// One argument's text; false when it cannot be read.
bool param_text(const dbg_symbol* p, const call_frame& f, std::string& out) {
  uint8_t b[12] = {};
  if (is_pointer(p)) {
    const uint8_t bits = p->derivation->steps->bits;
    const bool far = (bits & kQualFar) || (!(bits & kQualNear) && call_stack_state().call_model == 1);
    if (!read_param(p, f, far ? 3 : 2, b)) return false;
    if (!far) {
      // The argument shows the address the evaluator gives the same
      // pointer: a pointer to code in the code bank, any other in the
      // data bank.
      uint32_t v = 0;
      tgt_get16(b, &v);
      if (value_near_pointer_address(pointer_step_to_code(p->derivation->steps), &v) != 0) return false;
      put24(v, b);
    }
    out += hex_bytes(b, 3);
    return true;
  }
  SymbolInfo info;
  sym_info_from_symbol(&info, p);
  const int size = static_cast<int>(p->size);
  switch (info.base_type) {
    case kBaseFloat: {
      const int n = size > 7 ? 8 : 4;
      if (!read_param(p, f, n, b)) return false;
      char text[kFpTextRoom];
      if (fp_to_text(b, text, n) == 0)
        out += text;
      else
        out += hex_bytes(b, n);
      return true;
    }
    case kBaseVoid:
    case kBaseChar:
    case kBaseInteger:
    case kBaseEnum: {
      const int n = size == 1 ? 1 : (size >= 2 && size <= 5) ? (size / 2) * 2 : 4;
      if (!read_param(p, f, n, b)) return false;
      out += hex_bytes(b, n);
      return true;
    }
    default: out += "???"; return true;
  }
}

}  // namespace

int stack_frame_text(const call_frame* f, char* dst, int len, int with_args) {
  if (len <= 0) return -1;
  std::string text;
  int result = 0;
  const dbg_scope* scope = func_of_addr(f->code.address & 0xFFFFFF);
  if (scope && scope->function) {
    text = scope->function->name ? scope->function->name : "";
    text += "(";
    if (with_args && (f->flags & kFrameAtEntry)) {
      text += "???";
    } else if (with_args) {
      bool first = true;
      for (const dbg_symbol* p = callstack::first_param(scope->function); p; p = callstack::next_param(p)) {
        if (!first) text += ",";
        first = false;
        if (!param_text(p, *f, text)) {
          result = -1;
          break;
        }
      }
    }
  } else {
    char at[8];
    std::snprintf(at, sizeof at, "%06lX", static_cast<unsigned long>(f->code.address & 0xFFFFFF));
    text = at;
    text += "(";
    if (with_args) text += "???";
  }
  if (result == 0) text += ")";
  std::snprintf(dst, static_cast<size_t>(len), "%s", text.c_str());
  return result;
}
