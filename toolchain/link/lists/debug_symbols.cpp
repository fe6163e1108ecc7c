#include "toolchain/link/lists/debug_symbols.h"

#include <algorithm>
#include <functional>
#include <new>

#include "common/omf/omf.h"
#include "common/omf/record_reader.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/input/input_records.h"
#include "toolchain/link/input/names.h"

namespace lnk {

namespace {

constexpr std::string_view kSymbolTableName = "Symbol";
constexpr uint8_t kNoPublicKind = 0xFF;

// Public list kinds of the resolution's symbols.
enum PublicKind : uint8_t { kLabel = 2, kValue = 3, kBitLabel = 4, kBitValue = 5 };

// Storage codes of a debug symbol that place it in a section.
constexpr uint8_t kStorageExtern = 2;
constexpr uint8_t kStorageStatic = 4;
// The codes of a type block's opening and closing records, and of the
// function-parameter records inside it.
constexpr uint8_t kOpen = 0;
constexpr uint8_t kClose = 1;

int internal(LinkContext& run, uint16_t detail) {
  message(run, Msg::kInternal, std::nullopt, std::nullopt, detail);
  return 3;
}
int table_full(LinkContext& run) {
  message(run, Msg::kTableFull, kSymbolTableName);
  return 3;
}

// Classes whose record carries a storage code (function, variable, label,
// parameter); the others never name a place in a section.
constexpr bool has_storage(uint8_t cls) { return cls == 0 || cls == 1 || cls == 2 || cls == 7; }

}  // namespace

size_t DebugSymbols::KeyHash::operator()(const Key& k) const noexcept {
  return std::hash<std::string_view>{}(k.name) ^ (size_t{k.module} * 0x9E3779B97F4A7C15ull);
}

SymbolEntry* DebugSymbols::find(uint32_t module, std::string_view name) const {
  const auto it = by_name_.find(Key{module, name});
  return it == by_name_.end() ? nullptr : it->second;
}

void DebugSymbols::clear() {
  symbols_.clear();
  members_.clear();
  locals_.clear();
  types_.clear();
  parameters_.clear();
  modules_with_parameters_.clear();
  basic_sizes_.clear();
  types_by_number_.clear();
  modules_with_types_.clear();
  by_name_.clear();
  public_list_.clear();
  local_list_.clear();
  publics_by_module_.clear();
  publics_grouped_ = false;
}

SymbolEntry* DebugSymbols::add_symbol(LinkContext& run, uint32_t module, std::string_view name) {
  if (symbols_.size() >= kSymbolsPerPage * kSymbolPages) {
    table_full(run);
    return nullptr;
  }
  SymbolEntry& s = symbols_.emplace_back();
  s.module = module;
  s.name = run.pool.copy(name);
  by_name_.emplace(Key{module, s.name}, &s);
  return &s;
}

SymbolEntry& DebugSymbols::add_member() { return members_.emplace_back(); }

LocalEntry& DebugSymbols::add_local(SymbolEntry& symbol) {
  LocalEntry& local = locals_.emplace_back();
  local.module = symbol.module;
  local.symbol = &symbol;
  symbol.local = &local;
  return local;
}

TypeEntry& DebugSymbols::add_type(uint32_t module, uint16_t type_number) {
  TypeEntry& t = types_.emplace_back();
  t.module = module;
  t.type_number = type_number;
  types_by_number_[{module, type_number}] = &t;
  modules_with_types_.insert(module);
  return t;
}

void DebugSymbols::add_parameter(const ParameterEntry& entry) {
  parameters_.push_back(entry);
  basic_sizes_[{entry.module, entry.index}] = entry.value;
  modules_with_parameters_.insert(entry.module);
}

std::optional<uint32_t> DebugSymbols::basic_size(uint32_t module, uint16_t type, bool* module_has_any) const {
  if (module_has_any) *module_has_any = modules_with_parameters_.count(module) != 0;
  const auto it = basic_sizes_.find({module, type});
  if (it == basic_sizes_.end()) return std::nullopt;
  return it->second;
}

int DebugSymbols::add_to_public_list(LinkContext& run, SymbolEntry& symbol) {
  if (symbol.in_public_list) return 0;
  if (public_list_.size() >= kSortedListLimit) return table_full(run);
  public_list_.push_back({symbol.module, &symbol});
  symbol.in_public_list = true;
  return 0;
}

int DebugSymbols::add_to_local_list(LinkContext& run, LocalEntry& local) {
  if (local.in_local_list) return 0;
  if (local_list_.size() >= kSortedListLimit) return table_full(run);
  local_list_.push_back(&local);
  local.in_local_list = true;
  return 0;
}

// Step 5 of the table building.
int DebugSymbols::enter_module_publics(LinkContext& run, const ResolutionState& resolution, SymbolTables& tables,
                                       const Module& module, uint32_t module_number) {
  if (!publics_grouped_) {
    // One walk over the link's symbols serves every module.
    for (const Symbol& s : resolution.symbols)
      if (s.module && (s.flags & kSymbolPublic) && !(s.flags & kSymbolExternal))
        publics_by_module_[s.module].push_back(&s);
    publics_grouped_ = true;
  }
  const auto group = publics_by_module_.find(&module);
  if (group == publics_by_module_.end()) return 0;
  for (const Symbol* s : group->second) {
    if (find(module_number, s->name)) return internal(run, kNameTwice);
    uint32_t address = 0;
    switch (s->kind) {
      case kLabel:
      case kBitLabel: {
        const std::optional<uint32_t> base = tables.section_address(static_cast<uint16_t>(module_number), s->section);
        if (!base) return internal(run, kSymbolSectionMissing);
        address = *base + s->value;
        break;
      }
      case kBitValue: address = s->value; break;
      case kValue: address = s->number; break;
      default: continue;  // an undefined export of a module written despite errors
    }
    if (s->kind >= kValue && s->width != 1 && s->width != 2 && s->width != 4) return internal(run, kPublicWidth);
    SymbolEntry* e = add_symbol(run, module_number, s->name);
    if (!e) return 3;
    e->public_kind = s->kind;
    e->address = address;
    if (s->kind >= kValue) {
      e->sign = s->sign;
      e->width = s->width;
      e->value = s->number;
    }
  }
  return 0;
}

namespace {

// The walk over the debug records of the load module, each body read by
// the object-file library's decoder when an action needs its fields.
class DebugReading {
 public:
  DebugReading(LinkContext& run, LoadModuleReader& reader, SymbolTables& tables, DebugSymbols& symbols)
      : run_(run), reader_(reader), tables_(tables), symbols_(symbols) {}

