#include "tools/omfdump/dump.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "common/omf/fixup.h"
#include "common/omf/omf.h"
#include "common/omf/record_reader.h"

namespace omfdump {

namespace {

using omf::BodyCursor;

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  return buf;
}

std::string hex_bytes(std::span<const uint8_t> bytes) {
  std::string s;
  for (size_t i = 0; i < bytes.size(); ++i) s += format(i ? " %02X" : "%02X", bytes[i]);
  return s;
}

const char* code_name(const char* const* names, size_t count, uint32_t code) {
  return code < count && names[code] ? names[code] : "?";
}

class Dumper {
 public:
  explicit Dumper(std::string& out) : out_(out) {}

  bool ok = true;

  void record(const omf::Record& r) {
    const char* name = omf::kind_name(r.kind);
    line(0, format("0x%06zX kind 0x%02X %s, %d part%s, %zu byte%s", r.offset, r.kind,
                   name ? name : "unknown record", r.parts, r.parts == 1 ? "" : "s", r.body.size(),
                   r.body.size() == 1 ? "" : "s"));
    BodyCursor c(r.body);
    switch (r.kind) {
      case omf::kFormat: line(1, "format bytes: " + hex_bytes(c.bytes(c.left()))); break;
      case omf::kModuleHeader: module_header(c); break;
      case omf::kLibraryList: library_list(c); break;
      case omf::kSummary: summary(c); break;
      case omf::kSection: section(c); break;
      case omf::kExternals: externals(c); break;
      case omf::kPublics: publics(c); break;
      case omf::kBlockHeader:
        num(1, "module number", c.get2());
        num(1, "section number", c.get2());
        num(1, "source file number", c.get2());
        break;
      case omf::kText: text(c); break;
      case omf::kFixup: fixups(c); break;
      case omf::kDebugStart: case omf::kPointer: case omf::kEnd: break;
      case omf::kDebugModule: num(1, "module number", c.get2()); break;
      case omf::kDebugSymbol: debug_symbol(c); break;
      case omf::kBasicType:
        num(1, "operand 1", c.get1());
        num(1, "operand 2", c.get1());
        break;
      case omf::kMember: member(c); break;
      case omf::kArray: array(c); break;
      case omf::kTyped: {
        static const char* const kCodes[] = {nullptr, "C", "V", "F", "N", "I"};
        code(1, "code of operand 1", c.get1(), kCodes, 6);
        break;
      }
      case omf::kParameter: parameter(c); break;
      case omf::kConfig: config(c); break;
      case omf::kFunction:
        str(1, "operand 1", c);
        str(1, "operand 2", c);
        addr(1, "operand 3", c);
        break;
      case omf::kLines: lines(c); break;
      default: hex_block(1, "body", c.bytes(c.left()), 0); break;
    }
    finish(c);
  }

  void frame_error(const std::string& what) {
    line(0, "error: " + what);
    ok = false;
  }

 private:
  std::string& out_;
  int aw_ = 2;                 // address field width from the module header
  bool compiler_ = false;      // the summary's language is not the assembler's

