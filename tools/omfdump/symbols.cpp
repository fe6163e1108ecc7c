// Debug symbols, fixup expressions and the records of format 2 alone.
#include <algorithm>

#include "common/omf/fixup.h"
#include "common/omf/omf.h"
#include "common/omf/record_reader.h"
#include "tools/omfdump/printer.h"

namespace omfdump {

using namespace omf;

// Class, type number and name are common to all symbols. What follows depends on the format first
// and then on the class, since each class uses the fields of the sub-record in its own way.
void Printer::debug_symbol(const OmfDebugSymbol& s) {
  num(1, "class", s.type);
  marked(1, "type number", s.reference);
  str(1, "name", s.name);
  if (format2()) return format2_symbol(s);
  const OmfDebugSub* sub = s.sub.get();
  // A symbol without a sub-record ends after the three common lines. The same test protects
  // compiler_symbol, which dereferences the pointer unchecked.
  if (!sub) return;
  switch (s.type) {
    case 0: case 1: case 2: case 7: compiler_symbol(s); break;
    // In class 3 the scope is in first and mode says what kind of value follows: a name for 1, a
    // sized number for 2 to 4 with a bit position added for 4, raw bytes for 5 to 7. Only 2 to 4
    // have a label in the table, so the others print "?" beside the number.
    case 3: {
      static const char* const kScope[] = {nullptr, nullptr, "public", nullptr, "local"};
      static const char* const kValue[] = {nullptr, nullptr, "signed number", "unsigned number", "bit symbol"};
      code(1, "scope", sub->first, kScope, 5);
      code(1, "value kind", sub->mode, kValue, 5);
      if (sub->mode == 1) str(1, "name", sub->name);
      if (sub->mode >= 2 && sub->mode <= 4) line(1, "value: " + sized_text(sub->bytes, false));
      if (sub->mode == 4) num(1, "bit position", sub->extra);
      if (sub->mode >= 5 && sub->mode <= 7) line(1, "second bytes: " + hex_bytes(sub->more_bytes));
      break;
    }
    case 4: {
      static const char* const kCodes[] = {"S", "U", "E"};
      code(1, "code of operand 4", sub->first, kCodes, 3);
      break;
    }
    case 5: {
      static const char* const kCodes[] = {"S", "U", "B"};
      code(1, "code of operand 4", sub->mode, kCodes, 3);
      num(1, "operand 5", sub->value);
      num(1, "operand 6", sub->second_value);
      // Only code 2 (B) has a seventh operand.
      if (sub->mode == 2) num(1, "operand 7", sub->last);
      break;
    }
    case 6: {
      const size_t w = sub->bytes.size();
      uint32_t v = 0;
      for (uint8_t b : sub->bytes) v = v << 8 | b;
      // Extends the sign of a value narrower than four bytes: FF FE gives 0xFFFE, its bit 15 is
      // set, and the result prints as -2. The limits on w keep the shifts valid, because width 0
      // has no sign bit and at width 4 the mask would need a shift by 32.
      if (w > 0 && w < 4 && (v >> (8 * w - 1))) v |= ~((1u << (8 * w)) - 1);
      line(1, format("value: width %zu, %d", w, static_cast<int32_t>(v)));
      break;
    }
    case 9:
      num(1, "byte", sub->first);
      num(1, "section number", sub->number);
      addr(1, "offset", sub->value);
      num(1, "bit position", sub->last);
      break;
    // Other classes show their three common lines and no sub-record fields.
    default: break;
  }
}

// Classes 0, 1, 2 and 7: a storage code (compiler sources) or a scope
// (assembler sources), section and offset, a name, a value.
void Printer::compiler_symbol(const OmfDebugSymbol& s) {
  // Both tables are indexed by the same mode value, and the compiler flag from the module's
  // summary decides which one applies: mode 3 is "I" in a compiler's module and "external" in an
  // assembler's.
  static const char* const kStorage[] = {nullptr, "R", "E", "I", "S", nullptr, "A"};
  static const char* const kScope[] = {nullptr, nullptr, "public", "external", "local"};
  const OmfDebugSub& sub = *s.sub;
  if (compiler) code(1, "storage code", sub.mode, kStorage, 7);
  else code(1, "scope", sub.mode, kScope, 5);
  // The tests on mode overlap on purpose. Mode 2 prints a position and a name, mode 4 a position
  // alone, modes 1 and 3 a name alone, and mode 6 a plain value.
  if (sub.mode == 2 || sub.mode == 4) {
    num(1, "section number", sub.number);
    addr(1, "offset", sub.value);
  }
  // The name may be in either of two fields; the second is used when the first is null.
  if (sub.mode >= 1 && sub.mode <= 3) str(1, compiler ? "operand 5" : "name again", sub.name ? sub.name : sub.second_name);
  if (sub.mode == 6) num(1, "value", sub.value);
  // Class 0 alone ends with a further code.
  if (s.type == 0) {
    static const char* const kLast[] = {"F", "I"};
    code(1, "code of operand 6", sub.last, kLast, 2);
  }
}

// The sub-record of format 2 under the reader's names.
void Printer::format2_symbol(const OmfDebugSymbol& s) {
  // Every field is printed whatever the mode, so the lines are the same for each symbol that has a
  // sub-record.
  const OmfDebugSub* sub = s.sub.get();
  if (!sub) return;
  num(1, "mode", sub->mode);
  num(1, "first byte", sub->first);
  num(1, "number", sub->number);
  addr(1, "value", sub->value);
  addr(1, "second value", sub->second_value);
  str(1, "sub-record name", sub->name);
  str(1, "second name", sub->second_name);
  num(1, "last byte", sub->last);
  line(1, "bytes: " + hex_bytes(sub->bytes));
  num(1, "extra byte", sub->extra);
  line(1, "second bytes: " + hex_bytes(sub->more_bytes));
  num(1, "extra long", sub->extra_long);
}

// Prints a postfix expression in its stored order and checks it on the way. The terms SEC(1) and
// CONST(+0x4) followed by ADD print as "SEC(1) CONST(+0x4) ADD", while depth goes 1, 2, 1. At most
// one error is reported for each expression, after the text that could be read.
void Printer::expression(std::span<const uint8_t> bytes) {
  omf::BodyCursor e(bytes);
  std::string s;
  int depth = 0;
  bool ended = false;
  auto term = [&](const std::string& t) {
    // The operand has been read by the time this runs, so a term cut short by the end of the bytes
    // is left out instead of being printed with a made-up value.
    if (e.failed) return;
    s += ' ';
    s += t;
    ++depth;
  };
  auto op = [&](const char* name, int operands) {
    s += ' ';
    s += name;
    // An operator takes its operands and leaves one result: a binary one lowers the depth by 1, a
    // unary one leaves it alone.
    depth -= operands - 1;
  };
  while (!e.done() && !e.failed && !ended) {
    const uint8_t c = static_cast<uint8_t>(e.get1());
    switch (c) {
      case omf::kTermSection: term(format("SEC(%u)", e.get2())); break;
      case omf::kTermExternal: term(format("EXT(%u)", e.get2())); break;
      case omf::kTermSizeof: term(format("SIZEOF(%u)", e.get2())); break;
      case omf::kTermSectionName: term(format("SECNAME(%u)", e.get2())); break;
      case omf::kTermConstant: {
        // The sign byte has to be read first because it selects the rule for the number after it.
        // For sign 1 the value always gets a plus or minus, for 0 it is plain hex, and any other
        // sign byte is shown as a prefix such as s2: before the value.
        const uint32_t sign = e.get1();
        int width = 0;
        const uint32_t v = e.sized(sign == 1, &width);
        std::string t;
        if (sign == 1) {
          const int32_t sv = static_cast<int32_t>(v);
          // The magnitude is found in unsigned arithmetic, so 0xFFFFFFFC prints as -0x4 and even
          // the lowest 32-bit value does not overflow.
          t = sv < 0 ? format("-0x%X", 0u - v) : format("+0x%X", v);
        } else {
          t = format("0x%X", v);
          if (sign != 0) t = format("s%u:", sign) + t;
        }
        // A width that differs from the one sized_width picks for this value is shown as a suffix,
        // for example /w4.
        if (!e.failed && omf::sized_width(v, sign == 1) != width) t += format("/w%d", width);
        term("CONST(" + t + ")");
        break;
      }
      case omf::kTermBitAddress: {
        // The two reads are separate statements because C++ leaves the order of evaluating
        // function arguments open, and the byte address comes first in the data.
        const uint32_t byte = e.sized(false);
        const uint32_t bit = e.sized(false);
        term(format("BITADDR(0x%X,%u)", byte, bit));
        break;
      }
      case omf::kOpHi: op(format("HI(%u)", e.get1()).c_str(), 1); break;
      case omf::kOpLo: op(format("LO(%u)", e.get1()).c_str(), 1); break;
      case omf::kExprEnd: ended = true; break;
      default: {
        // The names are picked by the distance from the first code of the range, so their order
        // must follow the operator codes exactly; the same goes for the table below.
        static const char* const kOps[] = {"ADD", "SUB", "MUL", "DIV", "MOD", "NEG", "NOT", "COMPL", "SHL",
                                           "SHR", "EQ",  "NE",  "AND", "OR",  "XOR", "LAND", "LOR", "LT",
                                           "LE",  "GT",  "GE"};
        static const char* const kBitOps[] = {"BITADR", "BITPOS", "PAGE", "BNKSEC", "BNKSYM"};
        if (c >= omf::kOpAdd && c <= omf::kOpGe) {
          const bool unary = c == omf::kOpNeg || c == omf::kOpNot || c == omf::kOpCompl;
          op(kOps[c - omf::kOpAdd], unary ? 1 : 2);
        } else if (c >= omf::kOpBitadr && c <= omf::kOpBnksym) {
          op(kBitOps[c - omf::kOpBitadr], 1);
        } else {
          // Without knowing the code there is no telling how many operand bytes follow it, so
          // decoding stops. What was read is printed, the rest is given as hex, and the checks
          // after the loop are skipped.
          line(2, "expression:" + s);
          error(2, format("unknown expression code 0x%02X; rest: ", c) + hex_bytes(e.bytes(e.left())));
          return;
        }
      }
    }
  }
  line(2, "expression:" + s);
  // The order of these tests matters: the depth means something only once the expression is known
  // to have been read whole, up to an end byte that is the last byte. A well-formed expression
  // then leaves exactly one value.
  if (e.failed) {
    error(2, "expression ends inside a term");
  } else if (!ended) {
    error(2, "expression without its end byte");
  } else if (!e.done()) {
    error(2, "bytes after the end byte: " + hex_bytes(e.bytes(e.left())));
  } else if (depth != 1) {
    error(2, format("expression leaves %d values", depth));
  } else {
    // The shared codec must read the expression and give back its bytes.
    omf::FixupExpression elements;
    if (omf::decode_expression(bytes, elements) != omf::DecodeFault::kNone) {
      error(2, "the codec does not decode the expression");
      return;
    }
    const std::vector<uint8_t> again = omf::encode_expression(elements);
    // With both end iterators given, std::equal compares the lengths too, so a shorter or longer
    // encoding is also reported.
    if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end()))
      error(2, "the codec encodes the expression as " + hex_bytes(again));
  }
}

