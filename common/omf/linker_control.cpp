/*
 * Reads one saved linker list from a record body: a skipped byte, a list number, a 2-byte count,
 * then that many entries of one form. decode_linker_control checks the count and picks the entry
 * reader; placements and groups share read_names, and the names come from counted_view. Those
 * views point into the body, so it must outlive the result. The cursor's failed flag is tested
 * after a run of reads, not after each.
 */
#include "common/omf/linker_control.h"

#include "common/omf/record_reader.h"

namespace omf {

namespace {

std::string_view counted_view(BodyCursor& in) {
  const size_t n = in.get1();
  const auto text = in.bytes(n);
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

// Each count checked against the bytes left before room is made for it.
bool room(const BodyCursor& in, uint32_t count, size_t each) { return in.left() / each >= count; }

bool read_names(BodyCursor& in, std::vector<ControlName>& names) {
  const uint32_t count = in.get2();
  // A name takes at least 2 bytes, its own byte and a count: 10 bytes left hold at most 5 names,
  // so a count of 6 is refused before reserve.
  if (in.failed || !room(in, count, 2)) return false;
  names.reserve(count);
  for (uint32_t n = 0; n < count; ++n) {
    ControlName& c = names.emplace_back();
    c.name_byte = static_cast<uint8_t>(in.get1());
    c.name = counted_view(in);
    if (in.failed || c.name.empty()) return false;
  }
  return true;
}

bool read_placements(BodyCursor& in, uint32_t count, std::vector<ControlPlacement>& out) {
  for (uint32_t e = 0; e < count; ++e) {
    ControlPlacement& p = out.emplace_back();
    p.at = static_cast<uint8_t>(in.get1());
    switch (p.at) {
      case 0: break;
      case 1: p.low = static_cast<uint16_t>(in.get2()); break;
      case 2:
        p.high = static_cast<uint16_t>(in.get2());
        p.low = static_cast<uint16_t>(in.get2());
        break;
      case 3: p.symbol = counted_view(in); break;
      default: return false;
    }
    if (in.failed || !read_names(in, p.names)) return false;
  }
  return true;
}

bool read_groups(BodyCursor& in, uint32_t count, std::vector<ControlGroup>& out) {
  for (uint32_t e = 0; e < count; ++e) {
    ControlGroup& g = out.emplace_back();
    g.name = counted_view(in);
    if (in.failed || !read_names(in, g.members) || g.name.empty()) return false;
  }
  return true;
}

bool read_areas(BodyCursor& in, uint32_t count, std::vector<ControlArea>& out) {
  for (uint32_t e = 0; e < count; ++e) {
    ControlArea& a = out.emplace_back();
    a.form = static_cast<uint8_t>(in.get1());
    if (a.form == 1) {
      a.start = in.get2();
      a.end = in.get2();
    } else if (a.form == 2) {
      // Bank first, then offset: 0001 and 8000 give 0x00018000. Separate statements keep the two
      // reads in that order, which the operands of a single | would not.
      a.start = in.get2() << 16;
      a.start |= in.get2();
      a.end = in.get2() << 16;
      a.end |= in.get2();
    } else {
      return false;
    }
    // An area may have an empty name, unlike a group.
    a.name = counted_view(in);
    if (in.failed) return false;
  }
  return true;
}

}  // namespace

bool decode_linker_control(std::span<const uint8_t> body, LinkerControl& out) {
  // Cleared first, but after a false return out may hold the entries read so far.
  out = {};
  BodyCursor in(body);
  in.get1();
  out.list = static_cast<uint8_t>(in.get1());
  const uint32_t count = in.get2();
  if (in.failed) return false;
  // The smallest entry of each list: a kind and a name count, a counted
  // name and a member count, a form, four bytes and a counted name.
  switch (out.list) {
    case kControlPlacements: return room(in, count, 3) && read_placements(in, count, out.placements);
    case kControlGroups: return room(in, count, 3) && read_groups(in, count, out.groups);
    case kControlRamAreas:
    case kControlRomAreas: return room(in, count, 6) && read_areas(in, count, out.areas);
    default: return true;
  }
}

}  // namespace omf
