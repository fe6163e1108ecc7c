// The value display of EXAMINE and of SHOW MEMORY's units: scalars,
// characters, strings, pointers, enumerations, bits and bit fields, and
// arrays and structures walked element by element and member by member.
#include <cstdio>
#include <cstring>
#include <string>

#include "debugger/engine/addresses.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/commands/examine_state.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/value_types.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/symbols/class_members.h"
#include "debugger/engine/symbols/engine_queries.h"
#include "debugger/engine/target/target_queries.h"
#include "debugger/engine/text/byte_order.h"
#include "debugger/engine/text/value_text.h"
#include "debugger/engine/values/typed_values.h"

namespace {

inline constexpr uint32_t kErrAddress = 13;
inline constexpr uint32_t kErrNesting = 268;
// The first address past the 24-bit space.
inline constexpr uint32_t kAddressLimit = 0x1000000;
inline constexpr int kDeepestNesting = 17;
inline constexpr int kIndent = 4;
// The limit must stay below 65536, because string_text passes the length on as a 16-bit count.
inline constexpr int kStringReadLimit = 13000;
inline constexpr size_t kLineLimit = 19996;

ExamState& state() { return exam_state(); }

bool is_array_step(const dbg_deriv_step* s) { return s && (s->bits & kStepKindMask) == kStepArray; }

// The evaluated object the display walks: a symbol's description at a
// derivation position, or a plain value.
struct Item {
  // When empty, the address is shown in place of the name.
  std::string name;
  bool has_address = false;
  deb_addr address{};
  // Set when info describes the object; without it the value's own kind picks the display.
  bool typed = false;
  SymbolInfo info{};
  // The derivation steps already taken: 0 is the symbol as declared, and an array element stands
  // one further than its array.
  int position = 0;
  // The first array dimension not yet indexed.
  int dim_index = 0;
  int extent = -1;  // the bytes a string shows, when an array bound gives them
  typed_value value{};
  bool value_loaded = false;
};

// Nested lines are indented by four blanks for each open structure.
std::string head_of(const Item& it) {
  std::string head(size_t(state().depth * kIndent), ' ');
  if (!it.name.empty()) {
    head += it.name;
  } else {
    char text[20];
    addr_to_text(&it.address, text, 0);
    head += text;
  }
  return head + " = ";
}

void print_line(std::string line) {
  if (line.size() > kLineLimit) line.resize(kLineLimit);
  DebPrintText(line.c_str());
}

// Empty text means that the value could not be converted, which show_scalar turns into an error.
std::string value_text(const typed_value& v, int radix) {
  char text[kValueTextSize + 8] = {};
  if (!val_to_text(text, &v, radix, 1)) return {};
  return text;
}

// One escaped byte of a string or character.
void put_escaped(std::string& out, uint8_t b) {
  // Both kinds of quote are escaped, whether the text is a string or a single character.
  switch (b) {
    case 0: out += "\\0"; return;
    case 9: out += "\\t"; return;
    case 10: out += "\\n"; return;
    case 12: out += "\\f"; return;
    case 13: out += "\\r"; return;
    case 0x27: out += "\\'"; return;
    case 0x5C: out += "\\\\"; return;
    case 0x22: out += "\\\""; return;
  }
  // Bytes outside printable ASCII are written as two hexadecimal digits, so 0x80 becomes \x80.
  if (b >= 0x20 && b <= 0x7E) {
    out += char(b);
    return;
  }
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(b));
  out += hex;
}

