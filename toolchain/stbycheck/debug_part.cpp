// The debug part, read in the strict order its records must come in: per
// module a header, optional string tables and configuration blocks, scope
// marks, typed items and debug blocks, then an optional line table. Every
// departure fails the load.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "toolchain/stbycheck/load.h"

namespace stby {

namespace {

using namespace omf;

// Item descriptions nest (a function's parameters, a block's items, a
// function's blocks); no compiler nests them this deep, and a module that
// does is refused rather than read on an ever deeper stack.
constexpr int kMaxNesting = 64;
// Type words up to this are base types; larger ones name other items.
constexpr uint32_t kLastBaseType = 15;
constexpr uint32_t kFirstItemNumber = 16;
constexpr uint32_t kLastScopeMark = 17;

// Storage codes a compiler's symbol can carry (R 1, E 2, I 3, S 4, A 6),
// with the assembler's 5 kept for labels.
bool label_storage(uint8_t code) { return code >= 1 && code <= 6; }
bool procedure_storage(uint8_t code) { return (code >= 1 && code <= 4) || code == 6; }

// What a module's line table must answer: the warnings were found before
// the debug part, and a lookup takes the last entry at or below a warning
// address, or the table's last entry past them all. Only those entries are
// kept: the whole table of a large module is megabytes, and allocating it
// cost the check a quarter of its time.
class LineKeeper {
 public:
  // One more interval than addresses: the entries past them all, of which
  // the last is the table's last entry.
  explicit LineKeeper(std::vector<uint32_t> addresses)
      : addresses_(std::move(addresses)), best_(addresses_.size() + 1) {}

  // Takes the entries of one table. The best entry of the interval being
  // filled stays in locals and is stored when the entries leave it.
  template <class Source>
  void add_all(Source&& source) {
    const uint32_t* addresses = addresses_.data();
    const size_t n = addresses_.size();
    Slot* best = best_.data();
    size_t cursor = cursor_;
    Slot current = best[cursor];
    source([&](const LineEntry& e) {
      const uint32_t a = e.address;
      // Tables come in address order nearly always: the entry before's
      // interval first.
      if (!((cursor == 0 || addresses[cursor - 1] < a) && (cursor == n || a <= addresses[cursor]))) {
        best[cursor] = current;
        cursor = static_cast<size_t>(std::lower_bound(addresses, addresses + n, a) - addresses);
        current = best[cursor];
      }
      // Of equal entries the later one, as the stable sort leaves it last.
      const uint64_t key = uint64_t{a} << 32 | e.line;
      if (!current.has || key >= current.key) current = Slot{key, e, true};
    });
    best[cursor] = current;
    cursor_ = cursor;
  }

  // The kept entries in table order: intervals hold ascending addresses.
  void finish(std::vector<LineEntry>& lines) const {
    lines.clear();
    for (const Slot& s : best_)
      if (s.has) lines.push_back(s.entry);
  }

 private:
  struct Slot {
    uint64_t key = 0;   // address, then line
    LineEntry entry;
    bool has = false;
  };
  std::vector<uint32_t> addresses_;   // sorted, unique
  std::vector<Slot> best_;            // for each address, the last entry above the address before
  size_t cursor_ = 0;
};

class DebugReader {
 public:
  DebugReader(StbyRun& run, Records& records) : info_(run.info), r_(records) {
    std::vector<std::vector<uint32_t>> asked(info_.modules.size());
    for (const TransitionWarning& w : run.warnings.list())
      if (const std::optional<SectionHit> hit = stby_find_section(info_, w.address)) asked[hit->module].push_back(w.address);
    keepers_.reserve(asked.size());
    for (std::vector<uint32_t>& a : asked) {
      std::sort(a.begin(), a.end());
      a.erase(std::unique(a.begin(), a.end()), a.end());
      keepers_.emplace_back(std::move(a));
    }
  }

  bool read() {
    int kind = r_.kind();
    if (kind == omf::kEnd) return true;
    if (kind != omf::kDebugStart || !r_.next()) return false;
    if (r_.kind() == omf::kNumberList && !r_.next()) return false;
    while (r_.kind() != omf::kEnd)
      if (!module_block()) return false;
    for (size_t m = 0; m < keepers_.size(); ++m) keepers_[m].finish(info_.modules[m].lines);
    return true;
  }

