/*
 * Turns the registry text into a list of entries and answers the questions the lockstep comparison
 * asks of each entry. The reader goes through the text line by line: a bracketed name appends an
 * entry to the list, and each key line below it is handed to set_key, which changes the last entry
 * in place. The first error ends the reading with its file and line number. Afterwards the
 * comparison picks entries by target names, then by instruction bytes, and asks how many bits of a
 * memory byte may differ.
 */
#include "tools/simdiff/known_differences.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/textfile.h"

namespace simdiff {
namespace {

inline constexpr size_t kLargestRegistry = 1 << 20;

// Strips the carriage return as well, since getline cuts only at the newline: a line ending in CR
// LF reads the same as one ending in LF. A blank string comes back empty.
std::string trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> words_of(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Two digits at most, so the cast to a byte loses nothing. The test on end refuses a word with
// anything after its digits, such as 4G, and b is left alone on failure.
bool hex_byte(const std::string& s, uint8_t& b) {
  if (s.empty() || s.size() > 2) return false;
  char* end = nullptr;
  const unsigned long v = std::strtoul(s.c_str(), &end, 16);
  if (*end != 0) return false;
  b = static_cast<uint8_t>(v);
  return true;
}

// Eight digits are the most that fit 32 bits. Unlike hex_byte, this may have changed v even when
// it returns false.
bool hex_word(const std::string& s, uint32_t& v) {
  if (s.empty() || s.size() > 8) return false;
  char* end = nullptr;
  v = static_cast<uint32_t>(std::strtoul(s.c_str(), &end, 16));
  return *end == 0;
}

bool byte_pattern(const std::string& w, BytePattern& p) {
  if (w == "??") return true;
  const size_t dash = w.find('-');
  if (dash == std::string::npos) {
    if (!hex_byte(w, p.low)) return false;
    p.high = p.low;
    return true;
  }
  return hex_byte(w.substr(0, dash), p.low) && hex_byte(w.substr(dash + 1), p.high) && p.low <= p.high;
}

// Applies one key to the entry being read. Opcodes, prefixes, fields and address ranges add up
// when their key is repeated; from, targets and between are replaced by the later line. On false,
// why holds the reason, to which the caller adds the file and line.
bool set_key(KnownDifference& d, const std::string& key, const std::string& value, std::string& why) {
  if (key == "from") {
    d.from = value;
  } else if (key == "targets") {
    d.targets = words_of(value);
  } else if (key == "between") {
    d.between = words_of(value);
    // applies_to reads both elements whenever the list is not empty, so any other count has to be
    // refused here.
    if (d.between.size() != 2) {
      why = "between: two targets";
      return false;
    }
  } else if (key == "opcodes") {
    std::string pattern;
    std::istringstream in(value);
    while (std::getline(in, pattern, ',')) {
      std::vector<BytePattern> bytes;
      // Stored as a pattern of length zero, which matches() accepts only when no instruction byte
      // was readable.
      if (trim(pattern) == "--") {
        // No byte: nothing could be read after the prefixes.
        d.opcodes.push_back({});
        continue;
      }
      for (const std::string& w : words_of(pattern)) {
        BytePattern p;
        if (!byte_pattern(w, p)) {
          why = "bad byte pattern " + w;
          return false;
        }
        bytes.push_back(p);
      }
      if (bytes.empty()) {
        why = "empty opcode pattern";
        return false;
      }
      d.opcodes.push_back(std::move(bytes));
    }
  } else if (key == "prefixed") {
    d.prefixed_only = value == "yes";
    if (value != "yes" && value != "no") {
      why = "prefixed: yes or no";
      return false;
    }
  } else if (key == "prefix") {
    for (const std::string& w : words_of(value)) {
      BytePattern p;
      if (w == "??" || !byte_pattern(w, p)) {
        why = "prefix: prefix bytes or ranges of them";
        return false;
      }
      d.prefix_bytes.push_back(p);
    }
    if (d.prefix_bytes.empty()) {
      why = "prefix: prefix bytes or ranges of them";
      return false;
    }
  } else if (key == "fields") {
    for (const std::string& w : words_of(value)) {
      if (w == "all") {
        d.field_mask.fill(0xFFFFFFFF);
        continue;
      }
      // PS/0080 splits at the slash into the name PS and the mask 80. Without a slash, find gives
      // npos, substr takes the whole word and the mask keeps all 32 bits.
      const size_t slash = w.find('/');
      Field f;
      uint32_t mask = 0xFFFFFFFF;
      if (!field_by_name(w.substr(0, slash), f) || (slash != std::string::npos && !hex_word(w.substr(slash + 1), mask))) {
        why = "bad field " + w;
        return false;
      }
      // Masks for one field are joined: PS/0080 PS/0001 allows bits 0081.
      d.field_mask[f] |= mask;
    }
  } else if (key == "memory") {
    if (value == "any") {
      d.memory_mask = 0xFF;
    } else if (!hex_byte(value, d.memory_mask)) {
      why = "memory: a bit mask or any";
      return false;
    }
  } else if (key == "fault") {
    d.one_sided_fault = value == "one";
    d.both_fault = value == "both";
    if (!d.one_sided_fault && !d.both_fault) {
      why = "fault: one or both";
      return false;
    }
  } else if (key == "stop") {
    uint32_t cause = 0;
    if (!hex_word(value, cause) || value.size() > 3) {
      why = "stop: a cause number";
      return false;
    }
    d.stop_cause = static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 10));
  } else if (key == "fault-at" || key == "memory-at" || key == "code-at") {
    for (const std::string& w : words_of(value)) {
      // Both ends belong to the range, so a single address is written with itself on both sides of
      // the dash.
      const size_t dash = w.find('-');
      uint32_t low = 0, high = 0;
      if (dash == std::string::npos || !hex_word(w.substr(0, dash), low) || !hex_word(w.substr(dash + 1), high) ||
          low > high) {
        why = key + ": address ranges LOW-HIGH";
        return false;
      }
      (key == "fault-at" ? d.fault_at : key == "memory-at" ? d.memory_at : d.code_at).emplace_back(low, high);
    }
  } else if (key == "undefined") {
    if (value != "yes") {
      why = "undefined: yes";
      return false;
    }
    d.undefined_only = true;
  } else if (key == "after") {
    if (value != "faulted") {
      why = "after: faulted";
      return false;
    }
    d.after_fault = true;
  } else if (key == "operands") {
    // One line sets all four flags, so an entry holds one operand condition at a time and a second
    // operands line replaces the first.
    d.non_decimal_operands = value == "non-decimal";
    d.operand_on_own_pointer = value == "own-pointer";
    d.writes_over_count = value == "over-count";
    d.past_the_end = value == "past-the-end";
    if (!d.non_decimal_operands && !d.operand_on_own_pointer && !d.writes_over_count && !d.past_the_end) {
      why = "operands: non-decimal, own-pointer, over-count or past-the-end";
      return false;
    }
  } else if (key == "steps") {
    d.prefix_steps = value == "prefixes";
    if (!d.prefix_steps) {
      why = "steps: prefixes";
      return false;
    }
  } else {
    why = "unknown key " + key;
    return false;
  }
  return true;
}

}  // namespace

