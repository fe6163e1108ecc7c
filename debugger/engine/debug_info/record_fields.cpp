#include "debugger/engine/debug_info/record_fields.h"

namespace dbg_fields {
namespace {

int32_t signed_of(uint32_t v, int width) {
  if (width <= 0 || width >= 4) return static_cast<int32_t>(v);
  const uint32_t sign = 1u << (8 * width - 1);
  const uint32_t mask = (sign << 1) - 1;
  v &= mask;
  return static_cast<int32_t>((v ^ sign) - sign);
}

}  // namespace

Symbol symbol(const omf::OmfDebugSymbol& s, int value_width) {
  Symbol f{};
  f.kind = s.type;
  f.type = s.reference;
  f.name = s.name ? s.name : "";
  const omf::OmfDebugSub* b = s.sub.get();
  if (!b) return f;
  switch (s.type) {
    case 3:
      f.sub_kind = b->first;
      f.constant_form = b->mode;
      f.bytes = std::span<const uint8_t>(b->bytes);
      f.bit_offset = b->extra;
      break;
    case 4: f.sub_kind = b->first; break;
    case 5:
      f.sub_kind = b->mode;
      f.member_offset = b->value;
      f.member_word3 = b->second_value;
      f.member_byte = b->last;
      f.member_word6 = b->extra_long;
      break;
    case 6: f.bytes = std::span<const uint8_t>(b->bytes); break;
    case 9:
      f.sub_kind = b->first;
      f.section = b->number;
      f.offset = b->value;
      f.bit_offset = b->last;
      break;
    default:
      // Kinds 0, 1, 2 and 7: storage, its section and offset, a register
      // name, a frame value; a function's body flag last.
      f.sub_kind = b->mode;
      f.section = b->number;
      f.offset = b->value;
      f.register_name = b->name ? b->name : "";
      f.frame_value = signed_of(b->value, value_width);
      f.body_flag = b->last;
      break;
  }
  return f;
}

}  // namespace dbg_fields
