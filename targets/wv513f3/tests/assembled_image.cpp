#include "targets/wv513f3/tests/assembled_image.h"

#include <cstdio>
#include <memory>

#include "common/omf/module_reader.h"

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
inline constexpr uint8_t kAbsoluteSection = 0;

// Public kinds whose value is an offset in their section.
bool section_relative(uint8_t kind) { return kind == 1 || kind == 2 || kind == 4; }

struct Reading {
  std::vector<std::vector<uint32_t>> starts;  // by module, by section
  uint32_t base = 0;
  bool header = false;
  uint32_t entry_module = 0, entry_section = 0, entry_offset = 0;
};

bool section_start(const Reading& r, uint32_t module, uint32_t section, uint32_t& start) {
  if (module >= r.starts.size() || section >= r.starts[module].size()) return false;
  start = r.starts[module][section];
  return true;
}

// One record; an empty text to go on, else why the module is refused.
std::string take(Reading& r, AssembledImage& image, int kind, const OmfRecordPtr& rec) {
  switch (kind & 0x7F) {
    case kModuleHeader:
      r.header = true;
      if (const auto* h = omf_as<OmfModuleHeader>(rec); h && h->entry_flag == 1) {
        image.has_entry = true;
        r.entry_module = h->entry_module;
        r.entry_section = h->entry_section;
        r.entry_offset = h->entry_offset;
      }
      return "";
    case kModuleSummary: r.starts.emplace_back(); return "";
    case kSection: {
      const auto* s = omf_as<OmfSectionRecord>(rec);
      if (!s || r.starts.empty()) return "a section outside a module";
      if (s->section_kind != kAbsoluteSection) return std::string("section ") + (s->name ? s->name : "?") + " is not absolute";
      r.starts.back().push_back(s->start_address);
      return "";
    }
    case kPublics:
      if (const auto* p = omf_as<OmfExternalDefList>(rec)) {
        for (const OmfExternalDef& e : p->entries) {
          uint32_t address = e.value, start = 0;
          if (section_relative(e.kind) && section_start(r, static_cast<uint32_t>(r.starts.size() - 1), e.section, start))
            address += start;
          if (e.name) image.labels[e.name] = address & 0xFFFFFF;
        }
      }
      return "";
    case kSectionSelect: {
      const auto* b = omf_as<OmfBodyPosition>(rec);
      if (!b || !section_start(r, b->module_index, b->section_index, r.base)) return "text of an unknown section";
      return "";
    }
    case kText: {
      const auto* d = omf_as<OmfBodyData>(rec);
      if (!d) return "a damaged text record";
      for (size_t i = 0; i < d->bytes.size(); ++i) image.bytes[(r.base + d->offset + i) & 0xFFFFFF] = d->bytes[i];
      return "";
    }
    case kFixups:
      if (const auto* f = omf_as<OmfFixupList>(rec); f && f->count > 0) return "a fixup is left";
      return "";
    default: return "";
  }
}

}  // namespace

std::vector<uint8_t> AssembledImage::bytes_from(uint32_t address) const {
  auto next = labels.end();
  for (auto it = labels.begin(); it != labels.end(); ++it)
    if (it->second > address && (next == labels.end() || it->second < next->second)) next = it;
  const uint32_t end = next == labels.end() ? 0x1000000 : next->second;
  std::vector<uint8_t> out;
  for (auto it = bytes.find(address); it != bytes.end() && it->first == address + out.size() && it->first < end; ++it)
    out.push_back(it->second);
  return out;
}

std::vector<uint8_t> AssembledImage::bytes_of(const std::string& label) const {
  const auto it = labels.find(label);
  return it == labels.end() ? std::vector<uint8_t>{} : bytes_from(it->second);
}

bool read_assembled_image(const std::string& path, AssembledImage& image, std::string& why) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!f) {
    why = "cannot open " + path;
    return false;
  }
  OmfReader reader;
  omf_reader_init(reader, 0, 0, 0, 0);
  Reading r;
  int kind = 0;
  OmfStatus code = OmfStatus::kOk;
  OmfRecordPtr rec;
  while (why.empty() && (code = omf_next_record(reader, f.get(), kind, rec)) == OmfStatus::kOk) {
    if ((kind & 0x7F) == kDebugPart || (kind & 0x7F) == kModuleEnd) break;
    why = take(r, image, kind, rec);
    omf_rec_free(rec, kind);
  }
  omf_reader_free(reader);
  if (why.empty() && code != OmfStatus::kOk && code != OmfStatus::kEndOfFile)
    why = "cannot read the module (code " + std::to_string(status_code(code)) + ")";
  if (why.empty() && !r.header) why = "no module in the file";
  uint32_t start = 0;
  if (why.empty() && image.has_entry && section_start(r, r.entry_module, r.entry_section, start))
    image.entry = (start + r.entry_offset) & 0xFFFFFF;
  if (!why.empty()) why = path + ": " + why;
  return why.empty();
}
