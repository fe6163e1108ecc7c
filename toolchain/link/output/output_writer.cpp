/*
 * Writes the load module as one run of records: format, header, section tables, program bodies,
 * debug records and end record. write_output_module drives the passes in that order, and the
 * passes over the inputs walk the usable module sets in input order. The body pass starts at a
 * set's body_position and moves that mark to the record that ended the bodies, where the debug
 * pass takes up, so the two cannot be exchanged. With an OutputImage, body data is gathered there
 * and written once all files are read.
 */
#include "toolchain/link/output/output_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "common/omf/omf.h"
#include "common/omf/part_writer.h"
#include "toolchain/link/driver/diagnostics.h"
#include "toolchain/link/driver/run_stop.h"
#include "toolchain/link/input/input_records.h"
#include "toolchain/link/layout/generated_sections.h"
#include "toolchain/link/layout/link_control.h"
#include "toolchain/link/output/output_file.h"
#include "toolchain/link/output/output_image.h"
#include "toolchain/link/resolve/relocation.h"

namespace lnk {

namespace {

constexpr std::string_view kProducer = "L_V3QN-16";
constexpr std::string_view kGeneratedModuleName = "__LINKER_GENERATED__";
constexpr uint8_t kAnyModel = 0x7F;
constexpr uint8_t kReservedByte = 0xFF;
// These kind bytes carry the last-part flag. A block header, debug start or end record is matched
// only with the flag set; for text the flag tells a block's final part from the ones before it.
constexpr uint8_t kBlockHeaderByte = omf::kBlockHeader | omf::kLastPart;
constexpr uint8_t kLastTextByte = omf::kText | omf::kLastPart;
constexpr uint8_t kDebugStartByte = omf::kDebugStart | omf::kLastPart;
constexpr uint8_t kEndByte = omf::kEnd | omf::kLastPart;
constexpr uint8_t kEndRecord[] = {0xFF, 0x00, 0x04, 0xFC};
// Three 16-bit numbers, high byte first: the module's index in its set, the piece's index in that
// module, and a third handed on in BodyPlace.
constexpr size_t kBlockHeaderBody = 6;

// The header part as it went out, kept with its file position so that its level byte can be
// changed and the part written over itself.
struct HeaderCopy {
  std::vector<uint8_t> part;
  uint64_t position = 0;
  size_t level_at = 0;  // of the error-level byte in the part
};

bool absolute(const LinkContext& run) { return run.output_kind() == OutputKind::kAbsolute; }

// set_of_input runs parallel to run.inputs, and a null entry is passed over. The unusable mark is
// looked at anew in each walk, so a file marked during the body pass is left out of the debug
// pass.
template <typename F>
void each_usable_set(LinkContext& run, const InputState& input, F f) {
  for (size_t i = 0; i < run.inputs.size(); ++i) {
    ModuleSet* set = input.set_of_input[i];
    if (set && !run.inputs[i].unusable) f(run.inputs[i], *set);
  }
}

// The generated module counts as one more: an image with sets of 3 and 2 modules gives 6. The
// count goes out ahead of the tables and has to agree with them.
uint32_t modules_written(LinkContext& run, const InputState& input) {
  uint32_t n = image_in_force(run) ? 1 : 0;
  each_usable_set(run, input, [&](InputFile&, ModuleSet& set) { n += static_cast<uint32_t>(set.modules.size()); });
  return n;
}

void write_format(OutputFile& out) {
  omf::PartBuffer b;
  b.start(omf::kFormat);
  b.put_bytes(omf::kFormatBody, sizeof omf::kFormatBody);
  out.emit(b, false);
}

HeaderCopy write_header(LinkContext& run, const InputState& input, const EntryPoint& entry, OutputFile& out) {
  omf::PartBuffer b;
  b.start(omf::kModuleHeader);
  switch (run.output_kind()) {
    case OutputKind::kAbsolute: b.put1(0), b.put1(0); break;
    case OutputKind::kRelocatable: b.put1(1), b.put1(0); break;
    case OutputKind::kIncremental: b.put1(1), b.put1(1); break;
  }
  std::string date = run.stamp_digits;
  // A shorter stamp is filled up with '0' and a longer one cut, so the field keeps its width.
  date.resize(omf::kDateDigits, '0');
  b.put_bytes(reinterpret_cast<const uint8_t*>(date.data()), date.size());
  b.put2(modules_written(run, input));
  b.put_bytes(reinterpret_cast<const uint8_t*>(omf::kFormatVersion), 4);
  b.put_counted(kProducer);
  HeaderCopy h;
  h.level_at = b.size();
  b.put1(run.diag.level());
  b.put_bytes(omf::kTargetDescription, sizeof omf::kTargetDescription);
  b.put1(entry.present ? 1 : 0);
  if (entry.present) {
    b.put2(entry.module_number);
    b.put2(entry.section_index);
    b.put2(entry.offset);
  }
  b.put1(0);
  b.put_counted(run.module_name);
  b.put_counted(input.family_word);
  // The position is read before the part goes out; afterwards it would point past the header.
  h.position = out.position();
  h.part = b.frame(false);
  out.emit(h.part);
  return h;
}

void write_library_list(const InputState& input, OutputFile& out) {
  const auto& names = input.requested_libraries;
  if (names.empty()) return;
  SplitRecord rec(out, omf::kLibraryList);
  rec.buffer().put2(static_cast<uint32_t>(names.size()));
  for (std::string_view name : names) {
    // Asks for the length byte and at most 255 characters: 11 bytes for a name of 10, 256 for one
    // of 300.
    rec.room(1 + std::min<size_t>(name.size(), 255));
    rec.buffer().put_counted(name);
  }
  rec.finish();
}

// Works on a copy, so the module keeps its stored summary. Only the first part's body is altered,
// so only that part's check byte is made anew.
void write_summary(LinkContext& run, OutputFile& out, const Module& module) {
  std::vector<uint8_t> parts(module.summary_parts.begin(), module.summary_parts.end());
  if (parts.size() < omf::kPartHeader + 8) return;
  // The part's length, high byte first, counts its header and check byte too: 01 10 gives 0x110,
  // with the check byte at index 0x10F.
  const size_t first = size_t{parts[1]} << 8 | parts[2];
  uint8_t* body = parts.data() + omf::kPartHeader;
  if (body[0] == 1) body[0] = 0;
  if (absolute(run) && module.copy_count) {
    // Copies get section records of their own, so the section count in body bytes 1 and 2 grows by
    // them: 0x00FF with 2 copies becomes 0x0101.
    const uint32_t count = (uint32_t{body[1]} << 8 | body[2]) + module.copy_count;
    body[1] = static_cast<uint8_t>(count >> 8);
    body[2] = static_cast<uint8_t>(count);
  }
  parts[first - 1] = omf::check_byte(parts.data(), first - 1);
  out.emit(parts);
}

// A piece's section record, or its copy's: the same shape at another
// address, under another name and with other access bits. One buffer
// serves every record of the tables: a buffer of a part's size made for
// each of them cost 2.6% of the instructions of the link benchmark.
void write_section_record(OutputFile& out, omf::PartBuffer& b, const SectionPiece& p, uint8_t placement,
                          uint32_t address, uint8_t r, uint8_t w, std::string_view name) {
  b.start(omf::kSection);
  b.put1(placement);
  b.put2(bank_of(address));
  b.put2(offset_of(address));
  // The size field after this flag keeps only the low 16 bits, so 0x10000 goes out as 0; the flag
  // tells a full bank from an empty section.
  b.put1(p.full_bank || p.size >= kFullBank ? 1 : 0);
  b.put2(p.size & 0xFFFF);
  b.put2(p.alignment);
  b.put1(static_cast<uint32_t>(p.type << 4 | p.combine));
  // Four access fields of two bits each, r on top: r 1, w 0, x 0 and i 1 give 0x41.
  b.put1(static_cast<uint32_t>(r << 6 | w << 4 | p.x << 2 | p.i));
  b.put_counted(name);
  out.emit(b, false);
}

// In an absolute module a piece with a copy runs from RAM, which its
// record shows writable; the copy holds its data read-only at address B.
bool copied(const LinkContext& run, const SectionPiece& p) { return absolute(run) && p.b_fixed; }

uint8_t placement_written(const LinkContext& run, const SectionPiece& p) {
  return !absolute(run) && (p.relocatable() || p.keeps_relocatability) ? 1 : 0;
}

void write_piece(LinkContext& run, OutputFile& out, omf::PartBuffer& b, const SectionPiece& p) {
  write_section_record(out, b, p, placement_written(run, p), p.a.address, p.r, copied(run, p) ? 1 : p.w, p.name);
}

void write_copy(LinkContext& run, OutputFile& out, omf::PartBuffer& b, const SectionPiece& p) {
  write_section_record(out, b, p, placement_written(run, p), p.b.address, 1, 0, rom_copy_name(run, p.name));
}

// The generated module of -fill and -cs: its summary and one section
// record a generated section, in number order.
void write_generated_tables(LinkContext& run, OutputState& output, OutputFile& out, omf::PartBuffer& b,
                            const OutputImage& image) {
  b.start(omf::kSummary);
  b.put1(0);
  b.put2(static_cast<uint32_t>(image.generated().size()));
  b.put2(0);
  b.put2(0);
  b.put_counted(kGeneratedModuleName);
  b.put_counted(kProducer);
  std::string date = run.stamp_digits;
  date.resize(omf::kDateDigits, '0');
  b.put_bytes(reinterpret_cast<const uint8_t*>(date.data()), date.size());
  b.put1(0);
  b.put1(kAnyModel);
  b.put1(kReservedByte);
  b.put2(0);
  out.emit(b, false);
  output.generated_section_starts.clear();
  for (const GeneratedSection& g : image.generated()) {
    output.generated_section_starts.push_back(g.start);
    char name[40];
    // The fixed text takes 20 characters and a 32-bit number at most 10, so with the closing zero
    // no more than 31 of the 40 bytes are used.
    std::snprintf(name, sizeof name, "__LINKER_GENERATED_%u_", static_cast<unsigned>(g.number));
    SectionPiece p;
    p.placement = 0;
    p.a.address = g.start;
    p.size = g.size;
    p.full_bank = g.size >= kFullBank;
    p.alignment = 1;
    p.type = kTypeConst;
    p.combine = kCombineNotCombined;
    p.i = 1;
    p.name = name;
    write_piece(run, out, b, p);
  }
}

void write_module_tables(LinkContext& run, const InputState& input, OutputState& output, OutputFile& out,
                         const OutputImage* image) {
  omf::PartBuffer b;
  if (image) write_generated_tables(run, output, out, b, *image);
  each_usable_set(run, input, [&](InputFile&, ModuleSet& set) {
    for (const Module* module : set.modules) {
      write_summary(run, out, *module);
      for (const SectionPiece* p : module->pieces) write_piece(run, out, b, *p);
      // Copies come after all of the module's pieces, in piece order, not each behind its
      // original. The body pass names them by copy_index in the block headers, so this order must
      // agree with that numbering.
      if (absolute(run) && module->copy_count)
        for (const SectionPiece* p : module->pieces)
          if (p->b_fixed) write_copy(run, out, b, *p);
      if (!module->external_parts.empty()) out.emit(module->external_parts);
      if (!module->public_parts.empty()) out.emit(module->public_parts);
    }
  });
}

// One file's program bodies.
class BodyPass {
 public:
  // With an image the bodies go into it, not to the output.
  BodyPass(LinkContext& run, const LayoutState& layout, OutputState& output, OutputFile& out, InputFile& file,
           ModuleSet& set, OutputImage* image)
      : run_(run), layout_(layout), output_(output), out_(out), file_(file), set_(set), image_(image) {}

