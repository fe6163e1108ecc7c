#include "targets/montools/loader_protocol/replies.h"

#include <algorithm>

#include "targets/montools/loader_protocol/commands.h"

namespace loader {
namespace {

uint16_t get16(std::span<const uint8_t> r, size_t at) {
  return static_cast<uint16_t>(r[at] << 8 | r[at + 1]);
}

uint32_t get32(std::span<const uint8_t> r, size_t at) {
  return static_cast<uint32_t>(get16(r, at)) << 16 | get16(r, at + 2);
}

MonVersionRecord part_at(std::span<const uint8_t> r, size_t at) {
  MonVersionRecord v;
  v.id = get16(r, at);
  v.major = r[at + 2];
  v.minor = r[at + 3];
  v.patch = r[at + 4];
  return v;
}

// Eight hex digits of a registered text; 0 where a digit is not one.
uint32_t hex8(std::string_view text, size_t at) {
  uint32_t v = 0;
  for (size_t i = at; i < at + 8 && i < text.size(); ++i) {
    char c = text[i];
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (d < 0) break;
    v = v << 4 | static_cast<uint32_t>(d);
  }
  return v;
}

}  // namespace

ReplyCheck check_reply(int transport_result, std::span<const uint8_t> reply) {
  ReplyCheck c;
  if (transport_result != 0) {
    c.kind = ReplyCheck::kTransport;
    c.transport_code = transport_result;
  } else if (reply.empty() || (reply[0] != 0 && reply.size() < 2)) {
    c.kind = ReplyCheck::kShort;
  } else if (reply[0] != 0 && reply[1] != 0) {
    c.kind = ReplyCheck::kEmulator;
    c.emulator_code = reply[1];
  }
  return c;
}

bool parse_identify(std::span<const uint8_t> r, size_t count_offset, size_t monitor_limit, IdentifyReply& out) {
  out = IdentifyReply{};
  // The parts' fields end at byte 18, the condition bytes at 21.
  if (r.size() <= std::max<size_t>(count_offset, 18)) return false;
  out.emulator_type = get16(r, 1);
  out.flag = r[3];
  out.loader = part_at(r, 4);
  out.common = part_at(r, 9);
  out.sub = part_at(r, 14);
  for (size_t i = 0; i < 3 && 19 + i < r.size(); ++i) out.condition[i] = r[19 + i];
  size_t count = std::min<size_t>(r[count_offset], monitor_limit);
  size_t at = count_offset + 1;
  for (size_t i = 0; i < count && at + 6 <= r.size(); ++i, at += 6) {
    MonVersionRecord m = part_at(r, at);
    m.area = r[at + 5];
    out.monitors.push_back(m);
  }
  return true;
}

bool parse_area_list(std::span<const uint8_t> r, size_t area_limit, AreaListReply& out) {
  out = AreaListReply{};
  if (r.size() < 7) return false;
  out.byte1 = r[1];
  out.configured_mask = get32(r, 2);
  size_t count = std::min<size_t>(r[6], area_limit);
  size_t at = 7;
  for (size_t i = 0; i < count && at + 2 <= r.size(); ++i) {
    size_t length = r[at + 1];
    if (at + 2 + length > r.size()) break;
    std::string_view text(reinterpret_cast<const char*>(r.data() + at + 2), length);
    AreaEntry e;
    e.number = r[at];
    e.text_length = static_cast<int32_t>(length);
    e.port = length > 0 && text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : -1;
    if (length > 20) {
      e.time_low = hex8(text, 2);
      e.time_high = hex8(text, 11);
      e.name = std::string(text.substr(20, kAreaNameLimit));
      e.name.resize(std::min(e.name.size(), e.name.find('\0')));
    }
    out.areas.push_back(std::move(e));
    at += 2 + length;
  }
  return true;
}

}  // namespace loader
