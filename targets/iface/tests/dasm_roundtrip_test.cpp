// Every decode the disassembler assigns, written in the assembler's
// syntax and assembled for a chip of the matching core, must come back as
// the same bytes; the forms that cannot are listed below, each with its
// reason, and every entry of the list must still be needed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "targets/iface/dasm_asm_syntax.h"
#include "targets/iface/dasm_decode.h"
#include "targets/iface/dasm_maps.h"
#include "tests/scratch.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr uint8_t kTail[] = {0x34, 0x12, 0xCD, 0xAB, 0x05};
constexpr size_t kPerBank = 8000;
constexpr size_t kPerSource = 3 * kPerBank;

// A chip of each core: the full core, the two cores with MUL and DIV, and
// the smaller ones.
struct ChipOfCore {
  int32_t chip;
  const char* name;
};
constexpr ChipOfCore kChipsOfCores[] = {
    {66, "KQ51548"}, {70, "KQ51673"}, {80, "KQ5F782"}, {64, "KQ51242"}, {68, "KQ51254"},
};

struct Decoded {
  uint8_t bytes[7];
  uint32_t address;
  dasm::Insn insn;
  std::string text;
};

// ---- The allow-list ---------------------------------------------------------------------

struct Seen {
  int32_t chip;
  const Decoded& d;
  const std::vector<uint8_t>& got;
  bool refused;  // an error on the line
  uint8_t b0() const { return d.bytes[0]; }
  uint8_t b1() const { return d.bytes[1]; }
  uint8_t ea() const { return d.bytes[1] & 0x1F; }
  uint8_t column() const { return d.bytes[1] >> 5; }
  bool b0_in(std::initializer_list<uint8_t> codes) const {
    for (uint8_t c : codes)
      if (b0() == c) return true;
    return false;
  }
  bool column_in(std::initializer_list<uint8_t> columns) const {
    for (uint8_t c : columns)
      if (column() == c) return true;
    return false;
  }
  // The assembler's bytes, taken back through the disassembler, give the
  // same text: another encoding of the same instruction.
  bool same_text() const {
    if (refused || got.empty() || got.size() > 7) return false;
    uint8_t other[7] = {};
    std::copy(got.begin(), got.end(), other);
    const dasm::Insn again = dasm::decode(chip, d.address, other);
    return again.length == got.size() && dasm::asm_syntax(again) == d.text;
  }
};

struct Allowed {
  const char* reason;
  std::function<bool(const Seen&)> applies;
};

const std::vector<Allowed>& allow_list() {
  static const std::vector<Allowed> list = {
      {"two encodings of one text: a long register has two ea codes (and the RL forms of 6D, 6F two "
       "selectors), the odd one naming the RL of the even one below it; the assembler writes the even one",
       [](const Seen& s) { return s.same_text() && s.got.size() > 1 && s.got[1] == (s.b1() & 0xFE) && (s.b1() & 1); }},
      {"two encodings of one text: MOV, MOVW, MOVX, MOVL with a register, @RWi+disp8, a 16-bit address or "
       "an immediate have a shorter form of their own, which the assembler takes before the ea form of 71-73",
       [](const Seen& s) { return s.b0_in({0x71, 0x72, 0x73}) && s.same_text() && s.got.size() < s.d.insn.length; }},
      {"two encodings of one text: MOV Ri,Rj and MOVW RWi,RWj are 7C/7D with a register ea as well as "
       "7A/7B; the assembler writes 7A/7B",
       [](const Seen& s) { return s.b0_in({0x7C, 0x7D}) && s.ea() < 8 && s.same_text(); }},
      {"two encodings of one move: MOVM/MOVMW between two 16-bit addresses by the ea form 31 of 6D; the "
       "assembler writes the 6E form with both banks DTB, which the text then names",
       [](const Seen& s) {
         return s.b0() == 0x6D && s.ea() == 31 && (s.b1() & 0x20) && !s.refused && !s.got.empty() && s.got[0] == 0x6E;
       }},
      {"ADDSP's 8-bit immediate is signed: 17 80-FF print as #80-#FF, which the assembler reads as the "
       "16-bit values 0x0080-0x00FF (1F)",
       [](const Seen& s) {
         return s.b0() == 0x17 && s.b1() >= 0x80 && s.got == std::vector<uint8_t>{0x1F, s.b1(), 0x00};
       }},
      {"no assembler text: PUSHW and POPW with an empty register list", [](const Seen& s) {
         return s.b0_in({0x4F, 0x5F}) && s.b1() == 0 && s.refused;
       }},
      {"no assembler text: JMP, CALL, JMPP and CALLP through memory other than a 16-bit address (ea 8-30); "
       "the assembler's operands take @RWi and @RLi as the register itself",
       [](const Seen& s) {
         return s.b0_in({0x71, 0x73}) && s.column_in({0, 1}) && s.ea() >= 8 && s.ea() <= 30 && s.refused;
       }},
      {"the core check refuses CBNE and CWBNE with @RWi+ on the cores other than the full one",
       [](const Seen& s) {
         return s.chip != cpui::kChipCodeF && s.b0() == 0x70 && s.column_in({2, 7}) && s.ea() >= 12 && s.ea() <= 15 &&
                s.refused;
       }},
      {"MUL, MULW, DIV and DIVW of the ea map 78, which does not depend on the chip code, are no "
       "instructions of the smaller cores",
       [](const Seen& s) {
         return (s.chip == 64 || s.chip == 68) && s.b0() == 0x78 && s.column_in({2, 3, 6, 7}) && s.refused;
       }},
  };
  return list;
}