// The two names may come in either order. An entry with between must still have one of the two
// sides among its targets.
bool KnownDifference::applies_to(const std::string& first, const std::string& second) const {
  if (!between.empty() && !((first == between[0] && second == between[1]) || (first == between[1] && second == between[0])))
    return false;
  for (const std::string& t : targets)
    if (t == first || t == second) return true;
  return false;
}

bool KnownDifference::matches(const uint8_t* chain, size_t prefixes, const uint8_t* bytes, size_t n) const {
  if (prefixed_only && prefixes == 0) return false;
  // One prefix anywhere in the chain is enough. With no prefixes none_of is true, so an entry that
  // lists prefix bytes fails to match an unprefixed instruction.
  if (!prefix_bytes.empty() && std::none_of(chain, chain + prefixes, [this](uint8_t b) {
        return std::any_of(prefix_bytes.begin(), prefix_bytes.end(), [b](const BytePattern& p) { return p.matches(b); });
      }))
    return false;
  if (opcodes.empty()) return true;
  // A pattern is compared with the leading bytes only: 6E 00-3F matches 6E 10 05, but not a lone
  // 6E, which is shorter than the pattern.
  for (const std::vector<BytePattern>& p : opcodes) {
    if (p.empty() && n != 0) continue;
    if (p.size() > n) continue;
    bool all = true;
    for (size_t i = 0; i < p.size() && all; ++i) all = p[i].matches(bytes[i]);
    if (all) return true;
  }
  return false;
}

// Outside the listed ranges the answer is 0, no bit may differ, whatever the mask says.
uint8_t KnownDifference::memory_allowed(uint32_t address) const {
  if (memory_at.empty()) return memory_mask;
  for (const auto& [low, high] : memory_at)
    if (address >= low && address <= high) return memory_mask;
  return 0;
}

// Lockstep consults these entries without testing their conditions against the step. A new
// condition added to the struct must be tested here too, or an entry restricted by it would count
// at each step. memory_at is absent because memory_allowed applies it anyway.
bool KnownDifference::every_step() const {
  return opcodes.empty() && !prefixed_only && prefix_bytes.empty() && !one_sided_fault && !both_fault && !prefix_steps &&
         stop_cause < 0 && !undefined_only && !after_fault && !non_decimal_operands && !operand_on_own_pointer &&
         !writes_over_count && !past_the_end && fault_at.empty() && code_at.empty();
}

// Entries are appended to out, which is not cleared first; after a failure it still holds those
// read so far, the last perhaps incomplete.
bool read_known_differences(const std::string& path, std::vector<KnownDifference>& out, std::string& error) {
  std::string text;
  if (!plat::read_text_file(path, text, kLargestRegistry)) {
    error = "cannot read the registry " + path;
    return false;
  }
  std::istringstream in(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    error = path + ":" + std::to_string(number) + ": " + why;
    return false;
  };
  // Checks the entry just completed, so it runs at the next bracketed name and once more at the
  // end of the text. It moves number back to the entry's own opening line, where the error is then
  // reported.
  auto finished = [&]() {
    if (out.empty()) return true;
    const KnownDifference& d = out.back();
    if (d.from.empty() || d.targets.empty()) {
      number = d.line;
      return fail("entry " + d.name + " needs from: and targets:");
    }
    return true;
  };
  while (std::getline(in, line)) {
    ++number;
    line = trim(line);
    // A # counts as a comment only at the start of a line; later in a line it is part of the
    // value.
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      if (line.back() != ']' || line.size() < 3) return fail("an entry's name is in brackets");
      if (!finished()) return false;
      KnownDifference d;
      d.name = line.substr(1, line.size() - 2);
      d.line = number;
      for (const KnownDifference& e : out)
        if (e.name == d.name) return fail("entry " + d.name + " given twice");
      out.push_back(std::move(d));
      continue;
    }
    // The first colon divides the line, so the value may contain colons of its own.
    const size_t colon = line.find(':');
    if (colon == std::string::npos) return fail("a line is key: value");
    if (out.empty()) return fail("a key before the first entry");
    std::string why;
    if (!set_key(out.back(), trim(line.substr(0, colon)), trim(line.substr(colon + 1)), why)) return fail(why);
  }
  // No bracketed line follows the last entry, so it is checked here.
  return finished();
}

}  // namespace simdiff
