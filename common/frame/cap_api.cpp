#include "common/frame/cap_api.h"

#include <cstdio>
#include <deque>
#include <vector>

#include "common/msg/language.h"
#include "platform/kanji.h"

namespace cap {

namespace {

// What the calls share between CapParse and CapFree, as the programs that
// use them expect one analyser per process.
struct CapState {
  Analyser analyser;
  frame::CommandLinePolicy policy;
  unsigned flags = 0;
  std::string language_variable = msg::kLanguageVariable;
  CapEdition edition = CapEdition::kCheckerDriver;
  const Item* current = nullptr;
  size_t list_cursor = 0;
  std::deque<std::string> option_texts;
};

CapState& state() {
  static CapState s;
  return s;
}

const Item* current() { return state().current; }

Kind current_kind() { return current() ? current()->kind() : Kind::DeadFile; }

// The handlers read the entry they are called for through the accessors.
void dispatch(Handler handler, const Item& item, Context& context) {
  CapState& s = state();
  const Item* outer = s.current;
  const size_t cursor = s.list_cursor;
  s.current = &item;
  s.list_cursor = 0;
  handler(item, context);
  s.current = outer;
  s.list_cursor = cursor;
}

void report_to_stdout(int error, const std::string& detail, Context&) { CapReportError(error, detail); }

bool has_text(Kind k) {
  switch (k) {
    case Kind::Text:
    case Kind::Name:
    case Kind::String:
    case Kind::OptString:
    case Kind::OptionFile:
    case Kind::DefaultFile:
      return true;
    default:
      return false;
  }
}

}  // namespace

void CapSetEdition(CapEdition edition) { state().edition = edition; }

int CapParse(int argc, char** argv, const char* default_file, const char* home_variable, const CapOptionRow* table,
             SourceHandler file_handler, NoArgsHandler empty_handler, ErrorHandler error_handler, char comment,
             const char* extension, Context* context) {
  CapState& s = state();
  s.option_texts.clear();
  s.analyser.set_language(msg::message_language(s.language_variable.c_str(), msg::LanguageRule::kAnyCase));
  // Option files line by line: "#" (unless flag bit 0), "//" and the
  // program's character start comments to the line's end; a quote
  // toggles, two stand for one; double-byte characters are taken whole.
  frame::CommandLinePolicy& p = s.policy;
  p = frame::kAnalyserCommandLine;
  p.variable = home_variable;
  p.words = frame::WordRules{};
  p.words.pairs = true;
  p.words.hash_comments = (s.flags & kCapHashIsNoComment) == 0;
  p.words.slash_comments = true;
  p.words.slash_blocks = false;
  p.words.comment = comment;
  p.words.doubled_quotes = true;

  Config config;
  config.table = table;
  config.default_file = default_file;
  config.on_source = file_handler;
  config.on_no_args = empty_handler;
  config.on_error = error_handler ? error_handler : report_to_stdout;
  config.suffix = extension;
  config.command_line = &p;
  config.context = context;
  config.profile = &kCheckerProfile;
  config.dispatch = dispatch;
  std::vector<std::string> words;
  for (int i = 0; i < argc; ++i) words.emplace_back(argv[i] ? argv[i] : "");
  return s.analyser.analyse(words, config);
}

const char* CapGetString() {
  const Item* it = current();
  if (!it) return nullptr;
  if (it->kind() == Kind::List) {
    CapState& s = state();
    return s.list_cursor < it->list().size() ? it->list()[s.list_cursor++].c_str() : nullptr;
  }
  return has_text(it->kind()) && it->text() ? it->text()->c_str() : nullptr;
}

size_t CapGetStringLength() {
  const Item* it = current();
  return it && has_text(it->kind()) && it->text() ? it->text()->size() : 0;
}

size_t CapGetListCount() { return current_kind() == Kind::List ? current()->list().size() : 0; }

int32_t CapGetNumber() {
  const Kind k = current_kind();
  return k == Kind::Number || k == Kind::OptNumber ? current()->number() : 0;
}

int16_t CapGetKeyword() {
  const Kind k = current_kind();
  return k == Kind::Keyword || k == Kind::OptKeyword ? static_cast<int16_t>(current()->keyword()) : 0;
}

const char* CapGetKeywordName() {
  const Kind k = current_kind();
  if (k != Kind::Keyword && k != Kind::OptKeyword) return nullptr;
  for (const KeywordRule* r = current()->row()->keywords; r && r->text; ++r)
    if (r->value == current()->keyword()) return r->text;
  return nullptr;
}

const char* CapGetSymbol() { return current_kind() == Kind::Define ? current()->define_name().c_str() : nullptr; }
size_t CapGetSymbolLength() { return current_kind() == Kind::Define ? current()->define_name().size() : 0; }

const char* CapGetSymbolValue() {
  if (current_kind() != Kind::Define || !current()->define_value()) return nullptr;
  return current()->define_value()->c_str();
}

size_t CapGetSymbolValueLength() {
  if (current_kind() != Kind::Define || !current()->define_value()) return 0;
  return current()->define_value()->size();
}

uint16_t CapGetGroup() { return current() && current()->row() ? current()->row()->group : 0; }
int32_t CapGetRowWord() { return current() ? current()->row_default() : 0; }

const char* CapGetOptionText() {
  if (!current() || !current()->row()) return nullptr;
  CapState& s = state();
  s.option_texts.push_back(std::string("-") + current()->row()->name);
  return s.option_texts.back().c_str();
}

int CapGetFileDepth() {
  const Kind k = current_kind();
  return k == Kind::OptionFile || k == Kind::DefaultFile ? current()->level() : 0;
}

std::string CapGetCommandLine(int first) { return state().analyser.command_line(first < 0 ? 0 : first); }
std::string CapGetDefaultFileName() { return state().analyser.default_file_name(); }

const char* CapGetVersion() {
  return state().edition == CapEdition::kSourceConverter ? kCapVersionSourceConverter : kCapVersionCheckerDriver;
}

std::string CapMessageText(int n) { return state().analyser.error_text(n); }

void CapSetFlags(unsigned bits) { state().flags |= bits; }

void CapSetLanguage(int language) {
  if (language >= kAscii && language <= kEuc) state().analyser.set_language(language);
}
int CapGetLanguage() { return state().analyser.language(); }
void CapSetLanguageVariable(const char* name) { state().language_variable = name ? name : msg::kLanguageVariable; }

void CapPrintHelp(unsigned mask) { state().analyser.help(mask); }

void CapReportError(int n, const std::string& detail) {
  std::string line = "*** " + CapMessageText(n);
  if (!detail.empty()) line += " (" + detail + ")";
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
}

void CapFree() {
  CapState& s = state();
  s.analyser.free();
  s.option_texts.clear();
  s.current = nullptr;
}

int CapIsDoubleByte(unsigned char c1, unsigned char c2) {
  if (c1 < 0x80 || plat::is_single_katakana(c1)) return 0;
  if (plat::is_sjis_lead(c1) && c2 >= 0x40 && c2 <= 0xFC) return 1;
  if (c1 >= 0xA1 && c1 <= 0xF5 && c2 >= 0xA0) return 2;
  return 0;
}

void CapConvertKanji(std::string& text, int language) {
  if (language == kSjis || language == kEuc) plat::convert_code(text, static_cast<plat::TextCode>(language));
}

}  // namespace cap
