// The page store: a 64 KiB page of storage for every bank the map
// touches, held in memory or, past the buffer limit, in a spill file of
// the temporary directory. The interpretive simulator keeps its bytes
// here; the fast simulator switches the store off and keeps only the
// page numbers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "targets/memmap/area_list.h"

namespace memmap {

inline constexpr int kPageCount = 2048;
inline constexpr int kBankCount = 256;
inline constexpr uint32_t kPageSize = 0x10000;
inline constexpr uint32_t kBufferLimit = 0x7FFFFFFF;
inline constexpr uint16_t kNoPage = 0xFFFF;

// The state of a page record.
enum class PageState : uint32_t {
  kFree = 0,
  kInMemory = 4,
  kInMemoryNew = 5,  // made by the operation under way
  kSpilled = 8,
  kSpilledNew = 9,   // made by the operation under way
};

struct MapPage {
  PageState state = PageState::kFree;
  std::unique_ptr<uint8_t[]> buffer;
  std::string spill_path;
};

struct MapPageStore {
  uint16_t page_of_bank[kBankCount];
  uint64_t has_page[kBankCount / 64];
  MapPage page[kPageCount];
  bool record_used[kPageCount];  // some bank holds the record's number
  uint32_t buffers_in_memory = 0;
  uint32_t buffer_limit = kBufferLimit;
  bool storage_on = true;

  MapPageStore();
};

// What claiming the pages of a new map can give besides 0.
inline constexpr int32_t kNoPageRecord = 263;
inline constexpr int32_t kSpillFailed = 774;

// Gives every bank of a mapped area of the list a page, and each page
// that is still free its storage (marked as new). 0, or 263 / 774 with
// the new pages of this call released again and the bank numbers it gave
// taken back.
int32_t claim_pages(MapPageStore& store, const MapAreaList& list);

// Makes the pages of the last claim permanent.
void commit_pages(MapPageStore& store);

// Releases the pages of the banks that lie wholly inside unmapped areas.
void release_unmapped_pages(MapPageStore& store, const MapAreaList& list);

// Releases every page (buffers freed, spill files removed) and forgets
// every bank's page number.
void release_all_pages(MapPageStore& store);

// The page of a bank, or kNoPage.
inline uint16_t page_of(const MapPageStore& store, int bank) { return store.page_of_bank[bank & 0xFF]; }

}  // namespace memmap
