/*
 * Parses reply scripts and fault scenarios line by line into tables and answers lookups from them.
 * Both parsers stop at the first line they cannot read, yet keep what earlier lines stored, and a
 * second parse adds to the tables. Looking up a reply moves a cursor, so the order of requests
 * matters; looking up a fault changes nothing and depends only on the request's number and the
 * order of the lines.
 */
#include "tools/fakedev/script.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace fakedev {
namespace {

struct FaultName {
  const char* name;
  FaultKind kind;
  bool takes_ms;
};
inline constexpr FaultName kFaultNames[] = {
    {"badcheck", FaultKind::kBadCheck, false},   {"oldseq", FaultKind::kOldSequence, false},
    {"wrongseq", FaultKind::kWrongSequence, false}, {"wrongchannel", FaultKind::kWrongChannel, false},
    {"nak", FaultKind::kNak, false},             {"refuse", FaultKind::kRefuse, false},
    {"drop", FaultKind::kDrop, false},           {"delay", FaultKind::kDelay, true},
    {"endless", FaultKind::kEndless, false},     {"noise", FaultKind::kNoise, false},
    {"halfframe", FaultKind::kHalfFrame, false}, {"close", FaultKind::kClose, false},
};
// Checks the number of rows only, so a new fault kind needs a row above and a new number here.
static_assert(sizeof kFaultNames / sizeof kFaultNames[0] == 12, "every fault but none");

// Leaves *out untouched on failure. The whole text must be used up: "0G" stops at the G and is
// refused.
bool parse_hex_byte(const std::string& t, uint8_t* out) {
  if (t.empty() || t.size() > 2) return false;
  char* end = nullptr;
  unsigned long v = std::strtoul(t.c_str(), &end, 16);
  if (*end != 0) return false;
  *out = static_cast<uint8_t>(v);
  return true;
}

bool skip_line(const std::string& line) {
  // Counting \r as blank lets the empty lines of a CRLF file be passed over.
  size_t i = line.find_first_not_of(" \t\r");
  return i == std::string::npos || line[i] == '#';
}

}  // namespace

bool ReplyScript::parse(const std::string& text, std::string* error) {
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (skip_line(line)) continue;
    size_t eq = line.find('=');
    auto fail = [&](const char* why) {
      *error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    if (eq == std::string::npos) return fail("no '='");
    std::istringstream head(line.substr(0, eq));
    std::string code_text;
    head >> code_text;
    // For "*" this stays -1, a key no command byte can have, under which reply_to finds its
    // fallback.
    int code = -1;
    uint8_t c;
    if (code_text != "*") {
      if (!parse_hex_byte(code_text, &c)) return fail("not a command code");
      code = c;
    }
    ReplyLine reply;
    std::istringstream words(line.substr(eq + 1));
    for (std::string w; words >> w;) {
      if (w == "echo") {
        // Only a flag is kept, so the echoed bytes follow all the listed ones wherever the word
        // stands in the line.
        reply.echo = true;
        continue;
      }
      size_t star = w.find('*');
      long repeat = 1;
      if (star != std::string::npos) {
        // For "AB*3" the star is at 2: the repeat becomes 3 and the word is cut to "AB" before it
        // is read as hex.
        repeat = std::strtol(w.c_str() + star + 1, nullptr, 10);
        w.resize(star);
        if (repeat < 0 || repeat > 65536) return fail("a repeat outside 0-65536");
      }
      uint8_t b;
      if (!parse_hex_byte(w, &b)) return fail("not a hex byte");
      reply.bytes.insert(reply.bytes.end(), static_cast<size_t>(repeat), b);
    }
    // A line with nothing after the '=' still takes its turn, as an empty reply.
    lines_[code].push_back(std::move(reply));
  }
  return true;
}

std::vector<uint8_t> ReplyScript::reply_to(const std::vector<uint8_t>& request) {
  int code = request.empty() ? -1 : request[0];
  auto it = lines_.find(code);
  if (it == lines_.end()) it = lines_.find(-1);
  if (it == lines_.end()) return {0x00};
  // The cursor belongs to the key that matched, not to the request's code, so all codes that fall
  // back to "*" share one turn: with two such lines, 31 then 32 get the first and the second.
  size_t& next = next_[it->first];
  // A list exists only once a reply was pushed into it, so size() - 1 cannot wrap. With two
  // replies the cursor gives 0, 1, 1 and so on.
  const ReplyLine& line = it->second[std::min(next, it->second.size() - 1)];
  ++next;
  std::vector<uint8_t> reply = line.bytes;
  if (line.echo && request.size() > 1) reply.insert(reply.end(), request.begin() + 1, request.end());
  return reply;
}

