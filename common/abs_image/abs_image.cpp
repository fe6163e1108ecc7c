#include "common/abs_image/abs_image.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "common/omf/module_reader.h"
#include "platform/input_file.h"

namespace abs_image {
namespace {

using namespace omf;

// Kinds of the records read, without the format bit.
inline constexpr int kModuleHeader = 0x04;
inline constexpr int kModuleSummary = 0x10;
inline constexpr int kSection = 0x12;
inline constexpr int kPublics = 0x16;
inline constexpr int kSectionSelect = 0x20;
inline constexpr int kText = 0x22;
inline constexpr int kFixups = 0x24;
inline constexpr int kDebugPart = 0x30;
inline constexpr int kModuleEnd = 0x7F;
// Placement kind of a section record whose start is fixed.
inline constexpr uint8_t kAbsoluteSection = 0;
inline constexpr uint32_t kAddressMask = 0xFFFFFF;

// Public kinds whose value is an offset in their section.
bool section_relative(uint8_t kind) { return kind == 1 || kind == 2 || kind == 4; }

struct Reading {
  std::vector<std::vector<uint32_t>> starts;  // by module, by section
  uint32_t base = 0;
  bool header = false;
  uint32_t entry_module = 0, entry_section = 0, entry_offset = 0;
};

// Whether the module and section indices name a known section; its start
// in `start`.
bool section_start(const Reading& r, uint32_t module, uint32_t section, uint32_t& start) {
  if (module >= r.starts.size() || section >= r.starts[module].size()) return false;
  start = r.starts[module][section];
  return true;
}

using Kind = Refusal::Kind;

Refusal refuse(Kind kind, std::string section = {}, int status = 0) {
  Refusal r;
  r.kind = kind;
  r.section = std::move(section);
  r.status = status;
  return r;
}

// One record; kNone to go on.
Refusal take(Reading& r, Image& image, int kind, const OmfRecordPtr& rec) {
  switch (kind & 0x7F) {
    case kModuleHeader:
      r.header = true;
      if (const auto* h = omf_as<OmfModuleHeader>(rec); h && h->entry_flag == 1) {
        image.has_entry = true;
        r.entry_module = h->entry_module;
        r.entry_section = h->entry_section;
        r.entry_offset = h->entry_offset;
      }
      return {};
    case kModuleSummary: r.starts.emplace_back(); return {};
    case kSection: {
      const auto* s = omf_as<OmfSectionRecord>(rec);
      if (!s || r.starts.empty()) return refuse(Kind::kSectionOutsideModule);
      if (s->section_kind != kAbsoluteSection) return refuse(Kind::kNotAbsolute, s->name ? s->name : "?");
      r.starts.back().push_back(s->start_address);
      return {};
    }
    case kPublics:
      if (const auto* p = omf_as<OmfExternalDefList>(rec)) {
        for (const OmfExternalDef& e : p->entries) {
          uint32_t address = e.value, start = 0;
          const auto module = static_cast<uint32_t>(r.starts.size() - 1);
          if (section_relative(e.kind) && section_start(r, module, e.section, start))
            address += start;
          if (e.name) image.labels.push_back({address & kAddressMask, e.name});
        }
      }
      return {};
    case kSectionSelect: {
      const auto* b = omf_as<OmfBodyPosition>(rec);
      if (!b || !section_start(r, b->module_index, b->section_index, r.base)) return refuse(Kind::kUnknownSection);
      return {};
    }
    case kText: {
      const auto* d = omf_as<OmfBodyData>(rec);
      if (!d) return refuse(Kind::kDamagedText);
      image.texts.push_back({r.base + d->offset, {d->bytes.begin(), d->bytes.end()}});
      image.byte_count += d->bytes.size();
      return {};
    }
    case kFixups:
      if (const auto* f = omf_as<OmfFixupList>(rec); f && f->count > 0) return refuse(Kind::kFixupLeft);
      return {};
    default: return {};
  }
}

}  // namespace

Refusal read(const std::string& path, Image& image) {
  // Opened once and examined on that descriptor: a directory or a special
  // file is no module, and the file read is one of the run's inputs, so
  // that nothing the session writes can land on it.
  plat::InputFault fault = plat::InputFault::kNone;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(plat::open_input_stream(path, {}, fault), std::fclose);
  if (!f) return refuse(Kind::kCannotOpen);
  OmfReader reader;
  omf_reader_init(reader, 0, 0, 0, 0);
  Reading r;
  Refusal refused;
  int kind = 0;
  OmfStatus code = OmfStatus::kOk;
  OmfRecordPtr rec;
  // Every record is framed and checked to the module's end, the debug
  // part's too (the image takes nothing from it): a module cut short
  // anywhere is refused, as every other reader of modules refuses it.
  bool in_debug_part = false, ended = false;
  while (refused.kind == Kind::kNone && (code = omf_next_record(reader, f.get(), kind, rec)) == OmfStatus::kOk) {
    if ((kind & 0x7F) == kDebugPart) in_debug_part = true;
    ended = (kind & 0x7F) == kModuleEnd;
    if (!in_debug_part && !ended) refused = take(r, image, kind, rec);
    omf_rec_free(rec, kind);
    if (ended) break;
  }
  omf_reader_free(reader);
  if (refused.kind != Kind::kNone) return refused;
  if (code != OmfStatus::kOk && code != OmfStatus::kEndOfFile) return refuse(Kind::kUnreadable, {}, status_code(code));
  if (!r.header) return refuse(Kind::kNoModule);
  if (!ended) return refuse(Kind::kCutShort);
  uint32_t start = 0;
  if (image.has_entry && section_start(r, r.entry_module, r.entry_section, start))
    image.entry = (start + r.entry_offset) & kAddressMask;
  return {};
}

std::string reason(const Refusal& r) {
  switch (r.kind) {
    case Kind::kNone: return "";
    case Kind::kCannotOpen: return "cannot open";
    case Kind::kSectionOutsideModule: return "a section outside a module";
    case Kind::kNotAbsolute: return "section " + r.section + " is not absolute";
    case Kind::kUnknownSection: return "a block of an unknown section";
    case Kind::kDamagedText: return "a damaged text record";
    case Kind::kFixupLeft: return "a fixup is left: link the object first";
    case Kind::kUnreadable: return "cannot read the module (code " + std::to_string(r.status) + ")";
    case Kind::kNoModule: return "no module in the file";
    case Kind::kCutShort: return "the module is cut short (no end record)";
  }
  return "";
}

}  // namespace abs_image
