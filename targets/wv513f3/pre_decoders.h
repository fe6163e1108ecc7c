// The pre-decoders of word 0, by the form the opcode rows name: the
// prefix chain, the escapes into the second-byte maps and the undefined
// opcodes are built here, the forms of the one-byte map are the instances
// of predecode_one_byte.h, those of maps 1-3 the instances of
// predecode_second_byte.h; every other form is named by its row in
// kBuiltPreDecoders as it is built, and resolves to the placeholder until
// then. The records of maps 4-19 do not go by form: theirs are the
// pre-decoders of their operation groups (predecode_operand_maps.h).
#pragma once

#include <array>
#include <cstdint>

#include "targets/wv513f3/fetch.h"
#include "targets/wv513f3/machine.h"
#include "targets/wv513f3/opcode_ids.h"
#include "targets/wv513f3/placeholders.h"
#include "targets/wv513f3/predecode_one_byte.h"
#include "targets/wv513f3/predecode_second_byte.h"

namespace wv513f3 {

// The prefix bytes 0x04-0x07 (bank groups), 0x10 and 0x11 (variant bits)
// and what they chain: every byte up to the end of the prefixed
// instruction belongs to the first prefix byte's entry, whose cycles and
// cycles_not_taken get one count per prefix byte. 0x1A, 0x24, 0x25 and
// 0x5E met in the chain run on the spot; such a chain is decoded afresh on
// every pass (DecodeState::decode_afresh), so they run on every pass. A
// chain of 65535 further bytes stops the run with 0x4000.
void SimPreDecodePrefix(Machine* m, DecodedInsn* entry, const OpcodeRecord* record, uint32_t byte);

// An undefined opcode: its record's trap, no cycles, no byte fetched.
void SimPreDecodeUndefined(Machine* m, DecodedInsn* entry, const OpcodeRecord* record, uint32_t byte);

// An escape byte: the second byte, and its record's pre-decoder in Map.
template <int Map>
void SimPreDecodeSecondByte(Machine* m, DecodedInsn* entry, const OpcodeRecord*, uint32_t) {
  const uint32_t second = SimFetchCodeByte(m, entry);
  const OpcodeRecord* r = &m->core.records[record_index(Map, static_cast<int>(second))];
  r->predecode(m, entry, r, second);
}

struct PreDecoderRow {
  PreForm form;
  SimPreDecoder routine;
};

// The forms whose routine exists; a later pre-decoder joins by its row.
inline constexpr PreDecoderRow kBuiltPreDecoders[] = {
    {PreForm::kPrefix, SimPreDecodePrefix},
    {PreForm::kUndefined, SimPreDecodeUndefined},
    {PreForm::kEscapeToMap1, SimPreDecodeSecondByte<1>},
    {PreForm::kEscapeToMap2, SimPreDecodeSecondByte<2>},
    {PreForm::kEscapeToMap3, SimPreDecodeSecondByte<3>},
    {PreForm::kEscapeToMap4, SimPreDecodeSecondByte<4>},
    {PreForm::kEscapeToMap5, SimPreDecodeSecondByte<5>},
    {PreForm::kEscapeToMap6, SimPreDecodeSecondByte<6>},
    {PreForm::kEscapeToMap7, SimPreDecodeSecondByte<7>},
    {PreForm::kEscapeToMap8, SimPreDecodeSecondByte<8>},
    {PreForm::kEscapeToMap9, SimPreDecodeSecondByte<9>},
    {PreForm::kEscapeToMap10, SimPreDecodeSecondByte<10>},
    {PreForm::kEscapeToMap11, SimPreDecodeSecondByte<11>},
    {PreForm::kEscapeToMap12, SimPreDecodeSecondByte<12>},
    {PreForm::kEscapeToMap13, SimPreDecodeSecondByte<13>},
    {PreForm::kEscapeToMap14, SimPreDecodeSecondByte<14>},
    {PreForm::kEscapeToMap15, SimPreDecodeSecondByte<15>},
    {PreForm::kEscapeToMap16, SimPreDecodeSecondByte<16>},
    {PreForm::kEscapeToMap17, SimPreDecodeSecondByte<17>},
    {PreForm::kEscapeToMap18, SimPreDecodeSecondByte<18>},
    {PreForm::kEscapeToMap19, SimPreDecodeSecondByte<19>},
};

namespace detail {
constexpr std::array<SimPreDecoder, kPreFormCount> pre_decoder_array() {
  std::array<SimPreDecoder, kPreFormCount> a{};
  for (SimPreDecoder& p : a) p = predecode_placeholder;
  for (int f = 0; f < kPreFormCount; ++f)
    if (has_one_byte_form(static_cast<PreForm>(f))) a[f] = kOneBytePreDecoders[f];
  for (int f = 0; f < kPreFormCount; ++f)
    if (has_second_byte_form(static_cast<PreForm>(f))) a[f] = kSecondBytePreDecoders[f];
  for (const PreDecoderRow& r : kBuiltPreDecoders) a[static_cast<int>(r.form)] = r.routine;
  return a;
}
}  // namespace detail

// The routine of every form.
inline constexpr std::array<SimPreDecoder, kPreFormCount> kPreDecoders = detail::pre_decoder_array();

static_assert([] {
  bool seen[kPreFormCount] = {};
  for (int f = 0; f < kPreFormCount; ++f) {
    const auto form = static_cast<PreForm>(f);
    if (has_one_byte_form(form) && has_second_byte_form(form)) return false;
    seen[f] = has_one_byte_form(form) || has_second_byte_form(form);
  }
  for (const PreDecoderRow& r : kBuiltPreDecoders) {
    if (seen[static_cast<int>(r.form)]) return false;
    seen[static_cast<int>(r.form)] = true;
  }
  return true;
}(), "one routine for each built form");

}  // namespace wv513f3
