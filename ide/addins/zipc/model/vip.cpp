/*
 * Brings the link to the tool's prototype up and then answers its notices by number. StartVip
 * negotiates through CInterface and sets the vip flag in LinkState; OnVipNotify ignores notices
 * while that flag is off. A notice either moves one value between debugger and tool, rebuilds the
 * port table, or copies a memory block with ToolToTarget or TargetToTool. The result goes back to
 * the tool, with 0 for a failed or unknown notice.
 */
#include "ide/addins/zipc/model/vip.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace zipc {
namespace {

// Returns before any formatting when tracing is off; a line is cut at 159 characters.
void trace(Link& link, const char* format, auto... args) {
  if (!link.tracing()) return;
  char line[160];
  std::snprintf(line, sizeof line, format, args...);
  link.trace(line);
}

// Read as far as it goes: a text that is not hexadecimal gives what its
// leading digits say, 0 without any.
uint32_t hex_prefix(const char* text) {
  uint32_t v = 0;
  for (const char* p = text; *p; ++p) {
    const char c = *p;
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) break;
    // For "1F0G" v goes 1, 0x1F, 0x1F0 and stops at the G. Beyond eight digits the upper ones are
    // shifted out.
    v = v * 16 + static_cast<uint32_t>(d);
  }
  return v;
}

// A count of 0 succeeds and changes nothing, and one out of range is refused before anything is
// reset. Otherwise both debugger lists and the link's table start afresh, and a port that is
// skipped keeps its blank entry, so the table's positions still match the tool's port numbers.
intptr_t RebuildPorts(Link& link, intptr_t count) {
  if (count == 0) return 1;
  if (count < 0 || count > kPortCountLimit) return 0;
  CInterface& api = link.api();
  api.ResetIOPort(1);
  api.ResetIOPort(0);
  std::vector<VipPort>& ports = link.state().ports;
  ports.assign(static_cast<size_t>(count), VipPort{});
  int limit1 = api.GetIOMaxPort(1), limit0 = api.GetIOMaxPort(0);
  if (limit1 == 0) limit1 = kDefaultPortLimit;
  if (limit0 == 0) limit0 = kDefaultPortLimit;
  for (intptr_t i = 0; i < count; ++i) {
    char text[256] = {};
    uint16_t direction = 0, width = 0;
    if (api.GetVIPPortData(static_cast<int>(i), text, &direction, &width) == 0) continue;
    text[sizeof text - 1] = '\0';
    if (direction == 0 || width == kUnusableWidth) continue;
    const uint32_t address = hex_prefix(text);
    // direction is a pair of bits: bit 0 puts the port in list 1 and bit 1 in list 0, so 3 enters
    // it in both.
    if (direction & 1) {
      if (api.GetIOPortCount(1) >= limit1) continue;
      api.SetIOPort(1, address, width);
    }
    if (direction & 2) {
      if (api.GetIOPortCount(0) >= limit0) continue;
      api.SetIOPort(0, address, width);
    }
    VipPort& p = ports[static_cast<size_t>(i)];
    p.index = static_cast<int32_t>(i);
    p.name = text;
    p.address = address;
    p.width = width;
    p.direction = direction;
  }
  return 1;
}

// True only with at least one element and a unit of 1, 2 or 4. The copies below rely on that,
// since they move unit bytes to or from a 32-bit value.
bool block_info(CInterface& api, uint32_t address, uint32_t& unit, uint16_t& count) {
  unit = 0;
  count = 0;
  if (api.GetMemDataInfo(address, &unit, &count) != 1 || count == 0) return false;
  return unit == 1 || unit == 2 || unit == 4;
}

uint32_t element(const std::vector<uint8_t>& buffer, size_t i, uint32_t unit) {
  uint32_t v = 0;
  std::memcpy(&v, buffer.data() + i * unit, unit);
  return v;
}

intptr_t ToolToTarget(Link& link, uint32_t address) {
  CInterface& api = link.api();
  uint32_t unit = 0;
  uint16_t count = 0;
  if (!block_info(api, address, unit, count)) return 0;
  std::vector<uint8_t> buffer((static_cast<size_t>(count) + 1) * unit, 0);
  if (api.GetMemAry(address, static_cast<uint16_t>(unit), count, buffer.data()) != 1) return 0;
  uint32_t at = address;
  // Only the low 16 bits of the debugger's result count as success. The first refused element ends
  // the copy with 0, the ones before it being already stored.
  for (size_t i = 0; i < count; ++i, at += unit)
    if ((api.SetMemory(at, static_cast<intptr_t>(element(buffer, i, unit)), unit) & 0xFFFF) == 0) return 0;
  api.RefreshWindows();
  return 1;
}