// The quoted text at the address: extent bytes when known, else up to its
// first NUL, which counts in *used. 0 or an error result (the text stays
// as far as it got).
int string_text(uint32_t address, int extent, std::string& out, int* used = nullptr) {
  if (used) *used = 0;
  out.assign(1, '"');
  if (address >= kAddressLimit) {
    out += "\"";
    return err_push(kErrAddress);
  }
  // A negative extent means the length is unknown, and the read limit applies. A known extent is
  // also cut to that limit.
  const int limit = extent >= 0 && extent < kStringReadLimit ? extent : kStringReadLimit;
  const uint32_t room = kAddressLimit - address;
  // The read must not run past the address space: from 0xFFFFF0 at most 16 bytes are asked for.
  const int wanted = uint32_t(limit) > room ? int(room) : limit;
  std::string bytes(size_t(wanted), '\0');
  const deb_addr at{address, 0, 0};
  // Errors above this mark come from the read below, so they can be removed without touching
  // earlier ones.
  const int mark = err_count();
  const int got = wanted ? mem_read(&at, 1, uint16_t(wanted), reinterpret_cast<uint8_t*>(bytes.data())) : 0;
  int result = 0;
  for (int i = 0; i < got; ++i) {
    const auto b = uint8_t(bytes[size_t(i)]);
    // The NUL is counted too: the text AB uses 3 bytes.
    if (used) *used = i + 1;
    // With a known extent a NUL is ordinary content, shown as \0, and the text goes on behind it.
    if (extent < 0 && b == 0) {
      // A failed read past the end of the text does not matter.
      while (err_count() > mark) err_remove(err_count() - 1);
      out += "\"";
      return 0;
    }
    put_escaped(out, b);
  }
  // Reached when no NUL ended the text early, so a short read here means that part of the wanted
  // text is missing.
  if (got < wanted) result = err_count() > mark ? -1 : err_push(kErrAddress);
  out += "\"";
  return result;
}

bool bits_from_top() { return tgt_bit_lsb_first() != 0; }
bool bitfields_from_top() { return tgt_bitfield_lsb_first() != 0; }

// All n bytes or an error: a partial read counts as failed.
int read_bytes_at(uint32_t address, int n, uint8_t* out) {
  if (address >= kAddressLimit) return err_push(kErrAddress);
  const deb_addr at{address, 0, 0};
  if (mem_read(&at, 1, uint16_t(n), out) != n) return err_count() ? -1 : err_push(kErrAddress);
  return 0;
}

// The bytes 12 34 give 0x1234 on a big-endian target and 0x3412 otherwise.
uint64_t assemble(const uint8_t* b, int n) {
  uint64_t v = 0;
  const bool big = tgt_big_endian() != 0;
  for (int i = 0; i < n; ++i) v = v << 8 | b[big ? i : n - 1 - i];
  return v;
}

