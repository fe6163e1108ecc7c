// The tables the list phases read besides the load module: a module
// table, a unit table (the modules as the output numbers them), a section
// table (every section piece and read-only copy of each unit, at its
// final address) and a directory of the link's sections sorted by name.
// They are built from what the link phases produced once the output is
// written, and implement the units the load-module reader asks about.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/lists/link_results.h"
#include "toolchain/link/lists/load_module.h"

namespace lnk {

// The shape of a block table: its name in message 9076, the entries of a
// block, and the most blocks it may take.
struct BlockTableShape {
  const char* name;
  size_t per_block;
  size_t block_limit;
  constexpr size_t capacity() const { return per_block * block_limit; }
};
inline constexpr BlockTableShape kModuleTableShape{"Module", 256, 257};
inline constexpr BlockTableShape kUnitTableShape{"Unit", 256, 257};
inline constexpr BlockTableShape kSectionTableShape{"Section", 512, 2049};
inline constexpr BlockTableShape kDirectoryShape{"Section", 512, 2049};
inline constexpr BlockTableShape kSymbolTableShape{"Symbol", 1024, 2048};

// The counts above which the tables refuse more (message 999 with the
// detail), before their blocks run out.
inline constexpr size_t kMostModules = 65535;               // detail 401
inline constexpr size_t kMostDirectoryEntries = 0xFFFFF;    // detail 402
inline constexpr size_t kMostSectionEntries = 0xFFFFF;      // detail 403
static_assert(kModuleTableShape.capacity() > kMostModules);
static_assert(kDirectoryShape.capacity() > kMostDirectoryEntries);
static_assert(kSectionTableShape.capacity() > kMostSectionEntries);

// Details of message 999 the building gives.
enum TableDetail : uint32_t {
  kTooManyModules = 401,
  kTooManyDirectoryEntries = 402,
  kTooManySectionEntries = 403,
  kSectionNotInDirectory = 404,
  kDirectorySlotEmpty = 405,
  kCombineDiffers = 406,
};
// The detail of message 117 for a language text that is neither the
// compiler's nor the assembler's.
inline constexpr std::string_view kForeignLanguageDetail = "20";

// Entries in blocks that never move: an entry's address stays valid until
// the table is cleared.
template <typename T>
class BlockTable {
 public:
  explicit BlockTable(const BlockTableShape& shape) : shape_(shape) {}

  // A new value-initialised entry at the end; null after message 9076
  // with the table's name when its blocks are used up (936 when memory
  // runs out, which ends the run).
  T* add(LinkContext& run) {
    if (size_ % shape_.per_block == 0) {
      if (blocks_.size() == shape_.block_limit) {
        message(run, Msg::kTableFull, shape_.name);
        return nullptr;
      }
      std::unique_ptr<T[]> block(new (std::nothrow) T[shape_.per_block]());
      if (!block) {
        message(run, Msg::kNoMemory);
        return nullptr;
      }
      blocks_.push_back(std::move(block));
    }
    T* entry = &blocks_.back()[size_ % shape_.per_block];
    ++size_;
    return entry;
  }
  // Entry n; null beyond the last.
  T* at(size_t n) { return n < size_ ? &blocks_[n / shape_.per_block][n % shape_.per_block] : nullptr; }
  const T* at(size_t n) const {
    return n < size_ ? &blocks_[n / shape_.per_block][n % shape_.per_block] : nullptr;
  }
  size_t size() const { return size_; }
  size_t blocks() const { return blocks_.size(); }
  const BlockTableShape& shape() const { return shape_; }
  void clear() {
    blocks_.clear();
    size_ = 0;
  }

