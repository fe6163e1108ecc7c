/*
 * Turns an internal message number and its arguments into a finished diagnostic line and hands it
 * to the sink. Errors and warnings pass the reporting switches, then the profile's route, then the
 * counters, and only then are formatted and numbered for print; information lines skip the
 * counters, and fatal ones skip switches, route and counters and end the run. Text and printed
 * number are looked up separately, both by internal number. The shared state supplies the
 * position, so it must be set before a report is made.
 */
#include "toolchain/cc/common/diag.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>

#include "toolchain/cc/common/catalogue.h"

namespace cc {

namespace {

// Needs a table sorted by internal number with at least one pair, because a number without a pair
// prints the first pair's number.
uint16_t printed(const NumberPair* first, const NumberPair* last, uint16_t n) {
  const auto it =
      std::lower_bound(first, last, n, [](const NumberPair& p, uint16_t x) { return p.internal < x; });
  return it != last && it->internal == n ? it->printed : first->printed;
}

template <size_t N>
uint16_t printed(const NumberPair (&table)[N], uint16_t n) {
  return printed(std::begin(table), std::end(table), n);
}

constexpr const char* kStorageClasses[] = {"(no storageclass)", "auto", "extern", "register", "static", "typedef"};

// %Z: the context codes 1-21 and the numbers of their words.
constexpr uint16_t kContextWords[] = {1900, 1901, 1902, 1903, 1904, 1905, 1906, 1907, 1908, 1909, 1910,
                                      1911, 1912, 1925, 1970, 1928, 1952, 1949, 1948, 1929, 1950};
// Ties the table to the 1 to 21 range test under %Z. The words stop being consecutive after code
// 13: code 14 is 1925.
static_assert(sizeof kContextWords / sizeof kContextWords[0] == 21);

// %S: the scope kinds 0-7.
constexpr uint16_t kScopeWords[] = {1917, 1918, 1919, 1920, 1921, 1922, 1926, 1924};

// The format must take one 64-bit integer. 32 bytes are enough for any such value, as even octal
// needs at most 22 digits.
void put_long(std::string& out, const char* fmt, int64_t v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, fmt, v);
  out += buf;
}

}  // namespace

uint16_t printed_warning_number(uint16_t n) { return printed(kWarningNumbers, n); }
uint16_t printed_error_number(uint16_t n) { return printed(kErrorNumbers, n); }
// Used by fatal() even when a profile is set, since a profile carries no fatal table.
uint16_t printed_fatal_number(uint16_t n) { return printed(kFatalNumbers, n); }
uint16_t printed_info_number(uint16_t n) { return printed(kInfoNumbers, n); }

std::string Diagnostics::text(uint16_t number) const {
  const char* builtin = catalogue_text(number);
  // The profile is asked only when the catalogue has no row, so it cannot replace a catalogue text
  // here. The empty string keeps a null pointer from reaching the lookup.
  if (!builtin && profile_ && profile_->builtin_text) builtin = profile_->builtin_text(number);
  return lookup(number, builtin ? builtin : "");
}

