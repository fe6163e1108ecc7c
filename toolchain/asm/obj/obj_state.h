// The object writer's state and the routines its files share: the part
// buffers, the program body's block state and the line entries that the
// debug line record is built from.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/omf/fixup.h"
#include "common/omf/part_writer.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/obj/body_part.h"
#include "toolchain/asm/obj/obj_stream.h"

namespace qasm {
namespace be {
struct BeRun;
}
}

namespace qasm::fe {
struct Expression;
}  // namespace qasm::fe

namespace qasm::obj {

// A text record holds its address field, the count byte and 255 bytes.
constexpr size_t kTextLimit = omf::kPartHeader + 3 + omf::kMaxTextData;

// The line record counts its entries, and those of each group, in words.
constexpr size_t kMaxLineEntries = 0xFFFF;

// One instruction statement of the line record: its source file (a new
// group starts where it changes), line, section and offset.
struct LineEntry {
  uint16_t file = 0;
  uint16_t line = 0;
  uint16_t section = 0;
  uint16_t offset = 0;
};

// The fixup encoder's lists, kept from one expression to the next
// (fixup_expr.cpp).
struct FixupScratch;
struct FixupScratchDeleter {
  void operator()(FixupScratch* room) const;
};
FixupScratch* make_fixup_scratch();

struct ObjWriter {
  explicit ObjWriter(be::BeRun& r) : run(r), fixup_scratch(make_fixup_scratch()) {}

  be::BeRun& run;
  std::FILE* out = nullptr;
  // What goes to `out`, gathered (it attaches itself to `out`).
  ObjectStream stream;
  bool no_names = false;   // mfquit: file names empty, line numbers 0
  bool compiler = false;   // the source carried ._LANGUAGE

  // Every record but the text and fixup records.
  omf::PartBuffer general{omf::kMaxPartBeforeCheck};
  // One entry under construction (a name, a public entry, a fixup item),
  // so that its size is known before the room test of its record.
  omf::PartBuffer entry{omf::kMaxPartBeforeCheck};

  // The program body.
  BodyPart data{omf::kText, kTextLimit};
  BodyPart fixup{omf::kFixup, omf::kMaxPartBeforeCheck};
  const fe::SectionRecord* data_section = nullptr;   // of the bytes in `data`
  uint32_t data_address = 0;
  uint16_t block_file = 0;
  bool block_file_known = false;
  const fe::SectionRecord* block_section = nullptr;
  // The text record of the fixup items being added went out while their
  // fixup record was continued into a further part.
  bool data_written = false;

  // Bit data: the byte being filled, where it lies, and whether it holds
  // bits not yet written. A byte written before it was complete keeps its
  // bits, so a later statement that continues it writes them again.
  bool bit_pending = false;
  uint8_t bit_byte = 0;
  uint32_t bit_address = 0;
  const fe::SectionRecord* bit_section = nullptr;

  // Debug output: whether .DEBUG is ON in the walk, and the line entries
  // the program body counted.
  bool debug_directive_on = true;
  std::vector<LineEntry> lines;

  // The bit ranges and the expression of the fixup item being added: one
  // for every item of the run, so that an item costs no allocation.
  omf::FixupItem item;
  std::unique_ptr<FixupScratch, FixupScratchDeleter> fixup_scratch;
};

// Where `$` stands for an expression: the statement's section and offset.
struct ExprSite {
  uint16_t section = 0;
  uint32_t offset = 0;
};

// Why an expression was written as the constant 0.
enum class ExprFault : uint8_t {
  None,
  TooLong,         // more bytes than the item's length byte can count
  Inexpressible,   // a value no term or operator of the format computes
  Malformed,       // items that form no expression (an internal fault)
};

struct EncodedExpression {
  // The expression bytes, the end byte included (the item's length byte
  // is their count).
  std::vector<uint8_t> bytes;
  ExprFault fault = ExprFault::None;
};

// --- obj_phase.cpp ---

// Frames the buffer's part and writes it (fatal 903 "OBJ_wrt" on a failed
// write); the buffer starts afresh with the same kind.
void flush_part(ObjWriter& w, omf::PartBuffer& part, bool continued);
void flush_part(ObjWriter& w, BodyPart& part, bool continued);
// Writes a part framed already.
void write_bytes(ObjWriter& w, const uint8_t* bytes, size_t count);
// The same for the bytes of a copied debug work file (fatal 903
// "OBJapp_file" on a failed write).
void write_copied_bytes(ObjWriter& w, const uint8_t* bytes, size_t count);
// Writes out what is gathered so far, as the C library would have by now:
// before anything the run shows, and before a read the writes came first.
void settle_writes(ObjWriter& w);
// Everything gathered goes to `out` (its last bytes into the stream's
// buffer, for its close).
void flush_object(ObjWriter& w);
// A record with an empty body, as one last part.
void write_empty_record(ObjWriter& w, uint8_t kind);
// The room test of the general buffer: writes it as a continued part when
// n more bytes do not fit.
void make_room(ObjWriter& w, size_t n);
// Appends the entry buffer to the general buffer after the room test.
void append_entry(ObjWriter& w);

// --- module_records.cpp ---

void write_format_record(ObjWriter& w);
void write_module_header(ObjWriter& w);
void write_library_list(ObjWriter& w);
// The module summary, section, external and public records.
void write_symbol_records(ObjWriter& w);
// The 14 digits YYYYMMDDHHMMSS of a "YYYY-MM-DD HH:MM:SS" date text.
std::string date_digits(const std::string& date_text);
// Whether a section belongs to the module: dummy sections and structure
// bodies only lay out offsets and are never written. Inline: the program
// body asks it for every statement.
inline bool written_section(const fe::SectionRecord& s) { return s.type != fe::kSecDummy && !s.structure; }

// --- program_body.cpp ---

// Also gathers the line entries of the debug line record.
void write_program_body(ObjWriter& w);

// --- fixup_expr.cpp ---

// The fixup expression of an expression's evaluated copy (its source
// items when it has none), with the bytes in place of what `bytes` held;
// the fault. The writer's lists serve every expression of the run.
ExprFault encode_fixup_expression(const fe::Expression& expr, const ExprSite& site, std::vector<uint8_t>& bytes,
                                  FixupScratch& room, bool quick = true);
// The same for a test, with lists of its own. `quick` writes a label,
// alone or plus or minus a number, perhaps under an operator with a
// number, without the general encoder (false encodes every expression the
// general way).
EncodedExpression encode_fixup_expression(const fe::Expression& expr, const ExprSite& site);
ExprFault encode_fixup_expression(const fe::Expression& expr, const ExprSite& site, std::vector<uint8_t>& bytes,
                                  bool quick = true);

// --- debug_records.cpp ---

void write_debug_records(ObjWriter& w);
// Appends the whole content of the debug work file of slot 6 or 7.
void append_work_file(ObjWriter& w, int slot);

}  // namespace qasm::obj
