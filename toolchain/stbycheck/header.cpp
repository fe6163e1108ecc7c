// The module header and the per-module records.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

#include "common/cpuinfo/core.h"
#include "toolchain/stbycheck/load.h"

namespace stby {

namespace {

using namespace omf;

// The families of the modules the check reads: a chip's own, in either
// calling convention; a common object is no chip's program.
inline constexpr cpui::Family kCheckedFamilies[] = {
    cpui::Family::kL,      cpui::Family::kLX,      cpui::Family::kF,      cpui::Family::kFX,
    cpui::Family::kL_Abi2, cpui::Family::kLX_Abi2, cpui::Family::kF_Abi2, cpui::Family::kFX_Abi2};

// A null text is refused before the lookup; a family outside the list above fails the load in
// read_header.
bool known_family(const char* text) {
  if (!text) return false;
  const cpui::Family family = cpui::family_of_word(text);
  return std::find(std::begin(kCheckedFamilies), std::end(kCheckedFamilies), family) != std::end(kCheckedFamilies);
}

// Format 1 takes 1.2 and any later minor version; other formats take exactly 2.1, 2.2 and 3.1.
bool version_accepted(int format, uint32_t major, uint32_t minor) {
  if (format == 1) return major == 1 && minor >= 2;
  return (major == 2 && (minor == 1 || minor == 2)) || (major == 3 && minor == 1);
}

bool passed_over_between_modules(int kind) {
  return kind == omf::kLibraryList || kind == omf::kNamedValues || kind == omf::kGlobalSections ||
         kind == omf::kLinkerControl || kind == omf::twin(omf::kLinkerControl);
}

// The end is inclusive: start 0x1000 with size 0x20 ends at 0x101F. An empty section ends at its
// start and has no range, so build_address_table leaves it out, though it still keeps its index in
// the module.
SectionEntry section_entry(const OmfSectionRecord& s, uint32_t address_mask) {
  SectionEntry e;
  e.start = s.start_address;
  // With this flag the size field is not used; the range spans the whole address mask, so start 0
  // with mask 0xFFFFFF ends at 0xFFFFFF.
  if (s.size_flag == 1) {
    e.end = e.start + address_mask;
    e.has_range = true;
  } else if (s.size != 0) {
    e.end = e.start + s.size - 1;
    e.has_range = true;
  } else {
    e.end = e.start;
  }
  e.type = s.class_high;
  e.sub_kind = s.class_low;
  e.placement = s.section_kind;
  std::memcpy(e.access, s.mode, sizeof e.access);
  return e;
}

// External-reference lists, then external-definition lists, until each
// has given the entries its summary announced.
bool read_external_lists(Records& records, uint32_t refs, uint32_t defs) {
  // The 64-bit sum can't wrap while it is compared with a 32-bit total. An empty list is refused
  // because it would not advance the count. The last list may overshoot: for 3 announced entries,
  // two lists of 2 are accepted. A total of 0 reads no record at all.
  for (uint64_t seen = 0; seen < refs;) {
    if (!records.next() || records.kind() != 0x14) return false;
    const auto* l = records.as<OmfExternalRefList>();
    if (!l || l->count == 0) return false;
    seen += l->count;
  }
  for (uint64_t seen = 0; seen < defs;) {
    if (!records.next() || records.kind() != 0x16) return false;
    const auto* l = records.as<OmfExternalDefList>();
    if (!l || l->count == 0) return false;
    seen += l->count;
  }
  return true;
}

}  // namespace

// Ends with the module header as the current record; read_module_part then begins by reading the
// next one. The fields set here, above all the version and address mask, steer the parts that
// follow.
bool read_header(StbyRun& run, Records& records) {
  LoadInfo& info = run.info;
  if (!records.next() || (records.kind() != 0x80 && records.kind() != 0x81)) return false;
  info.format = run.reader.format;
  if (!records.next()) return false;
  // The 0x82 record is optional; whichever way this goes, the header record must be current next.
  if (records.kind() == 0x82 && !records.next()) return false;
  if (records.kind() != 0x04) return false;
  const auto* h = records.as<OmfModuleHeader>();
  if (!h || h->header_kind != 0) return false;
  // In format 1 the minor version is the third version word: the linker
  // writes "01" "03" and leaves the second 0.
  const uint32_t major = run.reader.version[0];
  const uint32_t minor = omf_minor_version(run.reader);
  if (!version_accepted(info.format, major, minor)) return false;
  // The high byte is the major version, so 3.1 becomes 0x301, the form the comparisons in
  // read_module_part use.
  info.version = major * 256 + minor;
  if (!known_family(h->family_text)) return false;
  info.family = h->family_text;
  info.module_count = h->module_count;
  info.has_entry = h->entry_flag == 1;
  info.entry_module = h->entry_module;
  info.entry_section = h->entry_section;
  info.entry_offset = h->entry_offset;
  info.address_mask = run.reader.address_mask[0];
  return true;
}

// Modules and their sections are stored in record order, because later records refer to them by
// index. A failure can leave the tables partly filled.
bool read_module_part(StbyRun& run, Records& records) {
  LoadInfo& info = run.info;
  try {
    for (uint32_t i = 0; i < info.module_count; ++i) {
      // Reads at least one record, then goes on past the kinds allowed between modules.
      do {
        if (!records.next()) return false;
      } while (passed_over_between_modules(records.kind()));
      if (records.kind() != 0x10) return false;
      const auto* summary = records.as<OmfModuleSummary>();
      if (!summary || summary->summary_kind != 0) return false;
      // The reference holds only until the next emplace_back, which may move the vector's
      // elements, so it is not used beyond this iteration.
      ModuleInfo& m = info.modules.emplace_back();
      m.name = summary->module_name;
      m.language = language_of(summary->language_tag);
      m.files.reserve(summary->source_files.size());
      for (const char* f : summary->source_files) m.files.push_back({f, base_name_of(f)});
      // The counts are copied before the loop below moves the reader on to other records.
      const uint32_t sections = summary->section_count;
      const uint32_t refs = summary->external_ref_count;
      const uint32_t defs = summary->external_def_count;
      for (uint32_t s = 0; s < sections; ++s) {
        if (!records.next() || records.kind() != 0x12) return false;
        const auto* rec = records.as<OmfSectionRecord>();
        if (!rec) return false;
        m.sections.push_back(section_entry(*rec, info.address_mask));
      }
      // The last module has no following summary to seek to, so in a 2.1 file of two modules the
      // first seeks to 0x90 and the second reads its external lists. Version 3.1 seeks to 0x97 for
      // each module.
      const bool more = i + 1 < info.module_count;
      if (info.version >= 0x301) {
        if (!records.seek_and_read(0x97)) return false;
      } else if (info.version >= 0x200 && more) {
        // The next module's summary is read by the loop.
        if (!records.seek(0x90)) return false;
      } else if (!read_external_lists(records, refs, defs)) {
        return false;
      }
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  // The table stores module and section indices, so it is built once all modules are in place; the
  // debug part already looks up warning addresses in it.
  build_address_table(info);
  return true;
}

}  // namespace stby
