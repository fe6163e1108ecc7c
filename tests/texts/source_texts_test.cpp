// The sources' texts against the one text rule: every narrow literal is
// compiled to Shift-JIS (cmake/m513.cmake), so a Japanese text written in
// another code (a UTF-16 or UTF-8 literal, a Qt conversion from UTF-8)
// is outside the rule; every character of a literal must have the same
// bytes in the compiler's code as in the one the text layer reads; and a
// Japanese-only text of the desktop programs' code needs its English
// beside it, or a language test that walks the table it stands in.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Literal {
  size_t begin = 0, end = 0;  // the quotes' positions in the text
  int line = 0;
  std::string prefix;  // u8, u, U, L or none
  std::string body;    // as written, escapes kept
  std::string wrapper;  // the name called with it ("QStringLiteral")
};

struct Source {
  std::string path;  // relative to the tree
  std::string text;
  std::vector<Literal> literals;
  // Every bracket pair, by its opening position.
  std::vector<std::pair<size_t, size_t>> pairs;
};

// The code points of UTF-8 text; false when it is not UTF-8.
bool code_points(std::string_view s, std::vector<char32_t>& out) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + static_cast<size_t>(n) > s.size()) return false;
    char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
    for (int k = 1; k < n; ++k) {
      const unsigned char t = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((t & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (t & 0x3F);
    }
    out.push_back(cp);
    i += static_cast<size_t>(n);
  }
  return true;
}

