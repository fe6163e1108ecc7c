// pp_tokens FILE.i: the preprocessing tokens of a preprocessed file, one a
// line, for comparing two preprocessors' outputs: line markers (`# N
// "file" ...` and `#line`) are dropped and white space does not count.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// Digits count too, since the tail of a number is scanned with this; main tests for a number
// before it tests for a name.
bool ident(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$'; }

// The first match wins, so a longer mark must stand before its own beginnings: with `<<` ahead of
// `<<=`, the latter would split in two.
constexpr const char* kPunctuators[] = {"...", "<<=", ">>=", "->", "++", "--", "&&", "||", "==", "!=", "<=", ">=",
                                        "<<",  ">>",  "+=",  "-=", "*=", "/=", "%=", "&=", "|=", "^=", "##"};

// True for a line marker: `#`, blanks, digits, or `#line`.
bool marker(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  if (i >= line.size() || line[i] != '#') return false;
  ++i;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  return (i < line.size() && line[i] >= '0' && line[i] <= '9') || line.substr(i, 4) == "line";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: pp_tokens FILE.i\n", stderr);
    return 2;
  }
  std::ifstream f(argv[1], std::ios::binary);
  if (!f) {
    std::perror(argv[1]);
    return 2;
  }
  const std::string text((std::istreambuf_iterator<char>(f)), {});
  std::string out;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + at, end - at);
    // For a last line without a newline this goes past the end of the text, which ends the loop.
    at = end + 1;
    if (marker(line)) continue;
    for (size_t i = 0; i < line.size();) {
      const unsigned char c = static_cast<unsigned char>(line[i]);
      if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
        ++i;
        continue;
      }
      size_t n = 1;
      if (c == '"' || c == '\'' || (c == 'L' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\''))) {
        size_t j = i + (c == 'L' ? 1 : 0);
        // The prefix L has been stepped over, so `L'a'` stays one token.
        const char q = line[j++];
        while (j < line.size() && line[j] != q) j += line[j] == '\\' ? 2 : 1;
        // A backslash moves j by two and can carry it past the end, so a literal left open is cut
        // at the end of the line.
        n = (j < line.size() ? j + 1 : line.size()) - i;
      } else if ((c >= '0' && c <= '9') || (c == '.' && i + 1 < line.size() && line[i + 1] >= '0' && line[i + 1] <= '9')) {
        // A preprocessing number.
        size_t j = i + 1;
        // A sign belongs to the number after e or p: `1e+5` is one token, `1+5` is three.
        while (j < line.size() && (ident(static_cast<unsigned char>(line[j])) || line[j] == '.' ||
                                   ((line[j] == '+' || line[j] == '-') && std::strchr("eEpP", line[j - 1]))))
          ++j;
        n = j - i;
      } else if (ident(c)) {
        size_t j = i + 1;
        while (j < line.size() && ident(static_cast<unsigned char>(line[j]))) ++j;
        n = j - i;
      } else {
        for (const char* p : kPunctuators)
          if (line.substr(i, std::strlen(p)) == p) {
            n = std::strlen(p);
            break;
          }
      }
      out.append(line.data() + i, n);
      out += '\n';
      // n is at least 1 in each branch, so the scan moves on even at a byte it does not know.
      i += n;
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
