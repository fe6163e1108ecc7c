// Loads an absolute module, or an object whose sections are all
// absolute, as the debugger's loader places its text: a section select
// makes its section's start the base, every data record goes to base +
// offset, written with WvdiMemWrite in pieces of at most 1000 bytes once
// the whole module is accepted. The entry point goes into IP; the public
// symbols become the host's symbol texts.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/omf/module_reader.h"
#include "tools/simrun/machine_commands.h"
#include "tools/simrun/standins.h"

namespace simrun {
namespace {

using namespace omf;

inline constexpr uint16_t kLargestPiece = 1000;
inline constexpr int32_t kRegisterIp = 0x4006;
// Placement kind of a section record whose start is fixed.
inline constexpr uint8_t kAbsoluteSection = 0;

// Kinds of the records the loader acts on, without the format bit.
inline constexpr int kModuleHeader = 0x04;
inline constexpr int kModuleSummary = 0x10;
inline constexpr int kSection = 0x12;
inline constexpr int kPublics = 0x16;
inline constexpr int kSectionSelect = 0x20;
inline constexpr int kData = 0x22;
inline constexpr int kFixups = 0x24;
inline constexpr int kDebugPart = 0x30;
inline constexpr int kModuleEnd = 0x7F;

// Public kinds whose value is an offset in their section.
bool section_relative(uint8_t kind) { return kind == 1 || kind == 2 || kind == 4; }

struct Loaded {
  std::vector<std::vector<uint32_t>> section_start;  // by module, by section
  uint32_t base = 0;
  size_t bytes = 0;
  bool has_header = false;
  bool has_entry = false;
  uint32_t entry_module = 0, entry_section = 0, entry_offset = 0;
  std::vector<std::pair<uint32_t, std::string>> symbols;
  struct Text {
    uint32_t address;
    std::vector<uint8_t> bytes;
  };
  std::vector<Text> text;
  int32_t write_result = 0;
};

std::string hex_text(uint32_t v, int digits) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*X", digits, v);
  return buf;
}

std::string tail() {
  std::string s = " err=" + error_stack_text();
  if (!stand_ins().log.empty()) s += " log=" + log_text();
  clear_stand_in_results();
  return s;
}

int32_t write_piece(const TargetModule& module, uint32_t address, const uint8_t* data, uint16_t n) {
  deb_addr a{address, 0, 0};
  wvdi::CallArg args[wvdi::kMaxParams] = {};
  args[0].word = reinterpret_cast<uintptr_t>(&a);
  args[2].word = n;
  args[3].word = reinterpret_cast<uintptr_t>(data);
  return static_cast<int32_t>(module.call("WvdiMemWrite", args));
}

// Whether the module index and section index name a known section; its
// start in *start.
bool section_of(const Loaded& l, uint32_t module, uint32_t section, uint32_t& start) {
  if (module >= l.section_start.size() || section >= l.section_start[module].size()) return false;
  start = l.section_start[module][section];
  return true;
}

// One record of the module; an empty text to go on, else why the module
// is refused.
std::string take(Loaded& l, int kind, const OmfRecordPtr& rec) {
  switch (kind & 0x7F) {
    case kModuleHeader:
      l.has_header = true;
      if (const auto* h = omf_as<OmfModuleHeader>(rec); h && h->entry_flag == 1) {
        l.has_entry = true;
        l.entry_module = h->entry_module;
        l.entry_section = h->entry_section;
        l.entry_offset = h->entry_offset;
      }
      return "";
    case kModuleSummary:
      l.section_start.emplace_back();
      return "";
    case kSection: {
      const auto* s = omf_as<OmfSectionRecord>(rec);
      if (!s || l.section_start.empty()) return "a section outside a module";
      if (s->section_kind != kAbsoluteSection)
        return std::string("section ") + (s->name ? s->name : "?") + " is not absolute";
      l.section_start.back().push_back(s->start_address);
      return "";
    }
    case kPublics:
      if (const auto* p = omf_as<OmfExternalDefList>(rec)) {
        for (const OmfExternalDef& e : p->entries) {
          uint32_t address = e.value, start = 0;
          if (section_relative(e.kind) && section_of(l, static_cast<uint32_t>(l.section_start.size() - 1), e.section, start))
            address += start;
          if (e.name) l.symbols.emplace_back(address & 0xFFFFFF, e.name);
        }
      }
      return "";
    case kSectionSelect: {
      const auto* b = omf_as<OmfBodyPosition>(rec);
      if (!b || !section_of(l, b->module_index, b->section_index, l.base)) return "a block of an unknown section";
      return "";
    }
    case kData: {
      const auto* d = omf_as<OmfBodyData>(rec);
      if (!d) return "a damaged text record";
      // Held until the whole module is accepted: a refused module
      // leaves memory as it was.
      l.text.push_back({l.base + d->offset, {d->bytes.begin(), d->bytes.end()}});
      l.bytes += d->bytes.size();
      return "";
    }
    case kFixups:
      if (const auto* f = omf_as<OmfFixupList>(rec); f && f->count > 0) return "a fixup is left: link the object first";
      return "";
    default:
      return "";
  }
}

}  // namespace

std::string load_module(const TargetModule& module, const std::string& path, bool& ok) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    ok = false;
    return "? cannot open " + path;
  }
  OmfReader reader;
  omf_reader_init(reader, 0, 0, 0, 0);
  Loaded l;
  std::string refused;
  int kind = 0;
  OmfStatus code = OmfStatus::kOk;
  OmfRecordPtr rec;
  while (refused.empty() && (code = omf_next_record(reader, f, kind, rec)) == OmfStatus::kOk) {
    if ((kind & 0x7F) == kDebugPart || (kind & 0x7F) == kModuleEnd) break;
    refused = take(l, kind, rec);
    omf_rec_free(rec, kind);
  }
  omf_reader_free(reader);
  std::fclose(f);
  if (refused.empty() && code != OmfStatus::kOk && code != OmfStatus::kEndOfFile)
    refused = "cannot read the module (code " + std::to_string(status_code(code)) + ")";
  if (refused.empty() && !l.has_header) refused = "no module in the file";
  if (!refused.empty()) {
    ok = false;
    return "? load " + path + ": " + refused + tail();
  }
  for (const Loaded::Text& t : l.text)
    for (size_t done = 0; done < t.bytes.size() && l.write_result == 0;) {
      const auto n = static_cast<uint16_t>(std::min<size_t>(kLargestPiece, t.bytes.size() - done));
      l.write_result = write_piece(module, static_cast<uint32_t>(t.address + done), t.bytes.data() + done, n);
      done += n;
    }
  std::string s = "load " + path + " = " + std::to_string(l.write_result) + " bytes=" + std::to_string(l.bytes);
  uint32_t start = 0;
  if (l.has_entry && section_of(l, l.entry_module, l.entry_section, start)) {
    const uint32_t ip = (start + l.entry_offset) & 0xFFFFFF;
    wvdi::CallArg args[wvdi::kMaxParams] = {};
    args[0].word = kRegisterIp;
    args[1].word = ip;
    module.call("WvdiRegWrite", args);
    s += " entry=" + hex_text(ip, 6);
  }
  for (const auto& [address, name] : l.symbols) stand_ins().symbols[address] = name;
  s += " symbols=" + std::to_string(l.symbols.size());
  return s + tail();
}

}  // namespace simrun
