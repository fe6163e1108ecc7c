#include "tools/anatools/mac_section.h"

#include "tools/anatools/stops.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "analyzer/format/db_format.h"
#include "analyzer/front/database/database.h"
#include "analyzer/front/database/db_buffer.h"
#include "platform/output_file.h"

namespace anatools {

namespace {

constexpr uint16_t kMacroDefinition = 0x20;
constexpr uint16_t kMacroUse = 0x21;
constexpr uint32_t kMacroBlock = 2;

bool ident_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool ident_char(char c) { return ident_start(c) || (c >= '0' && c <= '9'); }

// The files of the line markers ("# N "name" flags") in the order met.
std::vector<std::string> marker_files(const std::string& text) {
  std::vector<std::string> files;
  std::unordered_set<std::string> seen;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() < 4 || line[0] != '#' || line[1] != ' ') continue;
    const size_t open = line.find('"');
    const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    if (close == std::string::npos) continue;
    std::string name = line.substr(open + 1, close - open - 1);
    if (name.empty() || name[0] == '<') continue;
    if (seen.insert(name).second) files.push_back(std::move(name));
  }
  return files;
}

struct Macro {
  std::string name, value;
  uint32_t file, line;
  bool predefined;
};
struct Use {
  std::string name;
  uint32_t file, line;
};

// The logical lines of a source: continuations joined, comments blanked,
// each with the line it starts on.
std::vector<std::pair<uint32_t, std::string>> logical_lines(const std::string& text) {
  std::vector<std::pair<uint32_t, std::string>> out;
  std::string cur;
  uint32_t line = 1, start = 1;
  bool comment = false;
  for (size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : '\n';
    if (comment) {
      if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') {
        comment = false;
        cur += ' ';
        ++i;
      } else if (c == '\n') {
        ++line;
      }
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      comment = true;
      ++i;
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
      continue;
    }
    if (c == '\\' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      ++line;
      continue;
    }
    if (c == '\n') {
      out.emplace_back(start, cur);
      cur.clear();
      start = ++line;
      continue;
    }
    if (c != '\r') cur += c;
  }
  return out;
}

std::string trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return std::string(s);
}

void scan_file(const std::string& text, uint32_t file, std::vector<Macro>& macros,
               std::vector<std::pair<uint32_t, std::string>>& plain) {
  for (auto& [line, l] : logical_lines(text)) {
    size_t p = l.find_first_not_of(" \t");
    if (p == std::string::npos) continue;
    if (l[p] != '#') {
      plain.emplace_back(line, l);
      continue;
    }
    p = l.find_first_not_of(" \t", p + 1);
    if (p == std::string::npos || l.compare(p, 6, "define") != 0) continue;
    p = l.find_first_not_of(" \t", p + 6);
    if (p == std::string::npos || !ident_start(l[p])) continue;
    size_t e = p;
    while (e < l.size() && ident_char(l[e])) ++e;
    macros.push_back({l.substr(p, e - p), trim(std::string_view(l).substr(e)), file, line, false});
  }
}

void scan_uses(const std::string& l, uint32_t file, uint32_t line, const std::unordered_set<std::string>& names,
               std::vector<Use>& uses) {
  for (size_t i = 0; i < l.size();) {
    const char c = l[i];
    if (c == '"' || c == '\'') {
      for (++i; i < l.size() && l[i] != c; ++i)
        if (l[i] == '\\') ++i;
      ++i;
    } else if (ident_start(c)) {
      size_t e = i;
      while (e < l.size() && ident_char(l[e])) ++e;
      std::string word = l.substr(i, e - i);
      if (names.count(word)) uses.push_back({std::move(word), file, line});
      i = e;
    } else if (c >= '0' && c <= '9') {
      while (i < l.size() && ident_char(l[i])) ++i;
    } else {
      ++i;
    }
  }
}

void end_chain(ana::DbBuffer& b) {
  b.u32(0);
  b.u16(ana::kItemEnd);
  b.u16(0);
}

void macro_item(ana::DbBuffer& b, uint16_t kind, uint8_t flags, const std::string& name, uint32_t file,
                uint32_t line, const std::string* value) {
  const uint32_t n = ana::DbBuffer::padded_length(name.size());
  const uint32_t v = value ? ana::DbBuffer::padded_length(value->size()) : 0;
  b.u32(20 + n + v);
  b.u16(kind);
  const uint8_t bytes[2] = {flags, 0};
  b.append(bytes, 2);
  b.u32(n);
  b.u32(file);
  b.u32(line);
  b.string(name);
  if (value) b.string(*value);
}

}  // namespace

std::string build_mac_section(const std::string& preprocessed, const std::string& cwd,
                              const std::vector<Predefined>& predefined) {
  const std::vector<std::string> files = marker_files(preprocessed);
  std::vector<Macro> macros;
  for (const Predefined& p : predefined) macros.push_back({p.name, p.value, 0, 0, true});
  std::vector<std::vector<std::pair<uint32_t, std::string>>> plain(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    std::ifstream in(files[i], std::ios::binary);
    if (!in) continue;
    std::ostringstream text;
    text << in.rdbuf();
    scan_file(text.str(), static_cast<uint32_t>(i), macros, plain[i]);
  }
  std::unordered_set<std::string> names;
  for (const Macro& m : macros) names.insert(m.name);
  std::vector<Use> uses;
  for (size_t i = 0; i < files.size(); ++i)
    for (const auto& [line, l] : plain[i]) scan_uses(l, static_cast<uint32_t>(i), line, names, uses);

  ana::DbBuffer table;
  table.u32(0);
  table.u32(ana::kBlockFiles);
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string path = ana::absolute_source_path(cwd, files[i]);
    table.u32(12 + ana::DbBuffer::padded_length(path.size()));
    table.u16(ana::kItemFile);
    table.u16(0);
    table.u32(static_cast<uint32_t>(i));
    table.string(path);
  }
  end_chain(table);
  table.patch32(0, static_cast<uint32_t>(table.pos()));

  ana::DbBuffer items;
  items.u32(0);
  items.u32(kMacroBlock);
  for (const Macro& m : macros)
    macro_item(items, kMacroDefinition, m.predefined ? 1 : 0, m.name, m.file, m.line, &m.value);
  for (const Use& u : uses) macro_item(items, kMacroUse, 0, u.name, u.file, u.line, nullptr);
  end_chain(items);
  items.patch32(0, static_cast<uint32_t>(items.pos()));

  std::string out(8, '\0');
  out.append(reinterpret_cast<const char*>(table.data()), table.pos());
  out.append(reinterpret_cast<const char*>(items.data()), items.pos());
  out.append(4, '\0');
  const uint32_t size = static_cast<uint32_t>(out.size());
  for (int i = 0; i < 4; ++i) out[static_cast<size_t>(i)] = static_cast<char>(size >> (8 * i));
  out.replace(4, 4, "#mac");
  return out;
}

bool write_mac_section(const std::string& path, const std::string& bytes) {
  plat::OutputFile out;
  if (!out.open(path, "wb", stopping_output()) ||
      std::fwrite(bytes.data(), 1, bytes.size(), out.stream()) != bytes.size() || !out.finish(true)) {
    if (!stopped()) std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace anatools