  void line(int indent, const std::string& text) {
    out_.append(2 * indent, ' ');
    out_ += text;
    out_ += '\n';
  }
  void num(int indent, const char* name, uint32_t v) { line(indent, format("%s: %u", name, v)); }
  void hexnum(int indent, const char* name, uint32_t v, int digits) {
    line(indent, format("%s: 0x%0*X", name, digits, v));
  }
  void code(int indent, const char* name, uint32_t v, const char* const* names, size_t count) {
    line(indent, format("%s: %u (%s)", name, v, code_name(names, count, v)));
  }
  void str(int indent, const char* name, BodyCursor& c) {
    const size_t n = c.get1();
    line(indent, format("%s: ", name) + quoted(c.bytes(n)));
  }
  uint32_t addr_value(BodyCursor& c) { return c.get(aw_); }
  std::string addr_text(uint32_t v) const { return format("0x%0*X", 2 * aw_, v); }
  uint32_t addr(int indent, const char* name, BodyCursor& c) {
    const uint32_t v = addr_value(c);
    line(indent, format("%s: ", name) + addr_text(v));
    return v;
  }
  void fixed_text(int indent, const char* name, BodyCursor& c, size_t n) {
    line(indent, format("%s: ", name) + quoted(c.bytes(n)));
  }
  // A sized number as written: the value in the width read; a signed one
  // also in decimal, and a width that the value's rule would not choose is
  // shown, so that a writer's width choice can be checked.
  std::string sized_text(BodyCursor& c, bool signed_rule) {
    int width = 0;
    const uint32_t v = c.sized(signed_rule, &width);
    if (c.failed) return "?";
    const uint32_t raw = width == 4 ? v : v & ((1u << (8 * width)) - 1);
    std::string s = format("0x%0*X", 2 * width, raw);
    if (signed_rule) s += format(" (%d)", static_cast<int32_t>(v));
    if (omf::sized_width(v, signed_rule) != width) s += format(" [width %d]", width);
    return s;
  }
  void hex_block(int indent, const char* name, std::span<const uint8_t> bytes, uint32_t base) {
    line(indent, format("%s: %zu byte%s", name, bytes.size(), bytes.size() == 1 ? "" : "s"));
    for (size_t i = 0; i < bytes.size(); i += 16) {
      const size_t n = bytes.size() - i < 16 ? bytes.size() - i : 16;
      line(indent + 1, addr_text(static_cast<uint32_t>(base + i)) + ": " + hex_bytes(bytes.subspan(i, n)));
    }
  }
  void error(int indent, const std::string& what) {
    line(indent, "error: " + what);
    ok = false;
  }
  void finish(BodyCursor& c) {
    if (c.failed) {
      error(1, "body ends inside a field");
    } else if (!c.done()) {
      error(1, "extra bytes: " + hex_bytes(c.bytes(c.left())));
    }
  }

  void module_header(BodyCursor& c) {
    const uint32_t cls = c.get1();
    const bool object = (cls & 0x0F) == omf::kClassObject;
    line(1, format("module class: %u (%s layout)", cls, object ? "object module" : "linker output"));
    num(1, "class variant", c.get1());
    fixed_text(1, "creation date", c, 14);
    num(1, "module count", c.get2());
    fixed_text(1, "format version", c, 2);
    fixed_text(1, "format revision", c, 2);
    if (!object) {
      str(1, "producer text", c);
      num(1, "error level", c.get1());
    }
    static const char* const kTarget[] = {"storage unit width", "bank flag", "address field width", "offset width",
                                          "bank width", "bank shift", "byte order", "target-description byte 8",
                                          "target-description byte 9"};
    for (int i = 0; i < 9; ++i) {
      const uint32_t v = c.get1();
      num(1, kTarget[i], v);
      if (i == 2 && !c.failed) {
        if (v >= 1 && v <= 4) {
          aw_ = static_cast<int>(v);
        } else {
          error(1, "address field width not 1 to 4; 2 is used");
          aw_ = 2;
        }
      }
    }
    const uint32_t entry = c.get1();
    num(1, "entry flag", entry);
    if (entry == 1) {
      const uint32_t module = c.get2();
      const uint32_t sec = c.get2();
      const uint32_t off = addr_value(c);
      line(1, format("entry point: module %u, section %u, offset ", module, sec) + addr_text(off));
    }
    num(1, "reserved", c.get1());
    str(1, "module name", c);
    str(1, "family text", c);
  }

  void library_list(BodyCursor& c) {
    const uint32_t n = c.get2();
    num(1, "count", n);
    for (uint32_t i = 0; i < n && !c.failed; ++i) str(1, format("name %u", i).c_str(), c);
  }

