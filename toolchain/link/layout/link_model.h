// The records of a link: the module sets the input files give, their
// modules, section pieces and symbols, the merged sections and groups, the
// entry point and the location counter. Each phase keeps those it makes in
// its own state (input_state.h, resolution_state.h, layout_state.h), where
// they live until the run ends (deques keep their addresses); the fields
// a later phase fills in (a piece's places and section, an external's
// definition) it reaches through the links between them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace lnk {

struct Module;
struct ModuleSet;
struct Section;
struct SectionGroup;

// Where an address lies: outside any area, inside a ROM area, inside a
// RAM area.
enum class LocationKind : uint8_t { kNone = 0, kRom = 1, kRam = 2 };

// One side of a piece's or section's address: A is the run address, B
// the load address of a read-only copy.
struct Place {
  std::string_view area;
  uint32_t address = 0;  // bank * 65536 + offset
  LocationKind kind = LocationKind::kNone;
};

enum class Side : uint8_t { kA, kB };

// Combine kinds of a section record.
inline constexpr uint8_t kCombineConcatenated = 0;
inline constexpr uint8_t kCombineOverlaid = 1;
inline constexpr uint8_t kCombineNotCombined = 15;
inline constexpr uint32_t kFullBank = 0x10000;

// What a piece and a section share. There is one of each a section of
// the link (hundreds of thousands): the fields are ordered so that none
// pads another, and the byte-wide ones end it, where a piece's and a
// section's own small fields fill the rest of its last word.
struct SectionShape {
  Place a, b;
  std::string_view name;
  uint32_t size = 0;       // 65536 with the full-bank flag
  uint16_t alignment = 1;  // a 0 stays 0
  uint8_t placement = 1;  // 0 absolute, 1 relocatable
  bool full_bank = false;
  uint8_t type = 0;
  uint8_t combine = 0;
  uint8_t r = 0, w = 0, x = 0, i = 0;
  bool group_member = false;
  bool a_fixed = false;
  bool keeps_relocatability = false;
  bool b_fixed = false;

  Place& side(Side s) { return s == Side::kA ? a : b; }
  bool relocatable() const { return placement != 0; }
  // Placed by the linker: relocatable, or an incremental base's section.
  bool movable() const { return relocatable() || keeps_relocatability; }
};

struct SectionPiece : SectionShape {
  // The placement kind as the module gave it: the allocation makes every
  // piece it places absolute, the lists still tell the two apart.
  uint8_t input_placement = 1;
  bool page_moved = false;
  uint16_t index = 0;        // within its module
  uint16_t copy_index = 0;   // of its read-only copy
  Module* module = nullptr;
  Section* section = nullptr;  // the merged section that holds it
};

struct SectionLink {
  SectionPiece* piece = nullptr;
  uint32_t module_number = 0;
  uint16_t piece_index = 0;
};

// A section's pieces in link order. Nearly every section holds one
// piece, which is kept in place: a vector's block for it was one
// allocation a section, and a vector beside it 24 bytes a section. A
// second piece moves them all to a vector of their own.
class SectionLinks {
 public:
  SectionLinks() = default;
  SectionLinks(const SectionLinks& o)
      : first_(o.first_), more_(o.more_ ? new std::vector<SectionLink>(*o.more_) : nullptr), count_(o.count_) {}
  SectionLinks(SectionLinks&& o) noexcept : first_(o.first_), more_(o.more_), count_(o.count_) {
    o.more_ = nullptr;
    o.count_ = 0;
  }
  SectionLinks& operator=(SectionLinks o) noexcept {
    std::swap(first_, o.first_);
    std::swap(more_, o.more_);
    std::swap(count_, o.count_);
    return *this;
  }
  ~SectionLinks() { delete more_; }