 private:
  BlockTableShape shape_;
  std::vector<std::unique_ptr<T[]>> blocks_;
  size_t size_ = 0;
};

// The absolute assembly list's marks on a module entry.
inline constexpr uint8_t kMakeMark = 0x40;    // a list is made for the module
inline constexpr uint8_t kSymbolFlag = 0x04;  // the list gets the symbol listings

struct ModuleEntry {
  std::string_view name;
  // The input file's name without its suffix; none for the modules of a
  // library (.LIB) or a .REL file.
  std::optional<std::string_view> listing;
  // Set by the absolute assembly list's selection.
  std::optional<std::string_view> alternative_listing;
  uint8_t flags = 0;
  const Module* module = nullptr;
};

// The language of a unit, from its module's language text.
enum class UnitLanguage : uint8_t { kAssembler, kCompiler };
inline constexpr std::string_view kCompilerLanguage = "C_V3QN-16";

struct UnitEntry {
  uint16_t number = 0;          // the output's module number
  size_t first_section = 0;     // in the section table
  size_t section_count = 0;     // its pieces, then its read-only copies
  uint8_t attributes = 0;       // kUnitCompiler
  UnitLanguage language = UnitLanguage::kAssembler;
  std::string_view name;
  std::optional<std::string_view> listing;
  long body_position = -1;      // of its first block header; -1 without text
  size_t module_index = 0;      // in the module table
  const Module* module = nullptr;
};
inline constexpr uint8_t kUnitCompiler = 0x01;

// A section of the link, or the read-only copy of one ("_ROM_" and the
// name), in the directory.
struct DirectoryEntry {
  uint32_t start = 0;  // bank * 65536 + offset
  uint32_t end = 0;    // start + size
  uint8_t type = 0;
  uint8_t attributes = 0;  // directory_attributes()
  std::string_view name;
  const Section* section = nullptr;
  bool copy = false;
  uint32_t order = 0;  // of insertion
};

// A section piece of a unit, or its read-only copy, at its final address.
struct SectionEntry {
  uint32_t address = 0;  // the run address; the load address of a copy
  size_t unit = 0;       // in the unit table
  const DirectoryEntry* directory = nullptr;
  const SectionPiece* piece = nullptr;
  bool copy = false;
  // The absolute assembly list marks the entries its listing met.
  bool listed = false;
};

// The attribute byte of a section: 0 for combine kind 0, 64 for 1, 128
// for any other, plus 16 for a relocatable one.
constexpr uint8_t directory_attributes(uint8_t combine, uint8_t placement) {
  const uint8_t c = combine == kCombineConcatenated ? 0 : combine == kCombineOverlaid ? 64 : 128;
  return static_cast<uint8_t>(c | (placement == 1 ? 16 : 0));
}
inline constexpr uint8_t kCombineBits = 0xC0;
static_assert(directory_attributes(kCombineOverlaid, 1) == 80);
static_assert(directory_attributes(kCombineNotCombined, 0) == 128);

class ListTables final : public ListUnits {
 public:
  ListTables();

  // Builds the four tables from what the link produced: 0; 2 after message 117
  // (a language text of neither kind); 3 after 261, 9076, 936 or 999
  // (401-406). The tables are cleared first.
  int build(LinkContext& run, const LinkResults& link);
  void clear();

  size_t module_count() const { return modules_.size(); }
  ModuleEntry* module(size_t n) { return modules_.at(n); }
  const ModuleEntry* module(size_t n) const { return modules_.at(n); }

  size_t unit_count() const { return units_.size(); }
  UnitEntry* unit(size_t n) { return units_.at(n); }
  const UnitEntry* unit(size_t n) const { return units_.at(n); }
  // The unit the output numbers so; none for the generated module (which
  // has no listing) and numbers beyond the last.
  UnitEntry* unit_of_number(uint16_t module_number);
  // The number of the first input module: 1 with a generated module, else 0.
  uint16_t first_unit_number() const { return first_unit_number_; }

  size_t section_count() const { return sections_.size(); }
  SectionEntry* section(size_t n) { return sections_.at(n); }
  const SectionEntry* section(size_t n) const { return sections_.at(n); }

  // The directory in name order.
  size_t directory_size() const { return by_name_.size(); }
  const DirectoryEntry* directory_entry(size_t n) const { return n < by_name_.size() ? by_name_[n] : nullptr; }
  // The entry of the name when its type is the given one and, when the
  // attribute byte is given and -sec is not, its combine bits equal the
  // byte's; a name present that fails this gives 261 with the name and
  // counts as not found.
  const DirectoryEntry* find_section(LinkContext& run, std::string_view name, uint8_t type,
                                     std::optional<uint8_t> attributes);

  // Whether a unit is a compiler module.
  bool any_compiler_unit() const { return any_compiler_; }

  // ListUnits.
  bool has_unit(uint16_t module_number) override;
  void set_body_position(uint16_t module_number, long position) override;
  std::optional<uint32_t> section_address(uint16_t module_number, uint16_t index) override;

 private:
  bool generated(uint16_t module_number) const;
  int build_directory(LinkContext& run, const LayoutState& layout);
  int add_directory_entry(LinkContext& run, const Section& s, bool copy);
  int add_unit(LinkContext& run, const InputFile& file, const Module& module, size_t module_index);
  int add_section_entry(LinkContext& run, size_t unit, const SectionPiece& piece, bool copy);

  BlockTable<ModuleEntry> modules_{kModuleTableShape};
  BlockTable<UnitEntry> units_{kUnitTableShape};
  BlockTable<SectionEntry> sections_{kSectionTableShape};
  BlockTable<DirectoryEntry> directory_{kDirectoryShape};
  std::vector<const DirectoryEntry*> by_name_;
  // The unit table's index of each module number, kNoUnit for none.
  std::vector<size_t> unit_by_number_;
  static constexpr size_t kNoUnit = static_cast<size_t>(-1);
  uint16_t first_unit_number_ = 0;
  bool any_compiler_ = false;
  // The generated module's sections, by index: their addresses.
  std::vector<uint32_t> generated_;
};

}  // namespace lnk
