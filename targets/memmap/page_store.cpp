/*
 * Gives each 64 KiB bank touched by a mapped area a page record and, while storage is on, zeroed
 * storage in memory or in a spill file. claim_pages marks new storage so that a failure can undo
 * just that. commit_pages clears the marks and has to run before the next claim, or a failure
 * there would release the earlier pages too. A bank's page number and a page's storage are
 * separate: release_page drops only the storage, set_bank_page only the number.
 */
#include "targets/memmap/page_store.h"

#include <unistd.h>

#include <cstdio>
#include <new>
#include <optional>

#include "platform/tempfile.h"

namespace memmap {
namespace {

// The spill file name's prefix; mkstemp completes it, so a spill never
// opens an existing file.
inline constexpr char kSpillPrefix[] = "M$$$";
inline constexpr size_t kZeroChunk = 64;

// One bit per bank in 64-bit words: bank 133 is bit 5 of word 2.
bool bank_has_page(const MapPageStore& s, int bank) { return (s.has_page[bank >> 6] >> (bank & 63)) & 1; }
// Keeps the bank's number, its bit and the record's used flag in step. The old record is freed
// before the new one is marked, so setting the same page again leaves it used.
void set_bank_page(MapPageStore& s, int bank, uint16_t page) {
  if (s.page_of_bank[bank] != kNoPage) s.record_used[s.page_of_bank[bank]] = false;
  if (page != kNoPage) s.record_used[page] = true;
  s.page_of_bank[bank] = page;
  if (page == kNoPage)
    s.has_page[bank >> 6] &= ~(uint64_t{1} << (bank & 63));
  else
    s.has_page[bank >> 6] |= uint64_t{1} << (bank & 63);
}

// Harmless on a page that is already free: without a buffer or path only the state is written.
void release_page(MapPageStore& s, uint16_t n) {
  MapPage& p = s.page[n];
  if (p.buffer) {
    p.buffer.reset();
    --s.buffers_in_memory;
  }
  if (!p.spill_path.empty()) {
    std::remove(p.spill_path.c_str());
    p.spill_path.clear();
  }
  p.state = PageState::kFree;
}

// A spill file of 65536 zero bytes; false (nothing left behind) when it
// cannot be made or written.
bool make_spill(MapPage& p) {
  std::optional<std::string> path = plat::make_unique_file(plat::temp_dir() + kSpillPrefix);
  if (!path) return false;
  std::FILE* f = std::fopen(path->c_str(), "r+b");
  bool ok = f != nullptr;
  static constexpr uint8_t kZeros[kZeroChunk] = {};
  for (uint32_t i = 0; ok && i < kPageSize / kZeroChunk; ++i) ok = std::fwrite(kZeros, 1, kZeroChunk, f) == kZeroChunk;
  // Buffered bytes may reach the disk only at the close, so a full disk can first show here.
  if (f && std::fclose(f) != 0) ok = false;
  if (!ok) {
    std::remove(path->c_str());
    return false;
  }
  p.spill_path = std::move(*path);
  return true;
}

int32_t give_storage(MapPageStore& s, MapPage& p) {
  // The page stays kFree, yet its bank keeps the number it was given.
  if (!s.storage_on) return 0;
  if (s.buffers_in_memory < s.buffer_limit) {
    // Zero-filled like a spill file; a failed allocation gives null and falls through to the spill
    // file.
    p.buffer.reset(new (std::nothrow) uint8_t[kPageSize]());
    if (p.buffer) {
      ++s.buffers_in_memory;
      p.state = PageState::kInMemoryNew;
      return 0;
    }
  }
  if (!make_spill(p)) return kSpillFailed;
  p.state = PageState::kSpilledNew;
  return 0;
}

bool is_new(PageState st) { return st == PageState::kInMemoryNew || st == PageState::kSpilledNew; }

}  // namespace

MapPageStore::MapPageStore() {
  for (uint16_t& p : page_of_bank) p = kNoPage;
  for (uint64_t& w : has_page) w = 0;
  for (bool& u : record_used) u = false;
}

int32_t claim_pages(MapPageStore& s, const MapAreaList& list) {
  bool given[kBankCount] = {};
  int32_t error = 0;
  // Never has to move back, because the loop below only takes records and frees none.
  uint16_t next_free = 0;
  for (int i = area_count(list) - 1; i >= 0 && error == 0; --i) {
    MapArea a = area_at(list, i);
    if (a.kind == 0) continue;
    // Banks go from the top down: an area 0x018000-0x02FFFF visits bank 2, then bank 1. A bank
    // shared by two areas gets its page once.
    for (int bank = static_cast<int>(a.end >> 16); bank >= static_cast<int>(a.start >> 16); --bank) {
      if (!bank_has_page(s, bank)) {
        while (next_free < kPageCount && s.record_used[next_free]) ++next_free;
        if (next_free >= kPageCount) {
          error = kNoPageRecord;
          // Leaves only the bank loop; the area loop ends through its error test.
          break;
        }
        set_bank_page(s, bank, next_free);
        given[bank] = true;
      }
      MapPage& p = s.page[s.page_of_bank[bank]];
      if (p.state == PageState::kFree) {
        error = give_storage(s, p);
        if (error) break;
      }
    }
  }
  if (error) {
    for (int n = 0; n < kPageCount; ++n)
      if (is_new(s.page[n].state)) release_page(s, static_cast<uint16_t>(n));
    for (int b = 0; b < kBankCount; ++b)
      if (given[b]) set_bank_page(s, b, kNoPage);
  }
  return error;
}

void commit_pages(MapPageStore& s) {
  for (MapPage& p : s.page) {
    if (p.state == PageState::kInMemoryNew) p.state = PageState::kInMemory;
    if (p.state == PageState::kSpilledNew) p.state = PageState::kSpilled;
  }
}

void release_unmapped_pages(MapPageStore& s, const MapAreaList& list) {
  for (int bank = 0; bank < kBankCount; ++bank) {
    if (!bank_has_page(s, bank)) continue;
    uint32_t first = static_cast<uint32_t>(bank) << 16;
    uint32_t last = first + 0xFFFF;
    bool unmapped = true;
    // Areas ascend, so the scan starts at the one holding the bank's first byte and stops at the
    // first beginning past its last; a single mapped area keeps the page.
    for (int i = area_index_of(list, first); i >= 0 && i < area_count(list) && unmapped; ++i) {
      MapArea a = area_at(list, i);
      if (a.start > last) break;
      unmapped = a.kind == 0;
    }
    if (!unmapped) continue;
    // Storage goes first, while the bank still knows its page number; kNoPage would index past the
    // records.
    release_page(s, s.page_of_bank[bank]);
    set_bank_page(s, bank, kNoPage);
  }
}

void release_all_pages(MapPageStore& s) {
  for (int n = 0; n < kPageCount; ++n) release_page(s, static_cast<uint16_t>(n));
  for (int b = 0; b < kBankCount; ++b) set_bank_page(s, b, kNoPage);
}

}  // namespace memmap
