// "txSym" and "txMem": symbols of the loaded program, its source and
// function lists, and target memory read and written through the debugger.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ide/addins/zipc/model/parse.h"
#include "ide/shared/string_list.h"
#include "platform/output_file.h"

namespace zipc {

namespace {

// Answers two command groups of the tool by parsing their parameters from a Cursor, asking the
// debugger through CInterface and putting the reply into answer_, which send_answer() sends. TxSym
// looks up one symbol or address itself and passes the three list requests to WriteList, which
// puts the list in a file and replies with the entry count alone. TxMem only picks between
// MemoryGet and MemorySet. A failed step returns an error code before a reply goes out, so the
// tool gets "OK" only for work that was done.
constexpr size_t kPathBuffer = 260;
// The debugger's buffers are taken wider than the paths it promises, so a
// long path is cut rather than written past.
constexpr size_t kListBuffer = 4096;
// The counts of a memory request are 16-bit.
constexpr unsigned long kMostValues = 65535;

// Collects the function names of one source file: the debugger fills it through the
// ide::StringList interface, and WriteList then reads the vector directly.
class NameList : public ide::StringList {
 public:
  void clear() override { names.clear(); }
  void add(const std::string& text) override { names.push_back(text); }
  std::vector<std::string> names;
};

struct SizeWord {
  Keyword word;
  unsigned size;
};
// Size 0 marks a text, which MemoryGet and MemorySet handle byte by byte; both must test for it
// before using the size as a step or a divisor.
inline constexpr SizeWord kMemorySizes[] = {{kString, 0}, {kByte, 1}, {kShort, 2}, {kLong, 4}};
// 0 for a text, else 1, 2 or 4; 1 for a parameter that is no size word.
unsigned memory_size(Keyword k) {
  for (const SizeWord& s : kMemorySizes)
    if (s.word == k) return s.size;
  return 1;
}

void append_quoted(std::string& out, std::string_view text) {
  out += '"';
  out += text;
  out += '"';
}

// Gives one line of the path list, with exactly one slash ensured at the end: /src and /src/ both
// become "/src/", and an empty directory becomes "/".
std::string quoted_directory(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  std::string line;
  append_quoted(line, dir);
  line += '\n';
  return line;
}

// The search for the NUL stops at the buffer's size, so a buffer filled to the brim is not read
// past its end.
std::string text_of(const std::vector<char>& buffer) { return std::string(buffer.data(), ::strnlen(buffer.data(), buffer.size())); }

}  // namespace

// Reads the sub-command and its argument first, since every branch needs both; what is left on the
// line is an optional scope, used by the symbol lookups alone.
int CParse::TxSym(Cursor& c) {
  CInterface& api = link_.api();
  if (api.HasDebugInfo() == 0) return kErrNoDebugInfo;
  std::string sub_word, argument;
  const Keyword sub = c.NextParameter(sub_word);
  c.NextParameter(argument);
  if (argument.empty()) return kErrParameter;
  char text[96];
  switch (sub) {
    case kSym2Adr:
    case kSize:
    case kValue: {
      // Must be taken before ParseScope reads the rest of the line. Without a scope the query's
      // first field is 1, with one it is 0.
      const bool scoped = !c.only_blank_left();
      std::vector<std::string> list;
      const Keyword scope = c.ParseScope(list);
      SymbolQuery q{scoped ? 0 : 1, argument.c_str(), 0, nullptr, nullptr};
      if (scope == kScopeStatic) {
        // The query holds bare pointers into list and argument, so both must stay alive and
        // unchanged until the debugger call below has returned.
        q.file = list[0].c_str();
        if (list.size() > 1) q.function = list[1].c_str();
      }
      if (sub == kSym2Adr) {
        uint32_t address = 0;
        if (api.SymbolToAddress(&address, &q) == 0) return kErrDebugger;
        std::snprintf(text, sizeof text, "0x%X", address);
      } else if (sub == kSize) {
        int size = 0, count = 0;
        if (api.GetSymbolSize(&size, &count, &q) == 0) return kErrDebugger;
        // A count of 0 is left out of the reply: size 40 with count 10 answers "OK 40 10", size 4
        // with count 0 answers "OK 4".
        if (count != 0)
          std::snprintf(text, sizeof text, "OK %u %u", static_cast<unsigned>(size), static_cast<unsigned>(count));
        else
          std::snprintf(text, sizeof text, "OK %u", static_cast<unsigned>(size));
      } else {
        std::vector<char> value(kListBuffer, '\0');
        int is_signed = 0, is_text = 0;
        if (api.GetSymbolValue(value.data(), &is_signed, &is_text, &q) == 0) return kErrNotFound;
        value.back() = '\0';
        // A text value goes straight into answer_, as it may be far longer than the 96 bytes of
        // the buffer the numbers are formatted in.
        if (is_text != 0) {
          answer_ = "OK " + text_of(value);
          return send_answer();
        }
        // The debugger hands numbers over as decimal digits; is_signed decides how they are read
        // and printed, so "-5" marked signed answers "OK -5".
        const std::string digits = text_of(value);
        if (is_signed != 0)
          std::snprintf(text, sizeof text, "OK %d", static_cast<int>(to_signed(digits, 10)));
        else
          std::snprintf(text, sizeof text, "OK %u", static_cast<unsigned>(to_number(digits, 10)));
      }
      answer_ = text;
      return send_answer();
    }
    case kAdr2Sym: {
      const uint32_t address = static_cast<uint32_t>(to_number(argument, 16));
      std::vector<char> buffer(kPathBuffer, '\0');
      // The buffer goes in holding the address as the tool wrote it, cut to 259 characters so that
      // the zero fill still ends it, and the debugger's text is read back from the same buffer.
      std::memcpy(buffer.data(), argument.data(), std::min(argument.size(), kPathBuffer - 1));
      const SymbolText record{0, buffer.data(), static_cast<int32_t>(kPathBuffer)};
      if (api.AddressToSymbol(address, &record) == 0) return kErrDebugger;
      buffer.back() = '\0';
      answer_ = text_of(buffer);
      return send_answer();
    }
    case kPathList:
    case kFncList:
    case kSrcList: return WriteList(sub, argument);
    default: return kErrParameter;
  }
}

// The list is written under a work name and takes the file's name only
// when whole, so the tool never reads half a list.
int CParse::WriteList(Keyword which, const std::string& path) {
  CInterface& api = link_.api();
  plat::OutputFile out;
  if (!out.open(path, "w")) return kErrNotOpen;
  std::string lines;
  int count = 0;
  std::vector<char> buffer(kListBuffer, '\0');
  const auto next_text = [&]() {
    buffer.back() = '\0';
    return text_of(buffer);
  };
  if (which == kPathList) {
    std::fill(buffer.begin(), buffer.end(), '\0');
    // This call is told a size of 260, whereas the list calls below are told none, which is why
    // the buffer itself is much larger. The project directory comes first in the list and is
    // skipped when empty.
    if (api.GetProjectDir(buffer.data(), static_cast<int>(kPathBuffer)) != 0 && buffer[0] != '\0') {
      lines += quoted_directory(next_text());
      ++count;
    }
    int pos = api.GetFirstPathList();
    while (pos != 0) {
      std::fill(buffer.begin(), buffer.end(), '\0');
      if (api.GetNextPathList(&pos, buffer.data()) == 0) break;
      lines += quoted_directory(next_text());
      ++count;
    }
  } else if (which == kFncList) {
    int pos = api.GetFirstFuncList();
    NameList names;
    while (pos != 0) {
      std::fill(buffer.begin(), buffer.end(), '\0');
      if (api.GetNextFuncList(&pos, buffer.data(), &names) == 0) break;
      const std::string file = next_text();
      // Each function gets its own line with the file repeated, such as "main.c", "init", so the
      // count is of functions and not of files.
      for (const std::string& name : names.names) {
        append_quoted(lines, file);
        lines += ", ";
        append_quoted(lines, name);
        lines += '\n';
        ++count;
      }
    }
  } else {
    int pos = api.GetFirstSourceList();
    while (pos != 0) {
      std::fill(buffer.begin(), buffer.end(), '\0');
      if (api.GetNextSourceList(&pos, buffer.data()) == 0) break;
      append_quoted(lines, next_text());
      lines += '\n';
      ++count;
    }
  }
  // finish(true) runs only after every byte was accepted. An empty list passes too, as 0 bytes
  // written equals 0 wanted, and answers "OK 0" with an empty file.
  if (std::fwrite(lines.data(), 1, lines.size(), out.stream()) != lines.size() || !out.finish(true))
    return kErrNotOpen;
  answer_ = "OK " + std::to_string(count);
  return send_answer();
}

int CParse::TxMem(Cursor& c) {
  std::string word;
  switch (c.NextParameter(word)) {
    case kGet: return MemoryGet(c);
    case kSet: return MemorySet(c);
    default: return kErrParameter;
  }
}

int CParse::MemoryGet(Cursor& c) {
  CInterface& api = link_.api();
  // Turns the dash of a range into a blank, so that 0x100-0x107 reads as two parameters.
  c.replace_first_in_rest('-', ' ');
  std::string word;
  c.NextParameter(word);
  if (!starts_with_hex_prefix(word)) return kErrDebugger;
  const unsigned long start = to_number(word, 16);
  unsigned long end = start;
  Keyword k = c.NextParameter(word);
  // The second address is optional. If this word is not hexadecimal it was already the size word,
  // k keeps it, and end stays equal to start for a single element.
  if (starts_with_hex_prefix(word)) {
    end = to_number(word, 16);
    k = c.NextParameter(word);
  }
  const unsigned size = memory_size(k);
  // Checked while the values are still unsigned long: the casts to 32 bits below would hide a
  // larger address, and the subtraction for the count needs start not above end.
  if (start > end || start > 0xFFFFFFFFul || end > 0xFFFFFFFFul) return kErrDebugger;
  // Both ends are included: 0x100 to 0x107 is 7 / 4 + 1 = 2 longs, or 7 + 1 = 8 bytes of text.
  const unsigned long count = size == 0 ? end - start + 1 : (end - start) / size + 1;
  if (count > kMostValues) return kErrDebugger;
  uint32_t address = static_cast<uint32_t>(start);
  if (size == 0) {
    std::string bytes;
    for (unsigned long i = 0; i < count; ++i, ++address) {
      int value = 0;
      if (api.GetMemory(address, &value, 0) == 0) return kErrDebugger;
      bytes += static_cast<char>(value & 0xFF);
    }
    // Going through c_str() ends the text at its first zero byte, even when the range read was
    // longer.
    answer_ = "OK \"" + std::string(bytes.c_str()) + "\"";
    return send_answer();
  }
  answer_.clear();
  for (unsigned long i = 0; i < count; ++i, address += size) {
    int value = 0;
    if (api.GetMemory(address, &value, size) == 0) return kErrDebugger;
    char text[24];
    // The first element brings the "OK" and later ones a comma, so two shorts may give "OK
    // 0x12,0x34".
    std::snprintf(text, sizeof text, i == 0 ? "OK 0x%X" : ",0x%X", static_cast<unsigned>(value));
    answer_ += text;
  }
  return send_answer();
}

int CParse::MemorySet(Cursor& c) {
  CInterface& api = link_.api();
  std::string word, value;
  c.NextParameter(word);
  if (!starts_with_hex_prefix(word)) return kErrDebugger;
  uint32_t address = static_cast<uint32_t>(to_number(word, 16));
  c.NextParameter(value);
  const unsigned size = memory_size(c.NextParameter(word));
  if (size != 0) {
    const intptr_t v = static_cast<intptr_t>(to_signed(value));
    if (api.SetMemory(address, v, size) == 0) return kErrDebugger;
    answer_ = "OK";
    send_answer();
    api.RefreshWindows();
    return 0;
  }
  if (value.size() > kMostValues) return kErrDebugger;
  bool whole = true;
  // Writes one byte per address and leaves address just behind the last one, where the ending zero
  // goes: "abc" at 0x100 fills 0x100 to 0x102 and puts 0 at 0x103.
  for (const char ch : value) {
    if (api.SetMemory(address, static_cast<unsigned char>(ch), 0) == 0) {
      whole = false;
      break;
    }
    ++address;
  }
  // Refreshed even after a failed byte, because the bytes before it have already changed the
  // memory on show.
  api.RefreshWindows();
  if (!whole || api.SetMemory(address, 0, 0) == 0) return kErrDebugger;
  answer_ = "OK";
  send_answer();
  api.RefreshWindows();
  return 0;
}

}  // namespace zipc
