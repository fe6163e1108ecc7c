#include "toolchain/link/lists/symbol_listings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/omf/omf.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/lists/symbol_values.h"

namespace lnk {

namespace {

constexpr std::string_view kRomRamTitle = "- ROM/RAM LISTING - ";
constexpr std::string_view kArrayTitle = "- ARRAY LISTING - ";

struct ListingShape {
  std::string_view title;
  std::string_view heading_by_name;
  std::string_view heading_by_address;
  // Details of message 999: no unit entry, no section entry of the
  // symbol, none of its data source, a block header without its text.
  uint16_t no_unit, no_section, no_source, no_text;
};
constexpr ListingShape kRomRam{kRomRamTitle, "NAME                 ADDRESS   VALUE         KIND MEMORY",
                               "ADDRESS   NAME                 VALUE         KIND MEMORY", 306, 307, 308, 309};
constexpr ListingShape kArray{kArrayTitle, "NAME                 ADDRESS   VALUE", "ADDRESS   NAME                 VALUE",
                              313, 314, 315, 316};
constexpr uint16_t kValueSize = 310;
constexpr uint16_t kNoNextBlock = 311;
constexpr uint16_t kNoNextText = 312;
constexpr uint32_t kMaxValueSize = 255;
// An element nests one level a dimension and a member expanded in its
// turn. No declaration comes near this depth; a type that holds itself,
// which only damaged records can say, would nest without end.
constexpr uint16_t kNestingTooDeep = 317;
constexpr size_t kMaxNesting = 1024;

// Columns of a line.
constexpr size_t kNameWidth = 20;
constexpr size_t kAddressColumn = 21;      // name first
constexpr size_t kNameColumn = 10;         // address first
constexpr size_t kValueColumn = 31;
constexpr size_t kKindColumn = 45;
constexpr size_t kMemoryColumn = 50;
constexpr std::string_view kBlankValue = "        ";
static_assert(kBlankValue.size() == 8);
static_assert(kNameColumn + kNameWidth < kValueColumn && kAddressColumn + 8 < kValueColumn);

// The memory byte of a symbol: the write attribute of its section.
std::string_view memory_text(uint8_t memory) {
  switch (memory) {
    case 0: return "ROM";
    case 1: return "RAM";
    default: return "   ";
  }
}

char kind_letter(uint8_t kind) {
  const uint8_t cls = kind & kSymbolClassMask;
  if (!(kind & kStructuredTypeMark)) return cls == kClassFunction ? 'F' : cls == kClassVariable ? 'L' : ' ';
  switch (cls) {
    case kClassFunction: return 'F';
    case kClassVariable: return 'T';
    case kClassBasicArray: return 'L';
    default: return ' ';
  }
}

void put_at(std::string& line, size_t column, std::string_view text) {
  if (line.size() < column) line.resize(column, ' ');
  line += text;
}

std::string hex_address(uint32_t address) {
  char text[16];
  std::snprintf(text, sizeof text, "%08lX", static_cast<unsigned long>(address));
  return text;
}

// The text records of one module, in file order.
class ModuleText {
 public:
  struct Record {
    size_t entry = 0;  // section table entry of its block header
    uint32_t first = 0;
    std::vector<uint8_t> data;
  };

  void add(Record record) { records_.push_back(std::move(record)); }
  void finish() {
    order_.resize(records_.size());
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
      const Record& x = records_[a];
      const Record& y = records_[b];
      return x.entry != y.entry ? x.entry < y.entry : x.first < y.first;
    });
  }

  // The record of the section entry whose range holds the address.
  std::optional<size_t> holding(size_t entry, uint32_t address) const {
    auto it = std::upper_bound(order_.begin(), order_.end(), std::pair{entry, address},
                               [&](const std::pair<size_t, uint32_t>& key, size_t i) {
                                 const Record& r = records_[i];
                                 return key.first != r.entry ? key.first < r.entry : key.second < r.first;
                               });
    if (it == order_.begin()) return std::nullopt;
    const Record& r = records_[*--it];
    if (r.entry != entry || address - r.first >= r.data.size()) return std::nullopt;
    return *it;
  }

  // n bytes from the address on: the rest of a record taken from the
  // first bytes of the module's records after it in the file. False when
  // no record holds the address or the records run out.
  bool bytes(size_t entry, uint32_t address, size_t n, uint8_t* out) const {
    const std::optional<size_t> at = holding(entry, address);
    if (!at) return false;
    size_t record = *at;
    size_t from = address - records_[record].first;
    for (size_t got = 0; got < n;) {
      if (record >= records_.size()) return false;
      const std::vector<uint8_t>& data = records_[record].data;
      const size_t take = std::min(n - got, data.size() - std::min(from, data.size()));
      std::memcpy(out + got, data.data() + from, take);
      got += take;
      ++record;
      from = 0;
    }
    return true;
  }

