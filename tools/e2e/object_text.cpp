/*
 * Turns the text dump of an object module into an ObjectText, and writes a fixup's bit layout and
 * postfix expression as short text. read_object_dump goes through the dump line by line: an
 * unindented 0x line picks the record kind, and the lines under it fill the current section, block
 * or fixup item. Text bytes and fixups go to the section the last block header named, so the order
 * of records matters. fixup_expression looks names up in the finished ObjectText by number, which
 * is why sections and externals keep the dump's numbering.
 */
#include "tools/e2e/object_text.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string_view>

namespace e2e {
namespace {

// Finds the label anywhere in the line and reads the number right behind it, decimal or 0x; text
// after the number is ignored. Nothing comes back when the label or the number is missing, so
// callers can try several labels on one line and keep their old value.
std::optional<uint32_t> number_after(std::string_view line, std::string_view label) {
  const size_t at = line.find(label);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string s(line.substr(at + label.size()));
  try {
    return static_cast<uint32_t>(std::stoul(s, nullptr, 0));
  } catch (...) {
    return std::nullopt;
  }
}

// A name as the dump quotes it: \xNN for the bytes it does not show.
std::string unquote(std::string_view q) {
  std::string out;
  // Text without both quotes gives an empty name.
  if (q.size() < 2 || q.front() != '"' || q.back() != '"') return out;
  q = q.substr(1, q.size() - 2);
  for (size_t i = 0; i < q.size(); ++i) {
    // The bound makes sure two digits follow the x. The escape is four characters long: i moves by
    // three here and by one in the loop, so a\x41b gives aAb.
    if (q[i] == '\\' && i + 3 < q.size() && q[i + 1] == 'x') {
      out += static_cast<char>(std::stoi(std::string(q.substr(i + 2, 2)), nullptr, 16));
      i += 3;
    } else {
      out += q[i];
    }
  }
  return out;
}

// Below ten the two bases look alike, so the prefix is left out: 9 stays 9, 10 becomes 0xA.
std::string number_text(unsigned long v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, v < 10 ? "%lu" : "0x%lX", v);
  return buf;
}

// "(8, 8) (0, 8)" after the label.
std::vector<std::pair<unsigned, unsigned>> read_ranges(std::string_view text) {
  std::vector<std::pair<unsigned, unsigned>> out;
  unsigned p, w;
  for (size_t at = text.find('('); at != std::string_view::npos; at = text.find('(', at + 1))
    if (std::sscanf(std::string(text.substr(at)).c_str(), "(%u, %u)", &p, &w) == 2) out.emplace_back(p, w);
  return out;
}

// A number the dump writes in a term: decimal, or hexadecimal after 0x.
std::optional<unsigned long> term_number(const std::string& s) {
  try {
    size_t used = 0;
    const unsigned long v = std::stoul(s, &used, 0);
    // The whole string must be the number: 12ab is refused here, and an empty string makes stoul
    // throw, which also ends in nullopt.
    if (used == s.size()) return v;
  } catch (...) {
  }
  return std::nullopt;
}

// The dump's CONST(...) as a note writes it: an unsigned number, a signed
// one in parentheses with its sign, another sign flag as sN:, and a width
// the value's rule would not give as /wN.
std::string constant_text(std::string body) {
  // The parts are cut off from the outside in, width, flag, then sign, until only the number is
  // left in body. For example s2:+16/w4 comes out as (s2:+0x10/w4), and 16 as 0x10.
  std::string width;
  if (const size_t w = body.find("/w"); w != std::string::npos) {
    width = body.substr(w);
    body.erase(w);
  }
  std::string flag;
  if (const size_t colon = body.find(':'); colon != std::string::npos) {
    flag = body.substr(0, colon + 1);
    body.erase(0, colon + 1);
  }
  std::string sign;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    sign = body.substr(0, 1);
    body.erase(0, 1);
  }
  const std::optional<unsigned long> v = term_number(body);
  const std::string value = flag + sign + (v ? number_text(*v) : body) + width;
  return sign.empty() ? value : "(" + value + ")";
}

}  // namespace