// A value read from memory by display type; the bytes it covers in *size.
int fetch_by_type(const Item& it, int type, typed_value* out, int* size) {
  const uint32_t address = it.address.address;
  if (address >= kAddressLimit) return err_push(kErrAddress);
  uint8_t b[16] = {};
  switch (type) {
    case kExamBit: {
      // The offset may go past 7: offset 10 reads the next byte and takes bit 2 of it, or bit 5
      // when bits count from the top.
      const int offset = it.address.is_bit_address ? it.address.bit_offset : 0;
      if (int r = read_bytes_at(address + uint32_t(offset / 8), 1, b); r != 0) return r;
      const int bit = bits_from_top() ? 7 - offset % 8 : offset % 8;
      *out = int_value((b[0] >> bit) & 1, 1, false);
      *size = 1;
      return 0;
    }
    case kExamFloat4:
    case kExamFloat8:
    case kExamFloat12: {
      const int n = exam_unit_size(type);
      *out = typed_value{};
      out->kind = kValueFloat;
      out->size = uint32_t(n);
      out->is_signed = 1;
      *size = n;
      // Floating bytes stay in the order in which they were read; no number is assembled from them
      // here.
      return read_bytes_at(address, n, out->bytes);
    }
    case kExamBitField: {
      // A field is cut out of its whole container, and sizes other than 1, 2 and 8 are read as 4
      // bytes.
      const int container = it.info.size == 1 || it.info.size == 2 || it.info.size == 8 ? it.info.size : 4;
      if (int r = read_bytes_at(address, container, b); r != 0) return r;
      const uint64_t word = assemble(b, container);
      const int width = it.info.bit_width > 0 && it.info.bit_width < 64 ? it.info.bit_width : 1;
      const int shift =
          bitfields_from_top() ? container * 8 - it.info.bit_position - width : it.info.bit_position;
      // A shift outside the 64-bit word gives 0 instead of an undefined shift.
      const uint64_t v = (shift >= 0 && shift < 64 ? word >> shift : 0) & ((uint64_t{1} << width) - 1);
      int bytes = (width + 7) / 8;
      // A field of 17 to 24 bits needs three bytes, which is rounded up to a 4-byte value.
      if (bytes == 3) bytes = 4;
      *out = int_value(v, uint32_t(bytes), false);
      *size = bytes;
      return 0;
    }
    default: {
      int n = exam_unit_size(type);
      if (type == kExamS128 || type == kExamU128) n = 8;  // the value holds the low 8 bytes
      const bool is_signed = type == kExamS8 || type == kExamS16 || type == kExamS32 || type == kExamS64 ||
                             type == kExamS128;
      const int read = type == kExamS128 || type == kExamU128 ? 16 : n;
      if (int r = read_bytes_at(address, read, b); r != 0) return r;
      const bool big = tgt_big_endian() != 0;
      // On a big-endian target the low half of a 16-byte integer is its second 8 bytes, otherwise
      // its first.
      const uint8_t* low = big && read == 16 ? b + 8 : b;
      uint64_t v = assemble(low, n);
      // The sign is carried into the upper bits, so a signed byte 0xFE becomes -2. Eight bytes
      // fill the value already, and shifting by 64 would be undefined.
      if (is_signed && n < 8 && ((v >> (8 * n - 1)) & 1)) v |= ~((uint64_t{1} << (8 * n)) - 1);
      *out = int_value(v, uint32_t(n), is_signed);
      *size = read;
      return 0;
    }
  }
}

// Declared ahead because show_array and show_struct call it for their elements and members, and it
// calls them for nested ones.
int show_item(Item& it);

// The pointer type of a derivation node: 4 bytes (8) or 2 bytes (6).
int pointer_type(const dbg_deriv_step* s) { return pointer_step_size(s) == 2 ? kExamU16 : kExamU32; }

bool base_is_byte_char(const SymbolInfo& d) {
  return (d.base_type == kBaseChar || d.base_type == kBaseInteger) && d.size == 1;
}

std::string enum_text(const SymbolInfo& d, const typed_value& v, int radix) {
  if (d.type_description)
    for (const dbg_symbol* m = d.type_description->first_member; m; m = m->next) {
      // The first enumerator with the value gives the name, so of two equal ones the earlier is
      // shown. A value without a name falls through to the number.
      if ((m->kind & kKindMask) == kSymEnumerator && int64_t(m->value) == value_as_int64(v)) return m->name;
      // Tested after the comparison, because the marked symbol still belongs to the body.
      if (m->kind & kLastOfBody) break;
    }
  return value_text(v, radix);
}

// The value of a scalar item: read from memory while walking members and
// elements, else the evaluator's.
int scalar_value(Item& it, int type, typed_value* v) {
  int size = 0;
  // Taken together, these tests read memory whenever a walk is on or no value is loaded; a loaded
  // value is used as it stands outside a walk.
  if (state().member_walk || !it.typed) {
    if (!it.value_loaded || state().member_walk) return fetch_by_type(it, type, v, &size);
  }
  if (!it.value_loaded) return fetch_by_type(it, type, v, &size);
  *v = it.value;
  return 0;
}