  void summary(BodyCursor& c) {
    num(1, "summary version", c.get1());
    num(1, "section count", c.get2());
    num(1, "external count", c.get2());
    num(1, "public count", c.get2());
    str(1, "module name", c);
    const size_t n = c.get1();
    auto lang = c.bytes(n);
    line(1, "language text: " + quoted(lang));
    compiler_ = std::string(lang.begin(), lang.end()) != omf::kAssemblerLanguage;
    fixed_text(1, "creation date", c, 14);
    num(1, "status", c.get1());
    const uint32_t model = c.get1();
    line(1, format("model: 0x%02X (bit 7 %u, model %u)", model, model >> 7, model & 0x7F));
    num(1, "compatibility byte", c.get1());
    const uint32_t files = c.get2();
    num(1, "file count", files);
    for (uint32_t i = 0; i < files && !c.failed; ++i) str(1, format("file %u", i).c_str(), c);
  }

  void section(BodyCursor& c) {
    const uint32_t placement = c.get1();
    line(1, format("placement kind: %u (%s)", placement,
                   placement == 1 ? "relocatable" : placement == 0 ? "absolute" : "?"));
    hexnum(1, "bank", c.get2(), 4);
    addr(1, "start offset", c);
    num(1, "full-bank flag", c.get1());
    addr(1, "size", c);
    addr(1, "alignment", c);
    static const char* const kClasses[] = {"code", "data", "stack", "constant", "I/O", "direct page",
                                           "direct-page constant"};
    const uint32_t cls = c.get1();
    line(1, format("class byte: 0x%02X (class %u %s, combine %u)", cls, cls >> 4, code_name(kClasses, 7, cls >> 4),
                   cls & 0x0F));
    const uint32_t acc = c.get1();
    line(1, format("access byte: 0x%02X (readable %u, writable %u, executable %u, ROM-resident %u)", acc, acc >> 6,
                   (acc >> 4) & 3, (acc >> 2) & 3, acc & 3));
    str(1, format("name (section %u)", sections_++).c_str(), c);
  }
  uint32_t sections_ = 0;

  void externals(BodyCursor& c) {
    for (uint32_t i = 0; !c.done(); ++i) {
      const uint32_t type = c.get1();
      const size_t n = c.get1();
      auto name = c.bytes(n);
      if (c.failed) return;
      line(1, format("external %u: symbol type %u, name ", i, type) + quoted(name));
    }
  }

  void publics(BodyCursor& c) {
    for (uint32_t i = 0; !c.done() && !c.failed; ++i) {
      const uint32_t kind = c.get1();
      std::string s = format("public %u: kind %u", i, kind);
      switch (kind) {
        case 0: case 1: case omf::kPublicLabel: {
          const uint32_t sec = c.get2();
          s += format(kind == omf::kPublicLabel ? " (label), section %u, offset " : ", section %u, offset ", sec) +
               addr_text(addr_value(c));
          break;
        }
        case omf::kPublicAbsolute: {
          const uint32_t sign = c.get1();
          s += format(" (absolute value), sign flag %u, value ", sign) + sized_text(c, sign == 1);
          break;
        }
        case omf::kPublicAbsoluteBit: {
          s += " (absolute bit symbol), byte address " + addr_text(addr_value(c));
          const uint32_t sign = c.get1();
          s += format(", sign flag %u, bit position ", sign) + sized_text(c, sign == 1);
          break;
        }
        case omf::kPublicBitLabel: {
          const uint32_t sec = c.get2();
          s += format(" (bit label), section %u, offset ", sec) + addr_text(addr_value(c));
          s += format(", byte %u, bit position ", c.get1());
          s += sized_text(c, false);
          break;
        }
        case omf::kPublicUndefined:
          // An export that stayed undefined: the name alone follows, as
          // the linker reads every kind above 5.
          s += " (undefined export)";
          break;
        default:
          line(1, s);
          error(1, "unknown public kind; rest: " + hex_bytes(c.bytes(c.left())));
          return;
      }
      const size_t n = c.get1();
      auto name = c.bytes(n);
      if (c.failed) return;
      line(1, s + ", name " + quoted(name));
    }
  }

