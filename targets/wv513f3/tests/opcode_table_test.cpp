// The first core's opcode table against the disassembler, which describes
// the instruction set independently, and the records whose routines are
// still placeholders.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "targets/iface/dasm.h"
#include "targets/iface/dasm_print.h"
#include "targets/wv513f3/executors.h"
#include "targets/wv513f3/opcode_table.h"
#include "targets/wv513f3/placeholders.h"
#include "targets/wv513f3/pre_decoders.h"
#include "targets/wv513f3/predecode_operand_maps.h"
#include "targets/wv513f3/second_core_table.h"

namespace {

using namespace wv513f3;

// The chip codes whose disassembly is the first and second cores' (the
// multiplying set) and the third core's (the base set).
inline constexpr int32_t kFirstCoreChip = 70;
inline constexpr int32_t kThirdCoreChip = 68;

std::string hex(int v, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string s(digits, '0');
  for (int i = digits - 1; i >= 0; --i, v >>= 4) s[i] = kDigits[v & 0xF];
  return s;
}

std::string record_name(int i) { return "map " + std::to_string(i >> 8) + " " + hex(i & 0xFF, 2); }

// The bytes that select record i: the byte alone in map 0, behind its
// escape byte in maps 1-19.
void selecting_bytes(int i, uint8_t (&bytes)[8]) {
  static constexpr uint8_t kEscapes[4] = {0, 0x6C, 0x6E, 0x6F};
  const int map = i >> 8;
  std::memset(bytes, 0, sizeof bytes);
  if (map == 0) {
    bytes[0] = static_cast<uint8_t>(i);
    return;
  }
  bytes[0] = map <= 3 ? kEscapes[map] : static_cast<uint8_t>(0x6C + map);
  bytes[1] = static_cast<uint8_t>(i);
}

// Every record on which the table and the disassembler disagree: defined
// against assigned, and for the defined ones the length and the name.
// Prefix bytes are one-byte instructions; an escape byte is compared
// through the records of its map. With traps_undefine a record whose
// executor is the trap counts as undefined whatever its pre-decoder (the
// third core keeps the operand maps' pre-decoders of what it traps).
std::vector<std::string> differences(const OpcodeRecord* records, const RecordFacts* facts,
                                     int32_t chip = kFirstCoreChip, bool traps_undefine = false) {
  std::vector<std::string> out;
  for (int i = 0; i < kRecordCount; ++i) {
    if (facts[i].kind == RecordKind::kEscape) continue;
    uint8_t bytes[8];
    selecting_bytes(i, bytes);
    char text[dasm::kWorkTextSize] = {};
    wvdi::DasmDecodeInstruction(chip, 0, bytes, text);
    const bool assigned = std::strncmp(text, dasm::kUnassignedText, 3) != 0;
    const bool defined = records[i].predecode != SimPreDecodeUndefined &&
                         !(traps_undefine && records[i].executor[0] == SimExecUndefined);
    const std::string mnemonic(text, std::strcspn(text, " "));
    if (defined != assigned) {
      out.push_back(record_name(i) + (defined ? ": defined, not assigned" : ": undefined, assigned as " + mnemonic));
      continue;
    }
    if (!defined) continue;
    const int32_t length = wvdi::DasmInstructionLength(chip, bytes);
    if (length != facts[i].length)
      out.push_back(record_name(i) + ": length " + std::to_string(facts[i].length) + ", disassembler " +
                    std::to_string(length));
    if (mnemonic != facts[i].mnemonic)
      out.push_back(record_name(i) + ": " + std::string(facts[i].mnemonic) + ", disassembler " + mnemonic);
  }
  return out;
}

TEST(OpcodeTable, AgreesWithTheDisassembler) {
  EXPECT_EQ(differences(kFirstCoreTable.records, kFirstCoreFacts.facts), std::vector<std::string>{});
}

// The second core has the first core's instructions, MOVW addr16,A
// among them (its cycle count, 3, is the registered difference from the
// interpretive simulator's 4; the disassembler knows no cycles).
TEST(OpcodeTable, TheSecondCoreAgreesWithTheDisassemblerAsTheFirstDoes) {
  EXPECT_EQ(differences(kSecondCoreTable.records, kFirstCoreFacts.facts), std::vector<std::string>{});
}

// The third core agrees with the base set but where the disassembler's
// operand maps, the same on every chip, assign what the core traps: the
// compare and branch with @RWi+ (70 4C-4F, 70 EC-EF) and the signed
// multiply and divide by an operand (78 40-7F, 78 C0-FF). Those of map 3
// are the multiplying set's alone on both sides.
TEST(OpcodeTable, TheThirdCoreAgreesWithTheBaseSetButForItsTraps) {
  std::vector<std::string> expected;
  for (int b : {0x4C, 0x4D, 0x4E, 0x4F}) expected.push_back(record_name(record_index(4, b)) + ": undefined, assigned as CWBNE");
  for (int b : {0xEC, 0xED, 0xEE, 0xEF}) expected.push_back(record_name(record_index(4, b)) + ": undefined, assigned as CBNE");
  for (int b = 0x40; b <= 0xFF; ++b) {
    if (b >= 0x80 && b < 0xC0) continue;
    const char* name = b < 0x60 ? "MUL" : b < 0x80 ? "MULW" : b < 0xE0 ? "DIV" : "DIVW";
    expected.push_back(record_name(record_index(12, b)) + ": undefined, assigned as " + name);
  }
  EXPECT_EQ(differences(kThirdCoreTable.records, kFirstCoreFacts.facts, kThirdCoreChip, true), expected);
  // Where the second core executes what the base set lacks: MUL, MULW
  // and DIV in A.
  EXPECT_EQ(differences(kSecondCoreTable.records, kFirstCoreFacts.facts, kThirdCoreChip, true).size(), 3u);
}

// A fault planted in one record, in its words or in its facts, shows.
TEST(OpcodeTable, APlantedFaultShows) {
  std::vector<OpcodeRecord> records(std::begin(kFirstCoreTable.records), std::end(kFirstCoreTable.records));
  std::vector<RecordFacts> facts(std::begin(kFirstCoreFacts.facts), std::end(kFirstCoreFacts.facts));
  records[record_index(1, 0x3A)].predecode = SimPreDecodeUndefined;
  records[record_index(3, 0x21)].predecode = predecode_placeholder;
  facts[record_index(7, 0x9F)].length = 3;
  facts[record_index(0, 0x53)].mnemonic = "MOVX";
  EXPECT_EQ(differences(records.data(), facts.data()),
            (std::vector<std::string>{"map 0 53: MOVX, disassembler MOV", "map 1 3A: undefined, assigned as MOVB",
                                      "map 3 21: defined, not assigned", "map 7 9F: length 3, disassembler 4"}));
}

// The records of a core: its records whose pre-decoder or an executor is
// still a placeholder, as byte ranges per map. Each issue that builds
// routines shortens the list.
std::string placeholder_records(const OpcodeRecord* records) {
  std::string out;
  for (int map = 0; map < kMapCount; ++map) {
    std::string line;
    int first = -1;
    for (int b = 0; b <= kMapSize; ++b) {
      bool placeholder = false;
      if (b < kMapSize) {
        const OpcodeRecord& r = records[record_index(map, b)];
        placeholder = r.predecode == predecode_placeholder;
        for (SimExecutor x : r.executor) placeholder = placeholder || x == execute_placeholder;
      }
      if (placeholder && first < 0) first = b;
      if (!placeholder && first >= 0) {
        line.append(" ").append(hex(first, 2));
        if (b - 1 > first) line.append("-").append(hex(b - 1, 2));
        first = -1;
      }
    }
    if (!line.empty()) out.append(std::to_string(map)).append(":").append(line).append("\n");
  }
  return out;
}

TEST(OpcodeTable, RecordsStillOnPlaceholders) {
  EXPECT_EQ(placeholder_records(kFirstCoreTable.records), "");
}

// The words a variant pattern makes equal hold one routine, the others
// different ones; and a move's shape is one routine for every opcode of
// its form.
TEST(OpcodeTable, VariantPatternsAndSharedShapesAreOneRoutine) {
  const OpcodeRecord* r = kFirstCoreTable.records;
  auto words = [&](int b) { return std::vector<SimExecutor>(std::begin(r[b].executor), std::end(r[b].executor)); };
  using W = std::vector<SimExecutor>;
  const SimExecutor bra = r[0x60].executor[0];
  EXPECT_EQ(words(0x60), (W{bra, bra, bra, bra}));  // same
  const SimExecutor add = r[0x30].executor[0], add_ncc = r[0x30].executor[1];
  EXPECT_EQ(words(0x30), (W{add, add_ncc, add, add_ncc}));  // flags
  EXPECT_NE(add, add_ncc);
  const W mov = words(0x80);  // both
  for (int i = 0; i < kVariantCount; ++i)
    for (int j = i + 1; j < kVariantCount; ++j) EXPECT_NE(mov[i], mov[j]) << i << ' ' << j;
  for (int b = 0x81; b <= 0x87; ++b) EXPECT_EQ(words(b), mov) << b;
  // MOV A,dir, MOV A,io and MOV A,addr16; MOVW A,#imm16 and MOVN; the
  // zero-extending byte loads from a register and from memory differ.
  EXPECT_EQ(words(0x40), words(0x50));
  EXPECT_EQ(words(0x40), words(0x52));
  EXPECT_EQ(words(0x41), words(0x53));
  EXPECT_EQ(words(0x4A), words(0xD3));
  EXPECT_EQ(r[0xC0].executor[0], r[0x55].executor[0]);
  EXPECT_NE(r[0x80].executor[0], r[0x40].executor[0]);
  // Every conditional branch has a routine of its own.
  for (int b = 0xF0; b <= 0xFF; ++b) EXPECT_NE(r[b].executor[0], r[b == 0xFF ? 0xF0 : b + 1].executor[0]) << b;
}

// Each record holds the routines its facts name: the form's pre-decoder
// (in maps 4-19 its operation group's), and executors everywhere but in
// the prefix and escape records.
TEST(OpcodeTable, RecordsHoldTheRoutinesTheirRowsName) {
  for (int i = 0; i < kRecordCount; ++i) {
    const OpcodeRecord& r = kFirstCoreTable.records[i];
    const RecordFacts& f = kFirstCoreFacts.facts[i];
    const int map = i >> 8;
    EXPECT_EQ(r.predecode, map >= 4 ? operand_map_pre_decoder(map, i & 0xFF) : kPreDecoders[static_cast<int>(f.form)])
        << record_name(i);
    const bool none = f.kind == RecordKind::kPrefix || f.kind == RecordKind::kEscape;
    for (int v = 0; v < kVariantCount; ++v) {
      EXPECT_EQ(r.executor[v] == nullptr, none) << record_name(i) << ' ' << v;
      if (f.kind == RecordKind::kUndefined) {
        EXPECT_EQ(r.executor[v], SimExecUndefined) << record_name(i);
      }
    }
  }
}

// Maps 4-12 have two pre-decoders for each of their 72 operation groups,
// maps 13-19 two each: one for the eight register forms, one for the 24
// memory forms, every one its own routine.
TEST(OpcodeTable, EachOperandGroupHasItsTwoPreDecoders) {
  std::set<SimPreDecoder> all;
  for (int map = 4; map < kMapCount; ++map) {
    std::set<SimPreDecoder> in_map;
    for (int b = 0; b < kMapSize; ++b) {
      const SimPreDecoder p = kFirstCoreTable.records[record_index(map, b)].predecode;
      const int first = map < 13 ? (b & 0xE0) | (b & 0x18 ? 8 : 0) : (b & 0x18 ? 8 : 0);
      EXPECT_EQ(p, kFirstCoreTable.records[record_index(map, first)].predecode) << record_name(record_index(map, b));
      in_map.insert(p);
    }
    EXPECT_EQ(in_map.size(), map < 13 ? 16u : 2u) << map;
    all.insert(in_map.begin(), in_map.end());
  }
  EXPECT_EQ(all.size(), 144u + 14u);
}

// The prefix, escape and undefined records are built with the table.
TEST(OpcodeTable, ThePrefixEscapeAndUndefinedRecordsAreBuilt) {
  const OpcodeRecord* r = kFirstCoreTable.records;
  for (int b : {0x04, 0x05, 0x06, 0x07, 0x10, 0x11}) {
    EXPECT_EQ(r[b].predecode, SimPreDecodePrefix) << b;
    EXPECT_EQ(r[b].cycles, 1) << b;
  }
  EXPECT_EQ(r[0x6C].predecode, SimPreDecodeSecondByte<1>);
  EXPECT_EQ(r[0x6E].predecode, SimPreDecodeSecondByte<2>);
  EXPECT_EQ(r[0x6F].predecode, SimPreDecodeSecondByte<3>);
  for (int b = 0x70; b <= 0x7F; ++b) EXPECT_NE(r[b].predecode, r[b == 0x70 ? 0x71 : 0x70].predecode) << b;
  EXPECT_EQ(r[0x7F].predecode, SimPreDecodeSecondByte<19>);
  EXPECT_EQ(r[0x0D].executor[3], SimExecUndefined);
}

}  // namespace