  int run() {
    if (!seek_load_module(reader_, 0)) {
      message(run_, Msg::kReadFailed, run_.output_name);
      return 3;
    }
    for (;;) {
      if (const int rc = read_load_record(run_, reader_, omf::kDebugStart)) return rc;
      const uint8_t kind = reader_.kind();
      if (kind == omf::kEnd) return block_ ? internal(run_, kEndInBlock) : 0;
      if (const int rc = skipping_ ? skip(kind) : record(kind)) return rc;
    }
  }

 private:
  int record(uint8_t kind);

  // The body of the record just read as the structure its kind decodes
  // to; null (the caller's 999) when it ends inside a field.
  template <class T>
  const T* decoded() {
    const auto kind = static_cast<int>(reader_.kind());
    if (!decode_ok(omf::omf_decode_record(reader_.decoder, kind, reader_.body(), decoded_))) return nullptr;
    return omf::omf_as<T>(decoded_);
  }
  // A type number as the decoder gives it: the numbers up to 15 marked.
  static uint16_t type_number(uint32_t reference) { return static_cast<uint16_t>(reference); }

  int debug_start() { return 0; }
  int symbol_or_member() { return block_ ? member() : symbol(); }
  // A function's parameter list inside a type block describes a member
  // that points to a function: it is passed over.
  int function_parameters() {
    if (!block_) return 0;
    const auto* m = decoded<omf::OmfDebugMode>();
    if (!m) return internal(run_, kDebugRecordShort);
    if (m->kind == kOpen) skipping_ = true;
    return 0;
  }
  int line_record() {
    if (reader_.part[0] & omf::kLastPart) end_module();
    return 0;
  }

