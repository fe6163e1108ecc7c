#include "toolchain/link/resolve/fixup_eval.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "common/bytes/byte_reader.h"
#include "common/omf/omf.h"
#include "lib/messages/lkt513_linker_ids.h"

namespace lnk {

namespace {

constexpr uint16_t id(Msg number) { return static_cast<uint16_t>(number); }

constexpr size_t kTextHeader = 3;   // u16 start offset, count byte
constexpr unsigned kMaxFieldWidth = 32;

constexpr uint8_t bank_byte(uint32_t address) { return static_cast<uint8_t>(address >> 16); }

// The terms of one item's expression over the link model; the shared
// evaluator's faults become the linker's messages.
class ModelTerms final : public omf::TermValues {
 public:
  ModelTerms(FixupModel& model, uint16_t location, bool bank_check, uint8_t bank)
      : model_(model), location_(location), bank_check_(bank_check), bank_(bank) {}

  StackEntry section_start(uint16_t n) override {
    const PieceFacts p = model_.piece(n);
    if (!exists(p)) return {};
    return in_bank(p.address, p.name);
  }
  StackEntry location() override { return {location_, 0, false}; }
  StackEntry external(uint16_t n) override { return model_.external(n, bank_check_, bank_); }
  StackEntry section_size(uint16_t n) override {
    const PieceFacts p = model_.piece(n);
    if (!exists(p)) return {};
    return {p.in_section ? p.section_size : 0, 0, false};
  }
  StackEntry merged_section_start(uint16_t n) override {
    const PieceFacts p = model_.piece(n);
    if (!exists(p)) return {};
    if (!p.in_section) {
      model_.report(id(Msg::kBadExpression), {}, 0);
      return {};
    }
    return in_bank(p.section_address, p.name);
  }
  StackEntry piece_size() override { return {model_.current_piece().size, 0, false}; }
  StackEntry piece_start() override {
    const PieceFacts p = model_.current_piece();
    return in_bank(p.address, p.name);
  }
  StackEntry group_size() override {
    const GroupFacts g = model_.current_group();
    return {g.exists ? g.size : 0, 0, false};
  }
  StackEntry group_start() override {
    const GroupFacts g = model_.current_group();
    if (!g.exists) {
      model_.report(id(Msg::kBadExpression), {}, 0);
      return {};
    }
    return {g.first_member_address, 0, false};
  }
  void fault(omf::EvalFault f) override {
    switch (f) {
      case omf::EvalFault::kStackEmpty: model_.report(id(Msg::kBadRecord), {}, 0); break;
      case omf::EvalFault::kUndefinedCode: model_.report(id(Msg::kBadExpression), {}, 0); break;
      case omf::EvalFault::kDivisionByZero: model_.report(id(Msg::kDivisionByZero), {}, 0); break;
    }
  }

 private:
  bool exists(const PieceFacts& p) {
    if (!p.exists) model_.report(id(Msg::kInternal), kIllegalSection, 0);
    return p.exists;
  }
  // An address outside the current piece's bank, under the bank check,
  // is refused: the field gets 0 (plus its addend).
  StackEntry in_bank(uint32_t address, std::string_view name) {
    if (bank_check_ && bank_byte(address) != bank_) {
      model_.report(id(Msg::kOtherBank), name, 0);
      return {};
    }
    return {address, 0, false};
  }

