// What the rows of the first core say about each record besides its seven
// words: whether it is an instruction, its length and its name. The
// cross-checks against the disassembler and the placeholder list read
// them.
#pragma once

#include <cstdint>
#include <string_view>

#include "targets/wv513f3/opcode_ids.h"
#include "targets/wv513f3/opcodes.h"

namespace wv513f3 {

enum class RecordKind : uint8_t { kUndefined, kInstruction, kPrefix, kEscape };

struct RecordFacts {
  RecordKind kind;
  // The instruction's bytes without prefixes; 0 for undefined and escape
  // records. Maps 4-19: 2 + the ea extension + the operation's further
  // bytes.
  uint8_t length;
  PreForm form;
  // The disassembler's name; empty for undefined and escape records.
  std::string_view mnemonic;
  Exec family[kVariantCount];  // of words 1-4
};

struct RecordFactTable {
  RecordFacts facts[kRecordCount];
};

extern const RecordFactTable kFirstCoreFacts;

}  // namespace wv513f3