// ---- Running the assembler --------------------------------------------------------------

// Starts the program in dir with its output thrown away; its process, or
// -1.
pid_t start_quietly(const std::string& program, const std::vector<std::string>& args, const std::string& dir) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const fs::path old = fs::current_path();
  fs::current_path(dir);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  fs::current_path(old);
  posix_spawn_file_actions_destroy(&actions);
  return started == 0 ? pid : -1;
}

std::vector<Decoded> assigned_decodes(int32_t chip) {
  std::vector<Decoded> out;
  for (int b0 = 0; b0 < 256; ++b0) {
    for (int b1 = 0; b1 < 256; ++b1) {
      Decoded d{};
      d.bytes[0] = static_cast<uint8_t>(b0);
      d.bytes[1] = static_cast<uint8_t>(b1);
      std::memcpy(d.bytes + 2, kTail, sizeof kTail);
      const uint8_t length = dasm::instruction_length(chip, d.bytes);
      // b1 is not part of a one-byte instruction: one decode of it.
      if (length == 1 && b1 > 0) break;
      const size_t k = out.size();
      // Eight bytes apart, 0x100 from either end of a bank, so that every
      // branch target stays inside the instruction's bank.
      d.address = static_cast<uint32_t>((1 + k / kPerBank) << 16 | (0x100 + 8 * (k % kPerBank)));
      d.insn = dasm::decode(chip, d.address, d.bytes);
      if (!d.insn.assigned) continue;
      d.text = dasm::asm_syntax(d.insn);
      out.push_back(d);
    }
  }
  return out;
}

struct Listed {
  std::vector<uint8_t> bytes;
  bool diagnosed = false;
};

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// The source line number of "(NNNNN)" at text[at...], or -1.
int line_number(const std::string& text, size_t at) {
  if (at >= text.size() || text[at] != '(') return -1;
  size_t i = at + 1;
  while (i < text.size() && text[i] == ' ') ++i;
  int n = 0;
  bool digits = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, digits = true) n = n * 10 + (text[i] - '0');
  return digits && i < text.size() && text[i] == ')' ? n : -1;
}

// The bytes and diagnostics of each source line, from the listing: a
// statement line is "SECTION LOCATION BYTES (LINE)...", a diagnostic
// "*** SOURCE(LINE) E..."; read by hand, since a regular expression over
// half a million lines is slow in the sanitizer build.
std::map<int, Listed> read_listing(const std::string& path, const std::string& source) {
  std::map<int, Listed> lines;
  std::ifstream in(path);
  std::string line;
  const std::string mark = "*** " + source;
  while (std::getline(in, line)) {
    if (line.compare(0, mark.size(), mark) == 0) {
      const int n = line_number(line, mark.size());
      const size_t close = line.find(") ", mark.size());
      // Errors refuse a form; a warning (the division check of some
      // chips) leaves the bytes to speak.
      if (n >= 0 && close != std::string::npos && close + 2 < line.size() &&
          (line[close + 2] == 'E' || line[close + 2] == 'F'))
        lines[n].diagnosed = true;
      continue;
    }
    const size_t sp = line.find(' ');
    if (sp == 0 || sp == std::string::npos || sp + 8 > line.size() || line[sp + 7] != ' ') continue;
    bool location = true;
    for (size_t i = sp + 1; i < sp + 7; ++i) location = location && is_hex(line[i]);
    if (!location) continue;
    size_t i = sp + 8;
    std::vector<uint8_t> bytes;
    while (i + 1 < line.size() && is_hex(line[i]) && is_hex(line[i + 1])) {
      bytes.push_back(static_cast<uint8_t>(std::stoul(line.substr(i, 2), nullptr, 16)));
      i += 2;
    }
    while (i < line.size() && line[i] == ' ') ++i;
    const int n = line_number(line, i);
    if (n < 0) continue;
    Listed& l = lines[n];
    l.bytes.insert(l.bytes.end(), bytes.begin(), bytes.end());
  }
  return lines;
}