  FixupModel& model_;
  uint16_t location_;
  bool bank_check_;
  uint8_t bank_;
};

uint32_t low_bits(uint64_t v, unsigned n) { return static_cast<uint32_t>(v & ((uint64_t{1} << n) - 1)); }

// The value within its width, least significant byte first.
uint32_t swap_within(uint32_t v, unsigned width) {
  if (width >= 25) return v >> 24 | (v >> 8 & 0xFF00) | (v << 8 & 0xFF0000) | v << 24;
  if (width >= 17) return (v >> 16 & 0xFF) | (v & 0xFF00) | (v & 0xFF) << 16;
  if (width >= 9) return (v >> 8 & 0xFF) | (v & 0xFF) << 8;
  return v;
}

bool in_range(uint32_t value, unsigned width, bool is_signed) {
  if (width == 16 || width == 32 || width == 0) return true;
  if (is_signed) {
    const int64_t v = static_cast<int32_t>(value);
    const int64_t half = int64_t{1} << (width - 1);
    return v >= -half && v < half;
  }
  return value <= (uint64_t{1} << width) - 1;
}

// The general loops of patch_field for a field of whole bytes: each
// range's bytes taken for the addend in turn, lowest first, and the value
// put back most significant first; a single range holds its value least
// significant byte first. Empty when some range is not whole bytes.
std::optional<bool> whole_byte_field(FixupModel& model, uint8_t* data, std::span<const BitRange> ranges,
                                     unsigned width, StackEntry value) {
  if (width == 0) return std::nullopt;
  for (const BitRange& r : ranges)
    if (r.position % 8 || r.width % 8) return std::nullopt;
  uint32_t addend = 0;
  unsigned shift = 0;
  for (const BitRange& r : ranges)
    for (unsigned i = 0; i < r.width / 8u; ++i, shift += 8) addend |= uint32_t{data[r.position / 8u + i]} << shift;
  uint32_t v = addend + value.value;
  if (!in_range(v, width, value.is_signed)) model.report(id(Msg::kValueOutOfRange), {}, v);
  if (ranges.size() == 1) v = swap_within(v, width);
  unsigned remaining = width;
  for (const BitRange& r : ranges)
    for (unsigned i = 0; i < r.width / 8u; ++i) {
      remaining -= 8;
      data[r.position / 8u + i] = static_cast<uint8_t>(v >> remaining);
    }
  return true;
}

struct LoneTerm {
  uint8_t code;
  uint16_t number;
};

// Most fields hold one external or one section start and nothing else:
// their value is that term's, as the evaluator would leave it on its
// stack, without decoding the expression into elements first.
std::optional<LoneTerm> lone_term(std::span<const uint8_t> e) {
  if (e.size() != 4 || e[3] != omf::kExprEnd || (e[0] != omf::kTermExternal && e[0] != omf::kTermSection))
    return std::nullopt;
  return LoneTerm{e[0], static_cast<uint16_t>(e[1] << 8 | e[2])};
}

}  // namespace

namespace {

// The commonest field by far: up to four ranges of one whole byte each
// (a 16-bit word is two). The same steps as the general loops below, in
// one pass a range: the ranges' bytes taken for the addend lowest first,
// the value put back most significant first; null when the field is of
// another form.
std::optional<bool> byte_ranges_field(FixupModel& model, std::span<uint8_t> text_body, uint16_t location,
                                      std::span<const BitRange> ranges, StackEntry value) {
  const size_t n = ranges.size();
  if (n == 0 || n > 4 || text_body.size() < kTextHeader) return std::nullopt;
  unsigned last = 0;
  for (const BitRange& r : ranges) {
    if (r.width != 8 || r.position % 8) return std::nullopt;
    last = std::max<unsigned>(last, r.position / 8u);
  }
  const uint16_t start = bytes::get_be2(text_body.data());
  const size_t count = std::min<size_t>(text_body[2], text_body.size() - kTextHeader);
  const size_t first = static_cast<size_t>(location) - start;
  if (location < start || first >= count || first + last >= count) {
    model.report(id(Msg::kInternal), kIllegalLocation, 0);
    return false;
  }
  uint8_t* data = text_body.data() + kTextHeader + first;
  uint32_t addend = 0;
  for (size_t i = 0; i < n; ++i) addend |= uint32_t{data[ranges[i].position / 8u]} << (8 * i);
  const uint32_t v = addend + value.value;
  const unsigned width = static_cast<unsigned>(8 * n);
  if (!in_range(v, width, value.is_signed)) model.report(id(Msg::kValueOutOfRange), {}, v);
  for (size_t i = 0; i < n; ++i) data[ranges[i].position / 8u] = static_cast<uint8_t>(v >> (width - 8 * (i + 1)));
  return true;
}

}  // namespace

bool patch_field(FixupModel& model, std::span<uint8_t> text_body, uint16_t location, std::span<const BitRange> ranges,
                 StackEntry value) {
  if (const auto f = byte_ranges_field(model, text_body, location, ranges, value)) return *f;
  // The field must lie wholly in the saved record: a byte beyond its data
  // belongs to no text of this piece.
  unsigned width = 0;
  size_t last = 0;
  for (const BitRange& r : ranges) {
    width += r.width;
    if (r.width) last = std::max<size_t>(last, (r.position + r.width - 1u) / 8u);
  }
  const uint16_t start = text_body.size() >= kTextHeader ? bytes::get_be2(text_body.data()) : 0;
  const size_t count =
      text_body.size() >= kTextHeader ? std::min<size_t>(text_body[2], text_body.size() - kTextHeader) : 0;
  const size_t first = static_cast<size_t>(location) - start;
  if (width > kMaxFieldWidth || location < start || first >= count || first + last >= count) {
    model.report(id(Msg::kInternal), kIllegalLocation, 0);
    return false;
  }
  uint8_t* data = text_body.data() + kTextHeader + first;

  // Nearly every field is whole bytes, a range a byte (or one range of
  // whole bytes): the loops below then come down to one byte a step.
  if (const auto f = whole_byte_field(model, data, ranges, width, value)) return *f;

  // The addend: each range's bits taken from its first byte on, every
  // chunk above the ones before it.
  uint64_t addend = 0;
  unsigned shift = 0;
  for (const BitRange& r : ranges) {
    unsigned pos = r.position;
    for (unsigned left = r.width; left > 0;) {
      const unsigned in_byte = pos % 8;
      const unsigned take = std::min(8 - in_byte, left);
      const uint32_t chunk = low_bits(data[pos / 8] >> (8 - in_byte - take), take);
      addend |= uint64_t{chunk} << shift;
      shift += take;
      pos += take;
      left -= take;
    }
  }

  uint32_t v = static_cast<uint32_t>(addend) + value.value;
  if (!in_range(v, width, value.is_signed)) model.report(id(Msg::kValueOutOfRange), {}, v);
  if (ranges.size() == 1) v = swap_within(v, width);

  // The value's low W bits, most significant first, range after range,
  // each byte's share at once.
  unsigned remaining = width;
  for (const BitRange& r : ranges) {
    unsigned pos = r.position;
    for (unsigned left = r.width; left > 0;) {
      const unsigned in_byte = pos % 8;
      const unsigned take = std::min(8 - in_byte, left);
      remaining -= take;
      const unsigned shift = 8 - in_byte - take;
      const uint32_t mask = low_bits(0xFF, take) << shift;
      uint8_t& byte = data[pos / 8];
      byte = static_cast<uint8_t>((byte & ~mask) | (low_bits(v >> remaining, take) << shift));
      pos += take;
      left -= take;
    }
  }
  return true;
}

bool apply_relocation_record(FixupModel& model, std::span<const uint8_t> fixup_body, std::span<uint8_t> text_body,
                             FixupScratch& scratch) {
  const uint8_t bank = bank_byte(model.current_piece().address);
  omf::BodyCursor in(fixup_body);
  omf::FixupItemView& item = scratch.item;
  omf::FixupExpression& elements = scratch.elements;
  while (!in.done()) {
    if (!omf::read_fixup_item(in, item, omf::kAddressFieldWidth)) {
      model.report(id(Msg::kBadRecord), {}, 0);
      return false;
    }
    model.set_line(item.line);
    ModelTerms terms(model, static_cast<uint16_t>(item.offset), omf::fixup_same_bank(item.flag), bank);
    StackEntry value;
    if (const auto term = lone_term(item.expression)) {
      value = term->code == omf::kTermExternal ? terms.external(term->number) : terms.section_start(term->number);
    } else {
      // Evaluation ends at the end byte; bytes after it are not looked at.
      const omf::DecodeFault fault = omf::decode_expression(item.expression, elements);
      if (fault != omf::DecodeFault::kNone && fault != omf::DecodeFault::kBytesAfterEnd) {
        model.report(id(Msg::kBadRecord), {}, 0);
        continue;
      }
      value = omf::evaluate(elements, omf::fixup_mode(item.flag) != 0, terms);
    }
    patch_field(model, text_body, static_cast<uint16_t>(item.offset), item.ranges(), value);
  }
  return true;
}

}  // namespace lnk