  // Between steps part_ holds the record not yet dealt with. decide() and block() return true only
  // when that is another block header, so on a usable file the loop leaves part_ at the record
  // that ended the bodies.
  void run() {
    if (!seek_input(run_, file_, set_.body_position) || !next()) return;
    // The bodies begin with a block header, or debug information or the
    // end stands in their place; anything else would drop them unnoticed.
    if (decide())
      while (block()) {
      }
    if (!file_.unusable) end_of_bodies();
  }

 private:
  bool next() { return read_record(run_, &file_, part_) == 0; }

  void end_of_bodies() {
    // copy_debug seeks to this mark. A file without debug information is left at its end record,
    // which copy_debug takes as having none.
    set_.body_position = part_.position;
    if (part_.kind_byte() == kDebugStartByte) {
      set_.has_debug = true;
      output_.any_debug = true;
    }
  }

  bool refuse() {
    bad_record(run_, file_);
    return false;
  }

  // A block header and what follows it up to the next one; false when the
  // bodies end.
  bool block() {
    const auto body = part_.body();
    if (body.size() < kBlockHeaderBody) return refuse();
    const uint32_t module_index = uint32_t{body[0]} << 8 | body[1];
    const uint32_t piece_index = uint32_t{body[2]} << 8 | body[3];
    if (module_index >= set_.modules.size()) return refuse();
    Module& module = *set_.modules[module_index];
    if (piece_index >= module.pieces.size()) return refuse();
    SectionPiece& piece = *module.pieces[piece_index];
    place_ = BodyPlace{&file_, &module, &piece, static_cast<uint16_t>(uint32_t{body[4]} << 8 | body[5])};
    if (!image_) {
      // The file numbers its modules within its own set, the output across all sets, so the first
      // four body bytes are replaced: index 1 in the set may be module 5, written 00 05. With an
      // image no block header goes out here, since place_ tells where the data belongs.
      const uint32_t number = module.number;
      // A copied piece's data goes to its copy, at address B.
      const uint16_t index = copied(run_, piece) ? piece.copy_index : piece.index;
      out_.emit_patched(part_.framed(), [&](uint8_t* copy) {
        uint8_t* numbers = copy + omf::kPartHeader;
        numbers[0] = static_cast<uint8_t>(number >> 8);
        numbers[1] = static_cast<uint8_t>(number);
        numbers[2] = static_cast<uint8_t>(index >> 8);
        numbers[3] = static_cast<uint8_t>(index);
      });
    }
    if (!next()) return false;
    return absolute(run_) ? relocated_text() : copied_records();
  }

