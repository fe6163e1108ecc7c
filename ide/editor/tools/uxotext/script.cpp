/*
 * Drives an engine from a text script, one line at a time. ReplayScript cuts out a command and its
 * argument, to_int or Unescape decodes the argument where needed, and the matching engine call is
 * made at once. Replay stops at the first bad line, and the edits made by the lines before it stay
 * in the engine.
 */
#include "ide/editor/tools/uxotext/script.h"

#include <cstdlib>

#include "ide/editor/text/cp932.h"
#include "ide/editor/tools/uxotext/report.h"

namespace uxotext {

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts values up to 2147483647, whose ten digits set the length limit. The test of *end refuses
// trailing text, so "sel 1 2 3" fails on its second number, read from "2 3". out changes only on
// success.
bool to_int(std::string_view s, int32_t& out) {
  if (s.empty() || s.size() > 10) return false;
  const std::string t(s);
  char* end = nullptr;
  const long v = std::strtol(t.c_str(), &end, 10);
  if (*end != '\0' || v < 0 || v > 0x7FFFFFFF) return false;
  out = static_cast<int32_t>(v);
  return true;
}

// Sends whole characters, so a double-byte one reaches TypeChar in one piece. CR LF counts as one
// Enter: a, CR, LF, b gives TypeChar, KeyEnter, TypeChar.
void type_text(uxo::TextEngine& engine, std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '\r' || text[i] == '\n') {
      engine.KeyEnter();
      i += text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
      continue;
    }
    const size_t n = uxo::char_length(text, i);
    engine.TypeChar(text.substr(i, n));
    i += n;
  }
}

}  // namespace

// The byte after a backslash is consumed with it, so \\x41 gives a backslash and x41, while \x41
// gives A. An unknown or incomplete escape such as \q or \x4 stays as written, as does a backslash
// at the end.
std::string Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 >= text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    if (c == 'r') out += '\r';
    else if (c == 'n') out += '\n';
    else if (c == 't') out += '\t';
    else if (c == '\\') out += '\\';
    else if (c == 'x' && i + 2 < text.size() && hex_digit(text[i + 1]) >= 0 && hex_digit(text[i + 2]) >= 0) {
      out += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
      i += 2;
    } else {
      out += '\\';
      out += c;
    }
  }
  return out;
}

bool ReplayScript(uxo::TextEngine& engine, const std::string& script, std::FILE* out, std::string& error) {
  size_t line_no = 0;
  size_t from = 0;
  while (from < script.size()) {
    size_t eol = script.find('\n', from);
    if (eol == std::string::npos) eol = script.size();
    std::string_view line(script.data() + from, eol - from);
    from = eol + 1;
    // Blank and comment lines count too, so the number in an error matches the file.
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    const size_t space = line.find(' ');
    const std::string_view cmd = line.substr(0, space);
    // Only the first space separates, so any further ones belong to the argument: "type" followed
    // by two spaces types one.
    const std::string_view arg = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
    const auto fail = [&](const char* why) {
      error = "script line " + std::to_string(line_no) + ": " + why;
      return false;
    };
    int32_t a = 0, b = 0;
    if (cmd == "sel") {
      const size_t sp = arg.find(' ');
      if (sp == std::string_view::npos || !to_int(arg.substr(0, sp), a) || !to_int(arg.substr(sp + 1), b))
        return fail("sel needs two positions");
      engine.SetSel(a, b);
    } else if (cmd == "type") {
      type_text(engine, Unescape(arg));
    } else if (cmd == "paste") {
      engine.Paste(Unescape(arg));
    } else if (cmd == "key") {
      if (arg == "Backspace") engine.KeyBackspace();
      else if (arg == "Delete") engine.KeyDelete();
      else if (arg == "Enter") engine.KeyEnter();
      else if (arg == "Insert") engine.SetInsertMode(!engine.insert_mode());
      else return fail("key needs Backspace, Delete, Enter or Insert");
    } else if (cmd == "undo" && arg.empty()) {
      engine.Undo();
    } else if (cmd == "redo" && arg.empty()) {
      engine.Redo();
    } else if (cmd == "tag" || cmd == "err") {
      if (!to_int(arg, a)) return fail("needs a line number");
      if (cmd == "tag") engine.SetTag(a);
      else engine.DispErr(a);
    } else if (cmd == "findall") {
      const std::string pattern = Unescape(arg);
      if (pattern.empty()) return fail("findall needs a text");
      // Start kind 1 searches from the top; the four false values turn off word, match_case, regex
      // and fuzzy.
      const uint32_t n = engine.FindAll(pattern, uxo::kForward, 1, false, false, false, false,
                                        [&](int32_t s, int32_t e) { PrintMatch(engine, s, e, out); });
      std::fprintf(out, "found %u\n", n);
    } else {
      return fail("no such command");
    }
  }
  return true;
}

}  // namespace uxotext
