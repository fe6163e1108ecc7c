// The program body: the statements walked once more, their bytes gathered
// into text records (each after its block header) and the fields the
// linker completes into fixup records.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/bytes/byte_writer.h"
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/expression.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/obj/obj_state.h"

namespace qasm::obj {
namespace {

// The address field and count byte in front of a text record's bytes.
constexpr size_t kTextHead = 3;

size_t data_bytes(const ObjWriter& w) { return w.data.empty() ? 0 : w.data.body_size() - kTextHead; }

uint16_t statement_file(const ObjWriter& w, const fe::StatementRecord& record) {
  return w.compiler ? w.run.fe.walk.c_file : record.file;
}

uint16_t fixup_line(ObjWriter& w) {
  if (w.no_names) return 0;
  if (w.compiler) return static_cast<uint16_t>(w.run.fe.walk.c_line);
  return static_cast<uint16_t>(fe::statement_line(w.run));
}

// The block header and the text record of the bytes gathered so far.
void write_text(ObjWriter& w) {
  if (data_bytes(w) == 0) return;
  omf::PartBuffer& header = w.general;
  header.start(omf::kBlockHeader);
  header.put2(0);   // module number
  header.put2(w.data_section ? w.data_section->number : 0);
  header.put2(w.block_file);
  flush_part(w, header, false);
  w.data.patch1(omf::kPartHeader + 2, static_cast<uint8_t>(data_bytes(w)));   // after the address
  flush_part(w, w.data, false);
}

void close_block(ObjWriter& w) {
  write_text(w);
  if (!w.fixup.empty()) flush_part(w, w.fixup, false);
  w.data_written = false;
}

// Makes the text record ready for n more bytes at `offset` of `section`,
// closing the block when they would not follow its bytes or not fit.
void start_data(ObjWriter& w, const fe::SectionRecord* section, uint32_t offset, size_t n) {
  const size_t held = data_bytes(w);
  if (held == 0) w.data.clear();
  else if (section != w.data_section || offset != w.data_address + held || !w.data.fits(n)) close_block(w);
  if (w.data.empty()) {
    w.data.put2(offset);
    w.data.put1(0);
    w.data_address = offset;
    w.data_section = section;
  }
}

// Most units follow the bytes of the one before in the same record, when
// start_data would do nothing: that test alone comes inline.
inline void make_data_room(ObjWriter& w, const fe::SectionRecord* section, uint32_t offset, size_t n) {
  const size_t held = data_bytes(w);
  if (held == 0 || section != w.data_section || offset != w.data_address + held || !w.data.fits(n))
    start_data(w, section, offset, n);
}

// Bytes that stay in one text record (an instruction, a data value);
// inline, as it comes for nearly every statement.
inline void emit_unit(ObjWriter& w, const fe::SectionRecord* section, uint32_t offset, const uint8_t* bytes,
                      size_t n) {
  if (n == 0) return;
  make_data_room(w, section, offset, n);
  w.data.put_bytes(bytes, n);
}

// Bytes that may go on in the next text record (strings).
void emit_split(ObjWriter& w, const fe::SectionRecord* section, uint32_t offset, const uint8_t* bytes,
                size_t n) {
  while (n > 0) {
    make_data_room(w, section, offset, 1);
    const size_t chunk = std::min(n, omf::kMaxTextData - data_bytes(w));
    w.data.put_bytes(bytes, chunk);
    bytes += chunk;
    offset += static_cast<uint32_t>(chunk);
    n -= chunk;
    if (n > 0) close_block(w);
  }
}

void write_pending_bits(ObjWriter& w) {
  if (!w.bit_pending) return;
  emit_unit(w, w.bit_section, w.bit_address, &w.bit_byte, 1);
  w.bit_pending = false;
}

void end_block(ObjWriter& w) {
  write_pending_bits(w);
  close_block(w);
}

// A statement that makes bytes: a new source file ends the block, since a
// block header names one file.
void enter_block(ObjWriter& w, const fe::StatementRecord& record, const fe::SectionRecord* section) {
  const uint16_t file = statement_file(w, record);
  if (w.block_file_known && file != w.block_file) end_block(w);
  w.block_file = file;
  w.block_file_known = true;
  w.block_section = section;
}

// Room for a fixup item: a full fixup record goes on in a further part,
// after the text record its items belong to.
void make_fixup_room(ObjWriter& w, size_t n) {
  if (w.fixup.fits(n)) return;
  if (!w.data_written) {
    write_text(w);
    w.data_written = true;
  }
  flush_part(w, w.fixup, true);
}

// The fixup items of one field group (an instruction, a data value) are
// done: a fixup record continued for them ends here, before any further
// bytes start a text record of their own.
void end_unit(ObjWriter& w) {
  if (!w.data_written) return;
  flush_part(w, w.fixup, false);
  w.data_written = false;
}

// The item of w.item's ranges for the field at `offset`.
void add_fixup(ObjWriter& w, bool same_bank, uint32_t offset, const fe::Expression& expr, const ExprSite& site) {
  omf::FixupItem& fixup = w.item;
  const ExprFault fault = encode_fixup_expression(expr, site, fixup.expression, *w.fixup_scratch);
  // The writes before a message come before it.
  if (fault != ExprFault::None) settle_writes(w);
  // The module cannot hold this value; the error keeps it from being
  // used as an object (a test-mode run still writes it, with 0).
  switch (fault) {
    case ExprFault::None: break;
    case ExprFault::TooLong: fe::report_at_statement(w.run, Msg::kExprTooLongForObject, msg::kError); break;
    case ExprFault::Inexpressible: fe::report_at_statement(w.run, Msg::kExprSyntax, msg::kError, std::string(":")); break;
    case ExprFault::Malformed: report_fatal(w.run, Msg::kInternalError, "OBJmk_prgbdy");
  }
  // The item as omf::put_fixup_item lays it out, written straight into
  // the record once its room is known.
  static_assert(omf::kAddressFieldWidth == 2);
  const std::vector<omf::BitRange>& ranges = fixup.ranges;
  const std::vector<uint8_t>& expression = fixup.expression;
  make_fixup_room(w, 1 + 2 + 2 * ranges.size() + 2 + 1 + expression.size());
  BodyPart& part = w.fixup;
  part.put1(omf::fixup_flag(ranges.size(), same_bank, be::signed_value(expr)));
  part.put2(offset);
  for (const omf::BitRange& r : ranges) {
    part.put1(r.position);
    part.put1(r.width);
  }
  part.put2(fixup_line(w));
  part.put1(static_cast<uint32_t>(expression.size()));
  part.put_bytes(expression.data(), expression.size());
}

void emit_instruction(ObjWriter& w, const fe::MachineRecord& m, const fe::SectionRecord* section,
                      uint32_t offset) {
  write_pending_bits(w);
  static constexpr std::array<uint8_t, 256> zeros{};
  emit_unit(w, section, offset, m.code ? m.code : zeros.data(), m.code_length);
  const ExprSite site{section->number, offset};
  for (const be::RelocItem* r = m.relocations; r; r = r->next) {
    if (!r->expr) continue;
    const int extra = std::min<int>(r->extra_parts, static_cast<int>(r->parts.size()));
    std::vector<omf::BitRange>& ranges = w.item.ranges;
    ranges.assign(1, {r->bit_offset, r->bit_width});
    for (int i = 0; i < extra; ++i) ranges.push_back({r->parts[i][0], r->parts[i][1]});
    add_fixup(w, (r->flags & be::kRelocCodeBank) != 0, offset + r->position, *r->expr, site);
  }
  end_unit(w);
}

// One value of a data list or repetition: its bytes in target order when
// it is absolute, else zero bytes that its fixup item completes.
void emit_value(ObjWriter& w, fe::Expression* expr, uint32_t width, const fe::SectionRecord* section,
                uint32_t offset, const ExprSite& site) {
  if (width == 0) return;
  width = std::min<uint32_t>(width, 16);
  std::array<uint8_t, 16> data{};
  const bool absolute = !expr || be::classify_expression(w.run, *expr) == be::kClassAbsolute;
  if (absolute && expr)
    bytes::put_target(data.data(), be::evaluated_value(*expr), static_cast<int>(std::min<uint32_t>(width, 4)));
  emit_unit(w, section, offset, data.data(), width);
  if (absolute) return;
  // Data items of w bytes: w ranges of 8 bits, highest byte first.
  std::vector<omf::BitRange>& ranges = w.item.ranges;
  ranges.clear();
  for (uint32_t i = width; i-- > 0;) ranges.push_back({static_cast<uint8_t>(8 * i), 8});
  add_fixup(w, false, offset, *expr, site);
  end_unit(w);
}

bool bit_value(ObjWriter& w, fe::Expression* expr) {
  return expr && be::classify_expression(w.run, *expr) == be::kClassAbsolute && be::evaluated_value(*expr) != 0;
}

// Bits from the section's bit offset upward, packed from the least
// significant bit; each completed byte is written when the next bit
// needs a new one, and at the end when the statement ended on a boundary.
class BitWriter {
 public:
  BitWriter(ObjWriter& w, const fe::SectionRecord* section, uint32_t byte, uint32_t bit) : w_(w), pos_(bit) {
    const bool same_byte = w.bit_section == section && w.bit_address == byte;
    if (w.bit_pending && (!same_byte || bit == 0)) write_pending_bits(w);
    // A byte written before it was complete is continued with its bits;
    // any other byte starts empty (bits reserved before are 0).
    if (!w.bit_pending && !(same_byte && bit != 0)) w.bit_byte = 0;
    w.bit_section = section;
    w.bit_address = byte;
  }
  void put(bool set) {
    if (pos_ == 8) {
      write_pending_bits(w_);
      ++w_.bit_address;
      w_.bit_byte = 0;
      pos_ = 0;
    }
    if (set) w_.bit_byte = static_cast<uint8_t>(w_.bit_byte | 1u << pos_);
    w_.bit_pending = true;
    ++pos_;
    placed_ = true;
  }
  void finish() {
    if (placed_ && pos_ == 8) write_pending_bits(w_);
  }

