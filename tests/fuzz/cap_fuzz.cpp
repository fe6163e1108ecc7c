// Fuzz target of the checker tools' option analyser (libFuzzer): the
// input is an option file read with -f; a first line that begins with
// "#@" holds command-line words, given before it. The table has a row of
// every kind, an immediate one among them; the handlers read their entry
// through every accessor, the help listing is printed in the narrow
// layout in the language the input's last byte picks. Inputs with a path
// separator are skipped, so no name leaves the fuzz folder.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/frame/cap_api.h"
#include "tests/fuzz/tool_fuzz.h"

namespace {

using cap::Kind;
using cap::Row;

size_t g_read = 0;

void read_entry(const cap::Item&, cap::Context&) {
  const char* s = cap::CapGetString();
  g_read += s ? cap::CapGetStringLength() : 0;
  for (size_t n = cap::CapGetListCount(); n > 0 && cap::CapGetString(); --n) ++g_read;
  g_read += static_cast<size_t>(cap::CapGetNumber()) + static_cast<size_t>(cap::CapGetKeyword());
  if (const char* k = cap::CapGetKeywordName()) g_read += k[0];
  if (cap::CapGetSymbol()) g_read += cap::CapGetSymbolLength() + cap::CapGetSymbolValueLength();
  if (const char* v = cap::CapGetSymbolValue()) g_read += v[0];
  g_read += cap::CapGetGroup() + static_cast<size_t>(cap::CapGetRowWord() + cap::CapGetFileDepth());
  g_read += std::string_view(cap::CapGetOptionText()).size();
}

void read_source(const cap::Item&, cap::Context&) { g_read += cap::CapGetStringLength(); }

constexpr cap::CapValueRange kLevels[] = {cap::NumberRule::range(-3, 0x7FFF), cap::NumberRule::exactly(-0x7FFFFFFF),
                                          cap::NumberRule::end(2)};
constexpr cap::CapKeyword kWords[] = {{"ON", 1}, {"OFF", 0}, {"LONGER_KEYWORD", 0xFFF9}, {nullptr, 3}};

constexpr Row row(const char* name, Kind kind, uint16_t group, const char* arg, const char* help,
                  const cap::NumberRule* numbers = nullptr, const cap::KeywordRule* keywords = nullptr,
                  uint8_t immediate = 0) {
  Row r;
  r.name = name;
  r.kind = kind;
  r.group = group;
  r.arg_text = arg;
  r.help_text = help;
  r.default_text = kind == Kind::OptNumber ? "2" : nullptr;
  r.numbers = numbers;
  r.keywords = keywords;
  r.immediate = immediate;
  r.handler = read_entry;
  return r;
}

const Row kTable[] = {
    {.name = "", .kind = Kind::Usage, .arg_text = "cap_fuzz [-option ...] file", .group = 1},
    {.name = "", .kind = Kind::Heading, .arg_text = "options", .group = 2},
    row("D", Kind::Define, 1, " name[=value]", "a define\x01\x92\xe8\x8b\x60"),
    row("I", Kind::String, 1, " dir", "a folder whose explanation runs on over the width of its column, to be cut"),
    row("L", Kind::List, 2, " a,b,...", "a list"),
    row("V", Kind::Switch, 1, "", "a switch", nullptr, nullptr, 1),
    row("X", Kind::OptString, 2, " [text]", "an optional text"),
    row("Xdf", Kind::CancelDefault, 3, "", "no default file"),
    row("Xf", Kind::CancelFiles, 3, "", "no earlier option files"),
    row("Xname_with_a_very_long_option_name", Kind::String, 4, " text", "a long name for the narrow layout"),
    row("f", Kind::OptionFile, 3, " file", "an option file"),
    row("k", Kind::Keyword, 1, " ON|OFF", "a keyword", nullptr, kWords),
    row("kx", Kind::OptKeyword, 2, " [ON|OFF]", "an optional keyword", nullptr, kWords),
    row("n", Kind::Number, 1, " n", "a number"),
    row("name", Kind::Name, 2, " id", "an identifier"),
    row("w", Kind::OptNumber, 4, " [n]", "an optional number", kLevels),
    Row{},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (text.find('/') != std::string_view::npos || text.find('\\') != std::string_view::npos) return 0;
  std::vector<std::string> words = {"cap_fuzz"};
  if (text.substr(0, 2) == "#@") {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(2, end == std::string_view::npos ? std::string_view::npos : end - 2);
    size_t at = 0;
    while (at <= line.size()) {
      // Arguments split at tabs only, so blanks and quotes stay inside one.
      const size_t tab = line.find('\t', at);
      words.emplace_back(line.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
      if (tab == std::string_view::npos) break;
      at = tab + 1;
    }
  }
  m513_fuzz::write_input("in.opt", data, size);
  words.insert(words.end(), {"-f", "in.opt", "src.c"});
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  cap::CapSetLanguage(size ? data[size - 1] % 3 : 0);
  cap::CapParse(static_cast<int>(words.size()), argv.data(), "cap_fuzz.opt", "CAP_FUZZ_HOME", kTable, read_source,
                nullptr, nullptr, ';', ".opt");
  cap::CapPrintHelp(size ? data[0] & 7 : 0);
  (void)cap::CapGetCommandLine(1);
  cap::CapFree();
  return 0;
}
