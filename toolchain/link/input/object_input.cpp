/*
 * Reads object files and library members into modules, section pieces and symbols. A first pass
 * gives each usable input a module set and checks the kinds of its first two records; a second
 * reads the files in input order, and read_member sends a library member down the same path.
 * Within a file the records are taken in a fixed order, with the reader holding one record ahead
 * to decide what comes next. Module numbers, the entry point, the model and the symbols wait in
 * the file's own tables until commit, which runs after the last module was read.
 */
#include "toolchain/link/input/object_input.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

#include "common/cpuinfo/core.h"
#include "common/omf/linker_control.h"
#include "common/omf/module_reader.h"
#include "common/omf/omf.h"
#include "common/omf/record_reader.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/phases.h"
#include "toolchain/link/driver/run_stop.h"
#include "toolchain/link/driver/runtime_log.h"
#include "toolchain/link/input/input_records.h"
#include "toolchain/link/layout/link_control.h"
#include "toolchain/link/resolve/symbols.h"

namespace lnk {

namespace {

// The last-part bit is in the value compared, so a format or header record split into several
// parts is refused. That is why these two are decoded from the part itself, without joining.
constexpr uint8_t kFormatKindByte = omf::kFormat | omf::kLastPart;
constexpr uint8_t kHeaderKindByte = omf::kModuleHeader | omf::kLastPart;
constexpr uint8_t kProducerAbsolute = 0;
// Seven bits, as the eighth bit of a model byte holds the model flag.
constexpr uint8_t kModelAny = 0x7F;
// omf::kFormatVersion ("0103") as the decoder gives it: two digits each.
constexpr uint16_t kFormatMajor = 0x0001, kFormatRevision = 0x0003;
// The decoded numbers above are written by hand, so a change of the version text stops the build
// here until they are changed too.
static_assert(omf::kFormatVersion[0] == '0' && omf::kFormatVersion[1] == '1' && omf::kFormatVersion[2] == '0' &&
              omf::kFormatVersion[3] == '3');


// A file's tables as read, entered into the link only when the whole
// file was good.
struct FileTables {
  // Pointers into the run's store of modules, which therefore must not move its elements as it
  // grows.
  std::vector<Module*> modules;
  // Entry i belongs to modules[i]: read_module adds to the three vectors together, and only once
  // the module was read to its end.
  std::vector<std::vector<Symbol*>> externals, publics;  // by module
  std::vector<GlobalSection> globals;
  EntryPoint entry;
  // Tell whether this file set the byte, as zero is a possible value of either.
  bool model_set = false, reserved_set = false;
  uint8_t model_byte = 0, reserved_byte = 0;
};

// State of one file's reading. part is the record being looked at, and record is that one joined
// from its parts. The functions below expect part to be at their first record or call next()
// themselves, and those that read a module leave it at the record after.
struct FileReader {
  LinkContext& run;
  InputState& input;
  ResolutionState& resolution;
  LayoutState& layout;
  InputFile& file;
  ModuleSet& set;
  FileTables tables;
  RecordPart part;
  JoinedRecord record;
  omf::OmfRecordPtr decoded;
  omf::OmfSectionRecord section;

  // The run's decoder in the format and address widths the header check
  // allows.
  FileReader(LinkContext& r, InputState& in, ResolutionState& res, LayoutState& lay, InputFile& f, ModuleSet& s)
      : run(r), input(in), resolution(res), layout(lay), file(f), set(s) {
    // The decoder belongs to the run and serves one file after another, so it is set up anew for
    // each.
    omf::omf_reader_init(input.decoder, omf::kAddressFieldWidth, 1, 0, 1);
  }

