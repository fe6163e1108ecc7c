// The linker-control record of an incremental-link module: one of the
// lists the module was linked with (-sc, -gr, -ra, -ro), saved so that a
// link that takes the module as its base places the same way. The module
// reader decodes the kind as tagged bytes; this reads the list they hold.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace omf {

// The first body byte of a saved list.
inline constexpr uint8_t kControlSaved = '1';
// Which list a record holds (body byte 1).
enum ControlList : uint8_t { kControlPlacements = 0, kControlGroups = 2, kControlRamAreas = 3, kControlRomAreas = 4 };
// A name's byte: 0, or kControlPattern plus the type filter of a wildcard name.
inline constexpr uint8_t kControlPattern = 16;

// A section name of a placement or a group member. Names point into the body.
struct ControlName {
  uint8_t name_byte = 0;
  std::string_view name;
};
// A placement entry: where (at: 0 none, 1 an offset, 2 a bank and an
// offset, 3 a symbol) and its names.
struct ControlPlacement {
  uint8_t at = 0;
  uint16_t high = 0;
  uint16_t low = 0;
  std::string_view symbol;
  std::vector<ControlName> names;
};
struct ControlGroup {
  std::string_view name;
  std::vector<ControlName> members;
};
// An area: form 1 two 16-bit addresses, form 2 each as bank and offset.
struct ControlArea {
  uint8_t form = 0;
  uint32_t start = 0;
  uint32_t end = 0;
  std::string_view name;
};

struct LinkerControl {
  uint8_t list = 0;  // a ControlList; another value holds nothing this reads
  std::vector<ControlPlacement> placements;
  std::vector<ControlGroup> groups;
  std::vector<ControlArea> areas;
};

// The list of a saved record's body (its first byte not judged); false
// when the body ends inside an entry, an entry has a form or kind of no
// list, or a section or group name is empty.
bool decode_linker_control(std::span<const uint8_t> body, LinkerControl& out);

}  // namespace omf
