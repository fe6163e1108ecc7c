#include "common/lib513/library.h"

#include <algorithm>

namespace lib513 {

namespace {

LibraryError fault(size_t offset, std::string what) { return {LibraryFault::kFormat, offset, std::move(what)}; }

bool is_digits(std::span<const uint8_t> b) {
  return std::all_of(b.begin(), b.end(), [](uint8_t c) { return c >= '0' && c <= '9'; });
}

std::string text_of(std::span<const uint8_t> b) { return std::string(b.begin(), b.end()); }

// The parts of an index from offset: kind, the last with bit 7 set; each
// part's body handed to take_entries. Returns the end of the last part.
template <class TakeEntries>
LibraryError read_index(std::span<const uint8_t> bytes, size_t offset, uint8_t kind, const char* name,
                        size_t& end, TakeEntries take_entries) {
  omf::Framer framer = framer_of(bytes);
  if (!framer.seek(offset)) return fault(offset, std::string("bad part of the ") + name);
  for (;;) {
    omf::FramedPart part;
    if (framer.next_part(part) != omf::FrameFault::kNone) return fault(offset, std::string("bad part of the ") + name);
    if (part.kind() != kind) return fault(offset, std::string("not a part of the ") + name);
    if (!take_entries(part.body())) return fault(offset, std::string("bad entry in the ") + name);
    offset += part.length;
    if (part.last()) break;
  }
  end = offset;
  return {};
}

size_t padded(size_t offset) { return offset + padding_after(offset); }

// The padding the writer leaves is zero: a changed byte there is a damaged
// file as much as one inside a record.
bool zeros(std::span<const uint8_t> bytes, size_t from, size_t to) {
  if (to > bytes.size() || from > to) return false;
  return std::all_of(bytes.begin() + static_cast<long>(from), bytes.begin() + static_cast<long>(to),
                     [](uint8_t b) { return b == 0; });
}

std::string_view view_of(std::span<const uint8_t> b) { return {reinterpret_cast<const char*>(b.data()), b.size()}; }

// A counted name at at of body, which may be empty; false when it runs past the body.
bool counted(std::span<const uint8_t> body, size_t& at, std::string_view& name) {
  if (at >= body.size() || body.size() - at - 1 < body[at]) return false;
  name = view_of(body.subspan(at + 1, body[at]));
  at += 1 + body[at];
  return true;
}

}  // namespace

bool decode_header(std::span<const uint8_t> body, HeaderFields& out) {
  if (body.size() < kHeaderBody + 1) return false;
  out.created = body.subspan(1, kDateLength);
  out.revised = body.subspan(1 + kDateLength, kDateLength);
  out.module_count = get16(body, 1 + 2 * kDateLength);
  out.symbol_count = get16(body, 3 + 2 * kDateLength);
  out.symbol_offset = get32(body, 5 + 2 * kDateLength);
  out.end = kHeaderBody;
  return counted(body, out.end, out.tag);
}

bool next_module_entry(std::span<const uint8_t> body, size_t& at, ModuleIndexEntry& out) {
  if (at > body.size() || body.size() - at < kModuleEntryFixed) return false;
  out.date = body.subspan(at, kDateLength);
  out.offset = get32(body, at + kDateLength);
  out.size = get32(body, at + kDateLength + 4);
  out.symbol_count = get16(body, at + kDateLength + 8);
  size_t next = at + kModuleEntryFixed - 1;
  if (!counted(body, next, out.name)) return false;
  at = next;
  return true;
}

bool next_symbol_entry(std::span<const uint8_t> body, size_t& at, SymbolIndexEntry& out) {
  if (at > body.size() || body.size() - at < kSymbolEntryFixed) return false;
  out.module = get16(body, at);
  size_t next = at + 2;
  if (!counted(body, next, out.name)) return false;
  at = next;
  return true;
}

LibraryError check_module(std::span<const uint8_t> bytes, size_t offset, size_t& records_end) {
  omf::Framer framer = framer_of(bytes);
  if (!framer.seek(offset)) return fault(offset, "module cut short");
  bool first = true;
  for (;;) {
    omf::FramedPart part;
    switch (framer.next_part(part)) {
      case omf::FrameFault::kNone: break;
      case omf::FrameFault::kUnknownKind: return fault(offset, "record of an unknown kind");
      case omf::FrameFault::kLengthTooSmall:
      case omf::FrameFault::kLengthTooLarge: return fault(offset, "record length out of range");
      case omf::FrameFault::kCheckByte: return fault(offset, "check byte wrong");
      default: return fault(offset, "module cut short");
    }
    if (first && part.kind_byte != omf::kStart1) return fault(offset, "module does not begin with its format record");
    first = false;
    if (part.kind() == omf::kEnd) {
      if (part.length != kPartFraming) return fault(offset, "end record with a body");
      records_end = offset;
      return {};
    }
    offset += part.length;
  }
}

LibraryError check_member(std::span<const uint8_t> bytes, size_t offset, size_t size, std::string_view name) {
  if (size < kPartFraming || offset > bytes.size() || bytes.size() - offset < size)
    return fault(offset, "module " + std::string(name) + " not where the index says");
  size_t records_end = 0;
  if (LibraryError e = check_module(bytes, offset, records_end); e.fault != LibraryFault::kNone) return e;
  if (records_end + kPartFraming != offset + size) return fault(offset, "module " + std::string(name) + " of another size");
  return {};
}

LibraryError read_library(std::span<const uint8_t> bytes, bool check_tag, Library& out) {
  out = {};
  omf::Framer framer = framer_of(bytes);
  omf::FramedPart head;
  if (framer.next_part(head) != omf::FrameFault::kNone || head.kind_byte != kHeaderKindByte)
    return fault(0, "no library header");
  const auto body = head.body();
  if (body.size() < kHeaderBody + 1 || body[0] != kHeaderFormat) return fault(0, "bad library header");
  LibraryHeader& h = out.header;
  HeaderFields fields;
  const bool whole = decode_header(body, fields);
  if (!is_digits(fields.created) || !is_digits(fields.revised)) return fault(0, "bad date in the library header");
  h.created = text_of(fields.created);
  h.revised = text_of(fields.revised);
  h.module_count = fields.module_count;
  h.symbol_count = fields.symbol_count;
  h.symbol_offset = fields.symbol_offset;
  if (!whole || fields.tag.empty() || fields.end != body.size()) return fault(0, "bad tag in the library header");
  h.tag = std::string(fields.tag);
  if (check_tag && h.tag != kLibraryTag) return {LibraryFault::kTag, 0, "library tag " + h.tag};
  if (h.module_count == kBadCount || h.symbol_count == kBadCount) return fault(0, "bad count in the library header");
  if (h.module_count == 0 && (h.symbol_count != 0 || h.symbol_offset != 0))
    return fault(0, "symbols in a library without modules");
  if (h.symbol_count == 0 && h.symbol_offset != 0) return fault(0, "symbol index without symbols");

  size_t end = padded(head.length);
  if (end != kIndexStart || !zeros(bytes, head.length, end)) return fault(0, "library header of the wrong size");
  if (h.module_count != 0) {
    out.modules.reserve(h.module_count);
    auto take = [&](std::span<const uint8_t> b) {
      size_t i = 0;
      while (i < b.size()) {
        ModuleIndexEntry e;
        if (!next_module_entry(b, i, e) || !is_digits(e.date) || e.symbol_count == kBadCount || e.name.empty())
          return false;
        ModuleEntry m;
        m.date = text_of(e.date);
        m.offset = e.offset;
        m.size = e.size;
        m.symbol_count = e.symbol_count;
        m.name = std::string(e.name);
        if (out.modules.size() >= h.module_count) return false;
        if (!out.modules.empty() && !(out.modules.back().name < m.name)) return false;
        out.modules.push_back(std::move(m));
      }
      return true;
    };
    if (LibraryError e = read_index(bytes, end, omf::kModuleIndex, "module index", end, take); e.fault != LibraryFault::kNone)
      return e;
    if (out.modules.size() != h.module_count) return fault(kIndexStart, "module count differs from the module index");
    if (!zeros(bytes, end, padded(end))) return fault(end, "padding after the module index not zero");
    end = padded(end);
  }
  if (h.symbol_count != 0) {
    if (h.symbol_offset != end) return fault(end, "symbol index not where the header says");
    out.symbols.reserve(h.symbol_count);
    auto take = [&](std::span<const uint8_t> b) {
      size_t i = 0;
      while (i < b.size()) {
        SymbolIndexEntry e;
        if (!next_symbol_entry(b, i, e) || e.module >= h.module_count || e.name.empty()) return false;
        SymbolEntry s;
        s.module = e.module;
        s.name = std::string(e.name);
        if (out.symbols.size() >= h.symbol_count) return false;
        if (!out.symbols.empty() && !(out.symbols.back().name < s.name)) return false;
        out.symbols.push_back(std::move(s));
      }
      return true;
    };
    if (LibraryError e = read_index(bytes, end, omf::kSymbolIndex, "symbol index", end, take); e.fault != LibraryFault::kNone)
      return e;
    if (out.symbols.size() != h.symbol_count) return fault(h.symbol_offset, "symbol count differs from the symbol index");
    if (!zeros(bytes, end, padded(end))) return fault(end, "padding after the symbol index not zero");
    end = padded(end);
    for (const SymbolEntry& s : out.symbols) out.modules[s.module].symbols.push_back(s.name);
  }
  for (const ModuleEntry& m : out.modules) {
    if (m.symbols.size() != m.symbol_count) return fault(m.offset, "symbol count of module " + m.name + " differs");
    if (m.offset != end) return fault(m.offset, "module " + m.name + " not where the index says");
    if (LibraryError e = check_member(bytes, m.offset, m.size, m.name); e.fault != LibraryFault::kNone) return e;
    if (!zeros(bytes, m.offset + m.size, padded(m.offset + m.size)))
      return fault(m.offset + m.size, "padding after module " + m.name + " not zero");
    end = padded(m.offset + m.size);
  }
  if (bytes.size() - std::min(end, bytes.size()) != sizeof kEndOfLibrary ||
      !std::equal(std::begin(kEndOfLibrary), std::end(kEndOfLibrary), bytes.begin() + static_cast<long>(end)))
    return fault(end, "no end record after the last module");
  out.end_offset = end;
  return {};
}

std::span<const uint8_t> module_records(std::span<const uint8_t> bytes, const ModuleEntry& module) {
  return bytes.subspan(module.offset, module.size - kPartFraming);
}

LibraryLayout lay_out_library(std::string_view created, std::string_view revised, std::span<const ModulePlan> modules,
                              std::span<const SymbolPlan> symbols) {
  CutRecord module_index(omf::kModuleIndex), symbol_index(omf::kSymbolIndex);
  std::vector<uint8_t> entry;
  for (const SymbolPlan& s : symbols) {
    entry.clear();
    put16(entry, s.module);
    put_counted(entry, s.name);
    symbol_index.add(entry);
  }
  size_t module_index_end = kIndexStart;
  if (!modules.empty()) {
    // Entries of a known size: the index's size, and so every module's
    // offset, is known before any entry is made.
    CutRecord sizing(omf::kModuleIndex);
    for (const ModulePlan& m : modules) {
      entry.assign(kModuleEntryFixed + m.name.size(), 0);
      sizing.add(entry);
    }
    module_index_end = padded(kIndexStart + sizing.framed_size());
  }
  const size_t symbol_index_at = module_index_end;
  size_t offset = symbols.empty() ? symbol_index_at : padded(symbol_index_at + symbol_index.framed_size());

  LibraryLayout out;
  out.offsets.reserve(modules.size());
  for (const ModulePlan& m : modules) {
    out.offsets.push_back(static_cast<uint32_t>(offset));
    entry.clear();
    put_text(entry, m.date);
    put32(entry, static_cast<uint32_t>(offset));
    put32(entry, static_cast<uint32_t>(m.records + sizeof kEndOfModule));
    put16(entry, m.symbol_count);
    put_counted(entry, m.name);
    module_index.add(entry);
    offset = padded(offset + m.records + sizeof kEndOfModule);
  }
  out.end_offset = offset;

  std::vector<uint8_t> body;
  body.push_back(kHeaderFormat);
  put_text(body, created);
  put_text(body, revised);
  put16(body, static_cast<uint16_t>(modules.size()));
  put16(body, static_cast<uint16_t>(symbols.size()));
  put32(body, symbols.empty() ? 0 : static_cast<uint32_t>(symbol_index_at));
  put_counted(body, kLibraryTag);
  put_part(out.head, kHeaderKindByte, body);
  out.head.resize(kIndexStart, 0);
  if (!modules.empty()) {
    const std::vector<uint8_t> framed = module_index.framed();
    out.head.insert(out.head.end(), framed.begin(), framed.end());
    out.head.resize(padded(out.head.size()), 0);
  }
  if (!symbols.empty()) {
    const std::vector<uint8_t> framed = symbol_index.framed();
    out.head.insert(out.head.end(), framed.begin(), framed.end());
    out.head.resize(padded(out.head.size()), 0);
  }
  return out;
}

}  // namespace lib513