  bool next() { return read_record(run, &file, part) == 0; }
  bool join() { return read_joined(run, file, part, record) == 0; }
  // Returns false in each case, so that a caller can mark the file, give the message and leave in
  // one statement.
  bool refuse(Msg msg) {
    file.unusable = true;
    message(run, msg, file.name);
    return false;
  }
  // The joined record's body as the structure its kind decodes to (the
  // caller has checked the kind); null when the body is malformed.
  template <class T>
  const T* decode() {
    // The result belongs to decoded and lasts until the next decode. T is not checked against the
    // record's kind: a wrong one would read the bytes as another structure.
    if (!decode_ok(omf::omf_decode_record(input.decoder, record.kind, record.body, decoded))) return nullptr;
    return static_cast<const T*>(decoded.get());
  }
  // A view, not a copy. Modules and the library list keep such views after the record is replaced,
  // so the decoded text has to outlive its record. A null pointer is not allowed.
  std::string_view name(const char* decoded_name) { return decoded_name; }
};

bool read_format(FileReader& r) {
  if (!r.next()) return false;
  const auto body = r.part.body();
  // The length is tested first, so that the comparison here and the two bytes read below stay
  // inside the body.
  if (r.part.kind_byte() != kFormatKindByte || body.size() < std::size(omf::kFormatBody) ||
      std::memcmp(body.data(), omf::kFormatBody, 4) != 0)
    return r.refuse(Msg::kBadRecord);
  // The first four bytes decide whether this is the format at all, the next two which target it is
  // for; hence two different messages.
  if (body[4] != omf::kFormatBody[4] || body[5] != omf::kFormatBody[5]) {
    // A library member is only reported: its library was taken by its tag.
    if (!r.file.from_library) return r.refuse(Msg::kOtherTarget);
    message(r.run, Msg::kOtherTarget, r.file.name);
  }
  return true;
}

// A module whose word names no family is linked without a message.
void check_family(FileReader& r, std::string_view word) {
  // Each outcome is at most a message: no case here marks the file unusable, not even the one that
  // shares its message with a refusal elsewhere.
  switch (cpui::fit_of(cpui::family_of_word(word), r.run.chip.chip_class)) {
    case cpui::Fit::kOtherChip: message(r.run, Msg::kOtherTarget, r.file.name); break;
    case cpui::Fit::kOtherConvention: message(r.run, Msg::kOtherAbi, r.file.name); break;
    case cpui::Fit::kOtherFamily: message(r.run, Msg::kOtherFamily, r.file.name); break;
    case cpui::Fit::kRelated: message(r.run, Msg::kSmallerFamily, r.file.name); break;
    case cpui::Fit::kOwn:
    case cpui::Fit::kUnknownFamily: break;
  }
}

bool read_header(FileReader& r) {
  LinkContext& run = r.run;
  if (!r.next()) return false;
  if (r.part.kind_byte() != kHeaderKindByte) return r.refuse(Msg::kBadRecord);
  if (!decode_ok(omf::omf_decode_record(r.input.decoder, omf::kModuleHeader, r.part.body(), r.decoded)))
    return r.refuse(Msg::kBadRecord);
  const auto& h = *static_cast<const omf::OmfModuleHeader*>(r.decoded.get());
  if (h.version_major != kFormatMajor || h.version_third != kFormatRevision)
    return r.refuse(Msg::kBadRecord);
  const uint8_t module_class = h.header_kind & 0x0F;
  r.set.module_count = static_cast<uint16_t>(h.module_count);
  // The flag goes above the four class bits: flag 2 with class 1 gives 0x21.
  r.set.producer = static_cast<uint8_t>(h.header_flag << 4 | module_class);
  // A marked header may also carry the sign that the module was made with errors. That alone
  // brings a message and reading goes on, while the two class checks below refuse the file.
  if (h.marker != 0) {
    if (h.optional_flag != 0) message(run, Msg::kInputWithErrors, r.file.name);
    if (module_class == kProducerAbsolute) return r.refuse(Msg::kBadRecord);
    if (r.set.incremental() && run.output_kind() == OutputKind::kRelocatable) return r.refuse(Msg::kBadRecord);
  }
  if (std::memcmp(h.machine, omf::kTargetDescription, sizeof h.machine) != 0) return r.refuse(Msg::kOtherTarget);
  EntryPoint point;
  if (h.entry_flag == 1) {
    point.present = true;
    // The file counts its modules from its own start. With 5 modules already in the link, module 1
    // of this file becomes 6, the number commit will give it, since modules_read does not move in
    // between.
    point.module_number = h.entry_module + r.input.modules_read;
    point.section_index = static_cast<uint16_t>(h.entry_section);
    point.offset = static_cast<uint16_t>(h.entry_offset);
  }
  r.set.module_name = r.name(h.module_name);
  r.tables.entry = point;
  check_family(r, r.name(h.family_text));
  return !r.file.unusable;
}

bool read_library_list(FileReader& r) {
  const auto* names = r.decode<omf::OmfNameList>();
  if (!names) return r.refuse(Msg::kBadRecord);
  auto& list = r.input.requested_libraries;
  for (const char* decoded : names->names) {
    const std::string_view name = r.name(decoded);
    // The first mention fixes a library's place in the search. The library search walks this same
    // list by index, so a name added by a member is still reached in the pass under way.
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
  }
  return true;
}

// The records between the header and the first summary.
bool read_optional_records(FileReader& r) {
  if (!r.next()) return false;
  // Leaves with part at the first record of another kind, not yet joined: it should be the first
  // module's summary, and read_summary checks that.
  while (true) {
    const uint8_t kind = r.part.kind();
    if (kind != omf::kLinkerControl && kind != omf::kLibraryList && kind != omf::kNamedValues &&
        kind != omf::kGlobalSections)
      return true;
    if (!r.join()) return false;
    switch (kind) {
      case omf::kLinkerControl:
        // Control records of another sort, or with an empty body, are passed over. The test for
        // empty must come first, as it guards the read of byte 0.
        if (!r.record.body.empty() && r.record.body[0] == omf::kControlSaved &&
            !read_linker_control(r.run, r.record.body))
          return r.refuse(Msg::kBadRecord);
        break;
      case omf::kLibraryList:
        if (!read_library_list(r)) return false;
        break;
      case omf::kNamedValues:
        // Skipped with the record after it.
        if (!r.next() || !r.join()) return false;
        break;
      default:
        // Only global sections get here, since the test at the top of the loop lets four kinds
        // through and three have cases. They are allowed in an incremental file alone.
        if (!r.set.incremental()) return r.refuse(Msg::kBadRecord);
        if (!read_global_section(r.input.decoder, r.record.body, r.tables.globals)) return r.refuse(Msg::kBadRecord);
        break;
    }
    if (!r.next()) return false;
  }
}

// Compares with what this file has set so far, else with what earlier files set. The first module
// to name a model decides it for the link, and the choice stays in the file's tables until commit,
// so a refused file decides nothing.
bool check_model(FileReader& r, uint8_t model, uint8_t reserved) {
  const InputState& m = r.input;
  FileTables& t = r.tables;
  const bool set = t.model_set || m.model_set;
  const uint8_t known = t.model_set ? t.model_byte : m.model_byte;
  // The flag bit is left out here but counts in the comparison below: 0xFF fits any model, while
  // 0x81 and 0x01 conflict.
  if ((model & 0x7F) != kModelAny) {
    if (!set) {
      t.model_set = true;
      t.model_byte = model;
    } else if (model != known) {
      // With mixed models allowed the module is taken with a message, and the known model stays as
      // it was.
      if (!r.run.settings.mixed_models) return r.refuse(Msg::kModelConflict);
      message(r.run, Msg::kModelDiffers, r.file.name);
    }
  }
  const bool reserved_known = t.reserved_set || m.reserved_set;
  const uint8_t known_reserved = t.reserved_set ? t.reserved_byte : m.reserved_byte;
  // This byte has no value that fits all: the first one seen is kept, and a different one refuses
  // the file whatever the settings.
  if (!reserved_known) {
    t.reserved_set = true;
    t.reserved_byte = reserved;
  } else if (reserved != known_reserved) {
    return r.refuse(Msg::kOtherTarget);
  }
  return true;
}

bool read_summary(FileReader& r, Module& module) {
  if (r.part.kind() != omf::kSummary) return r.refuse(Msg::kBadRecord);
  if (!r.join()) return false;
  const auto* s = r.decode<omf::OmfModuleSummary>();
  if (!s) return r.refuse(Msg::kBadRecord);
  module.version = s->summary_kind;
  // This count decides how many section records read_module will ask for, so a wrong one makes it
  // meet a record of another kind and refuse the file.
  module.section_count = static_cast<uint16_t>(s->section_count);
  module.external_count = static_cast<uint16_t>(s->external_ref_count);
  module.public_count = static_cast<uint16_t>(s->external_def_count);
  module.name = r.name(s->module_name);
  module.language = r.name(s->language_tag);
  // The flag becomes bit 7: flag 1 with model 2 gives 0x82.
  const uint8_t model = static_cast<uint8_t>(s->model_flag << 7 | s->model_number);
  const uint8_t reserved = s->attribute2;
  for (const char* file : s->source_files) module.source_files.push_back(r.name(file));
  module.summary_parts = r.record.parts;
  return check_model(r, model, reserved);
}

bool read_piece(FileReader& r, Module& module) {
  if (r.part.kind() != omf::kSection) return r.refuse(Msg::kBadRecord);
  if (!r.join()) return false;
  // Decoded in place: one record made and freed a section cost more than
  // reading its fields.
  omf::OmfSectionRecord* const s = &r.section;
  if (!decode_ok(omf::omf_decode_section(r.input.decoder, r.record.body, *s))) return r.refuse(Msg::kBadRecord);
  // Made in the run's store at once, as the module keeps a pointer to it. The store must not move
  // its pieces when it grows.
  SectionPiece& p = r.input.pieces.emplace_back();
  p.placement = p.input_placement = s->section_kind;
  // The low eight bits of the segment go above bit 15: segment 0x12 and offset 0x3456 give
  // 0x123456.
  p.a.address = p.b.address = (s->segment & 0xFF) << 16 | s->offset;
  p.full_bank = s->size_flag != 0;
  // With the flag set the size field is not used.
  p.size = p.full_bank ? kFullBank : s->size;
  p.alignment = static_cast<uint16_t>(s->fixed_address);
  p.type = s->class_high;
  p.combine = s->class_low;
  p.r = s->mode[0];
  p.w = s->mode[1];
  p.x = s->mode[2];
  p.i = s->mode[3];
  p.name = r.name(s->name);
  p.a_fixed = p.placement == 0;
  // Taken before the piece is added, so pieces count from 0: the third gets 2.
  p.index = static_cast<uint16_t>(module.pieces.size());
  p.module = &module;
  module.pieces.push_back(&p);
  return true;
}

bool read_module(FileReader& r, uint16_t index) {
  check_abort(r.run);
  // Created before its records are read, because pieces and symbols are handed its address.
  Module& module = r.input.modules.emplace_back();
  module.set = &r.set;
  module.index_in_set = index;
  if (!read_summary(r, module)) return false;
  module.pieces.reserve(module.section_count);
  // The summary is still in part when the loop starts, so each turn moves on first. After the loop
  // part is at the last section, or at the summary when there are none, and one more step is
  // needed.
  for (uint32_t s = 0; s < module.section_count; ++s)
    if (!r.next() || !read_piece(r, module)) return false;
  if (!r.next()) return false;
  std::vector<Symbol*> externals, publics;
  // Either list may be absent, but references come before publics. In the other order the
  // references would be left over and taken for the next module's summary, which refuses the file.
  if (r.part.kind() == omf::kExternals) {
    if (!r.join()) return false;
    const auto* list = r.decode<omf::OmfExternalRefList>();
    if (!list || !parse_externals(r.resolution, module, *list, externals)) return r.refuse(Msg::kBadRecord);
    module.external_parts = r.record.parts;
    if (!r.next()) return false;
  }
  if (r.part.kind() == omf::kPublics) {
    if (!r.join()) return false;
    const auto* list = r.decode<omf::OmfExternalDefList>();
    if (!list || !parse_publics(r.resolution, module, *list, publics)) return r.refuse(Msg::kBadRecord);
    module.public_parts = r.record.parts;
    if (!r.next()) return false;
  }
  r.tables.modules.push_back(&module);
  r.tables.externals.push_back(std::move(externals));
  r.tables.publics.push_back(std::move(publics));
  return true;
}

// The file was read whole: its modules take their numbers and their
// symbols enter the link.
bool commit(FileReader& r) {
  LinkContext& run = r.run;
  InputState& m = r.input;
  FileTables& t = r.tables;
  // An incremental base is the start of the link: its sections are the
  // table the others merge into.
  if (r.set.incremental()) {
    // Checked before anything is entered, so a refusal leaves the link's tables as they were.
    // Earlier inputs that were refused don't count, so the base may follow them.
    for (size_t i = 0; i < r.set.input; ++i)
      if (m.set_of_input[i] && !run.inputs[i].unusable) return r.refuse(Msg::kIncrementalNotFirst);
  }
  // The first file with an entry point keeps it; a later one gets a message but is linked.
  if (t.entry.present) {
    if (!m.entry.present)
      m.entry = t.entry;
    else
      message(run, Msg::kEntryTwice, r.file.name);
  }
  if (t.model_set) {
    m.model_set = true;
    m.model_byte = t.model_byte;
  }
  if (t.reserved_set) {
    m.reserved_set = true;
    m.reserved_byte = t.reserved_byte;
  }
  // Must come before modules_read grows. With 5 read and three modules here, the modules become 5,
  // 6 and 7, and the next file starts at 8.
  r.set.first_module_number = m.modules_read;
  r.set.modules = t.modules;
  for (size_t i = 0; i < t.modules.size(); ++i) {
    Module& module = *t.modules[i];
    // Set before the module's symbols are entered, so that they never refer to a module without
    // its number.
    module.number = m.modules_read + static_cast<uint32_t>(i);
    enter_externals(run, r.resolution, module, t.externals[i]);
    enter_publics(run, r.resolution, module, t.publics[i]);
  }
  m.modules_read += static_cast<uint32_t>(t.modules.size());
  if (r.set.incremental()) enter_global_sections(r.layout, r.set, t.globals);
  return true;
}

// Expects a module set for input i. The file is closed again on each way out after a successful
// open.
void read_file(LinkContext& run, InputState& input, ResolutionState& resolution, LayoutState& layout, size_t i) {
  InputFile& file = run.inputs[i];
  ModuleSet& set = *input.set_of_input[i];
  if (!open_input(run, file)) return;
  // An input of its own starts at 0; a library member starts at its offset in the library's bytes.
  if (file.start != 0 && !seek_input(run, file, file.start)) {
    close_input(file);
    return;
  }
  FileReader r(run, input, resolution, layout, file, set);
  // The order is that of the records in the file, and the first failure stops the rest.
  bool ok = read_format(r) && read_header(r) && read_optional_records(r);
  for (uint16_t n = 0; ok && n < set.module_count; ++n) ok = read_module(r, n);
  if (ok) {
    // The reader is one record past the last module's tables, which is where the bodies begin.
    set.body_position = r.part.position;
    ok = commit(r);
  }
  // Catches the failures that did not go through refuse(), such as a record that could not be
  // read, so callers need to test this one flag alone.
  if (!ok) file.unusable = true;
  close_input(file);
}

// The tables and the records' first chunks sized once from what the
// inputs hold, rather than grown step by step: a public, a reference or a
// section record in this many bytes of a file, as in objects of the usual
// kind (a bound from the smallest record would size them several times
// too large, and a table's slots are memory taken). They still grow when
// an input holds more.
constexpr uint64_t kBytesPerName = 64;

void reserve_tables(const LinkContext& run, InputState& input, ResolutionState& resolution, LayoutState& layout) {
  uint64_t bytes = 0;
  for (const InputFile& file : run.inputs)
    if (!file.unusable && file.content) bytes += file.content->size();
  // For example, 1 MB of input gives 16384 names, and room for 32768 symbols. The cap of 16777216
  // is reached at 1 GB, so that huge inputs don't claim memory in proportion.
  const size_t names = static_cast<size_t>(std::min<uint64_t>(bytes / kBytesPerName, 1u << 24));
  resolution.publics.reserve(names);
  resolution.external_names.reserve(names);
  resolution.symbols.reserve(2 * names);
  input.pieces.reserve(names);
  layout.sections.reserve(names);
  layout.sections_by_name.reserve(names);
}

}  // namespace

void read_object_headers(LinkContext& run, InputState& input) {
  log_phase(run, "OBJ start");
  input.family_word = cpui::family_word(cpui::family_of_class(run.chip.chip_class));
  // Kept parallel to run.inputs; an input already unusable keeps null, which the later passes test
  // for.
  input.set_of_input.assign(run.inputs.size(), nullptr);
  for (size_t i = 0; i < run.inputs.size(); ++i) {
    check_abort(run);
    InputFile& file = run.inputs[i];
    if (file.unusable) continue;
    ModuleSet& set = input.sets.emplace_back();
    set.input = i;
    input.set_of_input[i] = &set;
    if (!open_input(run, file)) continue;
    RecordPart part;
    // Just the kinds are looked at here; the contents wait for read_file, which opens the file
    // again. The second record is read only if the first left the file usable.
    if (read_record(run, &file, part) == 0 && part.kind_byte() != kFormatKindByte) bad_record(run, file);
    if (!file.unusable && read_record(run, &file, part) == 0 && part.kind_byte() != kHeaderKindByte)
      bad_record(run, file);
    close_input(file);
  }
}

void read_module_tables(LinkContext& run, InputState& input, ResolutionState& resolution, LayoutState& layout) {
  // Before the first file is read, so that the tables have their size when symbols start to enter.
  reserve_tables(run, input, resolution, layout);
  for (size_t i = 0; i < run.inputs.size(); ++i) {
    check_abort(run);
    if (run.diag.out_of_memory) return;
    // An input that was refused is passed over, and uses up no module numbers.
    if (run.inputs[i].unusable || !input.set_of_input[i]) continue;
    read_file(run, input, resolution, layout, i);
  }
}

void read_member(LinkContext& run, InputState& input, ResolutionState& resolution, LayoutState& layout, size_t index) {
  ModuleSet& set = input.sets.emplace_back();
  set.input = index;
  // The caller has already added the member to run.inputs, so the parallel vector is brought up to
  // its length before the set is stored. The caller learns the outcome from the input's unusable
  // flag.
  input.set_of_input.resize(run.inputs.size(), nullptr);
  input.set_of_input[index] = &set;
  read_file(run, input, resolution, layout, index);
}

void report_duplicate_modules(LinkContext& run, const InputState& input) {
  std::unordered_map<std::string_view, std::vector<const Module*>> by_name;
  std::vector<const Module*> order;
  for (size_t i = 0; i < run.inputs.size(); ++i) {
    const ModuleSet* set = input.set_of_input[i];
    if (!set || run.inputs[i].unusable) continue;
    for (const Module* module : set->modules) {
      by_name[module->name].push_back(module);
      order.push_back(module);
    }
  }
  // A second walk, as the count of a name is known only after the first. It goes in input order
  // and gives one message for each bearer: a name used three times brings three.
  for (const Module* module : order)
    if (by_name[module->name].size() > 1)
      message(run, Msg::kModuleNameTwice, run.inputs[module->set->input].name, module->name);
}

}  // namespace lnk