 private:
  bool next() { return r_.next(); }
  int kind() const { return r_.kind(); }

  bool module_block() {
    if (kind() != omf::kDebugModule) return false;
    const auto* h = r_.as<OmfDebugHeaderValue>();
    if (!h || h->value >= info_.modules.size()) return false;
    module_ = &info_.modules[h->value];
    module_index_ = h->value;
    module_->debug_read = true;
    items_ = 0;
    references_.clear();
    if (!next()) return false;
    if (kind() == omf::kDebugStringTable && !next()) return false;   // the reader keeps the table
    while (kind() == omf::kDebugLongPair)
      if (!configuration_block()) return false;
    while (kind() == omf::kBasicType) {
      const auto* m = r_.as<OmfDebugBytePair>();
      if (!m) return false;
      const uint32_t number = m->first & 0x7FFFFFFFu;
      if (number > kLastScopeMark) return false;
      info_.base_types[number] = static_cast<uint8_t>(m->second);
      if (!next()) return false;
    }
    while (kind() == omf::kDebugSymbol || kind() == omf::kMember)
      if (!(kind() == omf::kDebugSymbol ? item(0) : block(0))) return false;
    for (uint32_t ref : references_)
      if (ref >= kFirstItemNumber + static_cast<uint64_t>(items_)) return false;
    if (kind() == omf::kLines) {
      if (!line_table()) return false;
      if (!next()) return false;
    }
    return true;
  }

  bool configuration_block() {
    const auto* open = r_.as<OmfDebugLongPair>();
    if (!open || open->kind != 0 || !next()) return false;
    while (kind() == omf::kDebugKindNames)
      if (!next()) return false;
    const auto* close = r_.as<OmfDebugLongPair>();
    if (kind() != omf::kDebugLongPair || !close || close->kind != 1) return false;
    return next();
  }

  bool item_fields(const OmfDebugSymbol& s) {
    if (s.type > 9) return false;
    const uint32_t type_word = s.reference & 0x7FFFFFFFu;
    if (type_word > kLastBaseType) references_.push_back(type_word);
    const uint8_t sub = s.sub ? s.sub->mode : 0;
    switch (s.type) {
      case 1: return sub >= 1 && sub <= 6;
      case 2: return label_storage(sub);
      case 7: return procedure_storage(sub);
      case 3: return sub >= 2 && sub <= 4;
      default: return true;
    }
  }

  bool item(int depth) {
    if (depth > kMaxNesting) return false;
    const auto* s = r_.as<OmfDebugSymbol>();
    if (!s || !item_fields(*s)) return false;
    ++items_;
    const bool function = s->type == 0;
    if (!next()) return false;
    if (function && !parameters(depth)) return false;
    if (!attributes()) return false;
    if (function && kind() == omf::kConfig) return function_body(depth);
    return true;
  }

  bool parameters(int depth) {
    const auto* open = r_.as<OmfDebugMode>();
    if (kind() != omf::kParameter || !open || open->kind != 0) return false;
    if (static_cast<int32_t>(open->first) < 0) return false;
    const uint32_t count = open->first;
    if (!next()) return false;
    for (uint32_t i = 0; i < count; ++i)
      if (kind() != omf::kDebugSymbol || !item(depth + 1)) return false;
    const auto* close = r_.as<OmfDebugMode>();
    if (kind() != omf::kParameter || !close || close->kind != 1) return false;
    return next();
  }

  bool attributes() {
    for (;;) {
      switch (kind()) {
        case omf::kTyped: {
          const auto* f = r_.as<OmfDebugFlagByte>();
          if (!f || f->value < 1 || f->value > 5) return false;
          break;
        }
        case omf::kArray: case omf::kPointer: case omf::kDebugMark2: case omf::kDebugByteName: case omf::kDebugLong:
        case omf::kDebugKindString: break;
        case omf::kParameter: {
          // A close is the end of the parameter list this item is in.
          const auto* m = r_.as<OmfDebugMode>();
          if (!m) return false;
          if (m->kind != 0) return true;
          if (!skip_mode_block()) return false;
          continue;
        }
        default: return true;
      }
      if (!next()) return false;
    }
  }