  void text(BodyCursor& c) {
    const uint32_t off = addr(1, "offset", c);
    const uint32_t count = c.get1();
    num(1, "count", count);
    if (c.failed) return;
    if (count != c.left()) error(1, format("count %u but %zu data bytes", count, c.left()));
    hex_block(1, "data", c.bytes(c.left()), off);
  }

  void fixups(BodyCursor& c) {
    for (uint32_t i = 0; !c.done() && !c.failed; ++i) {
      line(1, format("item %u:", i));
      const uint32_t flag = c.get1();
      const uint8_t byte = static_cast<uint8_t>(flag);
      std::string f = format("flag byte: 0x%02X (ranges %zu, same-bank %u, signed %u", flag,
                             omf::fixup_range_count(byte), omf::fixup_same_bank(byte) ? 1u : 0u,
                             unsigned{omf::fixup_mode(byte)});
      if (flag & 4) f += ", bit 2 set";
      line(2, f + ")");
      addr(2, "field offset", c);
      std::string ranges = "bit ranges:";
      for (size_t r = 0; r < omf::fixup_range_count(byte); ++r) {
        const uint32_t pos = c.get1();
        const uint32_t width = c.get1();
        ranges += format(" (%u, %u)", pos, width);
      }
      line(2, ranges);
      num(2, "line", c.get2());
      const uint32_t len = c.get1();
      num(2, "expression length", len);
      if (c.failed) return;
      if (len > c.left()) {
        c.failed = true;
        return;
      }
      expression(c.bytes(len));
    }
  }

  void expression(std::span<const uint8_t> bytes) {
    BodyCursor e(bytes);
    std::string s;
    int depth = 0;
    bool ended = false;
    auto term = [&](const std::string& t) {
      if (e.failed) return;
      s += ' ';
      s += t;
      ++depth;
    };
    auto op = [&](const char* name, int operands) {
      s += ' ';
      s += name;
      depth -= operands - 1;
    };
    while (!e.done() && !e.failed && !ended) {
      const uint8_t code = static_cast<uint8_t>(e.get1());
      switch (code) {
        case omf::kTermSection: term(format("SEC(%u)", e.get2())); break;
        case omf::kTermExternal: term(format("EXT(%u)", e.get2())); break;
        case omf::kTermSizeof: term(format("SIZEOF(%u)", e.get2())); break;
        case omf::kTermSectionName: term(format("SECNAME(%u)", e.get2())); break;
        case omf::kTermConstant: {
          const uint32_t sign = e.get1();
          int width = 0;
          const uint32_t v = e.sized(sign == 1, &width);
          std::string t;
          if (sign == 1) {
            const int32_t sv = static_cast<int32_t>(v);
            t = sv < 0 ? format("-0x%X", 0u - v) : format("+0x%X", v);
          } else {
            t = format("0x%X", v);
            if (sign != 0) t = format("s%u:", sign) + t;
          }
          if (!e.failed && omf::sized_width(v, sign == 1) != width) t += format("/w%d", width);
          term("CONST(" + t + ")");
          break;
        }
        case omf::kTermBitAddress: {
          const uint32_t byte = e.sized(false);
          const uint32_t bit = e.sized(false);
          term(format("BITADDR(0x%X,%u)", byte, bit));
          break;
        }
        case omf::kOpHi: op(format("HI(%u)", e.get1()).c_str(), 1); break;
        case omf::kOpLo: op(format("LO(%u)", e.get1()).c_str(), 1); break;
        case omf::kExprEnd: ended = true; break;
        default: {
          static const char* const kOps[] = {"ADD", "SUB", "MUL", "DIV", "MOD", "NEG", "NOT", "COMPL", "SHL",
                                             "SHR", "EQ",  "NE",  "AND", "OR",  "XOR", "LAND", "LOR", "LT",
                                             "LE",  "GT",  "GE"};
          static const char* const kBitOps[] = {"BITADR", "BITPOS", "PAGE", "BNKSEC", "BNKSYM"};
          if (code >= omf::kOpAdd && code <= omf::kOpGe) {
            const bool unary = code == omf::kOpNeg || code == omf::kOpNot || code == omf::kOpCompl;
            op(kOps[code - omf::kOpAdd], unary ? 1 : 2);
          } else if (code >= omf::kOpBitadr && code <= omf::kOpBnksym) {
            op(kBitOps[code - omf::kOpBitadr], 1);
          } else {
            line(2, "expression:" + s);
            error(2, format("unknown expression code 0x%02X; rest: ", code) + hex_bytes(e.bytes(e.left())));
            return;
          }
        }
      }
    }
    line(2, "expression:" + s);
    if (e.failed) error(2, "expression ends inside a term");
    else if (!ended) error(2, "expression without its end byte");
    else if (!e.done()) error(2, "bytes after the end byte: " + hex_bytes(e.bytes(e.left())));
    else if (depth != 1) error(2, format("expression leaves %d values", depth));
    else round_trip(bytes);
  }