 private:
  std::vector<Record> records_;
  std::vector<size_t> order_;  // by section entry, then address
};

}  // namespace

// The load module's text records, read once for every module's listings:
// each search for a value is then a lookup, so the listings stay linear
// in their lines. The records are kept by module, wherever they stand
// (with a fill or check sum the bodies are written in address order,
// the modules' blocks among each other's).
class BodyText {
 public:
  // 0, or 3 after the message (115 when the module cannot be read). The
  // reading ends with the bodies, or at a block header without its text
  // record, which the searches that reach past it report.
  int load(LinkContext& run, SymbolTables& tables, LoadModuleReader& reader) {
    if (loaded_) return 0;
    loaded_ = true;
    if (!seek_load_module(reader, 0)) {
      message(run, Msg::kReadFailed, run.output_name);
      return 3;
    }
    for (;;) {
      if (const int rc = read_body_record(run, reader, tables, omf::kBlockHeader)) return rc;
      if (reader.kind() != omf::kBlockHeader) break;
      const uint16_t unit = *reader.current_unit;
      const uint16_t section = *reader.current_section;
      if (const int rc = read_body_record(run, reader, tables, omf::kText)) return rc;
      if (reader.kind() != omf::kText) {
        broken_ = true;
        break;
      }
      // The generated module's fill and check sums hold no symbol's value.
      if (const SymbolUnit* u = tables.symbol_unit(unit))
        modules_[unit].add({u->first_section + section, reader.first_address, {reader.data.begin(), reader.data.end()}});
    }
    for (auto& [number, text] : modules_) text.finish();
    return 0;
  }

  bool broken() const { return broken_; }
  const ModuleText& module(uint32_t number) const {
    static const ModuleText kNone;
    const auto it = modules_.find(number);
    return it == modules_.end() ? kNone : it->second;
  }

 private:
  bool loaded_ = false;
  bool broken_ = false;
  std::unordered_map<uint32_t, ModuleText> modules_;
};

namespace {

// Where a symbol's bytes are read: its section, its read-only copy, or
// the DCONST section that holds an INIT section's initial values.
struct DataSource {
  size_t entry = 0;
  int64_t shift = 0;  // source address minus the symbol section's
};

class SymbolListings {
 public:
  SymbolListings(LinkContext& run, const InputState& input, AbsoluteListState& state, SymbolListingSources& src)
      : run_(run),
        input_(input),
        state_(state),
        src_(src),
        by_address_(run.settings.absolute_list.by_address),
        body_(src.text ? *src.text : own_body_) {}

  int write() {
    const bool was_reading = src_.reader.debug_reading;
    const bool open = src_.reader.stream != nullptr;
    const uint64_t position = open ? load_module_position(src_.reader) : 0;
    const std::optional<uint16_t> unit = src_.reader.current_unit;
    const std::optional<uint16_t> section = src_.reader.current_section;
    src_.reader.debug_reading = true;
    int rc = rom_ram_listing();
    if (rc == 0) rc = array_listing();
    src_.reader.debug_reading = was_reading;
    src_.reader.current_unit = unit;
    src_.reader.current_section = section;
    if (open && !seek_load_module(src_.reader, position) && rc == 0) {
      message(run_, Msg::kReadFailed, run_.output_name);
      rc = 3;
    }
    return rc;
  }

 private:
  // -- page handling

  void form_title(const ListingShape& shape) {
    shape_ = &shape;
    title_.assign(shape.title);
    const size_t open = state_.title_line.find('(');
    if (open != std::string::npos) title_ += state_.title_line.substr(open);
  }

  int line(std::string_view text) { return write_state_line(run_, state_, text); }

  // Title, an empty line (which ends a title without line end), the
  // column heading, an empty line.
  int heading() {
    if (const int rc = line(title_)) return rc;
    if (const int rc = line("\n")) return rc;
    std::string columns(by_address_ ? shape_->heading_by_address : shape_->heading_by_name);
    columns += '\n';
    if (const int rc = line(columns)) return rc;
    state_.symbol_page = true;
    return line("\n");
  }

  int page_break() {
    if (const int rc = write_page_break(run_, state_)) return rc;
    return heading();
  }