  bool relocated_text() {
    // Parts before the last are passed on as they are read; fixups patch the last part only, so
    // that one is held back.
    while (part_.kind_byte() == omf::kText) {
      if (image_)
        collect_data_block(run_, *image_, place_, part_.body());
      else
        out_.emit(part_.framed());
      if (!next()) return false;
    }
    // A block without its text would leave the rest of the file's bodies
    // out of the module unnoticed.
    if (part_.kind_byte() != kLastTextByte) return refuse();
    // The part's own bytes, not the whole room of the largest part.
    std::memcpy(saved_.bytes.data(), part_.data, part_.length);
    // The text has to be saved before the next read, because part_ then takes the fixup records
    // that patch it.
    saved_.length = part_.length;
    if (!next()) return false;
    while (part_.kind() == omf::kFixup) {
      // The flag must be read before next() replaces the part. The loop ends after the part
      // flagged last or at the first record that is no fixup, so a block without fixups passes
      // straight through.
      const bool last = part_.last();
      relocate(run_, layout_, place_, part_.body(),
               std::span<uint8_t>(saved_.bytes.data() + omf::kPartHeader, saved_.length - 4), fixups_);
      if (!next()) return false;
      if (last) break;
    }
    // The text is passed on only now, with its fixups applied. Its check byte was read with the
    // unpatched bytes, hence emit_changed and not emit.
    if (image_)
      collect_data_block(run_, *image_, place_, {saved_.bytes.data() + omf::kPartHeader, saved_.length - 4});
    else
      out_.emit_changed({saved_.bytes.data(), saved_.length});
    return decide();
  }

