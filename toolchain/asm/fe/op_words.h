// The operation-word table: every instruction, directive, debug directive
// and structure name, in upper case, hashed into 211 buckets.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qasm {
namespace fe {
struct FeRun;
}
}

namespace qasm::fe {

enum OpWordType : uint8_t {
  kWordInstruction = 1,
  kWordDirective = 2,        // the first directive table
  kWordDebug = 3,
  kWordDirective2 = 4,       // the second directive table
  kWordStructure = 5,
};

struct OpWordEntry {
  OpWordEntry* next = nullptr;
  std::string word;          // upper case
  uint32_t hash = 0;
  uint8_t type = 0;
  uint32_t value = 0;        // table row (instructions from 1), or template number
};

// A word the table is built from.
struct OpWordRow {
  std::string_view word;
  uint8_t type;
  uint32_t value;
};

struct OpWordTable {
  static constexpr uint32_t kBuckets = 211;
  std::array<OpWordEntry*, kBuckets> heads{};
  std::deque<OpWordEntry> entries;
  OpWordEntry* cache = nullptr;
  uint32_t structure_names = 0;
  // Words of up to eight bytes found lately, by their spelling as written
  // (bytes packed, first byte lowest): a source spells its mnemonics the
  // same way line after line, and this answers them without the casing and
  // hashing. Emptied whenever the table changes.
  struct Seen {
    uint64_t key = 0;
    size_t length = 0;
    const OpWordEntry* entry = nullptr;
  };
  static constexpr int kSeenBits = 8;
  std::array<Seen, size_t{1} << kSeenBits> seen{};
  bool seen_filled = false;   // `seen` holds a word: emptying it has work to do
};

struct OpWord {
  uint8_t type = 0;
  uint32_t value = 0;
};

void op_words_build(FeRun& run, std::span<const OpWordRow> rows);
// The new entry, or nullptr when the word was already there (the first
// entry wins).
OpWordEntry* add_op_word(FeRun& run, std::string_view word, uint8_t type, uint32_t value);
void enter_structure_name(FeRun& run, std::string_view name, uint32_t template_number);
void remove_structure_names(FeRun& run);
std::optional<OpWord> look_up_op_word(FeRun& run, std::string_view word);
void op_words_release(FeRun& run);

}  // namespace qasm::fe
