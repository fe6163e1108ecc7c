#include "platform/mapped_input.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/signals.h"

namespace plat {

namespace {

// The handler may read only what is already in memory: the mappings are
// kept in chunks of slots that are never freed, made as they are needed
// (a table of them all would weigh on every tool's start-up). A process
// with more mappings than slots, or without the memory for a chunk, reads
// the rest of its files.
constexpr int kChunkSlots = 1024;
constexpr int kChunks = 64;

struct Slot {
  std::atomic<uintptr_t> base{0};  // 0: free
  std::atomic<size_t> size{0};
  std::atomic<bool> cut{false};
};
std::atomic<Slot*> g_chunks[kChunks];
std::atomic<int> g_used{0};  // slots below this may be taken
std::atomic<bool> g_any_cut{false};

std::mutex g_mutex;
std::vector<int> g_free;  // released slots below g_used, under g_mutex

size_t page_size() {
  static const size_t size = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  return size;
}

Slot& slot_at(int i) { return g_chunks[i / kChunkSlots].load(std::memory_order_acquire)[i % kChunkSlots]; }

int take_slot() {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (!g_free.empty()) {
    const int slot = g_free.back();
    g_free.pop_back();
    return slot;
  }
  const int slot = g_used.load(std::memory_order_relaxed);
  if (slot == kChunks * kChunkSlots) return -1;
  std::atomic<Slot*>& chunk = g_chunks[slot / kChunkSlots];
  if (!chunk.load(std::memory_order_relaxed)) {
    // Zero pages are free slots.
    void* room = ::mmap(nullptr, kChunkSlots * sizeof(Slot), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED) return -1;
    chunk.store(static_cast<Slot*>(room), std::memory_order_release);
  }
  g_used.store(slot + 1, std::memory_order_release);
  return slot;
}

void give_slot(int slot) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_free.push_back(slot);
}

}  // namespace

InputMapping& InputMapping::operator=(InputMapping&& other) noexcept {
  if (this != &other) {
    reset();
    slot_ = other.slot_;
    other.slot_ = -1;
  }
  return *this;
}

bool InputMapping::map(int fd, size_t size) {
  reset();
  if (size == 0) return false;
  guard_bus_errors();
  page_size();  // known before a handler needs it
  const int slot = take_slot();
  if (slot < 0) return false;
  void* base = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (base == MAP_FAILED) {
    give_slot(slot);
    return false;
  }
  // Inputs are read from start to end.
  ::madvise(base, size, MADV_SEQUENTIAL);
  Slot& s = slot_at(slot);
  s.cut.store(false, std::memory_order_relaxed);
  s.size.store(size, std::memory_order_relaxed);
  s.base.store(reinterpret_cast<uintptr_t>(base), std::memory_order_release);
  slot_ = slot;
  return true;
}

void InputMapping::reset() {
  if (slot_ < 0) return;
  Slot& s = slot_at(slot_);
  const uintptr_t base = s.base.exchange(0, std::memory_order_acq_rel);
  ::munmap(reinterpret_cast<void*>(base), s.size.load(std::memory_order_relaxed));
  give_slot(slot_);
  slot_ = -1;
}

const uint8_t* InputMapping::data() const {
  return slot_ < 0 ? nullptr : reinterpret_cast<const uint8_t*>(slot_at(slot_).base.load(std::memory_order_relaxed));
}

size_t InputMapping::size() const { return slot_ < 0 ? 0 : slot_at(slot_).size.load(std::memory_order_relaxed); }

bool InputMapping::cut() const { return slot_ >= 0 && slot_at(slot_).cut.load(std::memory_order_acquire); }

bool mapped_input_cut() { return g_any_cut.load(std::memory_order_acquire); }

bool mend_cut_mapping(const void* address) {
  const auto at = reinterpret_cast<uintptr_t>(address);
  const int used = g_used.load(std::memory_order_acquire);
  for (int i = 0; i < used; ++i) {
    Slot& s = slot_at(i);
    const uintptr_t base = s.base.load(std::memory_order_acquire);
    const size_t size = s.size.load(std::memory_order_relaxed);
    if (base == 0 || at < base || at - base >= size) continue;
    const uintptr_t from = at & ~static_cast<uintptr_t>(page_size() - 1);
    const uintptr_t end = base + size;
    // The same address range, now anonymous: it reads as zeros and no
    // longer follows the file.
    if (::mmap(reinterpret_cast<void*>(from), end - from, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1,
               0) == MAP_FAILED)
      return false;
    s.cut.store(true, std::memory_order_release);
    g_any_cut.store(true, std::memory_order_release);
    return true;
  }
  return false;
}

}  // namespace plat
