/*
 * Turns message keys into printed lines and keeps the counters of errors and warnings. error and
 * warning fetch the text with message_text, fill it in with format_message and pass it to emit,
 * which adds the position and the printed number. fatal bypasses that path: it prints a fixed line
 * and throws. A loaded message file changes the texts from then on, so load_message_file has to
 * run before the diagnostics it is to affect.
 */
#include "checker/cpp/diagnostics.h"

#include <cinttypes>
#include <cstdio>

#include "checker/cpp/catalogue.h"
#include "checker/cpp/numbering.h"

namespace cpp {
namespace {

struct FatalRow {
  Fatal which;
  const char* line;
};
inline constexpr FatalRow kFatalLines[] = {
    {Fatal::kTooNested, "*** F9001P: sorry, internal limitation: too nested input\n"},
    {Fatal::kTooManyComments, "*** F9004P: too many comments\n"},
    {Fatal::kFileMode, "*** F9005P: cannot get file mode (fstat)\n"},
    {Fatal::kRead, "*** F9006P: fread\n"},
    {Fatal::kInvalidFileMode, "*** F9007P: invalid file mode\n"},
    {Fatal::kMessageFile, "*** F9008P: illegal message file\n"},
    {Fatal::kMemory, "*** F9009P: virtual memory exhausted\n"},
};
// A new Fatal value needs a row here and a new count: fatal_line answers a value without a row
// with the first line, the one for too nested input.
static_assert(std::size(kFatalLines) == 7);

// No message file of this form is larger: 300 buckets, 4000 entries and
// the text room, behind the header.
constexpr size_t kMaxMessageFile = msg::kHashHeaderSize + 4 * msg::kHashBuckets +
                                   msg::kHashEntryRoom * msg::kHashEntrySize + msg::kHashTextRoom;

// Gives *** a.c(12) and a blank, or just the stars and a blank while the run has no position.
void append_prefix(const CppRun& run, std::string& line) {
  line += "*** ";
  if (run.no_position) return;
  if (run.sw.quote_names) {
    line += '"';
    line += run.pos.file;
    line += '"';
  } else {
    line += run.pos.file;
  }
  line += '(';
  line += std::to_string(run.pos.line);
  line += ") ";
}

void emit(CppRun& run, char kind, uint16_t key, std::string_view text) {
  std::string line;
  line.reserve(text.size() + run.pos.file.size() + 32);
  append_prefix(run, line);
  // The number shown is not the key itself: errors and warnings have separate tables, so a key
  // used as both can print differently.
  const uint16_t shown = kind == 'E' ? printed_number(kErrorNumbers, key) : printed_number(kWarningNumbers, key);
  char number[16];
  // Short numbers are padded on the left to four places, so 12 prints as E, two blanks, 12P. The
  // buffer holds the longest case, a letter, five digits and the suffix.
  std::snprintf(number, sizeof number, "%c%4uP: ", kind, static_cast<unsigned>(shown));
  line += number;
  line += text;
  line += '\n';
  print(line);
}

}  // namespace

void print(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

const char* message_text(const CppRun& run, uint16_t key) {
  // A key that the loaded file lacks falls through to the built-in text, so a partial message file
  // is enough.
  if (run.message_file_loaded)
    if (const char* t = run.message_file.find(key)) return t;
  return builtin_text(key);
}

std::string format_message(const CppRun& run, std::string_view text, MessageArgs args) {
  std::string out;
  out.reserve(text.size() + 32);
  const MessageArg* next = args.begin();
  char buf[32];
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A percent sign that ends the text has no letter after it and is copied as it stands.
    if (c != '%' || i + 1 >= text.size()) {
      out += c;
      continue;
    }
    const char conv = text[++i];
    switch (conv) {
      case '%': out += '%'; continue;
      case 'R': out += run.directive_name; continue;
      case 'c': case 'd': case 'o': case 's': case 'u': case 'x': break;
      default:
        out += '%';
        out += conv;
        continue;
    }
    if (next == args.end()) continue;  // never an argument that was not given
    const MessageArg& a = *next++;
    // A string argument is written as text whatever the conversion, except that %c takes its first
    // character, or nothing from an empty string.
    if (!a.is_number) {
      if (conv == 'c') {
        if (!a.text.empty()) out += a.text[0];
      } else {
        out += a.text;
      }
      continue;
    }
    // The numbers are 32 bits wide, as the messages have always shown them.
    const uint32_t u = static_cast<uint32_t>(a.number);
    switch (conv) {
      case 'c': out += static_cast<char>(u); break;
      // %s accepts a number too and prints it in decimal. Both letters show it signed, so
      // 4294967295 comes out as -1.
      case 'd': case 's': std::snprintf(buf, sizeof buf, "%" PRId32, static_cast<int32_t>(u)); out += buf; break;
      case 'o': std::snprintf(buf, sizeof buf, "%" PRIo32, u); out += buf; break;
      case 'u': std::snprintf(buf, sizeof buf, "%" PRIu32, u); out += buf; break;
      default: std::snprintf(buf, sizeof buf, "%" PRIx32, u); out += buf; break;
    }
  }
  return out;
}

void error(CppRun& run, uint16_t key, MessageArgs args) {
  emit(run, 'E', key, format_message(run, message_text(run, key), args));
  ++run.errors;
}

void warning(CppRun& run, uint16_t key, MessageArgs args) {
  // Returns before the count, so suppressed warnings do not show in run.warnings either.
  if (run.sw.suppress_warnings) return;
  emit(run, 'W', key, format_message(run, message_text(run, key), args));
  ++run.warnings;
}

void error_verbatim(CppRun& run, uint16_t key, std::string_view text) {
  // Skipping format_message matters for text from the source: the %d in a line such as #error use
  // %d here would otherwise vanish as a conversion without an argument.
  emit(run, 'E', key, text);
  ++run.errors;
}

const char* fatal_line(Fatal which) {
  for (const FatalRow& r : kFatalLines)
    if (r.which == which) return r.line;
  return kFatalLines[0].line;
}

void fatal(CppRun&, Fatal which) {
  print(fatal_line(which));
  throw FatalStop{};
}

void load_message_file(CppRun& run, const std::string& name) {
  plat::InputFile file;
  plat::InputFileOptions options;
  options.max = kMaxMessageFile;
  options.streams = true;
  switch (file.read(name, options)) {
    case plat::InputFault::kNone: break;
    case plat::InputFault::kTooLarge:
    case plat::InputFault::kReadFailed: fatal(run, Fatal::kMessageFile);
    // A stop says nothing more: the run ends between its steps.
    case plat::InputFault::kAborted: return;
    default:
      warning(run, key::kCannotOpenMessageFile, {str(name)});
      return;
  }
  const std::string_view data(reinterpret_cast<const char*>(file.bytes().data()), file.size());
  // The built-in texts stay in use here, and no message is printed.
  if (data.size() < msg::kHashHeaderSize) return;
  // The image is loaded into a local table first, so the run's own table is replaced after a
  // successful load and not before.
  msg::HashMessageTable table;
  if (table.load_image(data) != msg::HashMessageTable::Loaded::kLoaded) fatal(run, Fatal::kMessageFile);
  run.message_file = std::move(table);
  run.message_file_loaded = true;
}

}  // namespace cpp