bool japanese_point(char32_t cp) {
  return (cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

bool has_japanese(std::string_view s) {
  std::vector<char32_t> cps;
  if (!code_points(s, cps)) return false;
  return std::any_of(cps.begin(), cps.end(), japanese_point);
}

bool non_ascii(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// A text in English words: two letters in a row and nothing beyond ASCII.
bool english(std::string_view s) {
  if (non_ascii(s)) return false;
  for (size_t i = 0; i + 1 < s.size(); ++i)
    if (std::isalpha(static_cast<unsigned char>(s[i])) && std::isalpha(static_cast<unsigned char>(s[i + 1])))
      return true;
  return false;
}

std::string converted(const char* to, std::string_view utf8, bool& ok) {
  iconv_t cd = iconv_open(to, "UTF-8");
  ok = cd != reinterpret_cast<iconv_t>(-1);
  if (!ok) return {};
  std::string out(utf8.size() * 2 + 4, '\0');
  char* src = const_cast<char*>(utf8.data());
  size_t left = utf8.size(), room = out.size();
  char* dst = out.data();
  ok = iconv(cd, &src, &left, &dst, &room) != static_cast<size_t>(-1);
  iconv_close(cd);
  out.resize(out.size() - room);
  return out;
}

// Reads the literals and bracket pairs of a C++ source, skipping comments.
void tokenize(Source& s) {
  const std::string& t = s.text;
  const size_t n = t.size();
  std::vector<size_t> open;
  int line = 1;
  auto ident_before = [&](size_t at) {
    size_t e = at;
    while (e > 0 && (t[e - 1] == ' ' || t[e - 1] == '\t')) --e;
    if (e == 0 || t[e - 1] != '(') return std::string();
    --e;
    while (e > 0 && (t[e - 1] == ' ' || t[e - 1] == '\t')) --e;
    size_t b = e;
    while (b > 0 && (std::isalnum(static_cast<unsigned char>(t[b - 1])) || t[b - 1] == '_' || t[b - 1] == ':')) --b;
    return t.substr(b, e - b);
  };
  for (size_t i = 0; i < n;) {
    const char c = t[i];
    if (c == '\n') {
      ++line, ++i;
    } else if (c == '/' && i + 1 < n && t[i + 1] == '/') {
      while (i < n && t[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && t[i + 1] == '*') {
      const size_t e = t.find("*/", i + 2);
      const size_t stop = e == std::string::npos ? n : e + 2;
      line += static_cast<int>(std::count(t.begin() + static_cast<long>(i), t.begin() + static_cast<long>(stop), '\n'));
      i = stop;
    } else if (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(t[i - 1])))) {
      // A character literal (a digit separator follows a digit).
      ++i;
      while (i < n && t[i] != '\'' && t[i] != '\n') i += t[i] == '\\' ? 2 : 1;
      ++i;
    } else if (c == '"') {
      Literal l;
      l.line = line;
      size_t p = i;
      std::string prefix;
      while (p > 0 && std::isalnum(static_cast<unsigned char>(t[p - 1]))) --p;
      prefix = t.substr(p, i - p);
      const bool raw = !prefix.empty() && prefix.back() == 'R';
      if (raw) prefix.pop_back();
      if (prefix != "u8" && prefix != "u" && prefix != "U" && prefix != "L") prefix.clear();
      l.prefix = prefix;
      l.begin = i;
      l.wrapper = ident_before(p);
      if (raw) {
        const size_t paren = t.find('(', i);
        const std::string delim = ")" + t.substr(i + 1, paren - i - 1) + "\"";
        const size_t e = t.find(delim, paren);
        const size_t stop = e == std::string::npos ? n : e;
        l.body = t.substr(paren + 1, stop - paren - 1);
        line += static_cast<int>(std::count(l.body.begin(), l.body.end(), '\n'));
        i = stop + delim.size();
      } else {
        size_t e = i + 1;
        while (e < n && t[e] != '"' && t[e] != '\n') e += t[e] == '\\' ? 2 : 1;
        l.body = t.substr(i + 1, e - i - 1);
        i = e + 1;
      }
      l.end = i;
      s.literals.push_back(std::move(l));
    } else {
      if (c == '(' || c == '{' || c == '[') open.push_back(i);
      if ((c == ')' || c == '}' || c == ']') && !open.empty()) {
        s.pairs.emplace_back(open.back(), i);
        open.pop_back();
      }
      ++i;
    }
  }
  std::sort(s.pairs.begin(), s.pairs.end());
}

// Whether an English literal stands beside the one at index k: in the
// innermost brackets around it (a table's row, a call's arguments) or
// within two lines of it (the other branch of a choice). english_before[i]
// counts the English literals before index i.
bool has_english_sibling(const Source& s, const std::vector<size_t>& english_before, size_t k) {
  const Literal& l = s.literals[k];
  const auto& lits = s.literals;
  // Beside it on the lines around: a text, not a name (a class's, a
  // key's) that happens to stand there.
  auto a_text = [](const std::string& s) {
    return english(s) && s.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") !=
                             std::string::npos;
  };
  for (size_t j = k; j-- > 0 && l.line - lits[j].line <= 2;)
    if (a_text(lits[j].body)) return true;
  for (size_t j = k + 1; j < lits.size() && lits[j].line - l.line <= 2; ++j)
    if (a_text(lits[j].body)) return true;
  // The innermost pair around the literal: the last to open before it of
  // those that close after it.
  auto it = std::upper_bound(s.pairs.begin(), s.pairs.end(), std::make_pair(l.begin, size_t(-1)));
  while (it != s.pairs.begin()) {
    --it;
    if (it->second < l.end) continue;
    auto first = std::lower_bound(lits.begin(), lits.end(), it->first,
                                  [](const Literal& a, size_t at) { return a.begin < at; });
    auto last = std::lower_bound(lits.begin(), lits.end(), it->second,
                                 [](const Literal& a, size_t at) { return a.begin < at; });
    const size_t from = static_cast<size_t>(first - lits.begin()), to = static_cast<size_t>(last - lits.begin());
    return english_before[to] - english_before[from] > 0;
  }
  return false;
}

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

bool is_test_path(std::string_view p) {
  return p.find("/tests/") != std::string_view::npos || starts_with(p, "tests/") ||
         p.find("_test.cpp") != std::string_view::npos;
}

// The code of the desktop programs and the modules they load.
bool interface_code(std::string_view p) {
  static constexpr std::string_view kRoots[] = {
      "debugger/",          "ide/",           "analyzer/cinspect/", "checker/cverify/", "ramview/", "targets/montools/",
      "targets/transport/", "tools/dbgwin/", "tools/uxohost/", "common/ui/",   "common/srcgui/",
  };
  if (is_test_path(p)) return false;
  // The debugger's engine speaks to its command window in the numbered
  // messages of its own tables (both languages, a test of their own).
  if (starts_with(p, "debugger/engine/")) return false;
  return std::any_of(std::begin(kRoots), std::end(kRoots), [&](std::string_view r) { return starts_with(p, r); });
}

// Files whose Japanese-only texts a language test walks (their English
// stands in another table, or they are shown in the Japanese interface
// alone), with the test that does.
const std::map<std::string, std::string, std::less<>>& covered_files() {
  static const std::map<std::string, std::string, std::less<>> kCovered = {
      {"debugger/core/object/command_table.cpp", "debugger_language_tests (the English captions by id)"},
      {"debugger/core/object/menu_tables.cpp", "debugger_language_tests (the customize items' prompts)"},
      {"ide/main/texts/strings.cpp", "ide_model_tests IdeStrings (the English at the next id)"},
      {"ide/manager/projectwindow/menu_table.h", "manager_model_tests ManagerTexts (English by the Japanese text)"},
      {"ide/manager/util/message_table.cpp", "manager_model_tests ManagerTexts (the numbered messages)"},
      {"ide/common/editor/qt/find_files_texts.cpp", "hq513s.smoke, ide_find.smoke (the find dialogs audited)"},
  };
  return kCovered;
}

// Texts that are Japanese in both interfaces: the fonts the Parts name
// (face names, never shown as a text).
bool japanese_in_both(std::string_view body) {
  static const std::set<std::string, std::less<>> kBoth = {
      "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝",
  };
  // The one text of the editor control's property page, in both.
  if (body.starts_with("TODO: UxoEd3 Control ")) return true;
  bool ok = false;
  const std::string sjis = converted("CP932", body, ok);
  return ok && kBoth.count(sjis) != 0;
}

class SourceTexts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path root = M513_SOURCE_DIR;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
      const std::string name = it->path().filename().string();
      if (it->is_directory()) {
        // Build trees, the history, and the test cases' input files.
        if (name.starts_with("build") || name.starts_with(".") || name == "cases" || name == "files")
          it.disable_recursion_pending();
        continue;
      }
      const std::string ext = it->path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      Source s;
      s.path = fs::relative(it->path(), root).generic_string();
      std::ifstream in(it->path(), std::ios::binary);
      std::ostringstream body;
      body << in.rdbuf();
      s.text = body.str();
      if (!non_ascii(s.text)) continue;
      tokenize(s);
      sources().push_back(std::move(s));
    }
    std::sort(sources().begin(), sources().end(), [](const Source& a, const Source& b) { return a.path < b.path; });
  }
  static std::vector<Source>& sources() {
    static std::vector<Source> s;
    return s;
  }
};

