/*
 * Turns a linked program into the list of simrun commands that runs it, and the text simrun
 * answers back into an outcome. The addresses taken from the module's labels tie the two halves
 * together: they place the breaks and reads, and later are the keys by which the answers are
 * found. Both halves therefore need the same ProgramSymbols, buffer size included.
 */
#include "tools/ccrun/sim_run.h"

#include <cstdio>
#include <map>

#include "common/abs_image/abs_image.h"
#include "tools/ccrun/layout.h"

namespace ccrun {
namespace {

// simrun reads at most this many units at once.
constexpr uint32_t kReadPiece = 1000;

// Upper-case digits without prefix or padding: 0x500 becomes 500. An answer may pad it to 000500,
// so answers are matched by number, not by text.
std::string hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", v);
  return text;
}

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The value of "key=HEX" or "key=DEC" in a result line.
std::optional<uint64_t> field(std::string_view line, std::string_view key, int base) {
  // The blank before the key lets it match only at the start of a word, not in the tail of a
  // longer key.
  std::string k(1, ' ');
  k.append(key);
  k += '=';
  const size_t at = line.find(k);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string digits(line.substr(at + k.size(), line.find(' ', at + k.size()) - at - k.size()));
  if (digits.empty()) return std::nullopt;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(digits.c_str(), &end, base);
  if (*end != 0) return std::nullopt;
  return v;
}

// The address and bytes of a read's result line: "read ADDR = 0 count=N [B B ...]".
bool read_bytes(std::string_view line, uint32_t& address, std::string& bytes) {
  if (!starts_with(line, "read ")) return false;
  char* end = nullptr;
  const std::string head(line.substr(5, line.find(' ', 5) - 5));
  address = static_cast<uint32_t>(std::strtoul(head.c_str(), &end, 16));
  if (*end != 0 || line.find(" = 0 ") == std::string_view::npos) return false;
  const size_t open = line.find('[');
  const size_t close = line.find(']', open);
  if (open == std::string_view::npos || close == std::string_view::npos) return false;
  bytes.clear();
  std::string_view list = line.substr(open + 1, close - open - 1);
  while (!list.empty()) {
    const size_t blank = list.find(' ');
    const std::string word(list.substr(0, blank));
    list = blank == std::string_view::npos ? std::string_view() : list.substr(blank + 1);
    if (word.empty()) continue;
    const unsigned long b = std::strtoul(word.c_str(), &end, 16);
    // One word that is not a hex byte refuses the whole line; bytes then holds a partial list,
    // which the caller must drop.
    if (*end != 0 || b > 0xFF) return false;
    bytes += static_cast<char>(b);
  }
  return true;
}

std::string stop_words(uint64_t cause, uint64_t detail, uint32_t at, uint32_t pc) {
  const std::string where = " at " + hex(at) + " (program address " + hex(pc) + ")";
  // The two special details of cause 2 come before its general case, which takes the rest:
  // access=4 gives the text about missing code.
  if (cause == 2 && detail == 1) return "read of an unmapped address" + where;
  if (cause == 2 && detail == 2) return "write to a non-writable address" + where;
  if (cause == 2) return "no code at the program address" + where;
  if (cause == 5) return "code break" + where;
  if (cause == 7) return "data break" + where;
  if (cause == 1) return "abort request" + where;
  return "stop cause " + std::to_string(cause) + where;
}

}  // namespace

// Fills every address or fails at the first missing name. console_bytes keeps its default, so a
// harness built with another buffer size needs it set before the commands are made.
std::optional<ProgramSymbols> program_symbols(const std::string& abs_path, std::string* why) {
  abs_image::Image image;
  const abs_image::Refusal refused = abs_image::read(abs_path, image);
  if (refused.kind != abs_image::Refusal::Kind::kNone) {
    *why = "cannot read " + abs_path + ": " + abs_image::reason(refused);
    return std::nullopt;
  }
  std::map<std::string, uint32_t> labels;
  // emplace keeps the first address when a name occurs twice.
  for (const abs_image::Label& l : image.labels) labels.emplace(l.name, l.address);
  ProgramSymbols s;
  const std::pair<const char*, uint32_t*> wanted[] = {{"___exit_halt", &s.exit_halt},
                                                      {"___exit_status", &s.exit_status},
                                                      {"___console_buf", &s.console_buf},
                                                      {"___console_len", &s.console_len},
                                                      {"___aborted", &s.aborted},
                                                      {"___trap_halt", &s.trap_halt},
                                                      {"___trap_address", &s.trap_address}};
  for (const auto& [name, slot] : wanted) {
    auto it = labels.find(name);
    if (it == labels.end()) {
      *why = abs_path + " has no public symbol " + name + " (is the run harness linked?)";
      return std::nullopt;
    }
    *slot = it->second;
  }
  return s;
}