// Arguments are taken strictly left to right, through one shared index. A missing argument, or one
// of the wrong kind, reads as 0 or as no text, and surplus arguments are ignored.
std::string Diagnostics::format(const char* fmt, const DiagArgs& args) const {
  std::string out;
  size_t next = 0;
  auto arg = [&]() -> const DiagArg* { return next < args.size() ? &args[next++] : nullptr; };
  auto number = [&]() -> int64_t {
    const DiagArg* a = arg();
    return a ? a->number : 0;
  };
  auto text_arg = [&]() -> std::optional<std::string> {
    const DiagArg* a = arg();
    return a ? a->text : std::nullopt;
  };
  for (const char* p = fmt; *p; ++p) {
    // A percent sign that ends the format is copied as it is, so the step to the placeholder
    // letter below never passes the terminator.
    if (*p != '%' || p[1] == '\0') {
      out += *p;
      continue;
    }
    const char c = *++p;
    switch (c) {
      case '%': out += '%'; break;
      case 'A': {
        const int64_t v = number();
        out += v >= 0 && v <= 5 ? kStorageClasses[v] : "(error)";
        break;
      }
      case 'D':
      case 'I': {
        const std::optional<std::string> name = text_arg();
        out += name && !name->empty() ? *name : text(m::kAnonymous);
        break;
      }
      case 'E': {
        const int64_t v = number();
        out += v == 25 ? "struct" : v == 26 ? "union" : v == 28 ? "enum" : "";
        break;
      }
      case 'N':
      case 'T':
      case 'X': out += text_arg().value_or(""); break;
      case 'O': {
        const std::string spelling = text_arg().value_or("");
        // A word such as "sizeof" stands alone, while "+" becomes "operator `+'" through a nested
        // call with its own argument list. The cast is needed because isalpha is undefined for
        // negative char values.
        if (!spelling.empty() && std::isalpha(static_cast<unsigned char>(spelling[0])))
          out += spelling;
        else
          out += format(text(m::kOperatorWord).c_str(), {spelling});
        break;
      }
      case 'S': {
        const int64_t v = number();
        if (v >= 0 && v <= 7) out += text(kScopeWords[v]);
        break;
      }
      case 'Z': {
        const int64_t v = number();
        if (v >= 1 && v <= 21) out += text(kContextWords[v - 1]);
        break;
      }
      case 'c': {
        // Only the low eight bits count. An unprintable character is shown as a backslash and
        // octal digits: 10 gives "\12".
        const auto ch = static_cast<unsigned char>(number());
        if (std::isprint(ch)) {
          out += static_cast<char>(ch);
        } else {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\%o", ch);
          out += buf;
        }
        break;
      }
      // Narrowing to 32 bits comes before printing, so 0xFFFFFFFF shows as -1 here but as
      // 4294967295 under %u.
      case 'd': put_long(out, "%" PRId64, static_cast<int32_t>(number())); break;
      case 'o': put_long(out, "%" PRIo64, static_cast<uint32_t>(number())); break;
      case 'u': put_long(out, "%" PRIu64, static_cast<uint32_t>(number())); break;
      case 'x': put_long(out, "%" PRIx64, static_cast<uint32_t>(number())); break;
      case 's': out += text_arg().value_or("(null)"); break;
      // A letter no built-in text uses (a message file's): shown as it is.
      default:
        // No argument is consumed, so the placeholders that follow still get theirs.
        out += '%';
        out += c;
        break;
    }
  }
  return out;
}

void Diagnostics::put(char letter, uint16_t shown, const char* fmt, const DiagArgs& args, bool with_file) {
  msg::Entry entry;
  entry.shown = shown;
  entry.text = format(fmt ? fmt : "", args);
  msg::Args where;
  // Without a known source file the line goes out with no position at all, not even a line number.
  if (with_file && state_.file) {
    where.push_back(msg::Arg::str(*state_.file));
    where.push_back(msg::Arg::num(state_.line));
  }
  sink_.style().quote_file = state_.quote_file;
  const msg::Severity severity = letter == 'E'   ? msg::kError
                                 : letter == 'W' ? msg::kWarning
                                 : letter == 'F' ? msg::kFatal
                                                 : msg::kInfo;
  sink_.emit(entry, severity, where);
}

DiagRoute Diagnostics::route(char severity, uint16_t number) const {
  if (!profile_ || !profile_->route) return {};
  return profile_->route(profile_->context, severity, number);
}

uint16_t Diagnostics::printed_number(char severity, uint16_t number) const {
  if (!profile_) {
    return severity == 'E' ? printed_error_number(number)
           : severity == 'W' ? printed_warning_number(number)
                             : printed_info_number(number);
  }
  const NumberPair* table = severity == 'E' ? profile_->errors : severity == 'W' ? profile_->warnings : profile_->infos;
  const size_t count = severity == 'E'   ? profile_->error_count
                       : severity == 'W' ? profile_->warning_count
                                         : profile_->info_count;
  // A profile must therefore supply a filled table for each severity it lets print.
  return printed(table, table + count, number);
}

