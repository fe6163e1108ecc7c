#include "tools/simrun/machine_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>

#include "common/cpuinfo/core.h"
#include "platform/signals.h"
#include "tools/simrun/command_words.h"
#include "tools/simrun/standins.h"

namespace simrun {
namespace {

struct RegisterName {
  const char* name;
  int32_t id;
};
inline constexpr RegisterName kRegisterNames[] = {
    {"A", 0x0000},    {"AL", 0x2000},   {"AH", 0x2100},   {"USP", 0x0003},  {"SSP", 0x0004},  {"PS", 0x0005},
    {"PC", 0x0006},   {"DPR", 0x0007},  {"PCB", 0x0008},  {"DTB", 0x0009},  {"USB", 0x000A},  {"SSB", 0x000B},
    {"ADB", 0x000C},  {"TBR", 0x000D},  {"CCR", 0x2005},  {"C", 0x2105},    {"V", 0x2205},    {"Z", 0x2305},
    {"N", 0x2405},    {"T", 0x2505},    {"S", 0x2605},    {"I", 0x2705},    {"RP", 0x2805},   {"ILM", 0x2905},
    {"IP", 0x4006},   {"FP", 0x4028},   {"SP", 0x6003},   {"SPB", 0x800A},  {"RW0", 0x2027},  {"RW1", 0x2127},
    {"RW2", 0x2228},  {"RW3", 0x2328},  {"RW4", 0x2429},  {"RW5", 0x2529},  {"RW6", 0x262A},  {"RW7", 0x272A},
    {"R0", 0x2829},   {"R1", 0x2929},   {"R2", 0x2A29},   {"R3", 0x2B29},   {"R4", 0x2C2A},   {"R5", 0x2D2A},
    {"R6", 0x2E2A},   {"R7", 0x2F2A},   {"RL0", 0x0027},  {"RL1", 0x0028},  {"RL2", 0x0029},  {"RL3", 0x002A},
};

// The words of WvdiRegReadAll that regs shows, by name.
inline constexpr const char* kReadAllNames[] = {"A",   "USP", "SSP", "PS",  "PC",  "DPR", "PCB", "DTB",
                                                "USB", "SSB", "ADB", "TBR", "RL0", "RL1", "RL2", "RL3"};
inline constexpr int kReadAllWords = 35;
inline constexpr uint16_t kLargestPiece = 1000;
inline constexpr size_t kAddressSpace = 0x1000000;

bool hex(const std::string& s, uint32_t& v) {
  if (s.empty()) return false;
  char* end = nullptr;
  unsigned long long n = std::strtoull(s.c_str(), &end, 16);
  if (*end != 0 || n > 0xFFFFFFFFull) return false;
  v = static_cast<uint32_t>(n);
  return true;
}

bool register_id(const std::string& name, int32_t& id) {
  for (const RegisterName& r : kRegisterNames)
    if (name == r.name) {
      id = r.id;
      return true;
    }
  uint32_t v;
  if (!hex(name, v)) return false;
  id = static_cast<int32_t>(v);
  return true;
}

// Parses words[from...] as hexadecimal numbers; false on the first that
// is not one.
bool numbers(const std::vector<std::string>& words, size_t from, std::vector<uint32_t>& out) {
  for (size_t i = from; i < words.size(); ++i) {
    uint32_t v;
    if (!hex(words[i], v)) return false;
    out.push_back(v);
  }
  return true;
}

bool byte_list(const std::vector<uint32_t>& values, size_t from, std::vector<uint8_t>& out) {
  for (size_t i = from; i < values.size(); ++i) {
    if (values[i] > 0xFF) return false;
    out.push_back(static_cast<uint8_t>(values[i]));
  }
  return true;
}

deb_addr_range range_of(uint32_t start, uint32_t end) { return {{start, 0, 0}, {end, 0, 0}}; }

std::string mapread(const TargetModule& module) {
  int32_t count = 0;
  WvdiMapRecord records[32] = {};
  int32_t r = call(module, "WvdiMapRead", {ptr(&count), ptr(records)});
  std::string s = "mapread = " + std::to_string(r) + " [";
  for (int32_t i = 0; i < count && i < 32; ++i) {
    if (i) s += ' ';
    s += hex_text(records[i].start.address, 6) + "-" + hex_text(records[i].end, 6) + ":" +
         std::to_string(records[i].kind);
  }
  return s + "]" + tail();
}

// COUNT units of the width index (0 bytes, 1 words ...) from ADDR; empty
// for a count or width out of range.
std::string read(const TargetModule& module, uint32_t at, uint64_t units, uint64_t width) {
  static constexpr uint32_t kUnits[] = {1, 2, 4, 8, 16, 32, 32};
  if (units > kLargestPiece || width >= std::size(kUnits)) return "";
  deb_addr a{at, 0, 0};
  uint16_t count = static_cast<uint16_t>(units);
  std::vector<uint8_t> buffer(count * kUnits[width] + 1);
  int32_t r = call(module, "WvdiMemRead", {ptr(&a), word(width), ptr(&count), ptr(buffer.data())});
  return "read " + hex_text(at, 6) + " = " + std::to_string(r) + " count=" + std::to_string(count) + " " +
         bytes_text(buffer.data(), r == 0 ? count * kUnits[width] : 0) + tail();
}

std::string registers(const TargetModule& module) {
  uint32_t values[kReadAllWords] = {};
  int32_t r = call(module, "WvdiRegReadAll", {ptr(values)});
  std::string s = "regs = " + std::to_string(r);
  for (size_t i = 0; i < std::size(kReadAllNames); ++i) s += std::string(" ") + kReadAllNames[i] + "=" + hex_text(values[i], 1);
  return s + tail();
}

std::string reg(const TargetModule& module, const std::vector<std::string>& words, bool& ok) {
  int32_t id;
  uint32_t value = 0;
  if (!register_id(words[1], id) || (words.size() == 3 && !hex(words[2], value))) {
    ok = false;
    return "? reg NAME [VALUE]";
  }
  std::string s = "reg ";
  s += words[1];
  if (words.size() == 3) {
    s += ' ';
    s += hex_text(value, 1);
    s += " = ";
    s += result_of(call(module, "WvdiRegWrite", {word(static_cast<uint32_t>(id)), word(value)}));
  }
  uint32_t now = 0;
  int32_t r = call(module, "WvdiRegRead", {word(static_cast<uint32_t>(id)), ptr(&now)});
  s += " : ";
  s += r == 0 ? hex_text(now, 1) : "read " + std::to_string(r);
  return s + tail();
}

std::string load_image(const TargetModule& module, const std::string& path, uint32_t at, bool& ok) {
  std::string bytes;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    ok = false;
    return "? cannot open " + path;
  }
  // An image fills the address space at most; the read stops one byte
  // past it, so an endless input is refused, not held.
  char chunk[65536];
  size_t n;
  while (bytes.size() <= kAddressSpace && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
  std::fclose(f);
  if (bytes.size() > kAddressSpace) {
    ok = false;
    return "? load " + path + ": larger than the address space";
  }
  int32_t r = 0;
  for (size_t done = 0; done < bytes.size() && r == 0;) {
    const auto n = static_cast<uint16_t>(std::min<size_t>(kLargestPiece, bytes.size() - done));
    deb_addr a{static_cast<uint32_t>(at + done), 0, 0};
    r = call(module, "WvdiMemWrite", {ptr(&a), word(0), word(n), ptr(bytes.data() + done)});
    done += n;
  }
  return "load " + path + " at " + hex_text(at, 6) + " = " + std::to_string(r) + " bytes=" +
         std::to_string(bytes.size()) + tail();
}

// The chip codes the debugger reports, written as such after chip, and
// the argument of WvdiEnvSetChip that selects each.
struct ChipWord {
  cpui::ChipCode code;
  uint32_t argument;
};
inline constexpr ChipWord kChipWords[] = {
    {cpui::kChipCodeBase, 0}, {cpui::kChipCodeLX, 1}, {cpui::kChipCodeL, 2}, {cpui::kChipCodeF, 4}, {cpui::kChipCodeFX, 5}};

// The code as written: "068" is no chip code.
const ChipWord* chip_word(const std::string& w) {
  for (const ChipWord& c : kChipWords)
    if (w == std::to_string(c.code)) return &c;
  return nullptr;
}

// The text buffer the debugger hands over.
inline constexpr size_t kDasmText = 2049;

std::string disassemble(const TargetModule& module, uint32_t at, const std::vector<uint8_t>& data) {
  // Exactly the given bytes, on the heap, so that a read beyond them is
  // seen by the sanitizer build.
  std::vector<uint8_t> bytes(data);
  std::vector<char> text(kDasmText, 'x');
  int32_t length = -1;
  const uint32_t address = at;
  int32_t r = call(module, "WvdiDecodeDisasm",
                   {ptr(&address), word(bytes.size()), ptr(bytes.data()), ptr(&length), word(kDasmText),
                    ptr(text.data()), word(0)});
  text.back() = 0;
  return "dasm " + hex_text(at, 6) + " = " + std::to_string(r) + " len=" + std::to_string(length) + " \"" +
         text.data() + "\"" + tail();
}

std::string instruction_length(const TargetModule& module, const std::vector<uint8_t>& data) {
  // The export reads at most the first two of the eight bytes it is
  // given; missing ones are zero.
  uint8_t bytes[8] = {};
  std::copy_n(data.begin(), std::min(data.size(), std::size(bytes)), bytes);
  // The call before the tail: the operands of one expression are not
  // evaluated in order.
  const int32_t r = call(module, "WvdiDecodeInsLen", {ptr(bytes)});
  return "inslen = " + std::to_string(r) + tail();
}

}  // namespace

std::optional<std::string> machine_command(const TargetModule& module, const std::vector<std::string>& words,
                                           bool& ok) {
  const std::string& c = words[0];
  auto bad = [&](const char* usage) {
    ok = false;
    return std::string("? ") + usage;
  };
  std::vector<uint32_t> v;
  const bool all_numbers = numbers(words, 1, v);

  if (c == "map") {
    if (v.size() != 3 || !all_numbers) return bad("map START END KIND");
    WvdiMapRecord rec{{v[0], 0, 0}, v[1], static_cast<int32_t>(v[2]), {}};
    int32_t r = call(module, "WvdiMapSet", {ptr(&rec)});
    return "map " + hex_text(v[0], 6) + "-" + hex_text(v[1], 6) + " " + std::to_string(v[2]) + " = " +
           std::to_string(r) + tail();
  }
  if (c == "mapclear") {
    if (!all_numbers || (v.size() != 1 && v.size() != 2) || (v.size() == 1 && v[0] != 1))
      return bad("mapclear 1 or mapclear START END");
    deb_addr_range range = v.size() == 2 ? range_of(v[0], v[1]) : range_of(0, 0);
    int32_t r = call(module, "WvdiMapClear", {word(v.size() == 1 ? 1 : 0), ptr(&range)});
    return "mapclear = " + std::to_string(r) + tail();
  }
  if (c == "mapread") {
    if (words.size() != 1) return bad("mapread");
    return mapread(module);
  }
  if (c == "read") {
    uint32_t at = 0;
    uint64_t count = 0, width = 0;
    if (words.size() < 3 || words.size() > 4 || !hex(words[1], at) || !decimal(words[2], count) ||
        (words.size() == 4 && !decimal(words[3], width)))
      return bad("read ADDR COUNT [WIDTH]");
    std::string line = read(module, at, count, width);
    return line.empty() ? bad("read: at most 1000 units, width index 0-6") : line;
  }
  if (c == "write") {
    std::vector<uint8_t> data;
    if (!all_numbers || v.size() < 2 || !byte_list(v, 1, data)) return bad("write ADDR BYTE...");
    deb_addr a{v[0], 0, 0};
    int32_t r = call(module, "WvdiMemWrite", {ptr(&a), word(0), word(data.size()), ptr(data.data())});
    return "write " + hex_text(v[0], 6) + " = " + std::to_string(r) + tail();
  }
  if (c == "fill") {
    std::vector<uint8_t> data;
    if (!all_numbers || v.size() < 2 || !byte_list(v, 2, data)) return bad("fill START END BYTE...");
    deb_addr_range range = range_of(v[0], v[1]);
    int32_t r = call(module, "WvdiMemFill", {ptr(&range), word(0), word(data.size()), ptr(data.data())});
    return "fill = " + std::to_string(r) + tail();
  }
  if (c == "move") {
    if (!all_numbers || v.size() != 3) return bad("move START END DEST");
    deb_addr_range range = range_of(v[0], v[1]);
    deb_addr d{v[2], 0, 0};
    int32_t r = call(module, "WvdiMemMove", {ptr(&range), ptr(&d), word(0)});
    return "move = " + std::to_string(r) + tail();
  }
  if (c == "search") {
    std::vector<uint8_t> data;
    uint64_t step = 0;
    if (!all_numbers || v.size() < 3 || !decimal(words[3], step) || step > 0xFFFFFFFFu || !byte_list(v, 3, data))
      return bad("search START END STEP BYTE...");
    deb_addr_range range = range_of(v[0], v[1]);
    int32_t r = call(module, "WvdiMemSearch", {ptr(&range), word(0), ptr(data.data()), word(data.size()), word(step)});
    std::string s = "search = " + std::to_string(r);
    if (r == 2) s += " at " + hex_text(range.start.address, 6);
    return s + tail();
  }
  if (c == "compare") {
    if (!all_numbers || v.size() != 3) return bad("compare START END DEST");
    DebCompareRecord rec{};
    rec.source.address = v[0];
    rec.source_end = v[1];
    rec.destination.address = v[2];
    int32_t r = call(module, "WvdiMemCompare", {ptr(&rec), word(0)});
    std::string s = "compare = " + std::to_string(r);
    if (r == 1)
      s += " " + hex_text(rec.source.address, 6) + ":" + hex_text(rec.source_byte, 2) + " " +
           hex_text(rec.destination.address, 6) + ":" + hex_text(rec.destination_byte, 2);
    return s + tail();
  }
  if (c == "reg") {
    if (words.size() != 2 && words.size() != 3) return bad("reg NAME [VALUE]");
    return reg(module, words, ok);
  }
  if (c == "regs") {
    if (words.size() != 1) return bad("regs");
    return registers(module);
  }
  if (c == "reset") {
    if (words.size() != 1) return bad("reset");
    const int32_t r = call(module, "WvdiExecResetMCU", {word(0)});
    return "reset = " + std::to_string(r) + tail();
  }
  if (c == "chip") {
    uint64_t n = 0;
    if (words.size() != 2 || !decimal(words[1], n) || n > 0xFFFFFFFFu) return bad("chip N");
    const ChipWord* code = chip_word(words[1]);
    // The call before the tail: the operands of one expression are not
    // evaluated in order.
    const int32_t r = call(module, "WvdiEnvSetChip", {word(code ? code->argument : n)});
    return "chip " + (code ? words[1] : std::to_string(n)) + " = " + std::to_string(r) + tail();
  }
  if (c == "dasm") {
    std::vector<uint8_t> data;
    if (!all_numbers || v.size() < 2 || !byte_list(v, 1, data) || data.size() > 0xFFFF) return bad("dasm ADDR BYTE...");
    return disassemble(module, v[0], data);
  }
  if (c == "inslen") {
    std::vector<uint8_t> data;
    if (!all_numbers || v.empty() || !byte_list(v, 0, data)) return bad("inslen BYTE...");
    return instruction_length(module, data);
  }
  if (c == "cpsave" || c == "cprestore") {
    if (words.size() != 2) return bad("cpsave PATH or cprestore PATH");
    const char* name = c == "cpsave" ? "WvdiCPSave" : "WvdiCPRestore";
    // An interrupt while the state is written lets the module finish with
    // the older file kept and its work file gone, and then ends the host as
    // it would have at once.
    std::optional<plat::StopSignalWatch> watch;
    if (c == "cpsave") watch.emplace();
    int32_t r = call(module, name, {ptr(words[1].c_str())});
    watch.reset();
    return c + " = " + std::to_string(r) + tail();
  }
  if (c == "load") {
    if (words.size() == 2) return load_module(module, words[1], ok);
    uint32_t at;
    if (words.size() != 3 || !hex(words[2], at)) return bad("load FILE [ADDR]");
    return load_image(module, words[1], at, ok);
  }
  return std::nullopt;
}

}  // namespace simrun
