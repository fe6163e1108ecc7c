// The memory image: one 64 KiB page per bank the map covers, held in
// memory or in a spill file, the byte reader and writer every access ends
// in, the checked and block forms the debugger's operations use, the map
// over the shared area list, and the bus widths.
#include <cstdio>

#include "targets/iface/callbacks.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"
#include "targets/wd513s1/core.h"
#include "targets/wd513s1/port_calls.h"

namespace wd513s1 {
namespace {

using memmap::MapPage;
using memmap::PageState;

// First byte of the vector area, the top 1 KiB of the address space; the initial map keeps it
// mapped apart from the internal RAM.
inline constexpr uint32_t kVectorBase = 0xFFFC00;
// Last address below the high region: width_at compares with >, so 0x800000 is the first address
// that takes the high region's width.
inline constexpr uint32_t kHighRegion = 0x7FFFFF;

// Masks the address before it goes into the error record and hands back what the push returns, so
// a caller can report and return in one statement.
int32_t push_at(uint32_t number, uint32_t address) {
  const deb_addr a{address & wvdi::kAddressMask, 0, 0};
  return wvdi::cb::err_push_value(number, &a);
}

bool in_memory(PageState s) { return s == PageState::kInMemory || s == PageState::kInMemoryNew; }
bool spilled(PageState s) { return s == PageState::kSpilled || s == PageState::kSpilledNew; }

// Brings the page's file to the offset in the direction of the transfer:
// one file is open at a time, and a change of direction or a jump asks
// for a flush and a seek.
int32_t position_page_file(Target& t, uint16_t page, uint32_t offset, OpenPageFile::Direction direction) {
  OpenPageFile& f = t.memory.open_file;
  // A file stays open across accesses to the same page, so a run of bytes costs one open; another
  // page closes it first.
  if (!f.file || f.page != page) {
    if (f.file) {
      // The record is cleared before the result is tested, because fclose ends the stream even
      // when it fails and the pointer may not be used again.
      const bool closed = std::fclose(f.file) == 0;
      f.file = nullptr;
      f.page = memmap::kNoPage;
      if (!closed) return wvdi::cb::err_push(wvdi::kErrFileClose);
    }
    // Mode r+b needs an existing file, keeps its content and allows both directions; binary makes
    // the file position equal the offset in the page.
    f.file = std::fopen(t.memory.pages.page[page].spill_path.c_str(), "r+b");
    if (!f.file) return wvdi::cb::err_push(wvdi::kErrFileOpen);
    f.page = page;
    f.next_position = 0;
    f.direction = OpenPageFile::kNone;
  }
  // C stdio wants a flush or a seek between a write and a read on one stream. Reading 0x10 and
  // then 0x11 passes straight through; going back to 0x10, or writing at 0x12, seeks. A newly
  // opened file has no direction yet, so offset 0 needs no seek.
  if (f.next_position != offset || (f.direction != OpenPageFile::kNone && f.direction != direction)) {
    if (std::fflush(f.file) != 0) return wvdi::cb::err_push(wvdi::kErrFileRead);
    if (std::fseek(f.file, static_cast<long>(offset), SEEK_SET) != 0) {
      // -1 equals no page offset, so the next access has to seek again.
      f.next_position = -1;
      return push_at(wvdi::kErrFileRead, uint32_t{page} << 16 | offset);
    }
  }
  // Counts the byte as already transferred; image_read and image_write put -1 here when their
  // transfer fails.
  f.next_position = offset + 1;
  f.direction = direction;
  return 0;
}

// The bank is the address above bit 15, so 0x012345 asks for bank 1. Null means that the bank has
// no page, which both image routines accept without an error.
MapPage* page_of_address(Target& t, uint32_t address) {
  const uint16_t n = memmap::page_of(t.memory.pages, static_cast<int>(address >> 16));
  return n == memmap::kNoPage ? nullptr : &t.memory.pages.page[n];
}

// Entries hold an end address and a kind, from the highest area down; each area starts after the
// end of the entry that follows. With in_ram[0] at 0x18FF, 0 to 0x18FF gets kind 3 (read and
// write), 0x1900 to 0xFFFBFF kind 0, and 0xFFFC00 upward kind 3.
void install_initial_map(Target& t) {
  memmap::MapAreaList& l = t.memory.areas;
  const uint32_t in_ram_end = t.chip.in_ram[0];
  // RAM that reaches the vector area leaves no gap between them, and an unmapped entry would then
  // be empty, so one area covers everything.
  if (in_ram_end + 1 == kVectorBase) {
    l.entry[0] = {memmap::kTopAddress, 3};
    l.count = 1;
  } else {
    l.entry[0] = {memmap::kTopAddress, 3};
    l.entry[1] = {kVectorBase - 1, 0};
    l.entry[2] = {in_ram_end & wvdi::kAddressMask, 3};
    l.count = 3;
  }
}

}  // namespace

// Special bytes are answered first and skip the page store. A bank without a page reads as 0xFF
// with result 0; the map's kind is not tested here, which is left to the callers.
int32_t image_read(Target& t, uint32_t address, uint8_t* out) {
  address &= wvdi::kAddressMask;
  if (special_read(t, address, out)) return 0;
  *out = 0xFF;
  MapPage* p = page_of_address(t, address);
  if (!p) return 0;
  const uint32_t offset = address & 0xFFFF;
  if (in_memory(p->state)) {
    *out = p->buffer[offset];
  } else if (spilled(p->state)) {
    const uint16_t n = memmap::page_of(t.memory.pages, static_cast<int>(address >> 16));
    if (int32_t r = position_page_file(t, n, offset, OpenPageFile::kRead); r != 0) return r;
    const int c = std::fgetc(t.memory.open_file.file);
    // fgetc answers EOF at the file's end as well as on an error; both leave the position unknown,
    // hence the -1.
    if (c == EOF) {
      t.memory.open_file.next_position = -1;
      return wvdi::cb::err_push(wvdi::kErrFileRead);
    }
    *out = static_cast<uint8_t>(c);
  }
  // The stored byte stays as it is and bits 7 and 4 are set in the answer alone: 0x05 reads as
  // 0x95.
  if (is_standby_address(t, address)) *out |= 0x90;
  return 0;
}

// Mirrors image_read: special bytes first, then the page. A write to a bank without a page is
// dropped and still returns 0.
int32_t image_write(Target& t, uint32_t address, uint8_t value) {
  address &= wvdi::kAddressMask;
  if (special_write(t, address, value)) return 0;
  MapPage* p = page_of_address(t, address);
  if (!p) return 0;
  const uint32_t offset = address & 0xFFFF;
  if (in_memory(p->state)) {
    p->buffer[offset] = value;
  } else if (spilled(p->state)) {
    const uint16_t n = memmap::page_of(t.memory.pages, static_cast<int>(address >> 16));
    if (int32_t r = position_page_file(t, n, offset, OpenPageFile::kWrite); r != 0) return r;
    if (std::fputc(value, t.memory.open_file.file) == EOF) {
      t.memory.open_file.next_position = -1;
      return wvdi::cb::err_push(wvdi::kErrFileRead);
    }
  }
  return 0;
}

uint8_t map_kind_at(const Target& t, uint32_t address) { return memmap::kind_at(t.memory.areas, address) & 7; }

uint8_t access_kind_at(const Target& t, uint32_t address) { return memmap::kind_at(t.memory.access_kinds, address); }

// Joins neighbouring areas of any kind but 0 and gives the distance to the last mapped byte, not a
// length: from 0x1000 in a run that ends at 0x18FF it is 0x8FF. An unmapped start answers -1 and
// leaves the distance unset.
int32_t map_run_end(const Target& t, uint32_t address, uint32_t* distance) {
  const memmap::MapAreaList& l = t.memory.areas;
  int i = memmap::area_index_of(l, address & wvdi::kAddressMask);
  if (i < 0 || memmap::area_at(l, i).kind == 0) return -1;
  while (i + 1 < memmap::area_count(l) && memmap::area_at(l, i + 1).kind != 0) ++i;
  const uint32_t end = memmap::area_at(l, i).end;
  *distance = end - (address & wvdi::kAddressMask);
  return end < (address & wvdi::kAddressMask) ? 1 : 0;
}

// Any kind but 0 passes, so the debugger also reads bytes that an instruction may not.
int32_t checked_read(Target& t, uint32_t address, uint8_t* out) {
  address &= wvdi::kAddressMask;
  if (map_kind_at(t, address) == 0) return push_at(wvdi::kErrOutsideMap, address);
  return image_read(t, address, out);
}

int32_t checked_write(Target& t, uint32_t address, uint8_t value) {
  address &= wvdi::kAddressMask;
  if (map_kind_at(t, address) == 0) return push_at(wvdi::kErrOutsideMap, address);
  // Tested after the map, so a standby address outside it still gives the error; inside it the
  // byte is dropped and the write counts as done.
  if (is_standby_address(t, address)) return 0;
  return image_write(t, address, value);
}

// Count is in units of 1 << shift bytes and the buffer must hold count << shift of them. On
// return, count holds the whole units finished, also after an error: 4 words ask for 8 bytes, and
// a failure after 5 leaves 2.
int32_t block_read(Target& t, uint32_t start, int32_t shift, uint16_t* count, uint8_t* buffer) {
  if (!count || shift < 0 || shift > 5 || (*count != 0 && !buffer)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t mask = wvdi::kAddressMask & t.chip.masked_read_config;
  uint32_t address = start & mask;
  const uint32_t wanted = uint32_t{*count} << shift;
  uint32_t done = 0;
  int32_t result = 0;
  while (done < wanted) {
    result = checked_read(t, address, &buffer[done]);
    if (result != 0) break;
    ++done;
    // Ends at the top address instead of wrapping to 0; the byte there is already counted.
    if (address == mask) break;
    ++address;
  }
  *count = static_cast<uint16_t>(done >> shift);
  // A first unit cut off by the top address gives no error by itself, so it is reported here.
  if (result == 0 && *count == 0 && wanted != 0) return push_at(wvdi::kErrOutsideMap, address);
  return result;
}

int32_t block_write(Target& t, uint32_t start, int32_t shift, uint16_t count, const uint8_t* data) {
  if (shift < 0 || shift > 5 || (count != 0 && !data)) return wvdi::cb::err_push(wvdi::kErrParameter);
  const uint32_t mask = wvdi::kAddressMask & t.chip.masked_read_config;
  uint32_t address = start & mask;
  const uint32_t wanted = uint32_t{count} << shift;
  uint32_t done = 0;
  int32_t result = 0;
  while (done < wanted) {
    result = checked_write(t, address, data[done]);
    if (result != 0) break;
    ++done;
    if (address == mask) break;
    ++address;
  }
  // Bytes stored before a failure stay stored, so the notice goes out for a partial write too.
  if (done != 0) note_change(wvdi::Change::kMemory);
  return result;
}

// The range includes both ends. The new list is built in next and its pages are claimed first, so
// a failed paint or claim returns with the old areas still in force.
int32_t map_set(Target& t, uint32_t start, uint32_t end, uint8_t kind) {
  views_may_change(t);
  start &= wvdi::kAddressMask;
  end &= wvdi::kAddressMask;
  if (start > end) return wvdi::cb::err_push(wvdi::kErrAddress);
  memmap::MapAreaList next{};
  if (!memmap::paint_areas(t.memory.areas, start, end, kind, next)) return wvdi::cb::err_push(wvdi::kErrMapArea);
  if (int32_t r = memmap::claim_pages(t.memory.pages, next); r != 0) return wvdi::cb::err_push(static_cast<uint32_t>(r));
  // Claimed pages are made permanent before unmapped ones are released and the new list takes
  // over.
  memmap::commit_pages(t.memory.pages);
  // A page given up may be the one whose file is open.
  close_page_file(t);
  memmap::release_unmapped_pages(t.memory.pages, next);
  t.memory.areas = next;
  note_change(wvdi::Change::kMemory);
  return 0;
}

int32_t map_clear_range(Target& t, uint32_t start, uint32_t end) { return map_set(t, start, end, 0); }

// Leaves the initial map, not an empty one, with internal RAM and vector area zeroed.
int32_t map_clear_all(Target& t) {
  views_may_change(t);
  close_page_file(t);
  memmap::release_all_pages(t.memory.pages);
  memmap::reset_areas(t.memory.areas);
  // in_ram[0] is the last address, so 0x18FF gives 0x1900 bytes.
  const uint32_t in_ram_length = (t.chip.in_ram[0] & 0xFFFF) + 1;
  for (uint32_t i = 0; i < in_ram_length; ++i) t.memory.in_ram[i] = 0;
  for (uint8_t& b : t.memory.vector_area) b = 0;
  install_initial_map(t);
  note_change(wvdi::Change::kMemory);
  if (int32_t r = memmap::claim_pages(t.memory.pages, t.memory.areas); r != 0) {
    // Without their pages the areas would promise memory that does not exist, so the map is
    // emptied.
    memmap::reset_areas(t.memory.areas);
    return wvdi::cb::err_push(static_cast<uint32_t>(r));
  }
  memmap::commit_pages(t.memory.pages);
  return 0;
}

// Does nothing to a file when none is open. The fresh record makes the next spilled access open
// its file again.
void close_page_file(Target& t) {
  OpenPageFile& f = t.memory.open_file;
  if (f.file) std::fclose(f.file);
  f = OpenPageFile{};
}

// Unlike map_clear_all, it installs no initial map and raises no change notice.
void release_memory(Target& t) {
  views_may_change(t);
  close_page_file(t);
  memmap::release_all_pages(t.memory.pages);
  memmap::reset_areas(t.memory.areas);
}

int32_t set_bus_width(Target& t, int32_t width) {
  if (width != 8 && width != 16) return wvdi::cb::err_push(wvdi::kErrSetUp);
  t.chip.bus_width = static_cast<uint8_t>(width);
  return 0;
}

// Only bit 4 of each width counts, since 16 has it and 8 does not. It lands in 0x40 for the I/O
// area, 0x20 for the high area and 0x10 for the rest, with bit 0 set throughout: 16, 8 and 0 give
// 0x41.
void set_region_widths(Target& t, int32_t io_area, int32_t high_area, int32_t flags) {
  t.chip.region_word = static_cast<uint8_t>(1 | (flags & 0x10) | (high_area & 0x10) << 1 | (io_area & 0x10) << 2);
}

// Picks the bit that set_region_widths packed; an address up to the I/O limit is taken as I/O
// before the high region is considered.
uint32_t width_at(const Target& t, uint32_t address) {
  uint8_t bit = 0x10;
  if (address <= t.chip.io_max[0])
    bit = 0x40;
  else if (address > kHighRegion)
    bit = 0x20;
  return (t.chip.region_word & bit) ? 16 : 8;
}

}  // namespace wd513s1
