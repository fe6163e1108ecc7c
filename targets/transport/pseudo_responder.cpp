#include "targets/transport/pseudo_responder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "targets/transport/frames.h"
#include "targets/transport/pseudo_dialogs.h"

namespace trans {
namespace {

struct MemoryArea {
  uint32_t first;
  uint32_t last;
};
inline constexpr MemoryArea kPseudoAreas[] = {
    {0x3800, 0x3FFF},
    {0x300000, 0x3003FF},
    {0xF0000, 0xF7FFF},
    {0xF8000, 0xFFFFF},
};
static_assert(sizeof kPseudoAreas / sizeof kPseudoAreas[0] == 4);

inline constexpr uint32_t kResetVector = 0xFFFFC;
inline constexpr uint8_t kUnmappedByte = 0xFF;

struct Responder {
  std::array<std::unique_ptr<uint8_t[]>, 4> memory;
  uint32_t registers[kPseudoRegisterCount] = {};
  bool strict = true;
  uint8_t counter = 0;
  bool stop_dialog = false;
  uint8_t status_bytes[2] = {};
  bool trace_on = false;
  int trace_value = 0;
  int list_count = 0;
  bool list_on = false;
  int list_last = 0;
  int32_t (*chip)() = nullptr;
};
Responder g_pseudo;

uint8_t* memory_at(uint32_t address) {
  address &= 0xFFFFFF;
  for (size_t i = 0; i < 4; ++i) {
    const MemoryArea& a = kPseudoAreas[i];
    if (address >= a.first && address <= a.last && g_pseudo.memory[i]) return &g_pseudo.memory[i][address - a.first];
  }
  return nullptr;
}

uint8_t read_byte(uint32_t address) {
  const uint8_t* p = memory_at(address);
  return p ? *p : kUnmappedByte;
}

uint32_t be24(const uint8_t* p) { return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]; }
uint32_t be32(const uint8_t* p) { return (uint32_t{p[0]} << 24) | be24(p + 1); }

size_t unit_bytes(uint8_t unit) { return unit == 1 ? 2 : unit == 2 ? 4 : 1; }

class Body {
 public:
  void put(uint8_t b) { bytes_.push_back(b); }
  void put_zeros(size_t n) { bytes_.insert(bytes_.end(), n, 0); }
  void put_be16(uint32_t v) {
    put(static_cast<uint8_t>(v >> 8));
    put(static_cast<uint8_t>(v));
  }
  void put_be32(uint32_t v) {
    put_be16(v >> 16);
    put_be16(v);
  }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  // A body whose frame cannot fit the reply buffer is refused at once.
  bool too_long() const { return bytes_.size() > kPseudoReplyBufferSize; }