  // Inside a function's parameter list of a member: up to its closing record.
  int skip(uint8_t kind) {
    if (kind != omf::kParameter) return 0;
    const auto* m = decoded<omf::OmfDebugMode>();
    if (!m || m->kind != kClose) return internal(run_, kTypedNotClosed);
    skipping_ = false;
    return 0;
  }

  void end_module() {
    current_ = nullptr;
    current_local_ = nullptr;
  }

  int module_record() {
    const auto* h = decoded<omf::OmfDebugHeaderValue>();
    if (!h) return internal(run_, kDebugRecordShort);
    const uint32_t number = h->value;
    if (started_ && number < module_) return internal(run_, kModuleNumberBack);
    if (!started_ || number > module_) end_module();
    module_ = number;
    started_ = true;
    return 0;
  }

  int parameter() {
    const auto* pair = decoded<omf::OmfDebugBytePair>();
    if (!pair) return internal(run_, kDebugRecordShort);
    ParameterEntry p;
    p.module = module_;
    p.index = static_cast<uint8_t>(pair->first);
    p.value = static_cast<uint8_t>(pair->second);
    symbols_.add_parameter(p);
    return 0;
  }

  // The size of a basic type of the current module.
  int basic_size(uint16_t type, uint32_t& size) {
    bool any = false;
    const std::optional<uint32_t> found = symbols_.basic_size(module_, type, &any);
    if (!found) return internal(run_, any ? kParameterMissing : kNoParameters);
    size = *found;
    return 0;
  }

  // A symbol or member record: no structure of an earlier record goes on
  // past it.
  const omf::OmfDebugSymbol* open_symbol() {
    current_ = nullptr;
    current_local_ = nullptr;
    return decoded<omf::OmfDebugSymbol>();
  }

  int symbol() {
    const omf::OmfDebugSymbol* d = open_symbol();
    if (!d) return internal(run_, kDebugRecordShort);
    const uint8_t cls = d->type;
    const uint16_t type = type_number(d->reference);
    if (type == 0 || !has_storage(cls) || !d->sub) return 0;
    // The storage code and, for the two that place the symbol, its
    // section and offset in the module's sections.
    const omf::OmfDebugSub& sub = *d->sub;
    const uint8_t storage = sub.mode;
    if (storage != kStorageExtern && storage != kStorageStatic) return 0;
    const auto section = static_cast<uint16_t>(sub.number);
    const auto offset = static_cast<uint16_t>(sub.value);
    const SymbolUnit* unit = tables_.symbol_unit(module_);
    if (!unit) return internal(run_, kSymbolUnitMissing);
    const size_t entry = unit->first_section + section;
    const SymbolSection* place = section < unit->section_count ? tables_.symbol_section(entry) : nullptr;
    if (!place) return internal(run_, kSymbolSectionMissing);
    std::string assembler_name = std::string("_") + d->name;
    SymbolEntry* s = symbols_.find(module_, assembler_name);
    if (!s && !(s = symbols_.add_symbol(run_, module_, assembler_name))) return 3;
    s->address = place->address + offset;
    s->section = entry;
    s->memory = place->memory;
    s->kind = static_cast<uint8_t>(cls | (storage == kStorageStatic ? kStaticStorageMark : 0));
    s->type_number = type;
    s->type = nullptr;
    // A name declared again (a static of each of two functions) takes
    // the later declaration's shape.
    if (s->local) {
      s->local->bounds.clear();
      current_local_ = s->local;
    }
    if (type <= kLastBasicType) {
      if (const int rc = basic_size(type, s->size)) return rc;
    } else {
      s->kind |= kStructuredTypeMark;
      LocalEntry& local = s->local ? *s->local : symbols_.add_local(*s);
      if (const int rc = symbols_.add_to_local_list(run_, local)) return rc;
      current_local_ = &local;
    }
    current_ = s;
    return symbols_.add_to_public_list(run_, *s);
  }