  // A 0x50 block up to its matching close, nested ones counted.
  bool skip_mode_block() {
    for (uint64_t level = 1; level > 0;) {
      if (!next() || kind() == omf::kEnd) return false;
      if (kind() != omf::kParameter) continue;
      const auto* m = r_.as<OmfDebugMode>();
      if (!m) return false;
      if (m->kind == 0) ++level;
      else --level;
    }
    return next();
  }

  bool section_address(uint32_t section, uint32_t offset, uint32_t& address) const {
    if (section >= module_->sections.size()) return false;
    address = module_->sections[section].start + offset;
    return true;
  }

  bool function_body(int depth) {
    const auto* f = r_.as<OmfDebugValueList>();
    if (!f || f->kind != 0 || f->form != 1) return false;
    FunctionRange range;
    if (!section_address(f->number, f->value, range.start)) return false;
    if (f->closing == 1) {
      if (f->end_value != 0) return false;
      range.end = range.start + info_.address_mask;
    } else {
      if (f->end_value == 0) return false;
      range.end = range.start + f->end_value - 1;
      if (range.end < range.start) return false;
    }
    if (!next() || kind() != omf::kFunction) return false;
    module_->functions.push_back(range);
    if (!next()) return false;
    for (uint64_t level = 0;;) {
      switch (kind()) {
        case omf::kDebugSymbol:
          if (!item(depth + 1)) return false;
          continue;
        case omf::kMember:
          if (!block(depth + 1)) return false;
          continue;
        case omf::kDebugByteName: break;
        case omf::kConfig: {
          const auto* n = r_.as<OmfDebugValueList>();
          if (!n) return false;
          if (n->kind == 0 && n->form == 2) {
            ++level;
          } else if (n->kind != 0) {
            if (level == 0) return next();
            --level;
          } else {
            return false;
          }
          break;
        }
        default: return false;
      }
      if (!next()) return false;
    }
  }

  bool block(int depth) {
    if (depth > kMaxNesting) return false;
    const auto* open = r_.as<OmfDebugReference>();
    if (!open || open->kind != 0 || !next()) return false;
    for (;;) {
      switch (kind()) {
        case omf::kDebugSymbol:
          if (!item(depth + 1)) return false;
          continue;
        case omf::kDebugByte: case omf::kDebugValueFlag: case omf::kDebugByteName: case omf::kDebugNameValue:
        case omf::kDebugKindString: break;
        case omf::kMember: {
          const auto* close = r_.as<OmfDebugReference>();
          if (!close || close->kind != 1) return false;
          return next();
        }
        default: return false;
      }
      if (!next()) return false;
    }
  }

  // Entries naming a file or section the module does not have are dropped.
  bool line_table() {
    const uint32_t files = static_cast<uint32_t>(module_->files.size());
    const SectionEntry* sections = module_->sections.data();
    const uint32_t section_count = static_cast<uint32_t>(module_->sections.size());
    bool read = false;
    keepers_[module_index_].add_all([&](auto&& keep) {
      read = r_.grouped_entries([](uint32_t) {}, [&](const OmfGroupedEntry& g) {
        if (g.key >= files || g.second >= section_count) return;
        LineEntry e;
        e.address = sections[g.second].start + g.value;
        e.file = g.key;
        e.line = g.first;
        e.flag = static_cast<uint8_t>(g.flag_bit);
        e.extra = static_cast<uint8_t>(g.flag_value);
        if (g.flag_bit) {
          e.further[0] = static_cast<uint8_t>(g.nibble_high);
          e.further[1] = static_cast<uint8_t>(g.nibble_low);
        }
        keep(e);
      });
    });
    return read;
  }

  LoadInfo& info_;
  Records& r_;
  ModuleInfo* module_ = nullptr;
  size_t module_index_ = 0;
  std::vector<LineKeeper> keepers_;
  uint32_t items_ = 0;
  std::vector<uint32_t> references_;
};

}  // namespace

bool read_debug_part(StbyRun& run, Records& records) { return DebugReader(run, records).read(); }

}  // namespace stby