std::string fixup_layout(const FixupText& item) {
  const size_t n = item.ranges.size();
  bool bytes = n > 0;
  // Whole bytes count as such only when listed with falling positions down to 0: (8,8) (0,8) is a
  // word, while (0,8) (8,8) is written out as ranges.
  for (size_t i = 0; i < n; ++i) bytes = bytes && item.ranges[i] == std::make_pair(unsigned(8 * (n - 1 - i)), 8u);
  std::string s;
  if (bytes) {
    s = n == 1 ? "byte" : n == 2 ? "word" : std::to_string(n) + " bytes";
  } else if (n == 1 && item.ranges[0].second < 8 && item.ranges[0].first + item.ranges[0].second == 8) {
    // One range that ends at bit 8 covers the low end of a single byte, so (3,5) reads as low 5
    // bits.
    s = "low " + std::to_string(item.ranges[0].second) + " bits";
  } else {
    for (const auto& [p, w] : item.ranges) s += (s.empty() ? "(" : " (") + std::to_string(p) + "," + std::to_string(w) + ")";
  }
  if (item.mode == 1) s += " signed";
  if (item.mode > 1) s += " mode " + std::to_string(item.mode);
  if (item.same_bank) s += " same-bank";
  if (item.bit2) s += " bit-2";
  return s;
}

// Evaluates the postfix words on a stack of texts instead of numbers: operands push, functions and
// operators replace what they take. A word it cannot place, or a stack that does not end with
// exactly one value, gives the raw words behind postfix: instead.
std::string fixup_expression(const ObjectText& object, const FixupText& item) {
  // Binding strength: atoms and function forms above the unary operators
  // above the binary ones.
  constexpr int kAtom = 12, kUnary = 11;
  struct Operator {
    std::string_view word, text;
    int precedence;   // 0: unary
  };
  static constexpr Operator kOperators[] = {
      {"MUL", "*", 10}, {"DIV", "/", 10},  {"MOD", "%", 10},  {"ADD", "+", 9},   {"SUB", "-", 9},
      {"SHL", "<<", 8}, {"SHR", ">>", 8},  {"LT", "<", 7},    {"LE", "<=", 7},   {"GT", ">", 7},
      {"GE", ">=", 7},  {"EQ", "==", 6},   {"NE", "!=", 6},   {"AND", "&", 5},   {"XOR", "^", 4},
      {"OR", "|", 3},   {"LAND", "&&", 2}, {"LOR", "||", 1},  {"NEG", "-", 0},   {"NOT", "!", 0},
      {"COMPL", "~", 0},
  };
  static constexpr std::string_view kFunctions[] = {"BITADR", "BITPOS", "PAGE", "BNKSEC", "BNKSYM"};
  // A finished piece of text with the level of its outermost operator, which decides whether it
  // needs parentheses inside a larger one.
  struct Value {
    std::string text;
    int precedence;
  };
  std::vector<Value> stack;
  auto raw = [&] {
    std::string s = "postfix:";
    for (const std::string& w : item.expression) s += " " + w;
    return s;
  };
  auto section_name = [&](unsigned long n) {
    return n < object.sections.size() ? object.sections[n].name : std::to_string(n);
  };
  for (const std::string& w : item.expression) {
    const size_t open = w.find('(');
    const std::string head = w.substr(0, open);
    // The argument stays empty unless the word ends in a closing parenthesis; term_number then
    // finds no number, and the forms that need one are passed over.
    const std::string arg = open != std::string::npos && w.back() == ')' ? w.substr(open + 1, w.size() - open - 2) : "";
    const std::optional<unsigned long> n = term_number(arg);
    if (head == "EXT" && n) {
      stack.push_back({*n < object.externals.size() ? object.externals[*n] : w, kAtom});
    } else if ((head == "SEC" || head == "SIZEOF" || head == "SECNAME") && n) {
      stack.push_back({head + "(" + section_name(*n) + ")", kAtom});
    } else if (head == "CONST" && open != std::string::npos) {
      stack.push_back({constant_text(arg), kAtom});
    } else if (head == "BITADDR" && open != std::string::npos) {
      const size_t comma = arg.find(',');
      const std::optional<unsigned long> byte = term_number(arg.substr(0, comma));
      stack.push_back({"BITADDR(" + (byte ? number_text(*byte) : arg.substr(0, comma)) + "," +
                           (comma == std::string::npos ? "" : arg.substr(comma + 1)) + ")",
                       kAtom});
    } else if ((head == "HI" || head == "LO") && n && !stack.empty()) {
      // The number in the word becomes the first argument and the stack top the second: x followed
      // by HI(8) gives HI(8,x).
      stack.back() = {head + "(" + arg + "," + stack.back().text + ")", kAtom};
    } else if (std::find(std::begin(kFunctions), std::end(kFunctions), head) != std::end(kFunctions) && open == std::string::npos &&
               !stack.empty()) {
      stack.back() = {head + "(" + stack.back().text + ")", kAtom};
    } else {
      const Operator* op = nullptr;
      for (const Operator& o : kOperators)
        if (o.word == w) op = &o;
      // The table is searched for the whole word, so an operator name with an argument is unknown
      // too. Checking the depth here keeps the pops below from reaching an empty stack.
      if (!op || stack.size() < (op->precedence == 0 ? 1u : 2u)) return raw();
      if (op->precedence == 0) {
        Value& v = stack.back();
        v = {std::string(op->text) + (v.precedence < kUnary ? "(" + v.text + ")" : v.text), kUnary};
        continue;
      }
      // The right operand was pushed last, so it comes off first; the left one stays and is
      // overwritten with the result.
      Value right = std::move(stack.back());
      stack.pop_back();
      Value& left = stack.back();
      // A chain of one operator's level reads from the left without
      // parentheses; every other binary operand keeps its own, so that
      // nobody needs to know the levels.
      const bool left_bare = left.precedence >= kUnary || left.precedence == op->precedence;
      // With a, b, c on the stack, a b SUB c SUB gives a-b-c, a b c SUB SUB gives a-(b-c), and a b
      // MUL c ADD gives (a*b)+c.
      left = {(left_bare ? left.text : "(" + left.text + ")") + std::string(op->text) +
                  (right.precedence >= kUnary ? right.text : "(" + right.text + ")"),
              op->precedence};
    }
  }
  return stack.size() == 1 ? stack.front().text : raw();
}

