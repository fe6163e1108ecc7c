// Phase 3 writes the image: versions up to 3.0 through ten buffers that
// join consecutive data records into large writes, version 3.1 record by
// record in chunks; phase 4 reads the debug part.
#include "debugger/engine/debug_info/image.h"

#include <algorithm>
#include <new>
#include <sys/stat.h>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/checked_writes.h"
#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/debug_info/loader_state.h"
#include "debugger/engine/debug_info/name_set.h"
#include "debugger/engine/debug_info/record_fields.h"
#include "debugger/engine/debug_info/record_kinds.h"
#include "debugger/engine/debug_info/sorts.h"
#include "debugger/engine/host_services.h"

namespace {

inline constexpr int kBuffersUpTo30 = 10;
inline constexpr int32_t kAgeFresh = 10000;
inline constexpr uint32_t kTopAddress = 0xFFFFFF;
inline constexpr uint32_t kSendReserve = 32;
inline constexpr int32_t kHighSpeedPlain = 0x1000, kHighSpeedMode = 17;

// One past the highest stack address seen so far, 0 when there was none.
uint32_t g_stack_top = 0;

// One write into the target by whichever path the session offers.
int write_block(uint32_t address, const uint8_t* data, uint32_t length) {
  LoaderState& s = loader_state();
  for (uint32_t done = 0; done < length;) {
    // The checked write takes a 16-bit length, so longer data go out in pieces: 0x12000 bytes
    // become 0xFFFF and 0x2001. A failure ends the loop, and pieces already sent stay in the
    // target.
    const uint32_t n = std::min<uint32_t>(length - done, 0xFFFF);
    const deb_addr at{(address + done) & kTopAddress, 0, 0};
    int32_t r = 0;
    // The download adapter takes precedence, then high-speed access, then the ordinary checked
    // write.
    if (s.download_adapter) {
      r = CallWvdiPrlWriteMem(&at, 0, static_cast<int32_t>(n), data + done, 0);
    } else if (dbg_highspeed_available()) {
      int32_t count[2] = {0, static_cast<int32_t>(n)};
      r = CallWvdiMemWriteHighSpeed(&at, s.highspeed_mode == kHighSpeedPlain ? 0 : kHighSpeedMode, count, data + done);
    } else {
      r = DebWriteMemoryChecked(&at, 0, static_cast<uint16_t>(n), data + done);
    }
    if (r != 0) return -1;
    done += n;
  }
  return 0;
}

// The buffer counts as empty afterwards even if the write failed, so its bytes are not sent again.
// An empty buffer costs no write.
int flush(WriteBuffer& b) {
  const int r = b.fill ? write_block(b.start, b.bytes.data(), b.fill) : 0;
  b.fill = 0;
  b.age = 0;
  return r;
}

// The buffered writer: the buffer that ends where the data begin takes
// them; else the oldest buffer is written out and takes them.
int buffered_write(uint32_t address, const uint8_t* data, uint32_t length) {
  LoaderState& s = loader_state();
  WriteBuffer* append = nullptr;
  WriteBuffer* oldest = nullptr;
  for (WriteBuffer& b : s.buffers) {
    // Each call ages every buffer in use by one; one that took no data for 10000 calls is written
    // out here.
    if (b.age > 0 && --b.age == 0)
      if (flush(b)) return -1;
    // Only data that follow on directly can join: a buffer at 0x1000 holding 0x20 bytes takes a
    // record for 0x1020.
    if (b.age > 0 && b.start + b.fill == address) append = &b;
    // Empty buffers have age 0, so they are chosen before any that still hold data.
    if (!oldest || b.age < oldest->age) oldest = &b;
  }
  WriteBuffer* b = append;
  if (!b) {
    if (flush(*oldest)) return -1;
    b = oldest;
  }
  for (uint32_t i = 0; i < length; ++i) {
    // The start is set anew whenever the buffer is empty, also after a flush inside this loop.
    // With a size of 256, 300 bytes for 0x1000 send one full buffer and leave 44 bytes starting at
    // 0x1100.
    if (b->fill == 0) b->start = address + i;
    b->bytes[b->fill++] = data[i];
    if (b->fill >= s.buffer_size)
      if (flush(*b)) return -1;
  }
  // A buffer that was just filled exactly and flushed keeps age 0 and so counts as free.
  if (b->fill) b->age = kAgeFresh;
  return 0;
}

int direct_write(uint32_t address, const uint8_t* data, uint32_t length) {
  // At least one byte a chunk, or the loop would not advance with a block size of 0.
  const uint32_t chunk = std::max<uint32_t>(1, loader_state().buffer_size);
  for (uint32_t done = 0; done < length;) {
    const uint32_t n = std::min(chunk, length - done);
    if (write_block(address + done, data + done, n)) return -1;
    done += n;
    // The user can stop between chunks; after the last one there is nothing left to stop.
    if (done < length && DebProgressCheckAbort()) return -1;
  }
  return 0;
}

int setup_buffers() {
  LoaderState& s = loader_state();
  const int32_t send = CallWvdiEnvGetSendLength();
  // Without high speed, 32 bytes of the send length stay reserved: 512 leaves 480. The subtraction
  // is signed, so a length below the reserve goes negative and is raised to 1.
  s.buffer_size = dbg_highspeed_available() ? s.highspeed_block
                                            : static_cast<uint32_t>(std::max<int32_t>(send - static_cast<int32_t>(kSendReserve), 1));
  try {
    // Version 3.1 writes directly and gets no buffers, which leaves the final flush in load_image
    // with nothing to do.
    s.buffers.assign(s.image_v31 ? 0 : kBuffersUpTo30, WriteBuffer{});
    for (WriteBuffer& b : s.buffers) b.bytes.resize(s.buffer_size);
  } catch (const std::bad_alloc&) {
    s.buffers.clear();
    return kErrTable;
  }
  return 0;
}

}  // namespace