// An element or member reads its pointer as the evaluator reads the same
// object alone: a near pointer to code with the code bank.
int show_pointer(Item& it, const dbg_deriv_step* node, int type, bool char_pointer) {
  typed_value v{};
  if (state().member_walk || !it.value_loaded) {
    const bool code = pointer_step_to_code(node);
    if (int r = value_read_pointer(&it.address, type == kExamU16 ? 2 : 4, code, &v); r != 0) return r;
  } else {
    v = it.value;
  }
  // Pointers are shown unsigned, so that a high address does not appear as a negative number.
  v.is_signed = 0;
  std::string line = head_of(it) + value_text(v, state().radix);
  if (it.address.is_bit_address) {
    char bit[16];
    std::snprintf(bit, sizeof bit, ":%d", it.address.bit_offset);
    line += bit;
  }
  int r = 0;
  if (char_pointer) {
    std::string text;
    // The text behind the pointer is read up to its NUL, at the low 24 bits of the pointer.
    r = string_text(v.value.low & 0xFFFFFF, -1, text);
    line += " " + text;
  }
  // The line is printed even if the text could not be read; the pointer itself is known, and the
  // failure is returned afterwards.
  print_line(line);
  // The size is that of the pointer, not of the text it leads to.
  state().last_size = type == kExamU16 ? 2 : 4;
  return r;
}

// Walks the dimensions not yet indexed as one flat count and hands each element to show_item under
// its indexed name. The walk flag is on meanwhile, so elements are read from memory and not from
// the evaluator's value for the whole object.
int show_array(Item& it, const dbg_deriv_step* node) {
  const int first_dim = it.dim_index >= 0 && it.dim_index < node->dim_count ? it.dim_index : 0;
  uint64_t count = 1;
  // A dimension of 0 or less makes the count 0, and nothing is shown.
  for (int d = first_dim; d < node->dim_count; ++d) count *= uint64_t(node->dims[d] > 0 ? node->dims[d] : 0);
  const bool walk = state().member_walk;
  state().member_walk = true;
  int result = 0;
  for (uint64_t n = 0; n < count; ++n) {
    Item e;
    e.name = it.name;
    uint64_t rest = n, offset = 0, later = 1;
    std::string indices;
    // The last dimension runs fastest. For dimensions 2 and 3, n = 4 gives index 1 in both, the
    // offset 1 + 1 * 3 = 4 and the name ending [1][1]; with 2-byte elements that is 8 bytes past
    // the start.
    for (int d = node->dim_count - 1; d >= first_dim; --d) {
      const uint64_t dim = uint64_t(node->dims[d] > 0 ? node->dims[d] : 1);
      const uint64_t index = rest % dim;
      rest /= dim;
      offset += index * later;
      later *= dim;
      char one[32];
      std::snprintf(one, sizeof one, "[%llu]", static_cast<unsigned long long>(index));
      // The dimensions are visited from last to first, so each index goes in front of those
      // already written.
      indices.insert(0, one);
    }
    e.name += indices;
    e.has_address = true;
    e.address = deb_addr{uint32_t(it.address.address + offset * uint64_t(node->element_size)), 0, 0};
    e.typed = true;
    e.info = it.info;
    // Stepping past the array makes show_item see the element's own type, which may be a pointer
    // or a structure.
    e.position = it.position + 1;
    e.dim_index = 0;
    // For characters the element size bounds the text, so a string element does not run on into
    // the next one.
    if (node->element_size > 0 && it.info.base_type == kBaseChar) e.extent = node->element_size;
    result = show_item(e);
    if (result != 0) break;
    if (DebProgressCheckAbort()) {
      result = kCmdStop;
      break;
    }
  }
  // The earlier flag is put back, not cleared, since this array may itself be inside a structure.
  state().member_walk = walk;
  return result;
}

// Names are compared by prefix, so a member called __Count is hidden as well. A member without a
// name is hidden too.
bool hidden_member(const char* name) {
  static constexpr const char* kHidden[] = {"__C", "__E", "__N", "__bitfield", "__vptr", "__SO"};
  if (!name) return true;
  for (const char* prefix : kHidden)
    if (std::strncmp(name, prefix, std::strlen(prefix)) == 0) return true;
  return false;
}