std::string bytes_text(const uint8_t* b, size_t n) {
  std::string s;
  char x[4];
  for (size_t i = 0; i < n; ++i) {
    std::snprintf(x, sizeof x, i ? " %02X" : "%02X", b[i]);
    s += x;
  }
  return s;
}

TEST(DasmRoundTrip, EveryAssignedDecodeAssemblesToItsBytes) {
  const fs::path work = m513_test::unique_dir("dasm_roundtrip_");
  fs::create_directories(work);
  std::vector<int> used(allow_list().size(), 0);
  // M513_DASM_ROUNDTRIP_DUMP=FILE writes every decode that did not come
  // back equal, allowed or not, and keeps the sources and listings.
  std::ofstream dump;
  if (const char* path = std::getenv("M513_DASM_ROUNDTRIP_DUMP")) dump.open(path);

  for (const ChipOfCore& c : kChipsOfCores) {
    const std::vector<Decoded> decodes = assigned_decodes(c.chip);
    // The listing numbers source lines in 16 bits, so each source stays
    // below 65536 lines: three banks of instructions, two lines each.
    std::vector<int> line_of(decodes.size());
    std::vector<std::string> stems;
    std::vector<pid_t> runs;
    std::vector<size_t> source_of(decodes.size());
    for (size_t first = 0; first < decodes.size(); first += kPerSource) {
      const size_t end = std::min(decodes.size(), first + kPerSource);
      std::ostringstream src;
      int line = 0;
      uint32_t bank = 0;
      for (size_t k = first; k < end; ++k) {
        const Decoded& d = decodes[k];
        char head[96];
        if (d.address >> 16 != bank) {
          bank = d.address >> 16;
          std::snprintf(head, sizeof head, " .SECTION C%u, CODE, LOCATE=0x%06X\n", bank, bank << 16);
          src << head;
          ++line;
        }
        std::snprintf(head, sizeof head, " .ORG 0x%06X\n", d.address);
        src << head << ' ' << d.text << '\n';
        line += 2;
        line_of[k] = line;
        source_of[k] = stems.size();
      }
      src << " .END\n";
      const std::string stem = "chip" + std::to_string(c.chip) + "_" + std::to_string(stems.size());
      std::ofstream(work / (stem + ".asm")) << src.str();
      // The sources of a chip are assembled side by side.
      runs.push_back(start_quietly(QASM513S, {"-cpu", c.name, "-l", "-lsline", "ON", stem + ".asm"}, work.string()));
      stems.push_back(stem);
    }
    std::vector<std::map<int, Listed>> listed_of;
    for (size_t i = 0; i < stems.size(); ++i) {
      int status = 0;
      if (runs[i] > 0) waitpid(runs[i], &status, 0);
      listed_of.push_back(read_listing((work / (stems[i] + ".lst")).string(), stems[i] + ".asm"));
    }
    for (size_t i = 0; i < stems.size(); ++i) ASSERT_FALSE(listed_of[i].empty()) << "no listing of " << stems[i];

    int failures = 0;
    for (size_t k = 0; k < decodes.size(); ++k) {
      const Decoded& d = decodes[k];
      const std::map<int, Listed>& listed = listed_of[source_of[k]];
      auto it = listed.find(line_of[k]);
      const Listed none;
      const Listed& l = it == listed.end() ? none : it->second;
      const size_t n = d.insn.length;
      if (!l.diagnosed && l.bytes.size() == n && std::memcmp(l.bytes.data(), d.bytes, n) == 0) continue;
      const Seen seen{c.chip, d, l.bytes, l.diagnosed};
      bool allowed = false;
      for (size_t a = 0; a < allow_list().size() && !allowed; ++a)
        if (allow_list()[a].applies(seen)) {
          ++used[a];
          allowed = true;
        }
      if (dump.is_open())
        dump << c.chip << (allowed ? " allowed " : " FAILED ") << bytes_text(d.bytes, n) << " | " << d.text << " | "
             << bytes_text(l.bytes.data(), l.bytes.size()) << (l.diagnosed ? " diagnosed" : "") << '\n';
      if (allowed) continue;
      if (++failures <= 20)
        ADD_FAILURE() << "chip " << c.chip << ": " << bytes_text(d.bytes, n) << " is \"" << d.text
                      << "\", which assembles to " << bytes_text(l.bytes.data(), l.bytes.size())
                      << (l.diagnosed ? " with a diagnostic" : "");
    }
    EXPECT_EQ(failures, 0) << "chip " << c.chip;
  }
  for (size_t a = 0; a < allow_list().size(); ++a)
    EXPECT_GT(used[a], 0) << "allow-list entry no longer needed: " << allow_list()[a].reason;
  if (!dump.is_open()) fs::remove_all(work);
}

}  // namespace
