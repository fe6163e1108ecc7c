// The OBJ phase: decides whether a module is made, writes its records in
// order into a temporary file beside the object file, which takes the
// object's name when the module is whole and the run is done.
#include <cstdio>
#include <string>

#include "toolchain/asm/am.h"
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/driver.h"
#include "toolchain/asm/obj/obj_state.h"
#include "toolchain/asm/obj/obj_writer.h"

namespace qasm::obj {
namespace {

// The module goes to the object's work name, so a fatal exit or an abort
// never leaves half a module under the object's name.
void open_object(ObjWriter& w) { w.out = open_output(w.run, kSlotObject, "wb"); }

// Closes the module; unless the run found errors that keep it from being
// an object (outside test mode), it takes the object's name at the end of
// the run, after the listing: a run that ends with exit 3 on the way (an
// interrupt, a listing that cannot be written) must leave no fresh object
// that make would take for up to date.
void finish_object(ObjWriter& w) {
  be::BeRun& run = w.run;
  const bool keep = run.test_mode || run.diag.counters().errors == 0;
  flush_object(w);
  w.out = nullptr;
  if (keep) {
    close_output(run, kSlotObject);
    return;
  }
  finish_output(run, kSlotObject, false);
  run.options[kOptObject].value = 0;
}

}  // namespace

namespace {

[[noreturn]] void write_failed(ObjWriter& w, ObjWriteSite site) {
  report_fatal(w.run, Msg::kWriteError, site == ObjWriteSite::kDebugCopy ? "OBJapp_file" : "OBJ_wrt");
}

void put(ObjWriter& w, const uint8_t* bytes, size_t count, ObjWriteSite site) {
  if (w.stream.stream() != w.out) w.stream.attach(w.out);
  ObjWriteSite failed = site;
  if (!w.stream.put(bytes, count, site, failed)) write_failed(w, failed);
}

}  // namespace

void write_bytes(ObjWriter& w, const uint8_t* bytes, size_t count) { put(w, bytes, count, ObjWriteSite::kRecords); }

void write_copied_bytes(ObjWriter& w, const uint8_t* bytes, size_t count) {
  put(w, bytes, count, ObjWriteSite::kDebugCopy);
}

void settle_writes(ObjWriter& w) {
  if (w.stream.stream() != w.out || !w.out) return;
  ObjWriteSite failed = ObjWriteSite::kRecords;
  if (!w.stream.settle(failed)) write_failed(w, failed);
}

void flush_object(ObjWriter& w) {
  if (w.stream.stream() != w.out || !w.out) return;
  ObjWriteSite failed = ObjWriteSite::kRecords;
  if (!w.stream.finish(failed)) write_failed(w, failed);
}

void flush_part(ObjWriter& w, omf::PartBuffer& part, bool continued) {
  const std::vector<uint8_t>& bytes = part.frame(continued);
  write_bytes(w, bytes.data(), bytes.size());
}

void flush_part(ObjWriter& w, BodyPart& part, bool continued) {
  const std::span<const uint8_t> bytes = part.frame(continued);
  write_bytes(w, bytes.data(), bytes.size());
}

void write_empty_record(ObjWriter& w, uint8_t kind) {
  w.general.start(kind);
  flush_part(w, w.general, false);
}

void make_room(ObjWriter& w, size_t n) {
  if (!w.general.fits(n)) flush_part(w, w.general, true);
}

void append_entry(ObjWriter& w) {
  make_room(w, w.entry.body_size());
  w.general.put_bytes(w.entry.body(), w.entry.body_size());
  w.entry.clear();
}

void write_object(be::BeRun& run) {
  if (!run.test_mode && run.diag.counters().errors != 0) {
    run.options[kOptObject].value = 0;
    return;
  }
  if (run.value(kOptObject) == 0) return;

  ObjWriter w(run);
  w.no_names = run.is_set(kOpt_mfquit);
  open_object(w);
  w.compiler = run.fe.compiler_source;

  // A section that ends inside a byte of bit data owns that byte.
  for (fe::SectionRecord& section : run.fe.sections.records)
    if (section.bit_offset != 0) ++section.size;

  abort_check(run);
  write_format_record(w);
  write_module_header(w);
  write_library_list(w);
  settle_writes(w);
  abort_check(run);
  write_symbol_records(w);
  settle_writes(w);
  abort_check(run);
  write_program_body(w);
  settle_writes(w);
  abort_check(run);
  write_debug_records(w);
  settle_writes(w);
  abort_check(run);
  write_empty_record(w, omf::kEnd);
  finish_object(w);
}

}  // namespace qasm::obj