int show_struct(Item& it) {
  // Checked before the opening brace, so a refused structure prints nothing of itself.
  if (state().depth >= kDeepestNesting) return err_push(kErrNesting);
  print_line(head_of(it) + "{");
  const bool walk = state().member_walk;
  state().member_walk = true;
  ++state().depth;
  int result = 0;
  // Without a description of the type the braces are shown empty.
  if (it.info.type_description)
    for (const dbg_symbol* m = it.info.type_description->first_member; m; m = m->next) {
      // Members of the object only: no nested types, enumerators or
      // members without a place in it.
      const bool shown = sym_kind(m) == kSymMember && !DebIsSimpleVariable(m);
      if (shown && !hidden_member(m->name)) {
        Item member;
        sym_info_from_symbol(&member.info, m);
        member.name = m->display_name && *m->display_name ? m->display_name : m->name;
        member.has_address = true;
        member.address = deb_addr{it.address.address + uint32_t(member.info.member_offset), 0, 0};
        if (member_is_vbase_pointer(m)) {
          // A virtual base is shown where the class's pointer to it leads.
          typed_value base{};
          result = value_read_pointer(&member.address, 4, false, &base);
          if (result != 0) break;
          // The object is now the place the pointer leads to, no longer the member's offset in the
          // structure.
          member.address = deb_addr{base.value.low & 0xFFFFFF, 0, 0};
        }
        member.typed = true;
        member.position = 0;
        result = show_item(member);
        if (result != 0) break;
      }
      // Tested for hidden and skipped members too, since the mark ends the body whatever symbol
      // carries it.
      if (m->kind & kLastOfBody) break;
    }
  // The depth and the walk flag are restored after a failure as well; the closing brace is printed
  // for a complete structure alone.
  --state().depth;
  state().member_walk = walk;
  if (result == 0) print_line(std::string(size_t(state().depth * kIndent), ' ') + "}");
  return result;
}

// Shows one scalar of the display type.
int show_scalar(Item& it, int type) {
  typed_value v{};
  if (int r = scalar_value(it, type, &v); r != 0) return r;
  int radix = state().radix;
  // Floating values are shown in decimal under any default radix, unless the command itself named
  // one.
  if (exam_is_float(type) && !state().radix_given) radix = 10;
  std::string text;
  switch (type) {
    case kExamBit: {
      char b[8];
      std::snprintf(b, sizeof b, "%d", int(v.value.low & 1));
      text = b;
      break;
    }
    case kExamEnum: text = enum_text(it.info, v, radix); break;
    case kExamQuotedChar:
      text = "'";
      put_escaped(text, uint8_t(v.value.low));
      text += "'";
      break;
    default: text = value_text(v, radix); break;
  }
  if (text.empty()) return err_push(kErrOperand);
  print_line(head_of(it) + text);
  // exam_show_at hands this size to its caller. A bit field reports the rounded size of its value,
  // other types the size of their unit.
  state().last_size = type == kExamBitField ? int(v.size) : exam_unit_size(type);
  return 0;
}

