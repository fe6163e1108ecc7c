// The preprocessor's macro table: 701 hash buckets, each a chain in the
// order its entries were made, with a one-entry cache for repeated
// lookups of one name.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qasm::pp {

struct Body;

enum class MacroKind : int { Object = 0, Function = 1, Block = 2 };

// Numbers of the predefined names; 0 for a user macro.
enum Builtin : int {
  kUser = 0, kLine = 1, kFile = 2, kDate = 3, kTime = 4, kQasm = 5, kRegPass = 6, kCpu = 7, kDefined = 8,
};

struct Macro {
  MacroKind kind = MacroKind::Object;
  int builtin = kUser;
  std::vector<std::string> params;
  uint32_t hash = 0;
  std::string name;
  std::string value;
  // The text a predefined name always stands for; a value given to the
  // name by -D or #SET is kept in value but never used.
  std::string builtin_text;
  std::shared_ptr<const Body> body;  // block macros
};

class MacroTable {
 public:
  static constexpr uint32_t kBuckets = 701;

  // Inline up to the tests of the first byte and of the first two, which
  // reject most names.
  Macro* find(std::string_view name) {
    if (!name.empty()) {
      if (!first_bytes_[static_cast<unsigned char>(name[0])]) return nullptr;
      const size_t pair = pair_index(name);
      if (!(first_pairs_[pair / 64] >> (pair % 64) & 1)) return nullptr;
    }
    return find_hashed(name);
  }
  // The new entry, or nullptr when the name exists already.
  Macro* define(MacroKind kind, std::string_view name);
  // Removes a user entry; predefined names stay.
  void remove(std::string_view name);
  void remove_all_user();
  // A block macro has been defined (and may still be).
  bool has_block() const { return has_block_; }
  // Some name ever defined starts with the byte; how many bytes are so
  // (it only grows, so it tells when the answers have changed).
  bool starts_a_name(unsigned char c) const { return first_bytes_[c]; }
  int first_byte_count() const { return first_byte_count_; }

 private:
  Macro* find_hashed(std::string_view name);
  // The first two bytes of a name (the first alone for a one-byte name).
  static size_t pair_index(std::string_view name) {
    return size_t{static_cast<unsigned char>(name[0])} << 8 |
           (name.size() > 1 ? static_cast<unsigned char>(name[1]) : 0u);
  }

  std::array<std::vector<std::unique_ptr<Macro>>, kBuckets> buckets_;
  Macro* cache_ = nullptr;
  // The first bytes of the names ever defined: the preprocessor looks up
  // every name of every line, and most names start with a byte no macro
  // starts with, which rejects them before the hash. A name removed leaves
  // its byte set, which costs only a lookup.
  std::array<bool, 256> first_bytes_{};
  // The same for the first two bytes: names that share a first byte with
  // a macro (a mnemonic's M with a macro's) mostly differ in the second.
  std::array<uint64_t, 65536 / 64> first_pairs_{};
  int first_byte_count_ = 0;
  bool has_block_ = false;
};

}  // namespace qasm::pp