int load_image(int mode) {
  LoaderState& s = loader_state();
  dbg_info* info = dbg_model();
  // Must be known before setup_buffers, which decides by it whether to make buffers.
  s.image_v31 = version_is_31(info->version);
  const bool writes = mode != static_cast<int>(kLoadDebugOnly);
  if (writes)
    if (int r = setup_buffers(); r) return r;
  // Data records hold offsets; until a section is selected they count from address 0.
  s.base_address = 0;
  for (;;) {
    if (dbg_next_record()) return kErrFormat;
    const int kind = cur_kind();
    // The record that ends the image stays current, because load_debug_part starts by looking at
    // its kind.
    if (kind == kRecDebugStart || kind == kRecEnd) break;
    if (kind == kRecFixups) continue;
    if (kind == kRecSectionSelect) {
      const auto* p = cur<omf::OmfBodyPosition>();
      if (!p) return kErrFormat;
      const dbg_fields::SectionSelect sel = dbg_fields::section_select(*p);
      const dbg_module* m = dbg_module_at(sel.module);
      // Module and section numbers come from the file, so both are checked before they index the
      // tables.
      if (!m || sel.section >= m->section_count) return kErrFormat;
      s.base_address = m->sections[sel.section].start;
      continue;
    }
    const auto* d = cur<omf::OmfBodyData>();
    if (kind != kRecData || !d) return kErrFormat;
    const dbg_fields::Data data = dbg_fields::data(*d);
    // Added in 64 bits so the check below sees the true end: 0xFFFF80 with 0x100 bytes ends at
    // 0x100007F and is refused, where a 24-bit sum would look valid.
    const uint64_t address = uint64_t{s.base_address} + data.offset;
    // Data past the top of the address space would wrap into bank 0.
    if (!data.bytes.empty() && address + data.bytes.size() - 1 > kTopAddress) return kErrFormat;
    // A debug-only load still reads and checks each record but sends nothing.
    if (!writes || data.bytes.empty()) continue;
    const int r = s.image_v31 ? direct_write(static_cast<uint32_t>(address), data.bytes.data(), static_cast<uint32_t>(data.bytes.size()))
                              : buffered_write(static_cast<uint32_t>(address), data.bytes.data(), static_cast<uint32_t>(data.bytes.size()));
    if (r) return r;
  }
  // Writes what the buffers still hold; without this the tail of the image would not reach the
  // target.
  for (WriteBuffer& b : s.buffers)
    if (flush(b)) return -1;
  s.buffers.clear();
  return 0;
}