  int page_check() {
    if (state_.page_length > 0 && state_.page_lines >= state_.page_length) return page_break();
    return 0;
  }

  // -- values

  int unit_entry(const ListingShape& shape, const SymbolUnit*& unit) {
    unit = src_.tables.symbol_unit(src_.module_number);
    return unit ? 0 : internal(shape.no_unit);
  }

  int internal(uint16_t detail) {
    message(run_, Msg::kInternal, std::nullopt, std::nullopt, detail);
    return 3;
  }

  // The model byte's substitution of an INIT section's data.
  std::optional<size_t> initial_values(const SymbolUnit& unit, const SymbolSection& section) {
    if (!input_.model_set) return std::nullopt;
    const uint8_t model = input_.model_byte & 0x7F;
    std::string init = "INIT", dconst = "DCONST";
    if (model == 1 || model == 3) {
      init += '_';
      init += unit.module_name;
      dconst += '_';
      dconst += unit.module_name;
    } else if (model != 0 && model != 2) {
      return std::nullopt;
    }
    if (section.name != init) return std::nullopt;
    for (size_t i = 0; i < unit.section_count; ++i) {
      const SymbolSection* s = src_.tables.symbol_section(unit.first_section + i);
      if (s && s->name == dconst) return unit.first_section + i;
    }
    return std::nullopt;
  }

  int data_source(const ListingShape& shape, const SymbolUnit& unit, const SymbolEntry& s, DataSource& out) {
    const SymbolSection* section = s.section ? src_.tables.symbol_section(*s.section) : nullptr;
    if (!section) return internal(shape.no_section);
    std::optional<size_t> entry = section->copy ? section->copy : initial_values(unit, *section);
    if (!entry) entry = *s.section;
    const SymbolSection* source = src_.tables.symbol_section(*entry);
    if (!source) return internal(shape.no_source);
    out.entry = *entry;
    out.shift = int64_t{source->address} - int64_t{section->address};
    return 0;
  }

  // -- the ROM/RAM listing

  int rom_ram_listing() {
    form_title(kRomRam);
    const std::vector<PublicSymbolRef>& list = src_.symbols.public_list();
    auto it = std::lower_bound(list.begin(), list.end(), src_.module_number,
                               [](const PublicSymbolRef& r, uint32_t m) { return r.module < m; });
    for (; it != list.end() && it->module == src_.module_number; ++it)
      if (const int rc = rom_ram_line(*it->symbol)) return rc;
    return 0;
  }

  int rom_ram_line(const SymbolEntry& s) {
    if (!state_.symbol_page)
      if (const int rc = heading()) return rc;
    if (const int rc = page_check()) return rc;
    std::string text;
    const bool long_name = s.name.size() > kNameWidth;
    if (by_address_) {
      text = hex_address(s.address);
      put_at(text, kNameColumn, s.name);
      if (long_name) {
        text += '\n';
        if (const int rc = line(text)) return rc;
        if (const int rc = page_check()) return rc;
        text.clear();
      }
    } else {
      text = s.name;
      if (long_name) {
        text += '\n';
        if (const int rc = line(text)) return rc;
        if (const int rc = page_check()) return rc;
        text.clear();
      }
      put_at(text, kAddressColumn, hex_address(s.address));
    }
    std::string value(kBlankValue);
    if ((s.kind & ~kStaticStorageMark) == kClassVariable)
      if (const int rc = rom_ram_value(s, value)) return rc;
    put_at(text, kValueColumn, value);
    put_at(text, kKindColumn, std::string(1, kind_letter(s.kind)));
    put_at(text, kMemoryColumn, memory_text(s.memory));
    text += '\n';
    return line(text);
  }

  int rom_ram_value(const SymbolEntry& s, std::string& value) {
    if (s.size == 0 || s.size > kMaxValueSize) return internal(kValueSize);
    const SymbolUnit* unit = nullptr;
    if (const int rc = unit_entry(kRomRam, unit)) return rc;
    if (!unit->body_position) return 0;
    if (const int rc = body_.load(run_, src_.tables, src_.reader)) return rc;
    const ModuleText& text = body_.module(src_.module_number);
    DataSource source;
    if (const int rc = data_source(kRomRam, *unit, s, source)) return rc;
    const uint32_t at = static_cast<uint32_t>(s.address + source.shift);
    if (!text.holding(source.entry, at)) return body_.broken() ? internal(kRomRam.no_text) : 0;
    const size_t n = value_bytes(s.type_number);
    if (n == 0) return 0;
    std::array<uint8_t, 8> bytes{};
    // A value that runs on past the module's last text record: its next
    // block header is missing, or the text record after that header.
    if (!text.bytes(source.entry, at, n, bytes.data())) return internal(body_.broken() ? kNoNextText : kNoNextBlock);
    value = format_value(s.type_number, std::span<const uint8_t>(bytes.data(), n));
    return 0;
  }