// Handles the kinds that record picks out for format 2, and trusts it for the cast in the same
// way. The caller returns straight afterwards, so a kind added to its list needs a case here as
// well or its fields are not printed.
void Printer::format2_only(int kind, const OmfRecord& rec) {
  switch (kind) {
    case 0x82: {
      const auto& t = static_cast<const OmfStringTable&>(rec);
      // The table's bytes are dumped as one block counted from 0, so the addresses are offsets
      // into the table. The body pointer must not be null.
      hex_block(1, "strings", *t.body, 0);
      break;
    }
    case 0xB3: {
      const auto& t = static_cast<const OmfDebugStringTable&>(rec);
      hex_block(1, "debug strings", *t.body, 0);
      break;
    }
    case 0x97: {
      const auto& l = static_cast<const OmfStringRefList&>(rec);
      num(1, "count", l.count);
      // Each entry is one line, the quoted string and then its two numbers; a null string is
      // printed as an empty one.
      for (size_t i = 0; i < l.entries.size(); ++i)
        line(1, format("entry %zu: ", i) + quoted(l.entries[i].string ? l.entries[i].string : "") +
                    format(", %u, %u", l.entries[i].first, l.entries[i].second));
      break;
    }
    case 0xB1: {
      const auto& l = static_cast<const OmfNumberList&>(rec);
      num(1, "count", l.count);
      for (size_t i = 0; i < l.values.size(); ++i) num(1, format("value %zu", i).c_str(), l.values[i]);
      break;
    }
    // Shares its record type with the typed kind that record prints, but the value is shown as a
    // plain number without a code name.
    case 0xC1: num(1, "byte", static_cast<const OmfDebugFlagByte&>(rec).value); break;
    case 0xC4: {
      const auto& r = static_cast<const OmfDebugValueFlag&>(rec);
      num(1, "value", r.value);
      num(1, "first byte", r.first);
      num(1, "flag", r.flag);
      addr(1, "address", r.address);
      break;
    }
    case 0xC5: {
      const auto& r = static_cast<const OmfDebugByteName&>(rec);
      num(1, "first byte", r.first);
      str(1, "name", r.name);
      num(1, "value", r.value);
      break;
    }
    case 0xC7: num(1, "value", static_cast<const OmfDebugLong&>(rec).value); break;
    case 0xCC: {
      const auto& r = static_cast<const OmfDebugLongPair&>(rec);
      num(1, "kind", r.kind);
      num(1, "first", r.first);
      num(1, "second", r.second);
      break;
    }
    case 0xCD: {
      const auto& r = static_cast<const OmfDebugKindNames&>(rec);
      num(1, "kind", r.kind);
      num(1, "value", r.value);
      str(1, "first name", r.first_name);
      str(1, "second name", r.second_name);
      break;
    }
    case 0xCE: {
      const auto& r = static_cast<const OmfDebugNameValue&>(rec);
      str(1, "name", r.name);
      num(1, "value", r.value);
      break;
    }
    case 0xCF: {
      const auto& r = static_cast<const OmfDebugKindString&>(rec);
      num(1, "kind", r.kind);
      num(1, "value", r.value);
      str(1, "string", r.string);
      break;
    }
    default: break;
  }
}

}  // namespace omfdump
