#include "tools/e2e/object_text.h"

#include <optional>
#include <string_view>

namespace e2e {
namespace {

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
  if (q.size() < 2 || q.front() != '"' || q.back() != '"') return out;
  q = q.substr(1, q.size() - 2);
  for (size_t i = 0; i < q.size(); ++i) {
    if (q[i] == '\\' && i + 3 < q.size() && q[i + 1] == 'x') {
      out += static_cast<char>(std::stoi(std::string(q.substr(i + 2, 2)), nullptr, 16));
      i += 3;
    } else {
      out += q[i];
    }
  }
  return out;
}

}  // namespace

ObjectText read_object_dump(const std::string& dump) {
  ObjectText out;
  enum class Record { Other, Header, Section, Block, Text, Fixup } record = Record::Other;
  uint32_t bank_shift = 16;
  SectionText pending;   // the section record read so far
  uint32_t placement = 1, bank = 0, start = 0;
  size_t block_section = 0;
  uint32_t fixup_ranges = 0;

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
        if (constexpr std::string_view kName = "  name (section "; line.substr(0, kName.size()) == kName) {
          const size_t close = line.find("): ");
          const size_t number = std::stoul(std::string(line.substr(kName.size(), close - kName.size())));
          pending.name = unquote(line.substr(close + 3));
          // The listing shows an absolute section's addresses, the text
          // records offsets from its start.
          pending.base = placement == 0 ? (bank << bank_shift) + start : 0;
          if (out.sections.size() <= number) out.sections.resize(number + 1);
          out.sections[number] = std::move(pending);
          pending = SectionText{};
          placement = 1, bank = 0, start = 0;
        }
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
          for (size_t p = colon + 2; p + 2 <= line.size(); p += 3)
            s->bytes[offset++] = static_cast<uint8_t>(std::stoul(std::string(line.substr(p, 2)), nullptr, 16));
        }
        break;
      case Record::Fixup:
        // An item covers one storage unit per bit range, from its field.
        if (auto v = number_after(line, "(ranges ")) fixup_ranges = *v;
        if (auto v = number_after(line, "    field offset: ")) {
          if (SectionText* s = section_of_block())
            for (uint32_t i = 0; i < fixup_ranges; ++i) s->fixed.insert(*v + i);
        }
        break;
      case Record::Other: break;
    }
  }
  return out;
}

}  // namespace e2e