int load_debug_part() {
  LoaderState& s = loader_state();
  dbg_info* info = dbg_model();
  // A file that ends right after its image has no debug part, and that is no error.
  if (cur_kind() == kRecEnd) return 0;
  if (cur_kind() != kRecDebugStart) return kErrFormat;
  if (dbg_next_record()) return kErrFormat;
  if (cur_kind() == kRecModuleOffsets) {
    const auto* offsets = cur<omf::OmfNumberList>();
    if (!offsets) return kErrFormat;
    if (info->flags & kOnDemand) {
      // The list is indexed by module number, so it needs exactly one offset per module.
      if (offsets->values.size() != info->module_count) return kErrFormat;
      try {
        info->module_offsets.assign(offsets->values.begin(), offsets->values.end());
      } catch (const std::bad_alloc&) {
        return kErrNoMemory;
      }
      // An offset of -1 marks a module without debug records.
      for (uint32_t i = 0; i < info->module_count; ++i)
        if (info->module_offsets[i] != -1) info->modules[i].has_debug = 1;
      struct stat st {};
      // The name can be null here, as load() goes on when its copy can't be allocated.
      if (!info->file_name || ::stat(info->file_name.get(), &st) != 0) return -1;
      info->file_size = static_cast<uint32_t>(st.st_size);
      info->file_time = static_cast<uint32_t>(st.st_mtime);
      // Later reads decode as this one did.
      omf::OmfReader& d = s.demand_reader;
      const omf::OmfReader& r = s.reader;
      d.format = r.format;
      d.address_size = r.address_size;
      d.segmented = r.segmented;
      d.segment_shift = r.segment_shift;
      std::copy(std::begin(r.address_mask), std::end(r.address_mask), std::begin(d.address_mask));
      std::copy(std::begin(r.version), std::end(r.version), std::begin(d.version));
      d.module_count = r.module_count;
      d.string_table = r.string_table;
      d.debug_string_table = r.debug_string_table;
      // On-demand mode ends here with no module's records read.
      return 0;
    }
    if (dbg_next_record()) return kErrFormat;
  }
  // Without the offsets there is nothing to read on demand.
  info->flags &= static_cast<uint8_t>(~kOnDemand);
  // The second argument is two fifths of the buckets plus one: 100 buckets give 41. On an error
  // below the set stays in place, and load() frees it.
  if (int r = name_set_make(name_set_buckets_for(info->c_module_count), name_set_buckets_for(info->c_module_count) * 2 / 5 + 1); r)
    return r;
  while (cur_kind() != kRecEnd)
    if (int r = mod_read_records(); r) return r;
  name_set_free();
  // The program-wide indexes gather from the modules' own, so they can be built only after the
  // last module is read.
  try {
    for (const dbg_module& m : info->modules)
      info->named_by_name.insert(info->named_by_name.end(), m.vars_by_name.begin(), m.vars_by_name.end());
    dbg_sort_symbols_by_name(info->named_by_name);
    // A sorted copy, so names itself keeps its order.
    info->names_by_name = info->names;
    dbg_sort_symbols_by_name(info->names_by_name);
    for (dbg_symbol* t : info->names)
      if (t->display_name) info->names_by_display.push_back(t);
    info->names_with_display_count = static_cast<uint32_t>(info->names_by_display.size());
    dbg_sort_symbols_by_display(info->names_by_display);
  } catch (const std::bad_alloc&) {
    return kErrTable;
  }
  return 0;
}

// Sections come in file order, so the maximum is kept, not the last value.
void stack_top_mark_raise(uint32_t end_plus_one) { g_stack_top = std::max(g_stack_top, end_plus_one); }
uint32_t stack_top_mark() { return g_stack_top; }
void stack_top_mark_reset() { g_stack_top = 0; }
