/*
 * Prints the sections, blocks and items of an analyser database as indented text and checks their
 * structure on the way. Control passes from dump down to section, block and item, which append to
 * the same string and return false when something is malformed, so the text before a fault stays
 * in the output. The levels share entities_, which maps an entity item's offset in its section to
 * its name. Items that refer to entities look names up there, so the #xre section must come before
 * those that use it. With a cwd set, paths under it are shortened and section and block sizes are
 * left out.
 */
#include "tools/anadump/dump.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "analyzer/format/db_format.h"
#include "analyzer/format/db_walk.h"

namespace anadump {

namespace {

// The bounds-checked reads and walks are the analyser's own.
using ana::get_u16;
using ana::get_u32;
uint32_t u32(std::span<const uint8_t> b, size_t at) { return get_u32(b, at); }
uint16_t u16(std::span<const uint8_t> b, size_t at) { return get_u16(b, at); }

// The attribute lets the compiler check the arguments against the format string, so keep it when
// the parameters change.
std::string format(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* f, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, f);
  std::vsnprintf(buf, sizeof buf, f, ap);
  va_end(ap);
  return buf;
}

// A NUL-ended string inside [at, end), printed quoted; its padding must
// be 0xFF bytes to the end of its padded length.
bool string_at(std::span<const uint8_t> b, size_t at, size_t end, std::string& text, size_t* next = nullptr) {
  if (end > b.size()) return false;
  std::string_view found;
  size_t j;
  if (!ana::text_at(b, at, end, found, &j)) return false;
  text.assign(found);
  // Padding runs to a multiple of four counted from the start of b, so callers pass the whole
  // section and not a slice of it. If the text stops at offset 6, bytes 6 and 7 must be 0xFF and
  // next becomes 8.
  while (j % 4 && j < end) {
    if (b[j] != 0xFF) return false;
    ++j;
  }
  if (next) *next = j;
  return true;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

const char* block_name(uint32_t kind) {
  switch (kind) {
    case 1: return "files";
    case 49: return "types";
    case 50: return "entities";
    case 64: return "function";
    case 65: return "assembly";
    case 112: return "package";
  }
  return "?";
}

const char* entity_kind(uint16_t kind) {
  switch (kind) {
    case 64: return "function";
    case 65: return "parameter";
    case 66: return "object";
    case 68: return "enumerator";
  }
  return nullptr;
}

const char* type_kind(uint16_t kind) {
  switch (kind) {
    case 48: return "struct-tag";
    case 49: return "union-tag";
    case 50: return "enum-tag";
    case 51: return "typedef";
  }
  return nullptr;
}

// The highest bit comes first: 5 gives "00000101".
std::string bits(uint8_t v) {
  std::string s;
  for (int i = 7; i >= 0; --i) s += (v >> i & 1) ? '1' : '0';
  return s;
}

// The order is that of the 16-bit counters in item 81, whose loop prints thirteen of them.
constexpr const char* kCounterNames[] = {"if", "for", "while", "switch", "continue", "break", "return",
                                         "goto", "asm", "do", "label", "case", "default"};

}  // namespace

// The slash after the folder is checked so that only whole folder names match: with cwd "/work",
// "/work/a.c" becomes "./a.c" and "/workshop/a.c" stays as it is.
std::string Dumper::path(const std::string& p) const {
  if (!options_.cwd.empty() && p.size() > options_.cwd.size() && p.compare(0, options_.cwd.size(), options_.cwd) == 0 &&
      p[options_.cwd.size()] == '/')
    return std::string(".").append(p, options_.cwd.size());
  return p;
}

// An offset without a known entity is printed as a number, such as "@120", and is not a fault.
std::string Dumper::entity(uint32_t offset) const {
  auto it = entities_.find(offset);
  return it == entities_.end() ? format("@%u", offset) : it->second;
}

bool Dumper::dump(std::span<const uint8_t> bytes, std::string& out) {
  if (bytes.size() < 8) {
    out += "fault: shorter than a section head\n";
    return false;
  }
  // A database file is one section; a .q file a chain of them up to "####".
  size_t at = 0;
  while (at + 8 <= bytes.size()) {
    const uint32_t size = u32(bytes, at);
    const std::string tag(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
    if (tag == "####") {
      out += "section ####\n";
      return true;
    }
    // A size below 8 does not even cover the section's head, and a size of 0 would keep the loop
    // at the same place for ever.
    if (size < 8 || at + size > bytes.size()) {
      out += format("fault: section %s at %zu: size %u beyond the file\n", tag.c_str(), at, size);
      return false;
    }
    if (!section(bytes, at, out)) return false;
    at += size;
    // A lone database section has no "####" after it, so one of these three ending exactly at the
    // end of the bytes is complete.
    if (at == bytes.size() && (tag == "#xre" || tag == "#grf" || tag == "#pck")) return true;
  }
  // The loop ends here with either one to seven bytes left, too few for a head, or none and no
  // closing section.
  if (at != bytes.size()) out += "fault: bytes after the last section\n";
  else out += "fault: no #### section at the end\n";
  return false;
}

bool Dumper::section(std::span<const uint8_t> bytes, size_t at, std::string& out) {
  const uint32_t size = u32(bytes, at);
  const std::string tag(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
  const std::span<const uint8_t> s = bytes.subspan(at, size);
  out += options_.cwd.empty() ? format("section %s size %u\n", tag.c_str(), size) : format("section %s\n", tag.c_str());
  if (tag != "#xre" && tag != "#grf" && tag != "#pck") {
    // The other sections' text, as it stands.
    std::string body(reinterpret_cast<const char*>(s.data() + 8), size - 8);
    while (!body.empty() && body.back() == '\0') body.pop_back();
    if (!body.empty()) out += "  text " + quoted(body) + "\n";
    return true;
  }
  // Sixteen bytes are the head and the trailer with nothing between them. The size is tested
  // first, as size - 8 would wrap for a smaller one.
  if (size < 16 || u32(s, size - 8) != 0 || u32(s, size - 4) != 0x10000000) {
    out += "fault: no trailer\n";
    return false;
  }
  // Only #xre empties the map, so the #grf and #pck sections after it can still name its entities.
  // The next #xre starts afresh because its offsets count from its own start.
  if (tag == "#xre") entities_.clear();
  // The blocks up to the trailer's zero.
  bool good = true;
  const ana::WalkFault walked = ana::walk_chain(s, 8, size, true, [&](const ana::Record& r) {
    // A block needs at least its own head and an end item, 8 bytes each, and must stop before the
    // trailer.
    if (r.size < 16 || r.size % 4 || r.at + r.size > size - 8) {
      out += format("fault: block at %zu: size %u\n", r.at, r.size);
      return good = false;
    }
    return good = block(s, r.at, r.at + r.size, out);
  });
  // The chain has to end exactly on the trailer's zero word. When good is already false the fault
  // has been printed, so it is not reported again here.
  if (good && (!walked.ok || walked.at != size - 8)) {
    out += format("fault: block at %zu: size %u\n", walked.at, u32(s, walked.at));
    return false;
  }
  return good;
}

bool Dumper::block(std::span<const uint8_t> s, size_t at, size_t end, std::string& out) {
  const uint32_t kind = u32(s, at + 4);
  out += options_.cwd.empty()
             ? format("  block %s (%u) size %u\n", block_name(kind), kind, static_cast<unsigned>(end - at))
             : format("  block %s (%u)\n", block_name(kind), kind);
  // Cleared once an item has been refused and its fault printed, so the checks after the walk add
  // no second message.
  bool good = true;
  const ana::WalkFault walked = ana::walk_chain(s, at + 8, end, false, [&](const ana::Record& r) {
    if (r.size % 4) {
      out += format("fault: item at %zu: length %u\n", r.at, r.size);
      return good = false;
    }
    if (!item(s, kind, r.at, r.size, out)) {
      out += format("fault: item of kind %u at %zu\n", r.kind, r.at);
      return good = false;
    }
    return true;
  });
  if (!good) return false;
  if (!walked.ok) {
    if (walked.at + 8 > end) out += format("fault: block at %zu ends without its end item\n", at);
    else out += format("fault: item at %zu: length %u\n", walked.at, u32(s, walked.at));
    return false;
  }
  if (walked.at + 8 > end) {
    out += format("fault: block at %zu ends without its end item\n", at);
    return false;
  }
  // The end item must fill the last eight bytes of the block; one that comes earlier would leave
  // bytes that no item covers.
  if (u16(s, walked.at + 4) != ana::kItemEnd || walked.at + 8 != end) {
    out += format("fault: end item at %zu\n", walked.at);
    return false;
  }
  return true;
}

// Returns false for an unknown kind and for an item whose parts do not add up to its length. The
// caller prints the fault with the item's kind and offset.
bool Dumper::item(std::span<const uint8_t> s, uint32_t block_kind, size_t at, size_t len, std::string& out) {
  const size_t end = at + len;
  const uint16_t kind = u16(s, at + 4);
  std::string a, b;
  if (kind == 16) {
    size_t next;
    if (!string_at(s, at + 12, end, a, &next) || next != end) return false;
    out += format("    file %u %s\n", u32(s, at + 8), quoted(path(a)).c_str());
    return true;
  }
  if (const char* name = type_kind(kind)) {
    const uint32_t n = u32(s, at + 8);
    size_t next;
    // n is the name's padded length, so the second string has to begin exactly at at + 20 + n and
    // its padding has to reach the item's end.
    if (at + 20 + n > end || !string_at(s, at + 20, at + 20 + n, a, &next) || next != at + 20 + n ||
        !string_at(s, next, end, b, &next) || next != end)
      return false;
    out += format("    %s %s at %u:%u type %s\n", name, quoted(a).c_str(), u32(s, at + 12), u32(s, at + 16),
                  quoted(b).c_str());
    return true;
  }
  // These kinds are taken as entities only inside an entities block; elsewhere they fall through
  // to the switch, which refuses them.
  if (const char* name = entity_kind(kind); name && block_kind == 50) {
    const uint32_t n = u32(s, at + 8), t = u32(s, at + 12);
    size_t p = at + 16, next;
    // The 8 covers the two words present in every entity, the reference count and the value.
    if (p + n + t + 8 > end || !string_at(s, p, p + n, a, &next) || next != p + n ||
        !string_at(s, p + n, p + n + t, b, &next) || next != p + n + t)
      return false;
    p += n + t;
    const uint32_t refs = u32(s, p);
    // Dividing the space left avoids multiplying a count read from the file. With 30 bytes left at
    // p, at most two references of 12 bytes are accepted.
    if (refs > (end - p) / 12) return false;
    // The key is the item's offset in the section, the same number that header, parameter and call
    // items hold. It is stored only after both strings have passed.
    entities_[static_cast<uint32_t>(at)] = a;
    out += format("    %s %s type %s flags %s %s\n", name, quoted(a).c_str(), quoted(b).c_str(), bits(s[at + 6]).c_str(),
                  bits(s[at + 7]).c_str());
    p += 4;
    for (uint32_t i = 0; i < refs; ++i, p += 12) {
      static constexpr const char* kRef[] = {"?", "decl", "write", "read"};
      const uint16_t rk = u16(s, p);
      out += format("      %s %u:%u context %d\n", rk <= 3 ? kRef[rk] : "?", u16(s, p + 2), u32(s, p + 4),
                    static_cast<int32_t>(u32(s, p + 8)));
    }
    if (p + 4 > end) return false;
    out += format("      value %d\n", static_cast<int32_t>(u32(s, p)));
    p += 4;
    // Bytes after the value are allowed only for an object, and only as one E1 part: a 16-byte
    // head with the text's length at offset 12, then the text up to the item's end.
    if (p < end) {
      if (kind != 66 || p + 16 > end || s[p] != 'E' || s[p + 1] != '1') return false;
      const uint32_t l = u32(s, p + 12);
      if (l > end - p - 16 || !string_at(s, p + 16, p + 16 + l, a, &next) || next != end) return false;
      out += format("      E1 flags %u %s\n", u16(s, p + 4), quoted(a).c_str());
    }
    return true;
  }
  switch (kind) {
    case 81: {
      // The counters start at 32 and take 13 * 2 = 26 bytes, which ends at 58; two more bytes
      // bring the length to a multiple of four.
      if (len != 60) return false;
      out += format("    header context %u %s at %u:%u complexity %u statements %u\n", u32(s, at + 8),
                    entity(u32(s, at + 12)).c_str(), u32(s, at + 16), u32(s, at + 20), u32(s, at + 24),
                    u32(s, at + 28));
      std::string counts = "     ";
      for (int i = 0; i < 13; ++i) counts += format(" %s %u", kCounterNames[i], u16(s, at + 32 + 2 * i));
      out += counts + "\n";
      return true;
    }
    case 84: {
      const uint32_t n = u32(s, at + 12);
      // The count is widened before multiplying so that a large one cannot wrap and match a short
      // item. Three parameters need 28 bytes.
      if (len != 16 + 4 * size_t{n}) return false;
      std::string line = format("    parameters %s count %u", entity(u32(s, at + 8)).c_str(), n);
      for (uint32_t i = 0; i < n; ++i) {
        line += ' ';
        line += entity(u32(s, at + 16 + 4 * i));
      }
      out += line + "\n";
      return true;
    }
    case 86: {
      const uint32_t n = u32(s, at + 20);
      std::string line = format("    call %s at %u:%u arguments %u", entity(u32(s, at + 8)).c_str(), u32(s, at + 12),
                                u32(s, at + 16), n);
      size_t p = at + 24;
      // Each argument is a length word and a padded string, so p moves on by at least four bytes a
      // turn, and a count too large for the item fails the bounds check.
      for (uint32_t i = 0; i < n; ++i) {
        const uint32_t l = u32(s, p);
        size_t next;
        if (p + 4 + l > end || !string_at(s, p + 4, p + 4 + l, a, &next) || next != p + 4 + l) return false;
        line += ' ';
        line += quoted(a);
        p = next;
      }
      if (p != end) return false;
      out += line + "\n";
      return true;
    }
    case 112:
      if (len != 8) return false;
      out += "    assembly mark\n";
      return true;
    case 288: {
      // One entry a line.
      size_t next;
      if (!string_at(s, at + 8, end, a, &next) || next != end) return false;
      if (!options_.cwd.empty()) {
        const std::string prefix = options_.cwd + "/";
        // Unlike path, this shortens the folder wherever it occurs in the text. The search resumes
        // two characters on, just past the "./" it has put in.
        for (size_t i = a.find(prefix); i != std::string::npos; i = a.find(prefix, i + 2)) a.replace(i, prefix.size(), "./");
      }
      size_t from = 0;
      while (from < a.size()) {
        size_t to = a.find('$', from);
        // The '$' stays at the end of its entry, and a last entry without one is still printed:
        // "a$b$c" gives "a$", "b$" and "c".
        to = to == std::string::npos ? a.size() : to + 1;
        out += "    " + a.substr(from, to - from) + "\n";
        from = to;
      }
      return true;
    }
  }
  return false;
}

}  // namespace anadump