  // A member record of the open type block: its form, offset and size,
  // and the first bit of a bit-field.
  int member() {
    const omf::OmfDebugSymbol* d = open_symbol();
    if (!d) return internal(run_, kDebugRecordShort);
    if (d->type != kClassMember || !d->sub) return 0;
    const omf::OmfDebugSub& sub = *d->sub;
    SymbolEntry& m = symbols_.add_member();
    m.module = module_;
    m.name = run_.pool.copy(d->name);
    m.kind = d->type;
    m.type_number = type_number(d->reference);
    m.member_form = sub.mode;
    m.address = sub.value;
    m.size = sub.second_value;
    if (m.member_form == kBitFieldMember) m.bit_offset = sub.last;
    if (m.type_number > kLastBasicType) {
      m.kind |= kStructuredTypeMark;
      current_local_ = &symbols_.add_local(m);
    }
    block_->members.push_back(&m);
    current_ = &m;
    return 0;
  }

  // The opening record of a type block (its type number, size and kind)
  // or the closing one.
  int type_block() {
    const auto* d = decoded<omf::OmfDebugReference>();
    if (!d) return internal(run_, kDebugRecordShort);
    if (d->kind == kClose) {
      if (!block_) return internal(run_, kCloseOutsideBlock);
      block_ = nullptr;
      current_ = nullptr;
      current_local_ = nullptr;
      return 0;
    }
    if (d->kind != kOpen) return internal(run_, kBlockCode);
    if (block_) return internal(run_, kBlockInBlock);
    TypeEntry& t = symbols_.add_type(module_, type_number(d->reference));
    t.size = static_cast<uint16_t>(d->value);
    t.kind = static_cast<TypeKind>(static_cast<uint8_t>(d->last - 1));
    block_ = &t;
    current_ = nullptr;
    current_local_ = nullptr;
    return 0;
  }

  // The element's operand and the last index of each dimension (the
  // lower bounds are always 0).
  int array() {
    if (!current_) return internal(run_, kNoCurrentSymbol);
    const auto* d = decoded<omf::OmfAddressPairList>();
    if (!d) return internal(run_, kDebugRecordShort);
    if (!current_local_) {
      current_local_ = &symbols_.add_local(*current_);
      // A variable (not a member) of a basic type is listed as an array.
      if (current_->in_public_list && current_->type_number <= kLastBasicType)
        current_->kind = static_cast<uint8_t>((current_->kind & ~kSymbolClassMask) | kClassBasicArray);
      current_->kind |= kStructuredTypeMark;
      if (current_->in_public_list)
        if (const int rc = symbols_.add_to_local_list(run_, *current_local_)) return rc;
    }
    current_local_->element_operand = static_cast<uint16_t>(d->base);
    for (const omf::OmfAddressPair& p : d->pairs) current_local_->bounds.push_back(p.first);
    return 0;
  }

  int pointer() {
    if (!current_) return internal(run_, kNoCurrentSymbol);
    if (current_->pointer_depth() < kMaxPointerDepth)
      current_->kind = static_cast<uint8_t>(current_->kind + (1u << kPointerDepthShift));
    return 0;
  }

  // The debug records the reading acts on; the typed, configuration and
  // function records say nothing the lists show.
  using Action = int (DebugReading::*)();
  struct KindRow {
    uint8_t kind;
    uint16_t in_block;  // the detail of message 999 inside a type block; 0: allowed there
    Action action;
  };
  static constexpr KindRow kKinds[] = {
      {omf::kDebugStart, kStartInBlock, &DebugReading::debug_start},
      {omf::kDebugModule, kModuleInBlock, &DebugReading::module_record},
      {omf::kDebugSymbol, 0, &DebugReading::symbol_or_member},
      {omf::kBasicType, kParameterInBlock, &DebugReading::parameter},  // a parameter record to the lists
      {omf::kMember, 0, &DebugReading::type_block},                    // a basic type record to the lists
      {omf::kArray, 0, &DebugReading::array},
      {omf::kPointer, 0, &DebugReading::pointer},
      {omf::kParameter, 0, &DebugReading::function_parameters},        // a typed record to the lists
      {omf::kLines, kLinesInBlock, &DebugReading::line_record},
  };

