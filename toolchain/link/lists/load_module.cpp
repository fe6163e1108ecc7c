#include "toolchain/link/lists/load_module.h"

#include <algorithm>
#include <array>
#include <new>

#include "common/bytes/byte_reader.h"
#include "common/omf/omf.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/input/input_records.h"

namespace lnk {

namespace {


// Detail numbers of message 999: a load module that does not have the
// shape the writer gives it.
enum Detail : uint16_t {
  kNoSuchUnit = 101,
  kNoSuchSection = 102,
  kTextWithoutSection = 103,
  kBadLength = 104,
  kBadCheckByte = 105,
  kEndRefused = 106,
  kBodyRefused = 107,
  kLibraryListRefused = 108,
  kNamedValuesRefused = 109,
  kGlobalSectionsRefused = 110,
  kFixupRefused = 111,
  kUnknownKind = 112,
  kFieldTooWide = 113,
  kThreeByteVariable = 114,
  kTwoByteVariable = 115,
  kWidthNotForFour = 116,
  kWidthNotForEight = 117,
  kIndexWithoutUnit = 118,
};

// How the filter treats a kind.
enum class Rule : uint8_t {
  kAlways,
  kNotInAbsoluteList,  // refused while the absolute assembly list reads
  kBody,               // block header and text: debug reading, phase 40, or 0x23 wanted
  kEnd,
};
struct KindRule {
  uint8_t kind;
  Rule rule;
  uint16_t refusal;  // the 999 detail when refused
};
inline constexpr KindRule kKindRules[] = {
    // module tables and debug records
    {omf::kFormat, Rule::kAlways, 0},
    {omf::kModuleHeader, Rule::kAlways, 0},
    {omf::kSummary, Rule::kAlways, 0},
    {omf::kSection, Rule::kAlways, 0},
    {omf::kExternals, Rule::kAlways, 0},
    {omf::kPublics, Rule::kAlways, 0},
    {omf::kDebugStart, Rule::kAlways, 0},
    {omf::kDebugModule, Rule::kAlways, 0},
    {omf::kDebugSymbol, Rule::kAlways, 0},
    {omf::kBasicType, Rule::kAlways, 0},
    {omf::kMember, Rule::kAlways, 0},
    {omf::kArray, Rule::kAlways, 0},
    {omf::kPointer, Rule::kAlways, 0},
    {omf::kTyped, Rule::kAlways, 0},
    {omf::kParameter, Rule::kAlways, 0},
    {omf::kConfig, Rule::kAlways, 0},
    {omf::kFunction, Rule::kAlways, 0},
    {omf::kLines, Rule::kAlways, 0},
    {omf::kLinkerControl, Rule::kAlways, 0},
    // records of relocatable and incremental output
    {omf::kLibraryList, Rule::kNotInAbsoluteList, kLibraryListRefused},
    {omf::kNamedValues, Rule::kNotInAbsoluteList, kNamedValuesRefused},
    {omf::kGlobalSections, Rule::kNotInAbsoluteList, kGlobalSectionsRefused},
    {omf::kFixup, Rule::kNotInAbsoluteList, kFixupRefused},
    // program bodies and the end
    {omf::kBlockHeader, Rule::kBody, kBodyRefused},
    {omf::kText, Rule::kBody, kBodyRefused},
    {omf::kEnd, Rule::kEnd, kEndRefused},
};
static_assert(std::size(kKindRules) == 26);

constexpr std::array<const KindRule*, 128> make_rule_index() {
  std::array<const KindRule*, 128> index{};
  for (const KindRule& r : kKindRules) index[r.kind] = &r;
  return index;
}
constexpr std::array<const KindRule*, 128> kRuleByKind = make_rule_index();

constexpr bool accepted_for(uint8_t k, uint8_t c) {
  if (k == c || k == omf::kEnd) return true;
  if (c == kAnyBodyOrDebug) return k >= omf::kBlockHeader;
  if (c == omf::kText) return k == omf::kBlockHeader || k >= omf::kDebugStart;
  if (c == omf::kBlockHeader) return k == omf::kText || k >= omf::kDebugStart;
  return c >= omf::kDebugStart && k >= omf::kDebugStart;
}

int internal(LinkContext& run, uint16_t detail) {
  message(run, Msg::kInternal, std::nullopt, std::nullopt, detail);
  return 3;
}
int unreadable(LinkContext& run) {
  message(run, Msg::kReadFailed, run.output_name);
  return 3;
}

}  // namespace

LoadModuleReader::~LoadModuleReader() { close_load_module(*this); }

void close_load_module(LoadModuleReader& reader) {
  if (reader.stream) std::fclose(reader.stream);
  reader.stream = nullptr;
  reader.framer.bind(nullptr, 0);
}

bool seek_load_module(LoadModuleReader& reader, uint64_t position) {
  return reader.stream && reader.framer.seek(position);
}

int open_load_module(LinkContext& run, LoadModuleReader& reader) {
  close_load_module(reader);
  reader.stream = run.temps.load_module.empty() ? nullptr : std::fopen(run.temps.load_module.c_str(), "rb");
  if (!reader.stream) {
    message(run, Msg::kCannotCreateOutput, run.output_name);
    return 3;
  }
  reader.framer.bind(reader.stream, 0);
  reader.framer.set_max_part(kMaxLoadPart);
  return 0;
}

uint16_t load_kind_refusal(Phase phase, LoadModuleReader& reader, uint8_t kind, uint8_t wanted) {
  const KindRule* rule = kRuleByKind[kind & 0x7F];
  if (!rule) return kUnknownKind;
  switch (rule->rule) {
    case Rule::kAlways: return 0;
    case Rule::kNotInAbsoluteList: return phase == Phase::kAbsoluteList ? rule->refusal : 0;
    case Rule::kBody:
      return reader.debug_reading || phase == Phase::kLocalSymbols || wanted == kAnyBodyOrDebug ? 0 : rule->refusal;
    case Rule::kEnd:
      if (phase == Phase::kLocalSymbols || reader.debug_reading) return 0;
      if (wanted != kAnyBodyOrDebug) return rule->refusal;
      reader.end_of_module = true;
      return 0;
  }
  return kUnknownKind;
}

namespace {

// The next part whole, its check byte not yet judged: 0, or 3 after the
// message.
int next_load_part(LinkContext& run, LoadModuleReader& reader, omf::FramedPart& part, omf::FrameFault& fault) {
  fault = reader.framer.next_part(part);
  switch (fault) {
    case omf::FrameFault::kNone:
    case omf::FrameFault::kCheckByte: return 0;
    case omf::FrameFault::kLengthTooSmall:
    case omf::FrameFault::kLengthTooLarge: return internal(run, kBadLength);
    case omf::FrameFault::kNoMemory: throw std::bad_alloc();
    default: return unreadable(run);
  }
}

}  // namespace

int read_load_record(LinkContext& run, LoadModuleReader& reader, uint8_t wanted) {
  for (;;) {
    reader.part.clear();
    reader.data = {};
    const int kind = reader.stream ? reader.framer.peek_kind() : -1;
    if (kind < 0) return unreadable(run);
    const auto k = static_cast<uint8_t>(kind & 0x7F);
    if (const uint16_t refusal = load_kind_refusal(run.phase, reader, k, wanted)) return internal(run, refusal);
    omf::FramedPart part;
    omf::FrameFault fault;
    if (const int rc = next_load_part(run, reader, part, fault)) return rc;
    if (!accepted_for(k, wanted)) continue;
    if (fault == omf::FrameFault::kCheckByte) return internal(run, kBadCheckByte);
    reader.part.assign(part.bytes.begin(), part.bytes.end());
    return 0;
  }
}

int index_bodies(LinkContext& run, LoadModuleReader& reader, ListUnits& units) {
  if (!seek_load_module(reader, 0)) return unreadable(run);
  std::optional<uint16_t> previous;
  for (;;) {
    const uint64_t position = reader.framer.position();
    const int kind = reader.framer.peek_kind();
    if (kind < 0) return unreadable(run);
    const uint8_t k = static_cast<uint8_t>(kind & 0x7F);
    if (k == omf::kDebugStart || k == omf::kEnd) break;
    omf::FramedPart part;
    omf::FrameFault fault;
    if (const int rc = next_load_part(run, reader, part, fault)) return rc;
    if (k != omf::kBlockHeader) continue;
    if (!decode_ok(omf::omf_decode_body_position(reader.decoder, part.body(), reader.block)))
      return internal(run, kBadLength);
    const auto unit = static_cast<uint16_t>(reader.block.module_index);
    if (previous == unit) continue;
    previous = unit;
    if (!units.has_unit(unit)) return internal(run, kIndexWithoutUnit);
    units.set_body_position(unit, static_cast<long>(position));
  }
  if (!seek_load_module(reader, 0)) return unreadable(run);
  return 0;
}

int read_body_record(LinkContext& run, LoadModuleReader& reader, ListUnits& units, uint8_t kind) {
  if (const int rc = read_load_record(run, reader, kAnyBodyOrDebug)) return rc;
  if (reader.kind() != kind) return 0;
  const std::span<const uint8_t> body = reader.body();
  if (kind == omf::kBlockHeader) {
    if (!decode_ok(omf::omf_decode_body_position(reader.decoder, body, reader.block)))
      return internal(run, kBadLength);
    const auto unit = static_cast<uint16_t>(reader.block.module_index);
    const auto section = static_cast<uint16_t>(reader.block.section_index);
    if (reader.current_unit != unit) {
      reader.current_section.reset();
      if (!units.has_unit(unit)) return internal(run, kNoSuchUnit);
      reader.current_unit = unit;
    }
    reader.current_section.reset();
    if (!units.section_address(unit, section)) return internal(run, kNoSuchSection);
    reader.current_section = section;
    return 0;
  }
  if (kind == omf::kText) {
    const std::optional<uint32_t> base =
        reader.current_unit && reader.current_section
            ? units.section_address(*reader.current_unit, *reader.current_section)
            : std::nullopt;
    if (!base) return internal(run, kTextWithoutSection);
    if (!decode_ok(omf::omf_decode_body_data(reader.decoder, body, reader.text)))
      return internal(run, kBadLength);
    const uint32_t count = reader.text.count;
    reader.first_address = *base + reader.text.offset;
    reader.last_address = count == 0 ? reader.first_address : reader.first_address + count - 1;
    reader.data = reader.text.bytes;
  }
  return 0;
}

uint64_t be_number(const uint8_t* bytes, int n) {
  switch (n) {
    case 2: return bytes::get_be2(bytes);
    case 3: return uint64_t{bytes::get_be2(bytes)} << 8 | bytes[2];
    case 4: return bytes::get_be4(bytes);
    case 8: return uint64_t{bytes::get_be4(bytes)} << 32 | bytes::get_be4(bytes + 4);
    default: return 0;
  }
}

int convert_field(LinkContext& run, const uint8_t* field, int width, size_t variable_size, uint64_t& value) {
  if (width == 0) return 0;
  const int n = width < 0 ? -width : width;
  if (n > 8 || static_cast<size_t>(n) > variable_size || (variable_size != 2 && variable_size != 3 &&
                                                          variable_size != 4 && variable_size != 8))
    return internal(run, kFieldTooWide);
  if (variable_size == 3) return internal(run, kThreeByteVariable);
  if (variable_size == 2) return internal(run, kTwoByteVariable);
  // Widths of the converter: 2, 3, 4 and 8 bytes; a field in the opposite
  // half order needs two equal halves.
  const bool taken = (n == 2 || n == 3 || n == 4 || n == 8) && !(width < 0 && n == 3);
  if (!taken) return internal(run, variable_size == 4 ? kWidthNotForFour : kWidthNotForEight);
  if (width > 0) {
    value = be_number(field, n);
  } else {
    const int half = n / 2;
    const uint64_t high = half == 1 ? field[1] : be_number(field + half, half);
    const uint64_t low = half == 1 ? field[0] : be_number(field, half);
    value = high << (8 * half) | low;
  }
  return 0;
}

}  // namespace lnk
