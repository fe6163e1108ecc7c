#include "toolchain/lib/module_scan.h"

#include "common/lib513/record.h"
#include "common/omf/framer.h"
#include "common/omf/module_reader.h"

#include <new>

namespace qlib {

namespace {

using namespace omf;

constexpr uint8_t kStartBytes[] = {3, 2, 3, 3};
constexpr uint8_t kHeaderKind = omf::kModuleHeader, kSummaryKind = omf::kSummary, kSectionKind = omf::kSection,
                  kReferenceKind = omf::kExternals, kDefinitionKind = omf::kPublics, kDebugKind = omf::kDebugStart,
                  kEndKind = omf::kEnd, kLibraryListKind = omf::kLibraryList;
constexpr uint8_t kObjectModuleFormat = 2;

// One record: its parts joined, the kind of its parts.
struct Record {
  uint8_t kind = 0;  // low seven bits
  size_t offset = 0;
  std::vector<uint8_t> body;
};

struct Walk {
  std::span<const uint8_t> bytes;
  size_t at = 0;
  omf::Framer framer;
  omf::FramedRecord framed;

  explicit Walk(std::span<const uint8_t> b) : bytes(b), framer(lib513::framer_of(b)) {}
};

// The next record whole; false on a framing fault, a kind no module
// holds or a continued part of another kind. Memory running out is no
// fault of the module: it ends the run with 936.
bool next_record(Walk& w, Record& r) {
  r.body.clear();
  r.offset = w.at;
  const omf::FrameFault fault = w.framer.next_record(w.framed);
  if (fault == omf::FrameFault::kNoMemory) throw std::bad_alloc();
  if (fault != omf::FrameFault::kNone) return false;
  r.kind = w.framed.kind == 0 && w.framed.parts == 1 ? 0x80 : w.framed.kind;
  r.body.assign(w.framed.body.begin(), w.framed.body.end());
  w.at = static_cast<size_t>(w.framer.position());
  return true;
}

std::string digits_text(const char* s) { return s ? std::string(s) : std::string(); }

// Decodes a record that must use its whole body.
template <class T>
const T* decode(OmfReader& reader, const Record& r, OmfRecordPtr& holder, bool whole) {
  const OmfStatus status = omf_decode_record(reader, r.kind, r.body, holder);
  if (status == OmfStatus::kNoMemory) throw std::bad_alloc();
  if (status != OmfStatus::kOk) return nullptr;
  if (whole && reader.decoded_length != r.body.size()) return nullptr;
  return omf_as<T>(holder);
}

struct ReaderHolder {
  OmfReader r;
  ReaderHolder() { omf_reader_init(r, 0, 0, 0, 1); }
  ~ReaderHolder() { omf_reader_free(r); }
};

}  // namespace

ScanFault scan_module(std::span<const uint8_t> bytes, ModuleInfo& out) {
  out = {};
  ReaderHolder holder;
  OmfReader& reader = holder.r;
  Walk w(bytes);
  Record r;
  OmfRecordPtr rec;

  if (!next_record(w, r) || r.kind != 0x80 || r.body.size() != 6) return ScanFault::kFormat;
  for (size_t i = 0; i < 4; ++i)
    if (r.body[i] != kStartBytes[i]) return ScanFault::kFormat;
  if ((r.body[4] != 0 && r.body[4] != 0xFF) || r.body[5] != 0xFF) return ScanFault::kFormat;
  if (!decode<OmfStartRecord>(reader, r, rec, true)) return ScanFault::kFormat;

  if (!next_record(w, r) || r.kind != kHeaderKind || r.body.empty()) return ScanFault::kFormat;
  out.header_format = r.body[0];
  if (out.header_format != kObjectModuleFormat) return ScanFault::kUnsupported;
  const auto* header = decode<OmfModuleHeader>(reader, r, rec, true);
  if (!header) return ScanFault::kFormat;
  out.versions_ok = header->module_count == 1 && header->version_major == 1 &&
                    (header->version_third == 2 || header->version_third == 3);
  if (!out.versions_ok) return ScanFault::kUnsupported;
  out.name = digits_text(header->module_name);
  out.date = std::string(header->date, 14);
  out.family_text = digits_text(header->family_text);
  if (out.name.empty()) return ScanFault::kFormat;

  // The assembler writes the names of .LIBRARY (every compiled C module
  // has one) between the header and the summary: the list stays in the
  // module's bytes for the linker.
  if (!next_record(w, r)) return ScanFault::kFormat;
  if (r.kind == kLibraryListKind) {
    if (!decode<OmfNameList>(reader, r, rec, true)) return ScanFault::kFormat;
    if (!next_record(w, r)) return ScanFault::kFormat;
  }
  if (r.kind != kSummaryKind || r.body.empty()) return ScanFault::kFormat;
  out.summary_kind = r.body[0];
  if (out.summary_kind != 1) return ScanFault::kUnsupported;
  const auto* summary = decode<OmfModuleSummary>(reader, r, rec, true);
  if (!summary) return ScanFault::kFormat;
  out.language_tag = digits_text(summary->language_tag);
  out.model = summary->model_number;
  out.attribute2 = summary->attribute2;
  const uint32_t sections = summary->section_count;
  const uint32_t references = summary->external_ref_count;
  const uint32_t definitions = summary->external_def_count;

  for (uint32_t i = 0; i < sections; ++i) {
    if (!next_record(w, r) || r.kind != kSectionKind) return ScanFault::kFormat;
    const auto* s = decode<OmfSectionRecord>(reader, r, rec, true);
    if (!s) return ScanFault::kFormat;
    out.sections.push_back({digits_text(s->name), s->class_high, s->size});
  }
  // Each list is one record whose entry count the summary gives; a list
  // of no entries is not written.
  if (references != 0) {
    if (!next_record(w, r) || r.kind != kReferenceKind) return ScanFault::kFormat;
    const auto* list = decode<OmfExternalRefList>(reader, r, rec, true);
    if (!list || list->entries.size() != references) return ScanFault::kFormat;
    for (const OmfExternalRef& e : list->entries) out.references.push_back(digits_text(e.name));
  }
  if (definitions != 0) {
    if (!next_record(w, r) || r.kind != kDefinitionKind) return ScanFault::kFormat;
    const auto* list = decode<OmfExternalDefList>(reader, r, rec, true);
    if (!list || list->entries.size() != definitions) return ScanFault::kFormat;
    for (const OmfExternalDef& e : list->entries) {
      if (!e.name || !*e.name) return ScanFault::kFormat;
      out.defined.push_back(e.name);
    }
  }
  out.debug_at = 0;
  for (;;) {
    const size_t at = w.at;
    if (!next_record(w, r)) return ScanFault::kFormat;
    if (r.kind == kSectionKind || r.kind == kReferenceKind || r.kind == kDefinitionKind || r.kind == kHeaderKind ||
        r.kind == kSummaryKind || r.kind == 0x80)
      return ScanFault::kFormat;
    if (r.kind == kDebugKind && out.debug_at == 0) out.debug_at = at;
    if (r.kind == kEndKind) {
      if (!r.body.empty() || w.at != bytes.size()) return ScanFault::kFormat;
      out.end_at = at;
      if (out.debug_at == 0) out.debug_at = at;
      return ScanFault::kNone;
    }
  }
}

}  // namespace qlib
