// The list of aliases and macros: "alias NAME="TEXT"" lines, then each
// macro as a "macro NAME PARAMS" head with its body lines indented by a
// tab and an empty line before it.
#include <strings.h>

#include <string>
#include <vector>

#include "debugger/engine/command/name_tables.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/load/load_files.h"
#include "debugger/engine/load/load_open.h"
#include "debugger/engine/tokens/tokens.h"
#include "platform/kanji.h"

namespace {

inline constexpr size_t kLineRoom = 2048;

// The text between double quotes as the reader decodes it: a backslash
// before a backslash or a double quote, a tab as \t (the reader turns a
// raw one into a blank); a double-byte character is copied whole, so a
// trail byte 0x5C is no backslash.
std::string escaped(const char* text) {
  std::string out;
  for (const char* p = text; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (plat::is_sjis_lead(c) && p[1]) {
      out += *p++;
      out += *p;
    } else if (c == '\\' || c == '"') {
      out += '\\';
      out += *p;
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += *p;
    }
  }
  return out;
}

// Each string of a block ended by 0xFF.
std::vector<std::string> block_strings(const char* block) {
  std::vector<std::string> out;
  for (const char* p = block; p && static_cast<unsigned char>(*p) != 0xFF; p += out.back().size() + 1) out.emplace_back(p);
  return out;
}

// A line up to its first carriage return or line feed, control
// characters made blanks; false at the end of the file.
bool read_line(std::FILE* f, std::string& line) {
  line.clear();
  int c;
  bool cut = false;
  while ((c = std::fgetc(f)) != EOF && c != '\n') {
    if (c == '\r') cut = true;
    if (cut || line.size() >= kLineRoom) continue;
    line += static_cast<unsigned char>(c) < 0x20 ? ' ' : char(c);
  }
  return !(c == EOF && line.empty() && !cut);
}

const char* skip_blanks(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

// One "alias NAME="TEXT"" rest: 0 or -1.
int alias_line(const std::string& rest) {
  const size_t eq = rest.find('=');
  if (eq == std::string::npos) return -1;
  std::string name = rest.substr(0, eq);
  char word[kTokWordRoom];
  if (tok_single_word(word, name.c_str()) != 0) return -1;
  std::string value = skip_blanks(rest.c_str() + eq + 1);
  if (value.empty() || value[0] != '"' || tok_unquote(value.data()) != 0) return -1;
  if (alias_text_check(value.c_str()) != 0) return -1;
  if (alias_find(word)) alias_delete(word);
  return alias_define(word, value.c_str()) == 0 ? 0 : -1;
}

// A macro head and the body lines after it up to an empty line.
int macro_lines(std::FILE* f, const std::string& rest) {
  std::string head = rest;
  if (macro_parse_head(head.data(), nullptr, 1) != 0) return -1;
  int lines = 0;
  std::string line;
  while (read_line(f, line)) {
    const char* body = skip_blanks(line.c_str());
    if (!*body) break;
    macro_add_line(body);
    ++lines;
  }
  if (!lines) {
    macro_discard_pending();
    return -1;
  }
  return macro_add_line(nullptr);
}

}  // namespace

int load_alias_list(const char* name) {
  const std::string path = load_path_with_ext(name, ".lst");
  std::FILE* f = load_open_read(path, "r");
  if (!f) return -1;
  const int32_t mark = err_count();
  int r = 0;
  std::string line;
  while (r == 0 && read_line(f, line)) {
    const char* p = skip_blanks(line.c_str());
    if (!*p || *p == '#') continue;
    const char* key_end = p;
    while (*key_end && *key_end != ' ' && *key_end != '\t') ++key_end;
    const std::string key(p, key_end);
    const char* rest = skip_blanks(key_end);
    if (key_end == p || !*key_end || !*rest) {
      r = -1;
    } else if (::strcasecmp(key.c_str(), "alias") == 0) {
      r = alias_line(rest);
    } else if (::strcasecmp(key.c_str(), "macro") == 0) {
      r = macro_lines(f, rest);
    } else {
      r = -1;
    }
  }
  std::fclose(f);
  if (r != 0) {
    // The file is what failed: its number stands for the reasons.
    while (err_count() > mark) err_remove(err_count() - 1);
    return err_push_text(kLoadAliasLoad, path.c_str());
  }
  return 0;
}

int save_alias_list(const char* name) {
  const std::string path = load_path_with_ext(name, ".lst");
  plat::OutputFile out;
  if (!save_open(out, path, "w")) return -1;
  std::FILE* f = out.stream();
  const char* alias = nullptr;
  const char* text = nullptr;
  for (alias_iter_begin(), alias_iter_next(&alias, &text); alias; alias_iter_next(&alias, &text))
    std::fprintf(f, "alias %s=\"%s\"\n", alias, escaped(text).c_str());
  for (int i = 0; i < macro_count(); ++i) {
    const char* macro = nullptr;
    const char* params = nullptr;
    if (macro_at(i, &macro, &params) != 0 || !*macro) continue;
    std::fprintf(f, "\nmacro %s ", macro);
    const std::vector<std::string> list = block_strings(params);
    for (size_t k = 0; k < list.size(); ++k) std::fprintf(f, "%s%s", k ? "," : " ", list[k].c_str());
    std::fputc('\n', f);
    for (const std::string& body : block_strings(macro_body(macro))) std::fprintf(f, "\t%s\n", body.c_str());
  }
  if (std::fflush(f) != 0 || std::ferror(f)) {
    out.discard();
    return err_push(kLoadAliasSave);
  }
  return save_close(out, 0);
}