ObjectText read_object_dump(const std::string& dump) {
  ObjectText out;
  enum class Record { Other, Header, Section, Externals, Block, Text, Fixup } record = Record::Other;
  // Used for absolute sections until a header record sets another shift: bank 2 with start 0x100
  // gives the base 0x20100.
  uint32_t bank_shift = 16;
  SectionText pending;   // the section record read so far
  uint32_t placement = 1, bank = 0, start = 0;
  size_t block_section = 0;

  // The pointer leads into out.sections, so it must not be kept across a resize; callers fetch it
  // anew for each line.
  auto section_of_block = [&]() -> SectionText* {
    if (block_section >= out.sections.size()) {
      out.faults.push_back("a block names section " + std::to_string(block_section) + ", which has no record");
      return nullptr;
    }
    return &out.sections[block_section];
  };

  size_t b = 0;
  while (b < dump.size()) {
    size_t e = dump.find('\n', b);
    if (e == std::string::npos) e = dump.size();
    const std::string_view line(dump.data() + b, e - b);
    b = e + 1;
    if (line.substr(0, 2) == "0x") {
      record = line.find(" module header record") != std::string_view::npos ? Record::Header
               : line.find(" section record") != std::string_view::npos    ? Record::Section
               : line.find(" external list record") != std::string_view::npos ? Record::Externals
               : line.find(" block header record") != std::string_view::npos ? Record::Block
               : line.find(" text record") != std::string_view::npos       ? Record::Text
               : line.find(" fixup record") != std::string_view::npos      ? Record::Fixup
                                                                            : Record::Other;
      continue;
    }
    switch (record) {
      case Record::Header:
        if (auto v = number_after(line, "  bank shift: ")) bank_shift = *v;
        break;
      case Record::Section:
        if (auto v = number_after(line, "  placement kind: ")) placement = *v;
        if (auto v = number_after(line, "  bank: ")) bank = *v;
        if (auto v = number_after(line, "  start offset: ")) start = *v;
        if (auto v = number_after(line, "  size: ")) pending.size = *v;
        // The name line completes a section: the fields gathered from earlier lines are stored
        // under its number, so they must come before it.
        if (constexpr std::string_view kName = "  name (section "; line.substr(0, kName.size()) == kName) {
          const size_t close = line.find("): ");
          const size_t number = std::stoul(std::string(line.substr(kName.size(), close - kName.size())));
          pending.name = unquote(line.substr(close + 3));
          // The listing shows an absolute section's addresses, the text
          // records offsets from its start.
          pending.base = placement == 0 ? (bank << bank_shift) + start : 0;
          // Numbers may arrive out of order or with gaps; skipped ones stay as default entries.
          if (out.sections.size() <= number) out.sections.resize(number + 1);
          out.sections[number] = std::move(pending);
          pending = SectionText{};
          // Without this reset, a section that lacks one of these lines would inherit the value of
          // the section before.
          placement = 1, bank = 0, start = 0;
        }
        break;
      // EXT(n) uses the position in this list, so a name that cannot be unquoted still takes its
      // place as an empty entry.
      case Record::Externals:
        // Numbered on from one record to the next, as the expressions
        // number them.
        if (constexpr std::string_view kName = ", name "; line.substr(0, 11) == "  external " &&
                                                          line.find(kName) != std::string_view::npos)
          out.externals.push_back(unquote(line.substr(line.find(kName) + kName.size())));
        break;
      case Record::Block:
        if (auto v = number_after(line, "  section number: ")) block_section = *v;
        break;
      case Record::Text:
        if (line.substr(0, 6) == "    0x") {
          const size_t colon = line.find(':');
          uint32_t offset = static_cast<uint32_t>(std::stoul(std::string(line.substr(4, colon - 4)), nullptr, 16));
          SectionText* s = section_of_block();
          if (!s) break;
          // Two digits and a separator per byte, starting behind the colon and its space: 0x10: AB
          // CD stores AB at 0x10 and CD at 0x11.
          for (size_t p = colon + 2; p + 2 <= line.size(); p += 3)
            s->bytes[offset++] = static_cast<uint8_t>(std::stoul(std::string(line.substr(p, 2)), nullptr, 16));
        }
        break;
      case Record::Fixup: {
        SectionText* s = nullptr;
        if (line.substr(0, 7) == "  item ") {
          if ((s = section_of_block())) s->fixups.emplace_back();
          break;
        }
        // Looked up directly, since section_of_block would report the same missing section again
        // for each detail line of the item.
        if (block_section < out.sections.size()) s = &out.sections[block_section];
        FixupText* item = s && !s->fixups.empty() ? &s->fixups.back() : nullptr;
        if (!item) break;
        if (auto v = number_after(line, ", same-bank ")) item->same_bank = *v != 0;
        if (auto v = number_after(line, ", signed ")) item->mode = *v;
        if (line.find(", bit 2 set") != std::string_view::npos) item->bit2 = true;
        if (auto v = number_after(line, "    field offset: ")) item->offset = *v;
        // Bit positions count from the most significant bit of the
        // field's first byte on.
        if (constexpr std::string_view kRanges = "    bit ranges:"; line.substr(0, kRanges.size()) == kRanges) {
          item->ranges = read_ranges(line.substr(kRanges.size()));
          // Marks the bits the fixup covers, relative to the item's offset, which therefore has to
          // be read before the ranges. At offset 4, (3,5) sets 0x1F in byte 4 and (8,8) sets 0xFF
          // in byte 5. The limit bounds the loop for huge widths.
          for (const auto& [p, w] : item->ranges)
            for (unsigned bit = p; bit < p + w && bit < 8 * 1024; ++bit)
              s->fixed[item->offset + bit / 8] |= static_cast<uint8_t>(0x80u >> (bit % 8));
        }
        if (constexpr std::string_view kExpr = "    expression: "; line.substr(0, kExpr.size()) == kExpr) {
          std::string_view rest = line.substr(kExpr.size());
          for (size_t b = 0; (b = rest.find_first_not_of(' ', b)) != std::string_view::npos;) {
            const size_t e = std::min(rest.find(' ', b), rest.size());
            item->expression.emplace_back(rest.substr(b, e - b));
            b = e;
          }
        }
        break;
      }
      case Record::Other: break;
    }
  }
  return out;
}

}  // namespace e2e