TEST_F(SourceTexts, TheTreeIsFound) {
  // A tree without Japanese texts would make the other tests pass for nothing.
  EXPECT_GT(sources().size(), 50u);
}

TEST_F(SourceTexts, EverySourceIsUtf8AndEveryLiteralHasTheSameShiftJisBytesInBothCodes) {
  for (const Source& s : sources()) {
    std::vector<char32_t> cps;
    EXPECT_TRUE(code_points(s.text, cps)) << s.path << " is not UTF-8";
    for (const Literal& l : s.literals) {
      if (!non_ascii(l.body) || !l.prefix.empty()) continue;
      bool ok_cp932 = false, ok_compiler = false;
      const std::string a = converted("CP932", l.body, ok_cp932);
      const std::string b = converted("IBM943", l.body, ok_compiler);
      EXPECT_TRUE(ok_cp932 && ok_compiler && a == b)
          << s.path << ":" << l.line << ": \"" << l.body << "\" has a character Shift-JIS (CP932) reads otherwise";
    }
  }
}

TEST_F(SourceTexts, NoJapaneseLiteralOfTheProgramsIsWrittenInAnotherCode) {
  static constexpr std::string_view kUtf8Wrappers[] = {"QStringLiteral", "QString::fromUtf8", "fromUtf8",
                                                       "QLatin1String", "QStringView", "tr"};
  for (const Source& s : sources()) {
    if (is_test_path(s.path)) continue;  // a test compares what a view shows with its Qt text
    for (const Literal& l : s.literals) {
      if (!has_japanese(l.body)) continue;
      const bool other_code = !l.prefix.empty() || std::any_of(std::begin(kUtf8Wrappers), std::end(kUtf8Wrappers),
                                                               [&](std::string_view w) { return l.wrapper == w; });
      EXPECT_FALSE(other_code) << s.path << ":" << l.line << ": \"" << l.body
                               << "\" is not a Shift-JIS text: write it as a plain literal shown through "
                                  "ui::qt::text (common/ui/qt/text.h)";
    }
  }
}

TEST_F(SourceTexts, NoShiftJisLiteralIsReadAsUtf8OrLatin1) {
  // A plain literal holds Shift-JIS bytes: read as UTF-8 or Latin-1 it
  // shows replacement characters, in a test's expectation as in a window.
  static constexpr std::string_view kOtherReaders[] = {"QString::fromUtf8", "fromUtf8", "QLatin1String",
                                                       "QString::fromLatin1", "fromLatin1", "tr"};
  for (const Source& s : sources()) {
    for (const Literal& l : s.literals) {
      if (!l.prefix.empty() || !non_ascii(l.body)) continue;
      const bool misread = std::any_of(std::begin(kOtherReaders), std::end(kOtherReaders),
                                       [&](std::string_view w) { return l.wrapper == w; });
      EXPECT_FALSE(misread) << s.path << ":" << l.line << ": \"" << l.body << "\" is Shift-JIS bytes read as "
                            << l.wrapper << " reads them: write it u8\"...\" or show it through ui::qt::text";
    }
  }
}

TEST_F(SourceTexts, EveryJapaneseOnlyTextOfTheProgramsHasItsEnglish) {
  const auto& covered = covered_files();
  for (const Source& s : sources()) {
    if (!interface_code(s.path) || covered.count(s.path) != 0) continue;
    std::vector<size_t> english_before(s.literals.size() + 1, 0);
    for (size_t k = 0; k < s.literals.size(); ++k)
      english_before[k + 1] = english_before[k] + (english(s.literals[k].body) ? 1 : 0);
    for (size_t k = 0; k < s.literals.size(); ++k) {
      const Literal& l = s.literals[k];
      if (!has_japanese(l.body) || japanese_in_both(l.body)) continue;
      EXPECT_TRUE(has_english_sibling(s, english_before, k))
          << s.path << ":" << l.line << ": \"" << l.body
          << "\" has no English beside it (write both, e.g. ui::in_language(\"...\", \"...\"))";
    }
  }
}

TEST_F(SourceTexts, TheCoveredFilesAreThere) {
  std::set<std::string, std::less<>> paths;
  for (const Source& s : sources()) paths.insert(s.path);
  for (const auto& [path, test] : covered_files()) EXPECT_EQ(paths.count(path), 1u) << path << " (" << test << ")";
}

}  // namespace