 private:
  ObjWriter& w_;
  uint32_t pos_;
  bool placed_ = false;
};

// A bit reservation moves the bit position: inside the pending byte it
// stays there, else the byte is written, and skipping whole bytes leaves
// a gap that the next bytes start a new text record after.
void reserve_bits(ObjWriter& w, const fe::SectionRecord* section, uint32_t byte, uint32_t bit, uint32_t n) {
  if (w.bit_pending && (w.bit_section != section || w.bit_address != byte)) write_pending_bits(w);
  if (bit + n < 8) return;
  write_pending_bits(w);
  if (bit + n >= 16 || (bit == 0 && n >= 8)) close_block(w);
}

// A directive that makes no bytes may still end the block (a section
// change, the end, the location moves) or only the pending bits, or move
// the bit position; true for one that makes bytes.
bool makes_bytes(ObjWriter& w, const fe::DirectiveRecord& d, uint32_t kind, const fe::SectionRecord* section,
                 uint32_t offset) {
  switch (kind) {
    case fe::kDirKSection:
      // A selection of the block's own section only ends the bits.
      if (d.section != w.block_section) {
        end_block(w);
        w.block_section = d.section;
      } else {
        write_pending_bits(w);
      }
      return false;
    case fe::kDirKEnd:
    case fe::kDirKAlign:
    case fe::kDirKOrg:
    case fe::kDirKSkip:
    case fe::kDirKRes:
    case fe::kDirKFres:
      end_block(w);
      return false;
    case fe::kDirKResBits:
      reserve_bits(w, section, offset, section->bit_offset, d.size_bits);
      return false;
    case fe::kDirKData:
    case fe::kDirKDatab:
    case fe::kDirKFdata:
    case fe::kDirKFdatab:
    case fe::kDirKSdata:
    case fe::kDirKSdatab:
    case fe::kDirKBit:
      return d.size_bytes != 0 || d.size_bits != 0;
    default:
      return false;
  }
}

// The values of a data directive, laid out from `offset`.
void emit_data(ObjWriter& w, const fe::DirectiveRecord& d, uint32_t kind, bool bit_size,
               const fe::SectionRecord* section, uint32_t offset) {
  const ExprSite site{section->number, offset};
  const uint32_t width = d.number[1];
  switch (kind) {
    case fe::kDirKData:
      for (fe::Expression* value : d.values) {
        emit_value(w, value, width, section, offset, site);
        offset += width;
      }
      break;
    case fe::kDirKDatab:
      if (bit_size) {
        BitWriter bits(w, section, offset, section->bit_offset);
        const bool set = bit_value(w, d.expr[3]);
        for (uint32_t i = 0; i < d.size_bits; ++i) bits.put(set);
        bits.finish();
      } else if (width != 0) {
        for (uint32_t i = 0; i < d.size_bytes / width; ++i) {
          emit_value(w, d.expr[3], width, section, offset, site);
          offset += width;
        }
      }
      break;
    case fe::kDirKFdata:
      for (const fe::FloatConstant& f : d.floats) {
        emit_unit(w, section, offset, f.bytes.data(), std::min<size_t>(f.byte_count, f.bytes.size()));
        offset += f.byte_count;
      }
      break;
    case fe::kDirKFdatab:
      if (!d.floats.empty() && d.floats[0].byte_count != 0) {
        const fe::FloatConstant& f = d.floats[0];
        const size_t n = std::min<size_t>(f.byte_count, f.bytes.size());
        for (uint32_t i = 0; i < d.size_bytes / f.byte_count; ++i) {
          emit_unit(w, section, offset, f.bytes.data(), n);
          offset += f.byte_count;
        }
      }
      break;
    case fe::kDirKSdata:
      for (const std::string& s : d.strings) {
        emit_split(w, section, offset, reinterpret_cast<const uint8_t*>(s.data()), s.size());
        offset += static_cast<uint32_t>(s.size());
      }
      break;
    case fe::kDirKSdatab:
      if (!d.strings.empty() && !d.strings[0].empty()) {
        const std::string& s = d.strings[0];
        for (uint32_t i = 0; i < d.size_bytes / s.size(); ++i) {
          emit_split(w, section, offset, reinterpret_cast<const uint8_t*>(s.data()), s.size());
          offset += static_cast<uint32_t>(s.size());
        }
      }
      break;
    case fe::kDirKBit: {
      BitWriter bits(w, section, offset, section->bit_offset);
      for (fe::Expression* value : d.values) bits.put(bit_value(w, value));
      bits.finish();
      break;
    }
    default: break;
  }
}

void emit_directive(ObjWriter& w, const fe::StatementRecord& record, const fe::SectionRecord* section,
                    uint32_t offset) {
  const fe::DirectiveRecord& d = *record.directive;
  // Bit-sized .DATA and .RES are laid out as .BIT and a bit reservation.
  const bool bit_size = d.number[0] == fe::kSizeBit;
  uint32_t kind = d.kind;
  if (kind == fe::kDirKData && bit_size) kind = fe::kDirKBit;
  if (kind == fe::kDirKRes && bit_size) kind = fe::kDirKResBits;
  if (!makes_bytes(w, d, kind, section, offset)) return;

  enter_block(w, record, section);
  // Bit data may go on in the pending byte; any other data comes after it.
  const bool bit_kind = kind == fe::kDirKBit || (kind == fe::kDirKDatab && bit_size);
  if (!bit_kind) write_pending_bits(w);
  emit_data(w, d, kind, bit_size, section, offset);
}

// Under -g an instruction assembled while .DEBUG is ON gets a line entry;
// the word counts of the line record leave out entries past 65535.
void count_line_entry(ObjWriter& w, const fe::StatementRecord& record, const fe::SectionRecord& section,
                      uint32_t offset) {
  if (!w.run.is_set(kOpt_g) || !w.debug_directive_on || w.lines.size() >= kMaxLineEntries) return;
  const uint16_t line = w.no_names ? 0 : static_cast<uint16_t>(fe::statement_line(w.run));
  w.lines.push_back({record.file, line, section.number, static_cast<uint16_t>(offset)});
}

// Whether the walk's current statement counts for output: in a section
// the module holds. Also follows the .DEBUG switches.
bool statement_counts(ObjWriter& w, const fe::StatementRecord& record) {
  if (record.kind == fe::kStmtDirective && record.directive && record.directive->kind == fe::kDirKDebug)
    w.debug_directive_on = record.directive->number[0] != 0;
  const fe::SectionRecord* section = w.run.fe.sections.current;
  return section && written_section(*section);
}

void handle(ObjWriter& w, const fe::StatementRecord& record) {
  if (!statement_counts(w, record)) return;
  be::BeRun& run = w.run;
  const fe::SectionRecord* section = run.fe.sections.current;
  const uint32_t offset = fe::current_offset(run);
  if (record.kind == fe::kStmtInstruction && record.machine) {
    enter_block(w, record, section);
    count_line_entry(w, record, *section, offset);
    emit_instruction(w, *record.machine, section, offset);
  } else if (record.kind == fe::kStmtDirective && record.directive) {
    emit_directive(w, record, section, offset);
  }
}

bool has_sections(be::BeRun& run) {
  const auto& records = run.fe.sections.records;
  return std::any_of(records.begin(), records.end(), [](const fe::SectionRecord& s) { return written_section(s); });
}

}  // namespace

void write_program_body(ObjWriter& w) {
  be::BeRun& run = w.run;
  if (!has_sections(run)) return;
  w.data.clear();
  w.fixup.clear();
  w.debug_directive_on = true;
  guarded(run, "OBJmk_prgbdy", [&] {
    fe::rewind_walk(run);
    for (fe::StatementRecord* r = run.fe.walk.current; r; r = fe::next_record(run)) handle(w, *r);
    end_block(w);
  });
}

}  // namespace qasm::obj