  // -- the array listing

  int array_listing() {
    form_title(kArray);
    bool first = true;
    // The list is sorted by module first: the module's entries are one run.
    const std::vector<LocalEntry*>& list = src_.symbols.local_list();
    auto it = std::lower_bound(list.begin(), list.end(), src_.module_number,
                               [](const LocalEntry* l, uint32_t m) { return l->module < m; });
    for (; it != list.end() && (*it)->module == src_.module_number; ++it) {
      const LocalEntry* local = *it;
      const SymbolEntry& s = *local->symbol;
      if (s.symbol_class() == kClassFunction) continue;
      // A name declared again as a plain basic type keeps its earlier
      // entry here, but no longer the shape that put it in the list.
      if (!s.structured()) continue;
      if (local->type && local->type->kind == TypeKind::kEnumeration) continue;
      if (first) {
        first = false;
        if (const int rc = state_.symbol_page ? page_break() : heading()) return rc;
      }
      if (const int rc = array_entry(*local)) return rc;
    }
    return 0;
  }

  int array_entry(const LocalEntry& local) {
    const SymbolUnit* unit = nullptr;
    if (const int rc = unit_entry(kArray, unit)) return rc;
    if (const int rc = data_source(kArray, *unit, *local.symbol, source_)) return rc;
    values_ = false;
    if (!unit->body_position) return expand_entry(local);
    if (const int rc = body_.load(run_, src_.tables, src_.reader)) return rc;
    text_ = &body_.module(src_.module_number);
    const uint32_t at = static_cast<uint32_t>(local.symbol->address + source_.shift);
    values_ = text_->holding(source_.entry, at).has_value();
    if (!values_ && body_.broken()) return internal(kArray.no_text);
    return expand_entry(local);
  }

  int expand_entry(const LocalEntry& local) {
    std::string text(local.symbol->name);
    return expand(text, local.symbol->address, *local.symbol, &local, 0);
  }

  // The element lines of a symbol or member of this name text at this
  // address; `dimension` counts the array's indices placed so far.
  int expand(std::string& text, uint32_t address, const SymbolEntry& s, const LocalEntry* local, size_t dimension) {
    if (depth_ == kMaxNesting) return internal(kNestingTooDeep);
    ++depth_;
    const int rc = expand_level(text, address, s, local, dimension);
    --depth_;
    return rc;
  }

  int expand_level(std::string& text, uint32_t address, const SymbolEntry& s, const LocalEntry* local,
                   size_t dimension) {
    const TypeEntry* type = local ? local->type : s.type;
    if (type && type->kind == TypeKind::kEnumeration) type = nullptr;
    const bool pointer = s.pointer_depth() > 0;
    const std::vector<uint32_t> none;
    const std::vector<uint32_t>& bounds = local ? local->bounds : none;
    if (bounds.size() > kMaxNesting) return internal(kNestingTooDeep);
    if (dimension == 0) {
      if (!type && bounds.empty() && pointer) return 0;
      if (type && pointer && (bounds.empty() || bounds[0] == 0)) return 0;
    }
    if (dimension < bounds.size()) {
      const size_t keep = text.size();
      uint32_t stride = local->element_size;
      for (size_t d = dimension + 1; d < bounds.size(); ++d) stride *= bounds[d] + 1;
      for (uint32_t i = 0; i <= bounds[dimension]; ++i) {
        text.resize(keep);
        char index[16];
        std::snprintf(index, sizeof index, "[%lu]", static_cast<unsigned long>(i));
        text += index;
        if (const int rc = expand(text, address + i * stride, s, local, dimension + 1)) return rc;
      }
      text.resize(keep);
      return 0;
    }
    if (type && !pointer) {
      if (std::find(open_types_.begin(), open_types_.end(), type) != open_types_.end())
        return internal(kNestingTooDeep);
      open_types_.push_back(type);
      const size_t keep = text.size();
      for (const SymbolEntry* m : type->members) {
        text.resize(keep);
        text += '.';
        text += m->name;
        const uint32_t member_address = address + m->address;
        const bool member_pointer = m->pointer_depth() > 0;
        const bool nested = m->local && (!member_pointer || !m->local->bounds.empty());
        const int rc = nested ? expand(text, member_address, *m, m->local, 0) : element_line(text, member_address, m);
        if (rc) return rc;
      }
      text.resize(keep);
      open_types_.pop_back();
      return 0;
    }
    if (type) return element_line(text, address, nullptr);  // a pointer to a structure or union
    return element_line(text, address, &s);
  }

