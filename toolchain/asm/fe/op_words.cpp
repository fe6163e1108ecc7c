// The operation-word table. Built once per assembly; a lookup compares
// with the entry found last before it walks a chain, since a source
// repeats its mnemonics.
#include "platform/ascii.h"
#include "toolchain/asm/fe/op_words.h"

#include "common/frame/analyser.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/name_hash.h"

namespace qasm::fe {
namespace {

OpWordEntry* find(OpWordTable& table, std::string_view word, uint32_t hash) {
  if (table.cache && table.cache->hash == hash && table.cache->word == word) return table.cache;
  for (OpWordEntry* e = table.heads[hash % OpWordTable::kBuckets]; e; e = e->next) {
    if (e->hash == hash && e->word == word) {
      table.cache = e;
      return e;
    }
  }
  return nullptr;
}

void forget_seen(OpWordTable& table) {
  if (!table.seen_filled) return;
  table.seen = {};
  table.seen_filled = false;
}

OpWordEntry* enter(FeRun& run, std::string_view word, uint8_t type, uint32_t value, const char* routine) {
  OpWordTable& table = run.fe.op_words;
  std::string key = plat::ascii_upper_copy(word);
  uint32_t hash = name_hash(key);
  if (find(table, key, hash)) return nullptr;
  OpWordEntry& e = guarded(run, routine, [&]() -> OpWordEntry& {
    OpWordEntry& made = table.entries.emplace_back();
    made.word = std::move(key);
    return made;
  });
  e.hash = hash;
  e.type = type;
  e.value = value;
  forget_seen(table);
  // Chains keep the order of entry.
  OpWordEntry** tail = &table.heads[hash % OpWordTable::kBuckets];
  while (*tail) tail = &(*tail)->next;
  *tail = &e;
  table.cache = &e;
  return &e;
}

}  // namespace

void op_words_build(FeRun& run, std::span<const OpWordRow> rows) {
  run.fe.op_words = OpWordTable{};
  for (const OpWordRow& row : rows) enter(run, row.word, row.type, row.value, "FFLsetup_name");
}

OpWordEntry* add_op_word(FeRun& run, std::string_view word, uint8_t type, uint32_t value) {
  return enter(run, word, type, value, "FFLmk_tbl");
}

void enter_structure_name(FeRun& run, std::string_view name, uint32_t template_number) {
  if (add_op_word(run, name, kWordStructure, template_number)) ++run.fe.op_words.structure_names;
}

void remove_structure_names(FeRun& run) {
  OpWordTable& table = run.fe.op_words;
  if (table.structure_names == 0) return;
  for (OpWordEntry*& head : table.heads) {
    OpWordEntry** link = &head;
    while (*link) {
      if ((*link)->type == kWordStructure) *link = (*link)->next;
      else link = &(*link)->next;
    }
  }
  table.cache = nullptr;
  forget_seen(table);
  table.structure_names = 0;
}

// A word not among the spellings seen: cased and hashed in one walk, on
// the stack, and kept in `seen` when found (unless nullptr: words of no
// byte or of more than eight). Apart from the seen words' path so that
// one needs no room on the stack.
[[gnu::noinline]] static std::optional<OpWord> look_up_unseen(OpWordTable& table, std::string_view word,
                                                              OpWordTable::Seen* seen, uint64_t key) {
  char room[64];
  OpWordEntry* e = nullptr;
  if (word.size() > sizeof room) {
    const std::string upper = plat::ascii_upper_copy(word);
    e = find(table, upper, name_hash(upper));
  } else {
    const uint32_t hash = upper_name_hash(word, room);
    e = find(table, std::string_view(room, word.size()), hash);
  }
  if (!e) return std::nullopt;
  if (seen) {
    *seen = {key, word.size(), e};
    table.seen_filled = true;
  }
  return OpWord{e->type, e->value};
}

std::optional<OpWord> look_up_op_word(FeRun& run, std::string_view word) {
  OpWordTable& table = run.fe.op_words;
  // Every statement asks this, nearly always for a spelling seen before.
  if (word.empty() || word.size() > sizeof(uint64_t)) return look_up_unseen(table, word, nullptr, 0);
  uint64_t key = 0;
  for (size_t i = 0; i < word.size(); ++i) key |= uint64_t{static_cast<unsigned char>(word[i])} << (8 * i);
  OpWordTable::Seen& seen = table.seen[((key ^ word.size()) * 0x9E3779B97F4A7C15ull) >> (64 - OpWordTable::kSeenBits)];
  if (seen.entry && seen.key == key && seen.length == word.size()) return OpWord{seen.entry->type, seen.entry->value};
  return look_up_unseen(table, word, &seen, key);
}

void op_words_release(FeRun& run) { run.fe.op_words = OpWordTable{}; }

}  // namespace qasm::fe
