// The bytes the load module holds, as the absolute assembly list puts
// them in place of the listing's code: every text record read once and
// kept by unit and section entry, then looked up by address.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/lists/load_module.h"

namespace lnk {

class ModuleBytes {
 public:
  // Reads the bodies of the temporary load module: 0, or 3 after the
  // message. Text records of section entries the units do not know are
  // passed over.
  int read(LinkContext& run, ListUnits& units);
  bool loaded() const { return loaded_; }

  // The byte at the address in the unit's section entry, when a text
  // record holds it.
  std::optional<uint8_t> byte_at(uint32_t unit, uint16_t section, uint32_t address) const;

 private:
  struct Record {
    uint32_t first = 0;
    uint32_t count = 0;
    size_t at = 0;  // in bytes_
  };
  static uint64_t key(uint32_t unit, uint16_t section) { return uint64_t{unit} << 16 | section; }

  bool loaded_ = false;
  std::vector<uint8_t> bytes_;
  // Each entry's records sorted by address.
  std::unordered_map<uint64_t, std::vector<Record>> records_;
};

}  // namespace lnk