void Diagnostics::count_and_put(char severity, uint16_t number, const char* fmt, const DiagArgs& args) {
  if (severity == 'E') {
    // Tested before counting: with 32767 errors already counted, the next one ends the run without
    // being printed.
    if (state_.errors >= 32767) fixed_fatal("*** F9001C: too many errors");
    ++state_.errors;
  } else if (severity == 'W') {
    ++state_.warnings;
    // The line keeps its W and its warning number; only the error count, and with it result(),
    // changes.
    if (state_.warnings_as_errors) ++state_.errors;
  }
  put(severity, printed_number(severity, number), fmt, args, true);
}

void Diagnostics::error(uint16_t number, const char* fmt, const DiagArgs& args) {
  if (!state_.reporting) return;
  const DiagRoute r = route('E', number);
  if (r.action == DiagRoute::Action::kDrop) return;
  // The caller's format is dropped for the new number's own text, but the arguments stay, so that
  // text must take them in the same order. The new number is not routed again.
  if (r.action == DiagRoute::Action::kRenumber) return count_and_put(r.severity, r.number, text(r.number).c_str(), args);
  count_and_put('E', number, fmt, args);
}

void Diagnostics::warning(uint16_t number, const char* fmt, const DiagArgs& args) {
  // Suppressed warnings are not counted either, so they cannot become errors through
  // warnings_as_errors.
  if (!state_.reporting || state_.warnings_suppressed) return;
  const DiagRoute r = route('W', number);
  if (r.action == DiagRoute::Action::kDrop) return;
  if (r.action == DiagRoute::Action::kRenumber) return count_and_put(r.severity, r.number, text(r.number).c_str(), args);
  count_and_put('W', number, fmt, args);
}

void Diagnostics::info(uint16_t number, const char* fmt, const DiagArgs& args) {
  if (!state_.reporting || state_.warnings_suppressed) return;
  if (route('I', number).action == DiagRoute::Action::kDrop) return;
  put('I', printed_number('I', number), fmt, args, true);
}

void Diagnostics::fatal(uint16_t number, const char* fmt, const DiagArgs& args) {
  put('F', printed_fatal_number(number), fmt, args, false);
  sink_.exit(3);
}

void Diagnostics::fixed_fatal(const char* line) {
  sink_.put(line);
  sink_.exit(3);
}

void Diagnostics::syntax_error(const char* yacc_text, const std::string& token) {
  // Only the first letter is tested: a text starting with 's' is a syntax error, and anything
  // else, null included, is reported as a stack overflow.
  const uint16_t which = yacc_text && yacc_text[0] == 's' ? m::kSyntaxError : m::kParserStackOverflow;
  const std::string message = text(which);
  uint16_t number = m::kNearToken;
  if (token.empty())
    number = m::kDetected;
  else if (token[0] == '"')
    number = m::kNearString;
  else if (token[0] == '\'')
    number = m::kNearChar;
  else if (token[0] == 'L' && token.size() > 1 && token[1] == '"')
    number = m::kNearWideString;
  else if (token[0] == 'L' && token.size() > 1 && token[1] == '\'')
    number = m::kNearWideChar;
  const std::string fmt = text(number);
  // Both arguments are passed whichever text was chosen. Token x gives "syntax error near `x'",
  // while the texts for constants and for an empty token have one placeholder and leave the token
  // out.
  error(number, fmt.c_str(), {message, token});
  // The count is compared before this error is added. With a limit of 32, the 34th call is the
  // first to find 33, so its message is still reported and then the run ends.
  if (state_.syntax_limit != 0 && state_.syntax_errors > state_.syntax_limit)
    fixed_fatal("*** F9002C: detected too many error to terminate compilation");
  ++state_.syntax_errors;
}

}  // namespace cc