  void push_back(const SectionLink& link) {
    if (count_ == 0) {
      first_ = link;
    } else {
      if (count_ == 1) {
        more_ = new std::vector<SectionLink>;
        more_->push_back(first_);
      }
      more_->push_back(link);
    }
    ++count_;
  }
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  SectionLink* begin() { return count_ <= 1 ? &first_ : more_->data(); }
  SectionLink* end() { return begin() + count_; }
  const SectionLink* begin() const { return count_ <= 1 ? &first_ : more_->data(); }
  const SectionLink* end() const { return begin() + count_; }
  const SectionLink& front() const { return *begin(); }

 private:
  SectionLink first_;
  std::vector<SectionLink>* more_ = nullptr;  // from the second piece on
  uint32_t count_ = 0;
};

struct Section : SectionShape {
  bool listed_by_b = false;
  bool listed_by_a = false;
  bool fixed = false;
  bool placement_failed = false;
  bool placed_by_option = false;
  [[no_unique_address]] SectionLinks links;
  // 32 bits (no table holds 2^32 sections), in the room the links leave
  // at their end: 8 bytes less a section.
  uint32_t table_index = 0;
  Section* copy_of = nullptr;  // a group's member copy
  SectionGroup* group = nullptr;
  Section* next_named = nullptr;  // the next section of its name, in table order
};

// A -gr group: its member names, the member copies, its extent.
struct SectionGroup {
  std::string_view name;
  size_t option_index = 0;  // in the -gr list
  std::vector<Section> members;
  uint32_t size = 0;
  bool full_bank = false;
  bool placed = false;
  bool members_found = false;
};

enum SymbolFlag : uint8_t {
  kSymbolPublic = 1,
  kSymbolExternal = 2,
  kSymbolFromLibrary = 0x40,
  kSymbolDefinedByOption = 0x80,
};

// Ordered so that no field pads another: there are two a section.
struct Symbol {
  std::string_view name;
  Module* module = nullptr;  // the defining module (none for -df)
  Symbol* target = nullptr;  // an external's definition, or a -df symbol's further one
  uint32_t value = 0;        // offset, or the byte address of kind 5
  uint32_t number = 0;       // the sized number: the value of 3, the bit of 4 and 5
  uint16_t section = 0;
  uint8_t kind = 0;
  bool sign = false;         // kinds 3, 4 and 5
  uint8_t width = 0;
  uint8_t flags = 0;
};

struct Module {
  ModuleSet* set = nullptr;
  uint16_t index_in_set = 0;
  uint32_t number = 0;  // in the whole link
  uint8_t version = 0;
  uint16_t section_count = 0;
  uint16_t copy_count = 0;
  uint16_t external_count = 0;
  uint16_t public_count = 0;
  std::string_view name;
  std::string_view language;
  std::vector<std::string_view> source_files;
  std::vector<SectionPiece*> pieces;
  std::vector<Symbol*> externals;
  // The records the output copies, as read (framed parts, where the
  // input's bytes hold them).
  std::span<const uint8_t> summary_parts;
  std::span<const uint8_t> external_parts;
  std::span<const uint8_t> public_parts;
};

struct ModuleSet {
  size_t input = 0;            // index in the input list
  uint64_t body_position = 0;
  uint8_t producer = 0;        // header byte 1 * 16 + (header byte 0 & 15)
  uint16_t module_count = 0;
  std::string_view module_name;
  std::vector<Module*> modules;
  uint32_t first_module_number = 0;
  bool has_debug = false;
  bool incremental() const { return (producer >> 4) == 1; }
};

struct EntryPoint {
  bool present = false;
  uint32_t module_number = 0;
  uint16_t section_index = 0;
  uint16_t offset = 0;
};

// The location counter and the bounds of the area it moves in.
struct Location {
  LocationKind kind = LocationKind::kNone;
  std::string_view area;
  uint32_t offset = 0;  // 32 bits, so that running past 0xFFFF shows
  uint32_t bank = 0;
  uint32_t address() const { return bank * 0x10000 + offset; }
};
struct AreaBounds {
  uint32_t start = 0;
  uint32_t end = 0xFFFFFF;
};

// One entry of the address-ordered list.
struct AddressEntry {
  Section* section = nullptr;
  Side side = Side::kA;
  uint32_t size = 0;
  bool full_bank = false;
};

}  // namespace lnk
