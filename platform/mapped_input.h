// Read-only private mappings of input files. A mapped file's pages come
// from the page cache: nothing is copied and no heap page is faulted in
// for it. The danger of a mapping is another process cutting the file
// short while it is mapped: touching a page past the new end raises
// SIGBUS. Every mapping is therefore registered, and the bus-error handler
// of platform/signals lays zero pages over the rest of a mapping that
// faults (the read goes on, seeing zeros) and marks it cut; a tool asks
// before it keeps an output made from it (OutputFile::commit refuses to
// name an output while any input is cut).
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat {

class InputMapping {
 public:
  InputMapping() = default;
  ~InputMapping() { reset(); }
  InputMapping(InputMapping&& other) noexcept : slot_(other.slot_) { other.slot_ = -1; }
  InputMapping& operator=(InputMapping&& other) noexcept;
  InputMapping(const InputMapping&) = delete;
  InputMapping& operator=(const InputMapping&) = delete;

  // Maps the first size bytes (above 0) of the file open on fd, which may
  // be closed afterwards. False when the system or the registry refuses
  // (the caller reads the file instead); nothing is held then.
  bool map(int fd, size_t size);
  void reset();

  bool mapped() const { return slot_ >= 0; }
  const uint8_t* data() const;
  size_t size() const;
  // A page past the file's end was touched: zeros were read in its place.
  bool cut() const;

 private:
  int slot_ = -1;
};

// Some mapping of the process was cut (also one already released).
bool mapped_input_cut();

// For the bus-error handler only: lays zero pages from the page of
// address to the end of the registered mapping holding it, marks that
// mapping cut and gives true; false when no mapping holds it.
// Async-signal-safe.
bool mend_cut_mapping(const void* address);

}  // namespace plat