  LinkContext& run_;
  LoadModuleReader& reader_;
  SymbolTables& tables_;
  DebugSymbols& symbols_;
  omf::OmfRecordPtr decoded_;
  uint32_t module_ = 0;
  bool started_ = false;
  TypeEntry* block_ = nullptr;
  bool skipping_ = false;
  SymbolEntry* current_ = nullptr;
  LocalEntry* current_local_ = nullptr;
};

int DebugReading::record(uint8_t kind) {
  for (const KindRow& row : kKinds) {
    if (row.kind != kind) continue;
    if (block_ && row.in_block) return internal(run_, row.in_block);
    return (this->*row.action)();
  }
  return 0;
}

}  // namespace

int DebugSymbols::read_debug_information(LinkContext& run, LoadModuleReader& reader, SymbolTables& tables) {
  const bool was_reading = reader.debug_reading;
  reader.debug_reading = true;
  int rc = 0;
  try {
    rc = DebugReading(run, reader, tables, *this).run();
    if (rc == 0) rc = finish_reading(run);
  } catch (const std::bad_alloc&) {
    message(run, Msg::kNoMemory);
    rc = 3;
  }
  reader.debug_reading = was_reading;
  return rc;
}

int DebugSymbols::link_type(LinkContext& run, SymbolEntry& s) {
  if (s.type_number <= kLastBasicType) return 0;
  const auto it = types_by_number_.find({s.module, s.type_number});
  if (it == types_by_number_.end())
    return internal(run, modules_with_types_.count(s.module) ? kTypeMissing : kTypeListEmpty);
  TypeEntry& t = *it->second;
  if (s.local) s.local->type = &t;
  if (t.kind == TypeKind::kEnumeration) {
    s.type = nullptr;
    s.type_number = kIntType;
    s.size = kIntSize;
    s.kind &= kSymbolClassMask;
    return 0;
  }
  s.type = &t;
  s.size = t.size;
  t.used = true;
  return 0;
}

int DebugSymbols::finish_reading(LinkContext& run) {
  const bool by_address = run.settings.absolute_list.by_address;
  const auto before = [by_address](uint32_t ma, const SymbolEntry& a, uint32_t mb, const SymbolEntry& b) {
    if (ma != mb) return ma < mb;
    if (by_address) return a.address < b.address;
    return compare_names_nocase(a.name, b.name) < 0;
  };
  std::stable_sort(public_list_.begin(), public_list_.end(), [&](const PublicSymbolRef& a, const PublicSymbolRef& b) {
    return before(a.module, *a.symbol, b.module, *b.symbol);
  });
  std::stable_sort(local_list_.begin(), local_list_.end(), [&](const LocalEntry* a, const LocalEntry* b) {
    return before(a->module, *a->symbol, b->module, *b->symbol);
  });
  for (SymbolEntry& s : symbols_)
    if (s.in_public_list)
      if (const int rc = link_type(run, s)) return rc;
  for (SymbolEntry& m : members_)
    if (const int rc = link_type(run, m)) return rc;
  for (LocalEntry& local : locals_) local.element_size = element_size(local);
  return 0;
}

// The records give no pointer's size: the array record's type operand
// stands for it in an array of pointers.
uint32_t DebugSymbols::element_size(const LocalEntry& local) const {
  const SymbolEntry& s = *local.symbol;
  if (s.pointer_depth() > 0) return local.element_operand;
  if (local.type) return local.type->kind == TypeKind::kEnumeration ? kIntSize : local.type->size;
  return basic_size(s.module, s.type_number).value_or(0);
}

}  // namespace lnk