  // One element line; `basic` is the symbol or member whose basic type
  // gives the value (none: a blank value).
  int element_line(const std::string& text, uint32_t address, const SymbolEntry* basic) {
    if (const int rc = page_check()) return rc;
    std::string value(kBlankValue);
    if (basic && values_ && basic->pointer_depth() == 0 && basic->type_number <= kLastBasicType)
      element_value(*basic, address, value);
    std::string out;
    if (text.size() > kNameWidth) return long_element(text, address, value);
    if (by_address_) {
      out = hex_address(address);
      put_at(out, kNameColumn, text);
    } else {
      out = text;
      put_at(out, kAddressColumn, hex_address(address));
    }
    put_at(out, kValueColumn, value);
    out += '\n';
    return line(out);
  }

  // The text cut at the page width, a piece a line (address first, the
  // address and two blanks begin the first piece and ten blanks each
  // further one), then the address and value.
  int long_element(const std::string& text, uint32_t address, const std::string& value) {
    const size_t width = state_.page_width > static_cast<int>(kNameColumn) ? static_cast<size_t>(state_.page_width)
                                                                            : kNameColumn + 1;
    const size_t prefix = by_address_ ? kNameColumn : 0;
    for (size_t from = 0; from < text.size();) {
      std::string piece;
      if (by_address_) {
        piece = from == 0 ? hex_address(address) : std::string();
        piece.resize(kNameColumn, ' ');
      }
      const size_t take = std::min(width - prefix, text.size() - from);
      piece.append(text, from, take);
      piece += '\n';
      from += take;
      if (const int rc = line(piece)) return rc;
      if (const int rc = page_check()) return rc;
    }
    std::string out;
    if (by_address_) {
      if (value == kBlankValue) return 0;
      put_at(out, kValueColumn, value);
    } else {
      put_at(out, kAddressColumn, hex_address(address));
      out += "  ";
      out += value;
    }
    out += '\n';
    return line(out);
  }

  void element_value(const SymbolEntry& basic, uint32_t address, std::string& value) {
    const size_t n = value_bytes(basic.type_number);
    if (n == 0) return;
    std::array<uint8_t, 8> bytes{};
    const uint32_t at = static_cast<uint32_t>(address + source_.shift);
    if (!text_ || !text_->bytes(source_.entry, at, n, bytes.data())) return;
    const std::span<const uint8_t> unit(bytes.data(), n);
    value = basic.member_form == kBitFieldMember ? format_bit_field(basic.type_number, unit, basic.bit_offset, basic.size)
                                                 : format_value(basic.type_number, unit);
  }

  LinkContext& run_;
  const InputState& input_;
  AbsoluteListState& state_;
  SymbolListingSources& src_;
  const bool by_address_;
  const ListingShape* shape_ = &kRomRam;
  std::string title_;
  BodyText own_body_;
  BodyText& body_;
  const ModuleText* text_ = nullptr;  // of the array listing's module
  DataSource source_;
  bool values_ = false;
  size_t depth_ = 0;
  std::vector<const TypeEntry*> open_types_;  // whose members are being expanded
};

}  // namespace

int write_symbol_listings(LinkContext& run, const InputState& input, AbsoluteListState& state,
                          SymbolListingSources& sources) {
  return SymbolListings(run, input, state, sources).write();
}

int SymbolListingData::prepare(LinkContext& run, const ResolutionState& resolution) {
  if (const int rc = open_load_module(run, reader_)) return rc;
  if (const int rc = index_bodies(run, reader_, view_)) return rc;
  if (const int rc = enter_public_symbols(run, resolution, tables_, view_, symbols_)) return rc;
  return symbols_.read_debug_information(run, reader_, view_);
}

SymbolListingData::SymbolListingData(ListTables& tables)
    : tables_(tables), view_(tables), text_(std::make_unique<BodyText>()) {}
SymbolListingData::~SymbolListingData() = default;

int SymbolListingData::write(LinkContext& run, const InputState& input, AbsoluteListState& state,
                             const Module& module) {
  SymbolListingSources sources{view_, symbols_, reader_, module.number, text_.get()};
  return write_symbol_listings(run, input, state, sources);
}

}  // namespace lnk
