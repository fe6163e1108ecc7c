#include "toolchain/cc/co/selection/s_output.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/kanji.h"
#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// A line that would pass the limit is a name that was not cut: a fault of
// the writer that formats it, so it stops rather than writes half a line.
void check_length(CcRun& run, const char* function, size_t length) {
  if (length > kLineLimit) co_internal_error(run, kBe5b, "s_output", function, 100, "line too long");
}

size_t format_into(char (&buffer)[kLineLimit + 1], const char* format, va_list ap) {
  const int n = std::vsnprintf(buffer, sizeof buffer, format, ap);
  return n < 0 ? 0 : static_cast<size_t>(n);
}

bool sjis_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool sjis_trail(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }
bool ascii_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool ascii_digit(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace

void s_put(CcRun& run, const char* mnemonic, const char* format, ...) {
  std::FILE* out = run.co.asm_out;
  const size_t head = 1 + std::strlen(mnemonic);
  if (!format) {
    check_length(run, "s_put", head);
    std::fprintf(out, "\t%s\n", mnemonic);
    return;
  }
  char operands[kLineLimit + 1];
  va_list ap;
  va_start(ap, format);
  const size_t n = format_into(operands, format, ap);
  va_end(ap);
  check_length(run, "s_put", head + 1 + n);
  std::fprintf(out, "\t%s\t%s\n", mnemonic, operands);
}

void s_put_line(CcRun& run, const char* format, ...) {
  char text[kLineLimit + 1];
  va_list ap;
  va_start(ap, format);
  const size_t n = format_into(text, format, ap);
  va_end(ap);
  check_length(run, "s_put_line", n);
  std::fwrite(text, 1, n, run.co.asm_out);
  std::fputc('\n', run.co.asm_out);
}

std::string s_string_text(const CcRun& run, std::string_view name, size_t limit) {
  const bool euc = run.sw[Named::kKanjiSjis] == 0;
  std::string text;
  text.reserve(std::min(limit, 2 * name.size()));
  for (size_t i = 0; i < name.size();) {
    const bool pair = i + 1 < name.size() &&
                      (name[i] == '\\' || plat::is_double_byte(static_cast<unsigned char>(name[i]),
                                                               static_cast<unsigned char>(name[i + 1]), euc));
    const std::string_view unit = pair ? name.substr(i, 2) : name[i] == '"' ? std::string_view("\"\"") : name.substr(i, 1);
    if (text.size() + unit.size() > limit) break;
    text.append(unit);
    i += pair ? 2 : 1;
  }
  return text;
}

std::string s_module_name(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // A leading dot starts no extension: ".c" is the module "_c", not an
  // empty name the assembler would refuse.
  const size_t dot = base.rfind('.');
  if (dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
  std::string name;
  name.reserve(base.size());
  for (size_t i = 0; i < base.size(); ++i) {
    const auto c = static_cast<unsigned char>(base[i]);
    if (sjis_lead(c) && i + 1 < base.size() && sjis_trail(static_cast<unsigned char>(base[i + 1]))) {
      name += "__";
      ++i;
    } else if (ascii_letter(c) || c == '_' || c == '"' || (ascii_digit(c) && i > 0)) {
      name += static_cast<char>(c);
    } else {
      name += '_';
    }
  }
  if (name.empty()) name.push_back('_');
  return std::string(s_cut_name(name));
}

}  // namespace cc