// Picks the display from the outside in: first an array or pointer step still to be taken, then
// the base type. Arrays and structures come back here for their parts until a pointer, string or
// scalar is reached.
int show_item(Item& it) {
  if (!it.typed) {
    const int type = it.value.kind == kValueFloat ? (it.value.size == 8 ? kExamFloat8 : it.value.size == 12 ? kExamFloat12 : kExamFloat4)
                                                  : kExamPlain;
    // A bare address without a type or value shows the one byte stored there.
    if (!it.value_loaded && it.has_address) return show_scalar(it, kExamU8);
    return show_scalar(it, type);
  }
  const dbg_deriv_step* node = step_at(&it.info, it.position);
  if (is_array_step(node)) return show_array(it, node);
  if (node) {
    const bool last = node->next == nullptr;
    // Text is added for a pointer directly to one-byte characters or integers; a pointer to such a
    // pointer shows its address alone.
    const bool char_pointer = last && base_is_byte_char(it.info) &&
                              (it.info.kind == kSymVariable || it.info.kind == kSymMember || it.info.kind == kSymAlias);
    return show_pointer(it, node, pointer_type(node), char_pointer);
  }
  const int type = exam_display_type_of(it.info, it.position);
  if (type == kExamStruct || type == kExamUnion) return show_struct(it);
  if (type == kExamString) {
    std::string text;
    const int r = string_text(it.address.address, it.extent, text);
    // What was read of the text is shown even when the read failed part of the way.
    print_line(head_of(it) + text);
    return r;
  }
  if (type == kExamEnum) {
    const int s = it.info.size;
    // The enumeration is read as an unsigned integer of its declared size, with 4 bytes for sizes
    // not listed.
    const int read_type = s == 1 ? kExamU8 : s == 2 ? kExamU16 : s == 8 ? kExamU64 : s == 16 ? kExamU128 : kExamU32;
    typed_value v{};
    if (state().member_walk || !it.value_loaded) {
      int size = 0;
      if (int r = fetch_by_type(it, read_type, &v, &size); r != 0) return r;
    } else {
      v = it.value;
    }
    print_line(head_of(it) + enum_text(it.info, v, state().radix));
    state().last_size = s;
    return 0;
  }
  if (type == kExamBit) {
    // The bit's position moves into the address because fetch_by_type looks for it there.
    it.address.is_bit_address = 1;
    it.address.bit_offset = it.info.bit_position;
  }
  return show_scalar(it, type);
}

Item item_from_result(const EvalResult& r, const std::string& name) {
  Item it;
  it.name = name;
  // A symbol read by the evaluator keeps its address.
  it.has_address = r.has_address != 0 || (r.is_symbol && r.value_loaded);
  it.address = r.address;
  it.typed = r.is_symbol;
  it.info = r.info;
  it.position = r.position;
  it.dim_index = r.dim_index;
  it.value = r.value;
  it.value_loaded = r.value_loaded != 0;
  return it;
}

int show_argument(const cmd_arg* a, bool address_mode) {
  const cmd_expr_arg* e = cmd_arg_expr(a);
  // Both are cleared for each argument, so every one starts at the left margin and outside a walk.
  state().depth = 0;
  state().member_walk = false;
  if (a->kind == kind_bitaddr) {
    Item it;
    it.has_address = true;
    it.address = e->start;
    it.address.is_bit_address = 1;
    // No value was evaluated for a bit address; the flag makes show_scalar read the bit from
    // memory.
    state().member_walk = true;
    const int r = show_scalar(it, kExamBit);
    state().member_walk = false;
    return r;
  }
  Item it = item_from_result(e->expr, e->source);
  // Address mode shows where the object lies and does not read its contents. An expression without
  // an address shows its value, marked as such.
  if (address_mode) {
    std::string line = head_of(it);
    if (it.has_address) {
      char text[kValueTextSize + 8] = {};
      addr_value_to_text(text, &it.address, state().radix, 1);
      line += std::string(text) + " (Address)";
    } else {
      line += value_text(it.value, state().radix) + " (Value)";
    }
    print_line(line);
    return 0;
  }
  return show_item(it);
}

}  // namespace

// One state serves the whole display: the radix, the depth, the walk flag and the size last shown.
ExamState& exam_state() {
  static ExamState s;
  return s;
}

void exam_reset() { exam_state() = ExamState{}; }