std::vector<std::string> run_commands(const std::string& abs_path, const ProgramSymbols& s, uint64_t limit,
                                      int32_t chip_code, FarCode far_code) {
  // The chip before the session, as the debugger sets it.
  std::vector<std::string> c;
  if (chip_code >= 0) c.push_back("chip " + std::to_string(chip_code));
  c.push_back("session open");
  for (const std::string& m : layout_map_commands(far_code)) c.push_back(m);
  c.push_back("load " + abs_path);
  // Separate breaks at the two halt labels let read_outcome tell a normal exit from a trap by the
  // pc.
  c.push_back("break " + hex(s.exit_halt));
  c.push_back("break " + hex(s.trap_halt));
  // One go of the whole limit when the budget can hold it, so the limit is
  // exact.
  c.push_back("budget " + std::to_string(limit <= 0xFFFFFFFFu ? limit : 100000000));
  // A limit of 20000 has a budget of 20000; 5000000000 does not fit 32 bits, so its budget is
  // 100000000 while the go still carries the full limit.
  c.push_back("go " + std::to_string(limit));
  // The byte counts of these four reads must equal those read_outcome asks word_at for, which
  // gives nothing for another size.
  c.push_back("read " + hex(s.exit_status) + " 2");
  c.push_back("read " + hex(s.aborted) + " 1");
  c.push_back("read " + hex(s.console_len) + " 2");
  c.push_back("read " + hex(s.trap_address) + " 3");
  // 4096 bytes make four reads of 1000 and a last one of 96.
  for (uint32_t done = 0; done < s.console_bytes; done += kReadPiece)
    c.push_back("read " + hex(s.console_buf + done) + " " + std::to_string(std::min(kReadPiece, s.console_bytes - done)));
  return c;
}

std::optional<RunOutcome> read_outcome(const std::string& output, const ProgramSymbols& s, std::string* why) {
  RunOutcome o;
  bool ran = false;
  std::map<uint32_t, std::string> reads;
  size_t pos = 0;
  while (pos < output.size()) {
    size_t end = output.find('\n', pos);
    if (end == std::string::npos) end = output.size();
    const std::string_view line(output.data() + pos, end - pos);
    pos = end + 1;
    if (starts_with(line, "go ")) {
      const auto cause = field(line, "cause", 10);
      const auto pc = field(line, "pc", 16);
      const auto at = field(line, "at", 16);
      if (!cause || !pc || !at) break;
      ran = true;
      // Tested before the causes, since a go that reached the limit still reports a cause, such as
      // 11.
      if (line.find(" limit") != std::string_view::npos) {
        o.end = RunOutcome::End::kLimit;
      } else if (*cause == 5 && *pc == s.exit_halt) {
        o.end = RunOutcome::End::kExited;
      } else if (*cause == 5 && *pc == s.trap_halt) {
        o.end = RunOutcome::End::kStopped;
        o.undefined_instruction = true;
      } else {
        o.end = RunOutcome::End::kStopped;
        const auto detail = field(line, "access", 10);
        o.stop_text = stop_words(*cause, detail.value_or(0), static_cast<uint32_t>(*at), static_cast<uint32_t>(*pc));
      }
      continue;
    }
    uint32_t address = 0;
    std::string bytes;
    if (read_bytes(line, address, bytes)) reads[address] = bytes;
  }
  if (!ran) {
    *why = "the simulator did not run the program";
    return std::nullopt;
  }
  // Puts the bytes together low byte first: FE FF gives 0xFFFE, and 10 00 FE gives 0xFE0010. An
  // address not read, or read with another length, gives nullopt.
  auto word_at = [&](uint32_t address, size_t n) -> std::optional<uint32_t> {
    auto it = reads.find(address);
    if (it == reads.end() || it->second.size() != n) return std::nullopt;
    uint32_t v = 0;
    for (size_t i = n; i-- > 0;) v = v << 8 | static_cast<uint8_t>(it->second[i]);
    return v;
  };
  const auto status = word_at(s.exit_status, 2);
  const auto aborted = word_at(s.aborted, 1);
  const auto length = word_at(s.console_len, 2);
  if (!status || !aborted || !length) {
    *why = "the simulator did not show the program's status and console";
    return std::nullopt;
  }
  // The trap address is optional: without it the run still has an outcome, and only the text lacks
  // the place.
  if (o.undefined_instruction) {
    const auto at = word_at(s.trap_address, 3);
    o.stop_text = "undefined instruction" + (at ? " at " + hex(*at) : std::string());
  }
  // The cast restores the sign: 0xFFFE becomes -2.
  o.status = static_cast<int16_t>(*status);
  o.aborted = *aborted != 0;
  o.console_len = *length;
  std::string buffer;
  // Steps exactly as run_commands does, because each piece is looked up by its start address; a
  // different step here would miss pieces.
  for (uint32_t done = 0; done < s.console_bytes; done += kReadPiece) {
    auto it = reads.find(s.console_buf + done);
    if (it == reads.end()) {
      *why = "the simulator did not show the console buffer";
      return std::nullopt;
    }
    buffer += it->second;
  }
  // The program may count past the buffer: a length of 5000 keeps 4096 bytes, while console_len
  // still says 5000. A length of 3 drops everything behind the third byte.
  buffer.resize(std::min<size_t>(o.console_len, s.console_bytes));
  o.console = std::move(buffer);
  return o;
}

}  // namespace ccrun
