#include "tools/simrun/observe_commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/simrun/command_words.h"
#include "tools/simrun/standins.h"

namespace simrun {
namespace {

inline constexpr uint64_t kDefaultSearchHits = 64;
inline constexpr uint64_t kLargestCount = 4096;
inline constexpr uint32_t kLargestRange = 0x10000;
inline constexpr int32_t kWholeTrace = 0x7FFFFFFF;

std::string trace_status(const TargetModule& module) {
  uint32_t record[16] = {};
  int32_t out = 0;
  int32_t control = 0;
  const int64_t r = call(module, "Wvdi16TrcReadStatus", {ptr(record), ptr(&out)});
  call(module, "Wvdi16TrcReadControl", {ptr(&control)});
  return "trace status = " + result_of(r) + " frames=" + std::to_string(record[1]) +
         " oldest=" + std::to_string(static_cast<int32_t>(record[7])) +
         " newest=" + std::to_string(static_cast<int32_t>(record[8])) + " control=" + std::to_string(control) + tail();
}

std::string trace_read(const TargetModule& module, int32_t first, int32_t count) {
  std::vector<WvdiTraceFrame> frames(static_cast<size_t>(count));
  int32_t given = count;
  const int64_t r = call(module, "Wvdi16TrcRead", {ptr(&first), ptr(&given), ptr(frames.data())});
  std::string s = "trace read = " + result_of(r) + " count=" + std::to_string(given);
  for (int32_t i = 0; i < given && i < count; ++i) {
    const WvdiTraceFrame& f = frames[static_cast<size_t>(i)];
    const size_t n = f.length > 0 && f.length <= 8 ? static_cast<size_t>(f.length) : 0;
    s += ' ';
    s += hex_text(f.address, 6);
    s += bytes_text(f.bytes, n);
    s += '/';
    s += std::to_string(f.length);
    if (f.kind != 5 || f.one != 1) s += "(kind=" + std::to_string(f.kind) + " one=" + std::to_string(f.one) + ")";
  }
  return s + tail();
}

std::string trace_search(const TargetModule& module, uint32_t address, uint32_t mask, int32_t max) {
  WvdiTraceSearch condition{};
  condition.first_index = 0;
  condition.last_index = kWholeTrace;
  condition.address = address;
  condition.mask = mask;
  std::vector<int32_t> results(static_cast<size_t>(max) + 2);
  const int64_t r = call(module, "Wvdi16TrcSearch", {ptr(&condition), ptr(results.data()), word(static_cast<uint32_t>(max))});
  std::string s = "trace search " + hex_text(address, 6) + " " + hex_text(mask, 6) + " = " + result_of(r) +
                  " beyond=" + std::to_string(results[0]) + " hits=" + std::to_string(results[1]) + " [";
  for (int32_t i = 0; i < results[1] && i < max; ++i) {
    if (i) s += ' ';
    s += std::to_string(results[2 + i]);
  }
  return s + "]" + tail();
}

// The instruction reader fills the whole trace frame record on the
// emulator targets: the buffer is one.
std::string trace_instruction(const TargetModule& module, int32_t frame) {
  WvdiTraceFrame f{};
  int32_t at = frame, count = 1;
  const int64_t r = call(module, "Wvdi16TrcReadInstruction", {ptr(&at), ptr(&count), ptr(&f)});
  int32_t words[39];
  static_assert(sizeof words == sizeof f);
  std::memcpy(words, &f, sizeof f);
  const size_t n = f.length > 0 && f.length <= 8 ? static_cast<size_t>(f.length) : 0;
  return "trace insn " + std::to_string(frame) + " = " + result_of(r) + " " + hex_text(f.address, 6) + bytes_text(f.bytes, n) +
         "/" + std::to_string(f.length) + " insn=" + std::to_string(words[13]) + " complete=" + std::to_string(words[14]) +
         " time=" + std::to_string(static_cast<uint32_t>(words[25])) + tail();
}

std::optional<std::string> trace(const TargetModule& module, const std::vector<std::string>& words, bool& ok) {
  auto bad = [&] {
    ok = false;
    return std::string("? trace on|off|clear|status | insn FRAME | read FIRST COUNT | search ADDR MASK [MAX] | full on|off");
  };
  if (words.size() < 2) return bad();
  const std::string& what = words[1];
  if (words.size() == 2 && (what == "on" || what == "off")) {
    const int64_t r = call(module, "Wvdi16TrcSetControl", {word(what == "on" ? 0 : 1)});
    return "trace " + what + " = " + result_of(r) + tail();
  }
  if (words.size() == 2 && what == "clear") {
    const int64_t r = call(module, "Wvdi16TrcClear");
    return "trace clear = " + result_of(r) + tail();
  }
  if (words.size() == 2 && what == "status") return trace_status(module);
  if (words.size() == 3 && what == "insn") {
    uint64_t frame = 0;
    if (!decimal(words[2], frame) || frame > kWholeTrace) return bad();
    return trace_instruction(module, static_cast<int32_t>(frame));
  }
  if (words.size() == 3 && what == "full" && (words[2] == "on" || words[2] == "off")) {
    const int64_t r = call(module, "Wvdi16TrcSetBufferFullMode", {word(words[2] == "on" ? 1 : 0)});
    return "trace full " + words[2] + " = " + result_of(r) + tail();
  }
  if (words.size() == 4 && what == "read") {
    // FIRST may be negative: the trace shortens the count by as much.
    char* end = nullptr;
    const long first = std::strtol(words[2].c_str(), &end, 10);
    uint64_t count = 0;
    if (words[2].empty() || *end != 0 || first < -kWholeTrace || first > kWholeTrace || !decimal(words[3], count) ||
        count > kLargestCount)
      return bad();
    return trace_read(module, static_cast<int32_t>(first), static_cast<int32_t>(count));
  }
  if ((words.size() == 4 || words.size() == 5) && what == "search") {
    uint32_t address = 0, mask = 0;
    uint64_t max = kDefaultSearchHits;
    if (!address_of(words[2], address) || !hexadecimal(words[3], mask) ||
        (words.size() == 5 && (!decimal(words[4], max) || max > kLargestCount)))
      return bad();
    return trace_search(module, address, mask, static_cast<int32_t>(max));
  }
  return bad();
}

deb_addr_range range_of(uint32_t start, uint32_t end) { return {{start, 0, 0}, {end, 0, 0}}; }

std::optional<std::string> coverage(const TargetModule& module, const std::vector<std::string>& words, bool& ok) {
  auto bad = [&] {
    ok = false;
    return std::string("? cov clear|read|count START END | write START END BYTE...");
  };
  uint32_t start = 0, end = 0;
  if (words.size() < 4 || !address_of(words[2], start) || !address_of(words[3], end)) return bad();
  const std::string& what = words[1];
  const deb_addr_range range = range_of(start, end);
  const std::string head = "cov " + what + " " + hex_text(start, 6) + " " + hex_text(end, 6) + " = ";
  if (words.size() == 4 && what == "clear") {
    const int64_t r = call(module, "Wvdi16CovClearData", {ptr(&range)});
    return head + result_of(r) + tail();
  }
  if (words.size() == 4 && what == "count") {
    int32_t out[2] = {};
    const int64_t r = call(module, "Wvdi16CovReadCount", {ptr(&range), ptr(out)});
    return head + result_of(r) + " count=" + std::to_string(out[1]) + tail();
  }
  if (end < start || end - start >= kLargestRange) return bad();
  const size_t packed = (end - start) / 2 + 1;
  // The emulators pack from the even address below START, which for an
  // odd START and an even END takes one byte more than the simulators'
  // form: the buffer holds either, the line shows the simulators' count.
  const size_t room = end / 2 - start / 2 + 1;
  if (words.size() == 4 && what == "read") {
    std::vector<uint8_t> bytes(room);
    const int64_t r = call(module, "Wvdi16CovReadData", {ptr(&range), ptr(bytes.data())});
    return head + result_of(r) + " " + bytes_text(bytes.data(), r == 0 ? packed : 0) + tail();
  }
  if (what == "write" && words.size() == 4 + packed) {
    std::vector<uint8_t> bytes(room);
    for (size_t i = 0; i < packed; ++i) {
      uint32_t b = 0;
      if (!hexadecimal(words[4 + i], b) || b > 0xFF) return bad();
      bytes[i] = static_cast<uint8_t>(b);
    }
    const int64_t r = call(module, "Wvdi16CovWriteData", {ptr(&range), ptr(bytes.data())});
    return head + result_of(r) + tail();
  }
  return bad();
}

std::optional<std::string> port(const TargetModule& module, const std::vector<std::string>& words, bool& ok) {
  uint32_t address = 0;
  uint64_t kind = 0, exponent = 0;
  if (words.size() != 5 || (words[1] != "set" && words[1] != "clear") || !address_of(words[2], address) ||
      !decimal(words[3], kind) || !decimal(words[4], exponent) || kind > 0xFFFFFFFF || exponent > 0xFFFFFFFF) {
    ok = false;
    return "? port set|clear ADDR KIND EXPONENT";
  }
  const deb_addr a{address, 0, 0};
  const int64_t r = call(module, words[1] == "set" ? "WvdiEnvSetPortAddr" : "WvdiEnvClrPortAddr",
                         {ptr(&a), word(kind), word(exponent)});
  return "port " + words[1] + " " + hex_text(address, 6) + " " + std::to_string(kind) + " " +
         std::to_string(exponent) + " = " + result_of(r) + tail();
}

}  // namespace

std::optional<std::string> observe_command(const TargetModule& module, const std::vector<std::string>& words,
                                           bool& ok) {
  if (words[0] == "trace") return trace(module, words, ok);
  if (words[0] == "cov") return coverage(module, words, ok);
  if (words[0] == "port") return port(module, words, ok);
  return std::nullopt;
}

}  // namespace simrun
