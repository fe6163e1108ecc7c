// dbg_load_abs and its parts: the header, the module records with their
// sections, the indexes over all modules, then (image.cpp) the memory
// image and the debug part, and the unload that every load begins with.
#include "debugger/engine/debug_info/loader.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <sys/stat.h>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/debug_info/image.h"
#include "debugger/engine/debug_info/loader_state.h"
#include "debugger/engine/debug_info/name_set.h"
#include "debugger/engine/debug_info/pool.h"
#include "debugger/engine/debug_info/readers.h"
#include "debugger/engine/debug_info/record_fields.h"
#include "debugger/engine/debug_info/record_kinds.h"
#include "debugger/engine/debug_info/sorts.h"
#include "debugger/engine/debug_info/unload_hooks.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/load/download_notice.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/target/target_queries.h"
#include "debugger/engine/text/paths.h"

namespace {

inline constexpr uint32_t kNoticeOtherSeries = 4610;
inline constexpr uint32_t kNoticeNoEntry = 4354;
inline constexpr uint32_t kRegIp = 0x4006;
inline constexpr uint32_t kModeMask = 0x7F;
inline constexpr intptr_t kLoadFinished = 257;
inline constexpr int kCheckOtherSeries = 1, kCheckUnknown = 2;
inline constexpr uint8_t kEncodedName = 1;

struct LoaderSwitches {
  char slots[kTextSlots][kTextSlotSize] = {};
};
LoaderSwitches g_switches;

// Major in the high byte, so versions compare as numbers: 3.1 is 0x0301, 2.2 is 0x0202.
uint16_t version_word(uint16_t major, uint16_t minor) {
  return static_cast<uint16_t>((major & 0xFF) << 8 | (minor & 0xFF));
}

// Format 1 takes 1.2 and later minors of 1; other formats take exactly 2.1, 2.2 and 3.1.
bool version_accepted(int format, uint16_t major, uint16_t minor) {
  if (format == 1) return major == 1 && minor >= 2;
  return (major == 2 && (minor == 1 || minor == 2)) || (major == 3 && minor == 1);
}

// Asks through the descriptor, so the read position does not move. A -1 means the size is unknown,
// and the caller then leaves out its size check.
long file_size_of(std::FILE* f) {
  struct stat st {};
  return ::fstat(fileno(f), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

// Expects a leading record, an optional record of strings, then the module header. The model is
// registered before the header's values are checked, so on an error it exists half filled, and the
// caller has to unload it.
int read_header(std::FILE* file) {
  LoaderState& s = loader_state();
  if (dbg_next_record()) return kErrFormat;
  const auto* lead = cur<omf::OmfStartRecord>();
  if (!lead || (cur_kind() != kRecLeading1 && cur_kind() != kRecLeading2)) return kErrFormat;
  const uint8_t language = dbg_fields::language_byte(*lead);
  if (dbg_next_record()) return kErrFormat;
  if (cur_kind() == kRecStrings) {
    // Moved out because the next record read takes over s.record; the strings are then held until
    // dbg_unload.
    s.kept_strings = std::move(s.record);
    if (dbg_next_record()) return kErrFormat;
  }
  const auto* h = cur<omf::OmfModuleHeader>();
  if (cur_kind() != kRecHeader || !h) return kErrFormat;
  dbg_info* info = new (std::nothrow) dbg_info;
  if (!info) return kErrTable;
  dbg_model_set(info);
  const dbg_fields::Header f = dbg_fields::header(*h, s.active->format);
  info->language_byte = language;
  info->kind = f.kind;
  if (f.kind != 0) return kErrFormat;
  info->module_count = f.module_count;
  if (!version_accepted(s.active->format, f.major, f.minor)) return kErrFormat;
  info->version = version_word(f.major, f.minor);
  info->address_size = f.address_size;
  info->entry_known = f.entry_flag == 1;
  if (info->entry_known) {
    info->entry_module = f.entry_module;
    info->entry_section = f.entry_section;
    // Only the offset within the entry section for now; load() adds the section's start once the
    // sections are known.
    info->entry_address = static_cast<int32_t>(f.entry_offset);
  }
  info->cpu_name = f.cpu_name;
  // The answer packs two values: the low four bits judge the processor, the next four give the ABI
  // variant. 0x11 would mean another series and also set the ABI flag.
  const int check = cpu_name_check(info->cpu_name);
  // Another series is only a notice and the load goes on, while an unknown processor ends it. With
  // the check switched off neither has an effect.
  if ((check & 0xF) == kCheckOtherSeries && s.cpu_check) err_push_text(kNoticeOtherSeries, info->cpu_name);
  if ((check & 0xF) == kCheckUnknown && s.cpu_check) return kErrFormat;
  if (((check >> 4) & 0xF) == 1) info->cpu_abi_flag = 1;
  // Every module has a record of its own in the file: a count beyond the
  // file's bytes is no module table to make.
  const long size = file_size_of(file);
  if (size >= 0 && info->module_count > static_cast<uint64_t>(size)) return kErrFormat;
  try {
    info->modules.resize(info->module_count);
  } catch (const std::bad_alloc&) {
    return kErrTable;
  }
  for (uint32_t i = 0; i < info->module_count; ++i) info->modules[i].number = static_cast<int32_t>(i);
  return 0;
}

// Looks only at the start of the tag; the three prefixes exclude each other, so their order does
// not matter.
uint8_t language_of(const char* tag) {
  if (std::strncmp(tag, "A_", 2) == 0) return kLanguageAsm;
  if (std::strncmp(tag, "C_", 2) == 0) return kLanguageC;
  if (std::strncmp(tag, "CP_", 3) == 0) return kLanguageCpp;
  return kLanguageOther;
}

// The greatest address of the program's address space.
uint32_t largest_address() {
  // The value is taken as a number of address bytes: 3 gives 0xFFFFFF. From 4 on, the shift would
  // reach the full width of the type, which C++ leaves undefined, so those cases and 0 yield the
  // 32-bit maximum directly.
  const uint32_t a = dbg_info_flags();
  return a == 0 || a >= 4 ? 0xFFFFFFFFu : (1u << (8 * a)) - 1;
}

int fill_module(dbg_module& m, const dbg_fields::Module& f) {
  dbg_info* info = dbg_model();
  m.name = f.name;
  m.reserved = f.reserved;
  if (f.reserved != 0) return kErrFormat;
  m.language = language_of(f.language_tag);
  if (m.language == kLanguageC || m.language == kLanguageCpp) ++info->c_module_count;
  // Bit 7 holds the large-model bit, the rest the low seven flags: 1 and 0x05 give 0x85.
  m.model_flags = static_cast<uint8_t>((f.large_model & 1) << 7 | (f.flags_byte & 0x7F));
  m.section_count = f.section_count;
  try {
    m.sources.resize(f.sources.size());
    for (size_t i = 0; i < f.sources.size(); ++i) {
      dbg_source& src = m.sources[i];
      src.recorded_path = f.sources[i] ? f.sources[i] : "";
      const char* part = path_file_part(src.recorded_path);
      const size_t n = std::strlen(part) + 1;
      // The source owns this copy of the bare file name, and file_name points into it.
      src.file_name_copy.reset(new char[n]);
      std::memcpy(src.file_name_copy.get(), part, n);
      src.file_name = src.file_name_copy.get();
    }
    // Keeps one element even for a module without sections; section_count stays 0, so checks
    // against it still refuse every section number.
    m.sections.resize(std::max<uint32_t>(1, f.section_count));
  } catch (const std::bad_alloc&) {
    return kErrTable;
  }
  return 0;
}

void fill_section(dbg_section& d, const dbg_fields::Section& f) {
  dbg_info* info = dbg_model();
  d.start = f.start;
  d.extra = f.extra;
  // Attribute in bits 8 and 9, kind in bits 4 to 7, subkind in bits 0 to 3: 1, 2 and 3 give 0x123.
  d.attributes = static_cast<uint16_t>((f.attribute & 3) << 8 | (f.kind & 0xF) << 4 | (f.subkind & 0xF));
  if (f.to_end == 1) {
    d.end = d.start + largest_address();
    d.attributes |= kSectionSized;
  } else if (f.size > 0) {
    // The end is inclusive: start 0x1000 and size 0x200 end at 0x11FF.
    d.end = d.start + f.size - 1;
    d.attributes |= kSectionSized;
  } else {
    // An empty section ends where it starts, just like one of a single byte; only the missing
    // kSectionSized flag tells them apart and keeps it out of the code ranges.
    d.end = d.start;
  }
  // Four fields of two bits, the first one highest: 1, 0, 2, 3 give 0x4B. map_class tests the
  // upper three by their masks.
  d.access = static_cast<uint16_t>((f.access[0] & 3) << 6 | (f.access[1] & 3) << 4 | (f.access[2] & 3) << 2 |
                                   (f.access[3] & 3));
  if (d.attributes & kSectionSized) ++info->code_range_count;
  if (section_kind(d.attributes) == kSectionStack) stack_top_mark_raise(d.end + 1);
}

// The name directory of a module (on-demand mode): type names to the
// header's global list, the first module's of a name; the rest to the
// module's list.
int take_directory(dbg_module& m) {
  dbg_info* info = dbg_model();
  const auto* dir = cur<omf::OmfStringRefList>();
  if (!dir) return kErrFormat;
  // Points at the link to fill next, so entries keep the file's order and the first needs no
  // special case.
  dbg_name_entry** tail = &m.dir_list;
  for (const omf::OmfStringRef& raw : dir->entries) {
    const dbg_fields::DirectoryEntry e = dbg_fields::directory_entry(raw);
    if (e.kind == kNameType) {
      const int r = name_set_insert(e.name);
      if (r == kErrTable) return kErrTable;
      // The name set lives across all modules of a load, so a type name already met, here or in an
      // earlier module, gets no entry.
      if (r != kNameAdded) continue;
    }
    // Zeroed memory leaves the link and the display name null until set. The entries belong to the
    // pool and go together in dbg_unload.
    auto* n = static_cast<dbg_name_entry*>(dbg_alloc(sizeof(dbg_name_entry), kAllocPool | kAllocZero));
    if (!n) return kErrTable;
    n->module = m.number;
    n->kind = e.kind;
    n->name = e.name;
    if (e.encoded == kEncodedName) {
      if (int r = make_entry_display_name(n); r) return r;
    }
    if (e.kind == kNameType) {
      try {
        info->name_entries.push_back(n);
      } catch (const std::bad_alloc&) {
        return kErrTable;
      }
      ++info->names_count;
      if (n->display_name) ++info->names_with_display_count;
      continue;
    }
    *tail = n;
    tail = &n->next;
    ++m.dir_count;
    if (n->display_name) ++m.dir_display_count;
    if (e.kind == kNameStatic) ++m.static_count;
  }
  info->local_names_count += m.dir_count;
  info->local_names_with_display_count += static_cast<int32_t>(m.dir_display_count);
  // What is not static counts as global: 10 entries with 3 statics add 7.
  info->global_count += static_cast<int32_t>(m.dir_count) - m.static_count;
  return 0;
}

// A list counted off by its records (0x14 then 0x16).
template <class List>
int read_list(int kind, uint32_t count) {
  while (count > 0) {
    if (dbg_next_record() || cur_kind() != kind) return kErrFormat;
    const auto* l = cur<List>();
    if (!l) return kErrFormat;
    const uint32_t n = dbg_fields::list_count(*l);
    // A record counting 0 would keep the loop from ending its count, and one counting more than is
    // left would wrap it. For a count of 10, records of 6 and 4 pass, 6 and 5 fail.
    if (n == 0 || n > count) return kErrFormat;
    count -= n;
  }
  return 0;
}

// Walks the module records in file order, filling info->modules one by one. Errors return with the
// name set still allocated; load() frees it.
int read_modules() {
  LoaderState& s = loader_state();
  dbg_info* info = dbg_model();
  const bool on_demand = info->flags & kOnDemand;
  if (on_demand)
    if (int r = name_set_make(name_set_buckets_for(info->module_count), name_set_buckets_for(info->module_count) * 2 / 5 + 1); r)
      return r;
  const uint16_t v = info->version;
  // n moves on only after a complete module, so the records skipped below don't use up a place in
  // the table.
  for (uint32_t n = 0; n < info->module_count;) {
    if (dbg_next_record()) return kErrFormat;
    const int kind = cur_kind();
    if (kind == kRecLibraries || kind == kRecNamedValues || kind == kRecGlobalSections ||
        kind == kRecLinkerControl || kind == kRecF0)
      continue;
    const auto* rec = cur<omf::OmfModuleSummary>();
    if (kind != kRecModule || !rec) return kErrFormat;
    const dbg_fields::Module f = dbg_fields::module(*rec);
    dbg_module& m = info->modules[n];
    if (int r = fill_module(m, f); r) return r;
    for (uint32_t i = 0; i < f.section_count; ++i) {
      // A failed read leaves sec null, so it is caught by the same test as a record of the wrong
      // kind.
      const auto* sec = dbg_next_record() == 0 ? cur<omf::OmfSectionRecord>() : nullptr;
      if (cur_kind() != kRecSection || !sec) return kErrFormat;
      fill_section(m.sections[i], dbg_fields::section(*sec));
    }
    const bool last = n + 1 == info->module_count;
    if (version_is_31(v)) {
      // The directory is looked for and checked in each 3.1 module, but its entries are taken only
      // in on-demand mode.
      if (omf::omf_seek_type(*s.active, s.file, 0x80 | kRecNameDirectory) != omf::OmfStatus::kOk) return kErrFormat;
      if (dbg_next_record() || cur_kind() != kRecNameDirectory) return kErrFormat;
      if (on_demand)
        if (int r = take_directory(m); r) return r;
    }
    // The last module's two lists are read record by record, since no further module record
    // follows to seek to and load_image must continue right behind them.
    if (v < 0x0200 || last) {
      if (int r = read_list<omf::OmfExternalRefList>(kRecExternals, f.first_list); r) return r;
      if (int r = read_list<omf::OmfExternalDefList>(kRecPublics, f.second_list); r) return r;
    } else if (!version_is_31(v)) {
      // Between modules of version 2 the lists are jumped over by seeking the next module record.
      if (omf::omf_seek_type(*s.active, s.file, 0x80 | kRecModule) != omf::OmfStatus::kOk) return kErrFormat;
    }
    ++n;
  }
  name_set_free();
  return 0;
}

// The access class of a code range in the target's memory map.
int32_t map_class(const dbg_section& s) {
  // The three accesses add up to 4, 2 and 1: 0x4B sets the first and the last and gives 5.
  int32_t c = 0;
  if (s.access & 0x0C) c += 4;
  if (s.access & 0x30) c += 2;
  if (s.access & 0xC0) c += 1;
  // A range with the last access alone is entered as class 5 too, unless the area option is on.
  if (c == 1 && !load_area_option_get()) c = 5;
  return c;
}

int enter_code_ranges() {
  const dbg_info* info = dbg_model();
  int32_t previous = -1;
  for (const dbg_code_range& r : info->code_ranges) {
    const dbg_section& s = *r.section;
    const int32_t c = map_class(s);
    uint32_t start = s.start;
    // Only a range of the same class as the one before can be joined to an area already entered.
    if (c == previous) {
      WvdiMapRecord found{{s.start, 0, 0}, s.end, c, {}};
      // Joins when the gap is within the section's extra: an area ending at 0x10FF, a start of
      // 0x1102 and an extra of 4 give a gap of 3, so the new area begins at the found one's start
      // and covers both.
      if (CallWvdiMapSch(&found) == 0 && found.kind == c && s.start - found.end <= s.extra) start = found.start.address;
    }
    previous = c;
    const WvdiMapRecord area{{start, 0, 0}, s.end, c, {}};
    if (int32_t e = CallWvdiMapSet(&area); e != 0) return e;
  }
  return 0;
}

// The directory arrays of on-demand mode: per module a slice by name and
// one by display name, and the header's type names likewise.
int build_directory_arrays() {
  dbg_info* info = dbg_model();
  try {
    // Both arrays get their final size first, because the modules keep pointers into them that a
    // later growth would invalidate.
    info->local_names_by_name.assign(info->local_names_count, nullptr);
    info->local_names_by_display.assign(static_cast<size_t>(info->local_names_with_display_count), nullptr);
    size_t at = 0, at_display = 0;
    for (dbg_module& m : info->modules) {
      // An abort leaves the arrays half filled; load() answers the -1 by unloading the model.
      if (DebProgressCheckAbort()) return -1;
      m.dir_by_name = info->local_names_by_name.data() + at;
      m.dir_by_display = info->local_names_by_display.data() + at_display;
      for (dbg_name_entry* e = m.dir_list; e; e = e->next) {
        info->local_names_by_name[at++] = e;
        if (e->display_name) info->local_names_by_display[at_display++] = e;
      }
      dbg_sort_entries_by_name(m.dir_by_name, m.dir_by_name + m.dir_count);
      dbg_sort_entries_by_display(m.dir_by_display, m.dir_by_display + m.dir_display_count);
    }
    // Sorting works on a copy, so name_entries stays in the order of the file.
    info->name_entries_by_name = info->name_entries;
    dbg_sort_entries_by_name(info->name_entries_by_name.data(),
                             info->name_entries_by_name.data() + info->name_entries_by_name.size());
    for (dbg_name_entry* e : info->name_entries)
      if (e->display_name) info->name_entries_by_display.push_back(e);
    dbg_sort_entries_by_display(info->name_entries_by_display.data(),
                                info->name_entries_by_display.data() + info->name_entries_by_display.size());
  } catch (const std::bad_alloc&) {
    return kErrTable;
  }
  return 0;
}

int build_indexes(int mode) {
  dbg_info* info = dbg_model();
  try {
    info->modules_by_name.reserve(info->modules.size());
    // These are pointers into info->modules, as the code ranges point at its sections; neither
    // vector may grow from here on.
    for (dbg_module& m : info->modules) info->modules_by_name.push_back(&m);
    dbg_sort_modules_by_name(info->modules_by_name);
    for (dbg_module& m : info->modules)
      for (uint32_t i = 0; i < m.section_count; ++i) {
        const dbg_section& s = m.sections[i];
        // Leaves out sections without a size and those whose end wrapped below their start.
        if ((s.attributes & kSectionSized) && s.end >= s.start)
          info->code_ranges.push_back(dbg_code_range{&s, static_cast<uint32_t>(m.number)});
      }
    dbg_sort_code_ranges(info->code_ranges);
  } catch (const std::bad_alloc&) {
    return kErrTable;
  }
  if (load_map_option_get() && mode != static_cast<int>(kLoadDebugOnly) && DebInfoGetDebugType() == kDebugSimulator)
    if (int r = enter_code_ranges(); r) return r;
  if (info->flags & kOnDemand) return build_directory_arrays();
  return 0;
}

// A returned error other than -1 is pushed first.
int pushed(int r) { return r == -1 || r == 0 ? r : err_push(static_cast<uint32_t>(r)); }

// Step 11: whether the program has its timer-overflow header.
void report_load_finished(int mode) {
  deb_addr a{};
  // Looking up the symbol may push errors of its own. Those added after this count are removed
  // again, so a program without the symbol loads with no complaint, and earlier notices stay.
  const int32_t pending = err_count();
  const int found = expr_to_addr("__EXETMROVFHDR", &a) == 0 ? 1 : 0;
  while (err_count() > pending) err_remove(pending);
  if (mode != static_cast<int>(kLoadDebugOnly)) CallWvdiEnvSendCommand(kEnvCommandLoad, kLoadFinished, found);
}

// Runs the phases in order: header, modules, indexes, image, debug part, entry point. A failure on
// the way unloads the model before returning, so no half-loaded program stays behind. Errors go
// through pushed(), with -1 handed back unpushed.
int load(std::FILE* file, const char* path, uint32_t option) {
  LoaderState& s = loader_state();
  const int mode = static_cast<int>(option & kModeMask);
  const bool writes = mode != static_cast<int>(kLoadDebugOnly);
  if (int r = read_header(file); r) {
    dbg_unload();
    return pushed(r);
  }
  dbg_info* info = dbg_model();
  const size_t n = std::strlen(path) + 1;
  // Without memory the name stays null and the load goes on; an on-demand load then ends in
  // load_debug_part, which needs the name.
  info->file_name.reset(new (std::nothrow) char[n]);
  if (info->file_name) std::memcpy(info->file_name.get(), path, n);
  if (option & kLoadOnDemand) {
    info->flags |= kOnDemand;
    // Only version 3.1 can be read on demand. For older ones the user is asked: agreeing turns
    // this into a full load, declining ends it with -1.
    if (version_is_31(info->version)) {
      DebProgressSetRange(static_cast<int32_t>(info->module_count + 2));
      s.progress_counter = 0;
    } else if (ask_full_load()) {
      info->flags &= static_cast<uint8_t>(~kOnDemand);
    } else {
      s.record.reset();
      dbg_unload();
      return -1;
    }
  }
  if (int r = read_modules(); r) {
    name_set_free();
    s.record.reset();
    dbg_unload();
    return pushed(r);
  }
  if (int r = build_indexes(mode); r) {
    dbg_unload();
    return pushed(r);
  }
  // The download is announced only after header, modules and indexes proved readable, so a
  // malformed table is refused before the target is involved.
  if (writes) {
    // An absolute module always writes code the chip runs.
    if (load_download_start(kDownloadAbsolute, 1) != 0) {
      dbg_unload();
      return -1;
    }
  }
  if (int r = load_image(mode); r) {
    s.record.reset();
    dbg_unload();
    if (writes) {
      // A download that can't be closed returns the image's error unpushed and without the
      // finished command.
      if (load_download_end(r) != 0) return r;
      CallWvdiEnvSendCommand(kEnvCommandLoad, kLoadFinished, 0);
    }
    return pushed(r);
  }
  if (writes && load_download_end(0) != 0) {
    dbg_unload();
    return -1;
  }
  if (mode != static_cast<int>(kLoadCodeOnly)) {
    if (int r = load_debug_part(); r) {
      name_set_free();
      s.record.reset();
      dbg_unload();
      if (writes) CallWvdiEnvSendCommand(kEnvCommandLoad, kLoadFinished, 0);
      return pushed(r);
    }
  }
  // Must come while the model is still loaded, as it looks up a symbol; a code-only load drops the
  // model further down.
  report_load_finished(mode);
  src_close();
  int result = 0;
  // A program without an entry point still loads: it gets address 0 and a notice, and the register
  // is left as it was.
  if (!info->entry_known) {
    info->entry_address = 0;
    err_push(kNoticeNoEntry);
  } else {
    const dbg_module* m = dbg_module_at(info->entry_module);
    if (!m || info->entry_section >= m->section_count) {
      dbg_unload();
      return pushed(kErrFormat);
    }
    // Turns the offset from the header into an address: a section at 0xC00000 with offset 0x120
    // gives 0xC00120. Running it twice would add the start twice.
    info->entry_address = static_cast<int32_t>(m->sections[info->entry_section].start + static_cast<uint32_t>(info->entry_address));
    if (writes) result = reg_write(kRegIp, static_cast<uint32_t>(info->entry_address) & 0xFFFFFF);
  }
  if (writes) CallWvdiChangeInfSetMemory();
  if (result != 0) {
    dbg_unload();
    return result;
  }
  // The model served only to place the code, so after a successful code-only load dbg_is_loaded()
  // gives 0.
  if (mode == static_cast<int>(kLoadCodeOnly)) dbg_unload();
  return 0;
}

}  // namespace

int dbg_load_abs(std::FILE* file, const char* path, uint32_t option) {
  LoaderState& s = loader_state();
  // Comes before the unload, so an adapter that does not answer leaves the previous program
  // loaded.
  if (s.download_adapter) {
    if (int32_t r = CallWvdiPrlCheckAdapter(); r != 0) return r;
    if (int32_t r = CallWvdiPrlInit(0); r != 0) return r;
  }
  // Must precede the settings below, since it resets the reader and the counters.
  dbg_unload();
  omf::omf_reader_init(s.reader, 0, 0, 0, 0);
  s.active = &s.reader;
  s.file = file;
  s.mode = static_cast<int>(option & kModeMask);
  s.progress = true;
  s.progress_counter = 0;
  s.records_counted = 0;
  DebProgressStart(100);
  DebProgressStep(1);
  // load() measures and copies the path, so a null one becomes an empty text here.
  const int r = load(file, path ? path : "", option);
  // The clean-up from here on runs for success and failure alike. The file is only forgotten, not
  // closed; it stays the caller's.
  s.record.reset();
  omf::omf_free_part_buffer(s.reader);
  omf::omf_free_record_buffer(s.reader);
  s.reader.bound = false;
  s.file = nullptr;
  s.progress = false;
  DebProgressEnd();
  if (s.download_adapter) CallWvdiPrlClose();
  return r;
}

// Works with nothing loaded too, so it can start each load and end each failed one. Both readers
// are freed and initialised again, ready for the next file.
int dbg_unload() {
  LoaderState& s = loader_state();
  s.progress_counter = 0;
  s.records_counted = 0;
  s.last_failed_module = -1;
  s.record.reset();
  s.kept_strings.reset();
  s.buffers.clear();
  s.m = ModuleReading{};
  delete dbg_model();
  // The pointer is cleared before the unload hooks run, so code they call finds no program loaded.
  dbg_model_set(nullptr);
  dbg_pool_free_all();
  omf::omf_reader_free(s.reader);
  omf::omf_reader_free(s.demand_reader);
  omf::omf_reader_init(s.reader, 0, 0, 0, 0);
  omf::omf_reader_init(s.demand_reader, 0, 0, 0, 0);
  s.reader.string_table.reset();
  s.reader.debug_string_table.reset();
  s.demand_reader.string_table.reset();
  s.demand_reader.debug_string_table.reset();
  name_set_free();
  run_unload_hooks();
  return 0;
}

// The offsets are stored by load_debug_part, so this stays 0 until that phase of a load has taken
// them, and for files that have none.
int dbg_is_on_demand() {
  const dbg_info* info = dbg_model();
  return info && (info->flags & kOnDemand) && version_is_31(info->version) && !info->module_offsets.empty() ? 1 : 0;
}
int dbg_is_loaded() { return dbg_model() ? 1 : 0; }
int dbg_modules_present() { return dbg_model() && !dbg_model()->modules.empty() ? 1 : 0; }

void dbg_cpu_check_set(int on) { loader_state().cpu_check = on != 0; }
int dbg_cpu_check_get() { return loader_state().cpu_check ? 1 : 0; }
void dbg_highspeed_off_set(int off) { loader_state().highspeed_off = off != 0; }
int dbg_highspeed_available() {
  // The target is asked again at each call, unless the switch already rules high speed out.
  return !loader_state().highspeed_off && CallWvdiMemCheckHighSpeedAccess() != 0 ? 1 : 0;
}
void dbg_highspeed_block_set(uint32_t bytes) { loader_state().highspeed_block = bytes; }
void dbg_highspeed_mode_set(uint32_t mode) { loader_state().highspeed_mode = mode; }
void load_map_option_set(int on) { loader_state().map_option = on != 0; }
// A set option reads as 0 while the debug type is not the simulator, but it is kept.
int load_map_option_get() { return loader_state().map_option && DebInfoGetDebugType() == kDebugSimulator ? 1 : 0; }
void load_area_option_set(int on) { loader_state().area_option = on != 0; }
int load_area_option_get() { return loader_state().area_option ? 1 : 0; }

// An unknown slot is ignored, a null text empties the slot, and a longer text is cut to fit. Loads
// and unloads leave the slots as they are.
void dbg_text_slot_set(int slot, const char* text) {
  if (slot < 0 || slot >= kTextSlots) return;
  std::snprintf(g_switches.slots[slot], kTextSlotSize, "%s", text ? text : "");
}
// Gives a pointer into the slot itself, so a later set changes the text the caller sees.
const char* dbg_text_slot_get(int slot) {
  return slot >= 0 && slot < kTextSlots ? g_switches.slots[slot] : "";
}

int dbg_word_width() { return 16; }
int dbg_address_width() { return 24; }