  // The shared codec must read the expression and give back its bytes.
  void round_trip(std::span<const uint8_t> bytes) {
    omf::FixupExpression elements;
    if (omf::decode_expression(bytes, elements) != omf::DecodeFault::kNone) {
      error(2, "the codec does not decode the expression");
      return;
    }
    const std::vector<uint8_t> again = omf::encode_expression(elements);
    if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end()))
      error(2, "the codec encodes the expression as " + hex_bytes(again));
  }

  void debug_symbol(BodyCursor& c) {
    const uint32_t cls = c.get1();
    num(1, "class", cls);
    num(1, "type number", c.get2());
    str(1, "name", c);
    if (c.failed) return;
    switch (cls) {
      case 0: case 1: case 2: case 7: {
        static const char* const kStorage[] = {nullptr, "R", "E", "I", "S", nullptr, "A"};
        static const char* const kScope[] = {nullptr, nullptr, "public", "external", "local"};
        const uint32_t st = c.get1();
        if (compiler_) code(1, "storage code", st, kStorage, 7);
        else code(1, "scope", st, kScope, 5);
        if (st == 2 || st == 4) {
          num(1, "section number", c.get2());
          addr(1, "offset", c);
        }
        if (st == 1 || st == 2 || st == 3) str(1, compiler_ ? "operand 5" : "name again", c);
        if (st == 6) num(1, "value", c.get2());
        if (cls == 0) {
          static const char* const kLast[] = {"F", "I"};
          code(1, "code of operand 6", c.get1(), kLast, 2);
        }
        break;
      }
      case 3: {
        if (c.done()) break;
        static const char* const kScope[] = {nullptr, nullptr, "public", nullptr, "local"};
        static const char* const kValue[] = {nullptr, nullptr, "signed number", "unsigned number", "bit symbol"};
        code(1, "scope", c.get1(), kScope, 5);
        const uint32_t vk = c.get1();
        code(1, "value kind", vk, kValue, 5);
        line(1, "value: " + sized_text(c, false));
        if (vk == 4) num(1, "bit position", c.get1());
        break;
      }
      case 4: {
        static const char* const kCodes[] = {"S", "U", "E"};
        code(1, "code of operand 4", c.get1(), kCodes, 3);
        break;
      }
      case 5: {
        static const char* const kCodes[] = {"S", "U", "B"};
        const uint32_t k = c.get1();
        code(1, "code of operand 4", k, kCodes, 3);
        num(1, "operand 5", c.get2());
        num(1, "operand 6", c.get2());
        if (k == 2) num(1, "operand 7", c.get1());
        break;
      }
      case 6: {
        const uint32_t w = c.get1();
        const uint32_t v = c.get(static_cast<int>(w));
        if (c.failed) break;
        const uint32_t sv = w < 4 && (v >> (8 * w - 1)) ? v | ~((1u << (8 * w)) - 1) : v;
        line(1, format("value: width %u, %d", w, static_cast<int32_t>(sv)));
        break;
      }
      case 8: break;
      case 9:
        num(1, "byte", c.get1());
        num(1, "section number", c.get2());
        addr(1, "offset", c);
        num(1, "bit position", c.get1());
        break;
      default: error(1, "unknown class; class data: " + hex_bytes(c.bytes(c.left()))); break;
    }
  }

  void member(BodyCursor& c) {
    static const char* const kFirst[] = {"S", "E"};
    static const char* const kLast[] = {nullptr, "S", "U", "E"};
    const uint32_t first = c.get1();
    code(1, "code of operand 1", first, kFirst, 2);
    if (first == 1) return;
    num(1, "operand 2", c.get2());
    num(1, "operand 3", c.get2());
    code(1, "code of operand 4", c.get1(), kLast, 4);
  }

  void parameter(BodyCursor& c) {
    static const char* const kFirst[] = {"S", "E"};
    static const char* const kLast[] = {"F", "V"};
    const uint32_t first = c.get1();
    code(1, "code of operand 1", first, kFirst, 2);
    if (first == 1) return;
    num(1, "operand 2", c.get1());
    code(1, "code of operand 3", c.get1(), kLast, 2);
  }

  void array(BodyCursor& c) {
    num(1, "first byte", c.get1());
    num(1, "operand 1", c.get2());
    const uint32_t n = c.get1();
    num(1, "pair count", n);
    for (uint32_t i = 0; i < n && !c.failed; ++i) {
      const uint32_t a = c.get2();
      const uint32_t b = c.get2();
      line(1, format("pair %u: %u, %u", i, a, b));
    }
  }

  void config(BodyCursor& c) {
    const uint32_t state = c.get1();
    line(1, format("state: %u (%s)", state, state == 0 ? "S" : state == 1 ? "E" : "?"));
    if (state != 0) return;
    const uint32_t kind = c.get1();
    line(1, format("kind: %u (%s)", kind, kind == 1 ? "F" : kind == 2 ? "B" : "?"));
    if (kind != 1 && kind != 2) {
      error(1, "unknown kind");
      c.bytes(c.left());
      return;
    }
    num(1, "section number", c.get2());
    addr(1, "offset", c);
    if (kind == 1) {
      const uint32_t n = c.get1();
      num(1, "R count", n);
      for (uint32_t i = 0; i < n && !c.failed; ++i) addr(1, format("R offset %u", i).c_str(), c);
    }
    const uint32_t closing = c.get1();
    num(1, "closing byte", closing);
    if (closing == 0) addr(1, "block length", c);
  }

  void lines(BodyCursor& c) {
    const uint32_t total = c.get2();
    num(1, "total entries", total);
    uint32_t seen = 0;
    while (!c.done() && !c.failed) {
      const uint32_t file = c.get2();
      const uint32_t m = c.get2();
      line(1, format("group: source file number %u, number of entries %u", file, m));
      if (seen + m > total) {
        error(1, "groups hold more entries than the total");
        c.bytes(c.left());
        return;
      }
      for (uint32_t i = 0; i < m && !c.failed; ++i) {
        const uint32_t ln = c.get2();
        const uint32_t sec = c.get2();
        const uint32_t off = addr_value(c);
        if (!c.failed) line(2, format("line %u, section %u, offset ", ln, sec) + addr_text(off));
      }
      seen += m;
    }
    if (!c.failed && seen != total) error(1, format("groups hold %u entries, total %u", seen, total));
  }
};

}  // namespace

std::string quoted(std::span<const uint8_t> text) {
  std::string s = "\"";
  for (uint8_t b : text) {
    if (b < 0x20 || b > 0x7E || b == '"' || b == '\\') s += format("\\x%02X", b);
    else s += static_cast<char>(b);
  }
  return s + "\"";
}

bool dump_module(std::span<const uint8_t> data, std::string& out) {
  Dumper d(out);
  omf::RecordReader reader(data);
  omf::Record r;
  while (reader.next(r)) d.record(r);
  if (reader.failed()) d.frame_error(reader.error());
  return d.ok;
}

}  // namespace omfdump