int exam_display_type_of(const SymbolInfo& d, int position) {
  // While a derivation step remains, it decides the type, and the base type does not count yet.
  if (step_at(&d, position)) {
    const dbg_deriv_step* s = step_at(&d, position);
    if (is_array_step(s)) return kExamU32;
    return pointer_type(s);
  }
  switch (d.base_type & 0x7FFF) {
    case kBaseVoid: return kExamChar;
    case kBaseChar:
    case kBaseInteger: {
      int t;
      switch (d.size) {
        case 1: t = kExamU8; break;
        case 2: t = kExamU16; break;
        case 8: t = kExamU64; break;
        case 16: t = kExamU128; break;
        default: t = kExamU32; break;
      }
      // Each signed type code must lie directly below its unsigned one; reordering these codes
      // would break this.
      return d.unsigned_flag == 1 ? t : t - 1;
    }
    case kBaseFloat: return d.float_kind == 0 ? kExamFloat4 : d.float_kind == 1 ? kExamFloat8 : kExamFloat12;
    case kBaseBit: return kExamBit;
    case kBaseEnum: return kExamEnum;
    case kBaseStruct:
    case kBaseTypeName:
    case kBaseClass: return kExamStruct;
    case kBaseUnion: return kExamUnion;
    case kBaseBitField: return kExamBitField;
    default: return kExamPlain;
  }
}

int exam_display_type(const EvalResult* object, bool for_display) {
  if (!object->is_symbol) return kExamPlain;
  const uint16_t k = object->info.kind;
  // For display, symbols of other kinds count as plain. cmd_enter passes false and so skips this
  // filter.
  if (for_display && !(k == 1 || k == 4 || k == 5 || k == 7 || k == 9)) return kExamPlain;
  return exam_display_type_of(object->info, object->position);
}

int exam_show_at(const deb_addr* address, int type, int radix, int* size) {
  ExamState& s = state();
  // EXAMINE's settings are kept and put back at the end, except for last_size, which carries the
  // result.
  const ExamState saved = s;
  s.radix = radix;
  s.radix_given = true;
  // The flag forces a read from memory, since the item holds just an address.
  s.member_walk = true;
  s.depth = 0;
  // A unit that cannot be shown has its type's size, not the size of the
  // unit shown before it.
  s.last_size = 0;
  Item it;
  it.has_address = true;
  it.address = *address;
  int r;
  if (type == kExamString) {
    std::string text;
    int used = 0;
    r = string_text(address->address, -1, text, &used);
    print_line(head_of(it) + text);
    // At least 1, so that a caller stepping by this size moves on even when nothing could be read.
    s.last_size = used > 0 ? used : 1;
  } else {
    r = show_scalar(it, type);
  }
  // After a failed read last_size is still 0, and the size of the type takes its place.
  if (size) *size = s.last_size > 0 ? s.last_size : exam_unit_size(type);
  const int last = s.last_size;
  s = saved;
  s.last_size = last;
  return r;
}

int cmd_examine(const cmd_args* args) {
  ExamState& s = state();
  const uint16_t q0 = args->quals ? args->quals[0] : 0;
  const uint16_t q1 = args->quals ? args->quals[1] : 0;
  s.radix = radix_of_qualifier(q0);
  s.radix_given = s.radix != 0;
  // Without a radix qualifier the debugger's default radix applies, and radix_given stays false so
  // that floating values remain decimal.
  if (!s.radix_given) s.radix = radix_get_cmd();
  const bool address_mode = q1 == kQualAddressMode;
  for (int i = 0; i < args->count; ++i) {
    const cmd_arg* a = args->items[i];
    // Items of other kinds, or without a cell, are passed over without an error.
    if (!a->cell || (a->kind != kind_value && a->kind != kind_bitaddr)) continue;
    // An abort is looked for between arguments, not before the first.
    if (i > 0 && DebProgressCheckAbort()) return kCmdStop;
    // The first argument that fails or is stopped ends the command, and the later ones are not
    // shown.
    if (int r = show_argument(a, address_mode); r != 0) return r;
  }
  return kCmdDone;
}