  // Outside an absolute link the text and its fixups go out as read, split parts included; only
  // the block header ahead of them was renumbered.
  bool copied_records() {
    while (part_.kind() == omf::kText || part_.kind() == omf::kFixup) {
      out_.emit(part_.framed());
      if (!next()) return false;
    }
    return decide();
  }

  // After a block: another block header goes on; the debug start or the
  // end record ends the bodies; anything else is out of order.
  bool decide() {
    if (part_.kind_byte() == kBlockHeaderByte) return true;
    if (part_.kind_byte() != kDebugStartByte && part_.kind_byte() != kEndByte) bad_record(run_, file_);
    return false;
  }

  LinkContext& run_;
  const LayoutState& layout_;
  OutputState& output_;
  OutputFile& out_;
  InputFile& file_;
  ModuleSet& set_;
  RecordPart part_;
  // The block's last text part, copied to be patched by its fixups.
  struct SavedText {
    std::array<uint8_t, omf::kMaxPart> bytes;
    size_t length = 0;
  } saved_;
  FixupScratch fixups_;  // reused by every fixup record of the file
  BodyPlace place_;
  OutputImage* image_ = nullptr;
};

void write_bodies(LinkContext& run, const InputState& input, const LayoutState& layout, OutputState& output,
                  OutputFile& out, OutputImage* image) {
  each_usable_set(run, input, [&](InputFile& file, ModuleSet& set) {
    check_abort(run);
    BodyPass(run, layout, output, out, file, set, image).run();
    close_input(file);
  });
}

// The debug records of one file, from its debug start to its end record.
bool copy_debug(LinkContext& run, OutputFile& out, InputFile& file, ModuleSet& set, bool& start_written) {
  RecordPart part;
  if (!seek_input(run, file, set.body_position) || read_record(run, &file, part) != 0) return false;
  if (part.kind_byte() != kDebugStartByte) return false;
  // start_written is shared by all files, so the output gets one debug start, from the first file
  // that has debug information.
  if (!start_written) out.emit(part.framed());
  start_written = true;
  while (read_record(run, &file, part) == 0 && part.kind() != omf::kEnd) {
    // Six bytes are a header of 3, the 16-bit module index and the check byte. The index counts
    // within the set: with first_module_number 5, index 2 becomes 7.
    if (part.kind() == omf::kDebugModule && part.length >= 6) {
      const uint32_t index = (uint32_t{part.data[3]} << 8 | part.data[4]) + set.first_module_number;
      out.emit_patched(part.framed(), [&](uint8_t* copy) {
        copy[3] = static_cast<uint8_t>(index >> 8);
        copy[4] = static_cast<uint8_t>(index);
      });
    } else {
      out.emit(part.framed());
    }
  }
  return true;
}

void write_debug(LinkContext& run, const InputState& input, const OutputState& output, OutputFile& out) {
  // Without this mode no debug record is copied, and one message covers the whole link if the body
  // pass met any.
  if (!run.has(kModeDebugInfo)) {
    if (output.any_debug) message(run, Msg::kDebugInfoLeftOut);
    return;
  }
  bool start_written = false;
  each_usable_set(run, input, [&](InputFile& file, ModuleSet& set) {
    check_abort(run);
    const bool had = copy_debug(run, out, file, set, start_written);
    close_input(file);
    if (!had && !file.unusable && !(file.from_library && run.settings.nci0302lib))
      message(run, Msg::kNoDebugInfo, file.name);
  });
}

}  // namespace

void write_output_module(LinkContext& run, const InputState& input, const ResolutionState& resolution,
                         const LayoutState& layout, OutputState& output) {
  if (run.temps.load_module.empty()) return;
  OutputFile out(run);
  if (!out.open(run.temps.load_module)) return;
  // Set once the file is open, so it stays true when the return below leaves the file without
  // content.
  run.temps.load_module_written = true;
  std::optional<OutputImage> image;
  if (image_in_force(run)) {
    image.emplace();
    // A check sum that cannot be stored leaves the file empty.
    if (!generate_fill_sections(run, input, *image)) return;
  }
  OutputImage* const with_image = image ? &*image : nullptr;
  write_format(out);
  HeaderCopy header = write_header(run, input, resolution.entry, out);
  if (run.output_kind() == OutputKind::kIncremental) write_linker_control(run, out);
  if (!absolute(run)) write_library_list(input, out);
  if (run.output_kind() == OutputKind::kIncremental) write_global_sections(layout, out);
  write_module_tables(run, input, output, out, with_image);
  write_bodies(run, input, layout, output, out, with_image);
  if (with_image) write_image(run, *with_image, [&](std::span<const uint8_t> part) { out.emit(part); });
  write_debug(run, input, output, out);
  check_abort(run);
  out.emit(kEndRecord);
  // Relocation and the debug pass can raise the level after the header is out. Only a rise is
  // written back; the part keeps its length, and its last byte, the check byte, is worked out
  // again over the bytes ahead of it.
  if (run.diag.level() > header.part[header.level_at]) {
    header.part[header.level_at] = run.diag.level();
    header.part.back() = omf::check_byte(header.part.data(), header.part.size() - 1);
    out.rewrite(header.position, header.part);
  }
  out.close();
}

}  // namespace lnk