// Gathers the whole block before handing it over in one call, so a failed read leaves the tool's
// side as it was.
intptr_t TargetToTool(Link& link, uint32_t address) {
  CInterface& api = link.api();
  uint32_t unit = 0;
  uint16_t count = 0;
  if (!block_info(api, address, unit, count)) return 0;
  std::vector<uint8_t> buffer((static_cast<size_t>(count) + 1) * unit, 0);
  uint32_t at = address;
  for (size_t i = 0; i < count; ++i, at += unit) {
    int value = 0;
    if ((api.GetMemory(at, &value, unit) & 0xFFFF) == 0) return 0;
    const uint32_t v = static_cast<uint32_t>(value);
    std::memcpy(buffer.data() + i * unit, &v, unit);
  }
  return api.SetMemAry(address, static_cast<uint16_t>(unit), count, buffer.data());
}

}  // namespace

void StartVip(Link& link) {
  CInterface& api = link.api();
  LinkState& s = link.state();
  s.vip = false;
  char ide_class[260] = {};
  if (api.GetIdeClassName(ide_class, static_cast<int>(sizeof ide_class)) == 0) return;
  ide_class[sizeof ide_class - 1] = '\0';
  int bits = 7;
  uint16_t major = 0;
  uint32_t minor = 0, build = 0;
  // The support bits are 7, or 15 when the interface reports a major version of 2 or more.
  if (api.GetIFSupportVersion(&major, &minor, &build) != 0 && major >= 2) bits += 8;
  api.SetIFToolSupport(bits);
  if (api.VIPConnect(ide_class, 1) == 0) return;
  // Set before the reset and the item read, so that a notice handled during those calls gets past
  // the check in OnVipNotify; if either fails the flag goes off again.
  s.vip = true;
  if (api.VIPReset() == 0 || api.GetVIPItemInfo() == 0) s.vip = false;
}

intptr_t OnVipNotify(Link& link, uintptr_t code, intptr_t argument) {
  LinkState& s = link.state();
  if (!s.vip) return 0;
  CInterface& api = link.api();
  trace(link, "VIP Notify message = %d\r\n", static_cast<int>(code));
  switch (code) {
    case 1:
    case 2:
    case 5: return 1;
    case 3: link.StopVip(); return 1;
    case 4: return RebuildPorts(link, argument);
    case 6: {
      uint32_t number = 0;
      if (api.GetVIPIntInfo(&number) == 0) return 0;
      trace(link, "VIP INTERRUPT NO = %u\r\n", number);
      return api.SetExtInt(number, 1, 0);
    }
    case 7: {
      const int id = static_cast<int>(argument);
      int32_t a = 0, b = 0;
      uint64_t timeout = 0;
      // The timeout is passed on only when both values read with it are 1.
      if (api.GetTimerInfo(id, &a, &b, &timeout) == 0 || a != 1 || b != 1) return 0;
      // The debugger takes the 64-bit timeout in halves: 0x100000002 goes over as low 2 and high
      // 1.
      const uint32_t low = static_cast<uint32_t>(timeout), high = static_cast<uint32_t>(timeout >> 32);
      api.SetTimeout(id, low, high, 1);
      trace(link, "VIP (ID,TIMEOUT) = (%d, (%u, %u))\r\n", id, low, high);
      return 1;
    }
    case 8: {
      const int n = api.GetTimerMaxcount();
      trace(link, "VIP MAXNUM TIMER NUM = %u\r\n", static_cast<unsigned>(n));
      return api.SetToolTimerMax(n) != 0 ? 1 : 0;
    }
    case 9: {
      uint32_t low = 0, high = 0;
      if (api.GetTotalCycle(&low, &high) == 0) return 0;
      // Joins the halves before the tool gets them: high 1 and low 5 make 4294967301 cycles.
      uint64_t cycles = (static_cast<uint64_t>(high) << 32) | low;
      if (api.SetNowToolTime(1, &cycles) == 0) return 0;
      trace(link, "VIP GET TIMER NUM = %u,%u\r\n", low, high);
      return 1;
    }
    case 10: return api.ClearCycle() != 0 ? 1 : 0;
    case 11:
    case 13: return ToolToTarget(link, static_cast<uint32_t>(argument));
    case 12:
    case 14: return TargetToTool(link, static_cast<uint32_t>(argument));
    default: return 0;
  }
}

}  // namespace zipc