 private:
  std::vector<uint8_t> bytes_;
};

// The request's parameters: reading past its end is refused.
struct Request {
  const uint8_t* p;
  size_t n;
  bool has(size_t count) const { return n >= count; }
};

bool write_units(uint32_t address, const uint8_t* data, size_t bytes, size_t* handled) {
  for (size_t i = 0; i < bytes; ++i) {
    uint8_t* m = memory_at(address + static_cast<uint32_t>(i));
    if (m) {
      *m = data[i];
    } else if (g_pseudo.strict) {
      return false;
    }
  }
  *handled = bytes;
  return true;
}

void reset_registers() {
  uint32_t* r = g_pseudo.registers;
  r[0] = r[1] = r[2] = 0;
  r[3] = 0xA0;
  r[5] = 1;
  for (int i = 7; i <= 10; ++i) r[i] = 0;
  // PC is the vector's low word, PCB its third byte, low byte first.
  r[4] = read_byte(kResetVector) | (uint32_t{read_byte(kResetVector + 1)} << 8);
  r[6] = read_byte(kResetVector + 2);
}

void status_reply(Body& body) {
  StatusDialog d;
  bool ok = run_dialog(d, [](PseudoAnswers& a, StatusDialog& s, int refused) { return a.status(s, refused); });
  if (!ok || d.stop_kind == 1) g_pseudo.stop_dialog = false;
  if (!ok) {
    body.put(0x80);
    body.put_zeros(2);
    body.put(0x01);
    body.put_zeros(13);
    return;
  }
  g_pseudo.status_bytes[0] = static_cast<uint8_t>(d.number1);
  g_pseudo.status_bytes[1] = static_cast<uint8_t>(d.number2);
  body.put(d.stop_kind == 1 ? 0x80 : 0x00);
  body.put(0);
  body.put(d.flags[0]);
  body.put(d.flags[1]);
  body.put(0);
  body.put(d.flags[2]);
  body.put(d.flags[3]);
  body.put_zeros(5);
  body.put(static_cast<uint8_t>((d.choice1 + 1) | (d.choice2 << 4)));
  body.put_be32(d.address_value);
}

void two_value_reply(Body& body) {
  TwoValueDialog d;
  run_dialog(d, [](PseudoAnswers& a, TwoValueDialog& s, int refused) { return a.two_values(s, refused); });
  body.put_zeros(2);
  body.put_be32(d.value1);
  body.put_zeros(2);
  body.put_be32(d.value2);
}

void trace_status_reply(Body& body) {
  TraceStatusDialog d;
  d.on = g_pseudo.trace_on;
  d.number = g_pseudo.trace_value;
  bool ok =
      run_dialog(d, [](PseudoAnswers& a, TraceStatusDialog& s, int refused) { return a.trace_status(s, refused); });
  if (!ok) {
    body.put_zeros(9);
    return;
  }
  g_pseudo.trace_on = d.on;
  if (d.on) g_pseudo.trace_value = d.number;
  body.put(d.on ? 1 : 0);
  body.put_be16(d.on ? static_cast<uint32_t>(d.number) : 0);
  body.put_zeros(6);
}

bool trace_frame_reply(Body& body, unsigned entries) {
  bool cancelled = false;
  for (unsigned i = 0; i < entries; ++i) {
    if (body.too_long()) return false;
    TraceFrameDialog d;
    d.progress = entry_progress_text(i + 1, entries);
    if (!cancelled)
      cancelled = !run_dialog(
          d, [](PseudoAnswers& a, TraceFrameDialog& s, int refused) { return a.trace_frame(s, refused); });
    if (cancelled) {
      body.put(1);
      body.put_zeros(12);
      continue;
    }
    body.put(static_cast<uint8_t>(d.choice));
    body.put(d.switch1);
    body.put(d.switch2);
    body.put_be32(d.address1_value);
    body.put_be32(d.address2_value);
    body.put(static_cast<uint8_t>(d.list1));
    body.put(static_cast<uint8_t>(d.list2));
  }
  return true;
}

void list_reply(Body& body) {
  ListCountDialog first;
  first.count = g_pseudo.list_count;
  first.on = g_pseudo.list_on;
  if (!run_dialog(first, [](PseudoAnswers& a, ListCountDialog& s, int refused) { return a.list_count(s, refused); })) {
    body.put_zeros(2);
    return;
  }
  g_pseudo.list_count = first.count;
  g_pseudo.list_on = first.on;
  body.put(static_cast<uint8_t>(first.count));
  body.put(first.on);
  bool cancelled = false;
  int value = 0;
  for (int i = 0; i < first.count; ++i) {
    ListEntryDialog d;
    d.progress = entry_progress_text(static_cast<unsigned>(i + 1), static_cast<unsigned>(first.count));
    d.value = i == 0 ? 0 : value + 1;
    if (!cancelled)
      cancelled =
          !run_dialog(d, [](PseudoAnswers& a, ListEntryDialog& s, int refused) { return a.list_entry(s, refused); });
    value = cancelled ? 0 : d.value;
    if (!cancelled) g_pseudo.list_last = value;
    body.put_zeros(2);
    body.put_be16(static_cast<uint32_t>(value));
    body.put_zeros(4);
  }
}

// The command set this device answers; false refuses the request.
bool build_body(Request q, Body& body) {
  if (!q.has(1)) return false;
  const uint8_t* r = q.p;
  body.put(0);
  switch (r[0]) {
    case 0x00:
      for (size_t i = 0; i < 4; ++i) {
        size_t size = kPseudoAreas[i].last - kPseudoAreas[i].first + 1;
        g_pseudo.memory[i].reset(new (std::nothrow) uint8_t[size]());
      }
      for (uint8_t b : {0x99, 0x00, 0x42, 0x02, 0x02, 0x04}) body.put(b);
      return true;
    case 0x01:
      for (auto& m : g_pseudo.memory) m.reset();
      return true;
    case 0x02:
      g_pseudo.stop_dialog = false;
      g_pseudo.counter = 0xFF;
      g_pseudo.strict = true;
      return true;
    case 0x03: reset_registers(); return true;
    case 0x04:
      if (!q.has(2)) return false;
      g_pseudo.strict = r[1] != 0;
      return true;
    case 0x05:
      body.put(g_pseudo.counter);
      g_pseudo.counter = 0xFF;
      return true;
    case 0x0A: case 0x20: case 0x21: case 0x22: case 0x50: case 0x51: case 0x53: case 0x57:
    case 0x58: case 0x5B: case 0x5C: case 0x60: case 0x61: case 0x69: case 0x70: case 0x72:
      return true;
    case 0x10:
      if (!q.has(6) || r[1] >= kPseudoRegisterCount) return false;
      g_pseudo.registers[r[1]] = be32(r + 2);
      return true;
    case 0x11:
      if (!q.has(2) || r[1] >= kPseudoRegisterCount) return false;
      body.put_be32(g_pseudo.registers[r[1]]);
      return true;
    case 0x12:
      for (uint32_t v : g_pseudo.registers) body.put_be32(v);
      return true;
    case 0x30: {
      if (!q.has(8)) return false;
      size_t bytes = unit_bytes(r[5]) * r[7];
      if (!q.has(8 + bytes)) return false;
      size_t handled = 0;
      if (!write_units(be24(r + 2), r + 8, bytes, &handled)) return false;
      body.put_be16(static_cast<uint32_t>(handled));
      body.put(0);
      return true;
    }
    case 0x31: {
      if (!q.has(8)) return false;
      size_t bytes = unit_bytes(r[5]) * r[7];
      body.put(r[6]);
      body.put(r[7]);
      uint32_t address = be24(r + 2);
      for (size_t i = 0; i < bytes; ++i) body.put(read_byte(address + static_cast<uint32_t>(i)));
      return true;
    }
    case 0x37: {
      // The fill of the second model: its data repeated from the first
      // address to the second.
      if (!q.has(12)) return false;
      size_t bytes = unit_bytes(r[9]) * r[11];
      if (!q.has(12 + bytes)) return false;
      uint32_t first = be24(r + 2), last = be24(r + 6);
      if (bytes == 0 || last < first) return true;
      for (uint32_t a = first, i = 0; a <= last; ++a, i = (i + 1) % bytes) {
        uint8_t* m = memory_at(a);
        if (m) {
          *m = r[12 + i];
        } else if (g_pseudo.strict) {
          return false;
        }
      }
      return true;
    }
    case 0x40:
      if (g_pseudo.stop_dialog) {
        status_reply(body);
        return true;
      }
      body.put(0x80);
      body.put_zeros(2);
      body.put(0x01);
      body.put_zeros(13);
      return true;
    case 0x41: g_pseudo.stop_dialog = false; return true;
    case 0x42: case 0x43: case 0x44: g_pseudo.stop_dialog = true; return true;
    case 0x55:
      body.put_zeros(3);
      body.put(g_pseudo.status_bytes[0]);
      body.put_zeros(3);
      body.put(g_pseudo.status_bytes[1]);
      return true;
    case 0x62: two_value_reply(body); return true;
    case 0x68: body.put(0); return true;
    case 0x73: trace_status_reply(body); return true;
    case 0x75: {
      if (!q.has(7)) return false;
      unsigned entries = (unsigned{r[5]} << 8) | r[6];
      // Each entry takes 13 bytes: more than the buffer holds is refused
      // before any dialog opens.
      if (1 + 13 * size_t{entries} > kPseudoReplyBufferSize) return false;
      return trace_frame_reply(body, entries);
    }
    case 0x76: list_reply(body); return true;
    case 0xFF:
      body.put(static_cast<uint8_t>(g_pseudo.chip ? g_pseudo.chip() : 0));
      body.put(0x10);
      return true;
    default: return false;
  }
}

}  // namespace

void set_pseudo_chip_source(int32_t (*chip)()) { g_pseudo.chip = chip; }

size_t pseudo_respond(uint8_t channel, uint8_t sequence, const uint8_t* request, size_t n, uint8_t* out,
                      size_t capacity) {
  Body body;
  if (!build_body({request, n}, body) || body.too_long()) return 0;
  const std::vector<uint8_t>& b = body.bytes();
  size_t length = build_dle_frame(channel, sequence, b.data(), b.size(), out, std::min(capacity, kPseudoReplyBufferSize));
  if (length) ++g_pseudo.counter;
  return length;
}

void reset_pseudo_responder() {
  auto chip = g_pseudo.chip;
  g_pseudo = Responder{};
  g_pseudo.chip = chip;
}

}  // namespace trans