// The first word picks the kind of line; one that is no known keyword must be a request number, a
// range or "*".
bool Scenario::parse(const std::string& text, std::string* error) {
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (skip_line(line)) continue;
    std::istringstream words(line);
    std::string which, kind;
    words >> which >> kind;
    auto fail = [&](const char* why) {
      *error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    if (which == "emulator-code" || which == "fpga" || which == "pod" || which == "chip-id") {
      char* end = nullptr;
      const long v = std::strtol(kind.c_str(), &end, 10);
      // The emulator code may fill 16 bits, the other identity values one byte.
      if (kind.empty() || *end != 0 || v < 0 || v > (which == "emulator-code" ? 0xFFFF : 0xFF))
        return fail("not a number for the identity");
      std::optional<int>& field = which == "fpga"            ? identity_.fpga
                                  : which == "pod"           ? identity_.pod
                                  : which == "chip-id"       ? identity_.chip_id
                                                             : identity_.emulator_code;
      field = static_cast<int>(v);
      continue;
    }
    if (which == "hit-counts" || which == "performance-counts") {
      // The line is read afresh because the word after the keyword has already gone into kind and
      // would be missing from the values.
      std::istringstream values(line);
      values >> which;
      std::array<uint32_t, 8> counts{};
      size_t n = 0;
      for (std::string w; values >> w; ++n) {
        char* end = nullptr;
        const unsigned long v = std::strtoul(w.c_str(), &end, 16);
        // The test of n comes before the store below, so a ninth value is refused instead of
        // written past the array.
        if (w.empty() || *end != 0 || v > 0xFFFFFFFFul || n >= counts.size()) return fail("eight hex counts");
        counts[n] = static_cast<uint32_t>(v);
      }
      if (n != counts.size()) return fail("eight hex counts");
      (which == "hit-counts" ? buffers_.hit_counts : buffers_.performance_counts) = counts;
      continue;
    }
    if (which == "trace-frame" || which == "performance-record") {
      std::istringstream values(line);
      values >> which;
      std::vector<unsigned long> v;
      for (std::string w; values >> w;) {
        char* end = nullptr;
        v.push_back(std::strtoul(w.c_str(), &end, 16));
        if (w.empty() || *end != 0) return fail("not a hex number");
      }
      if (which == "trace-frame") {
        if (v.size() != 10) return fail("a trace frame is ten bytes");
        std::array<uint8_t, 10> f{};
        for (size_t i = 0; i < 10; ++i) {
          if (v[i] > 0xFF) return fail("not a byte");
          f[i] = static_cast<uint8_t>(v[i]);
        }
        buffers_.frames.push_back(f);
      } else {
        if (v.size() != 2 || v[0] > 0xFFFFFFFFul || v[1] > 0xFFFF) return fail("a record is a time and its flags");
        buffers_.records.push_back({static_cast<uint32_t>(v[0]), static_cast<uint16_t>(v[1])});
      }
      continue;
    }
    if (which == "monitor-version") {
      int major = -1, minor = -1;
      char tail = 0;
      // The %c catches anything after the minor number: "4.12" converts two items and passes,
      // "4.0x" three and "4" one, and both of these are refused.
      if (std::sscanf(kind.c_str(), "%d.%d%c", &major, &minor, &tail) != 2 || major < 0 || major > 255 || minor < 0 ||
          minor > 255)
        return fail("not a version M.N");
      identity_.major = major;
      identity_.minor = minor;
      continue;
    }
    // Starts as the "*" row, from request 1 with no end; a number or range overwrites both bounds.
    Row row{1, -1, {}};
    if (which != "*") {
      char* end = nullptr;
      row.first = std::strtol(which.c_str(), &end, 10);
      row.last = row.first;
      // For "4-5" the first conversion stops at the '-', and the second starts behind it and moves
      // end on, so the check below covers the whole word.
      if (*end == '-') row.last = std::strtol(end + 1, &end, 10);
      if (*end != 0 || row.first < 1 || row.last < row.first) return fail("not a request number or range");
    }
    bool known = false;
    for (const FaultName& f : kFaultNames) {
      if (kind != f.name) continue;
      known = true;
      row.fault.kind = f.kind;
      if (f.takes_ms && !(words >> row.fault.ms)) return fail("a time in milliseconds is missing");
    }
    if (!known) return fail("not a fault");
    rows_.push_back(row);
  }
  return true;
}

Fault Scenario::fault_of(long n) const {
  // The first matching row wins. With "2 drop" before "* badcheck" request 2 is dropped; in the
  // other order the "*" row would hide the drop.
  for (const Row& r : rows_)
    if (n >= r.first && (r.last < 0 || n <= r.last)) return r.fault;
  return {};
}

std::optional<std::string> read_text_file(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string text;
  char buffer[4096];
  // An empty file gives an empty string, not nullopt.
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
  std::fclose(f);
  return text;
}

}  // namespace fakedev
