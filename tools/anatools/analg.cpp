// analg stand-in: turns the front end's statement list (-s) into the
// database's "#log" section (-o): the file table of the list and per
// function a group of its statements, each with the byte offsets of its
// line's first and last characters in the source. Without a list the
// section has no file and no group.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analyzer/format/log_section.h"
#include "platform/output_file.h"
#include "tools/anatools/stops.h"

namespace {

// The offsets of each line's first and last non-blank bytes, by line.
struct LineTable {
  bool read = false;
  std::vector<std::pair<uint32_t, uint32_t>> lines;  // index 0: line 1
};

LineTable read_lines(const std::string& path) {
  LineTable t;
  std::ifstream in(path, std::ios::binary);
  if (!in) return t;
  std::ostringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  t.read = true;
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    size_t first = at, last = end;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
    while (first < last && blank(text[first])) ++first;
    while (last > first && blank(text[last - 1])) --last;
    // An empty line gives a last offset before the first: no text.
    t.lines.emplace_back(static_cast<uint32_t>(first), static_cast<uint32_t>(last) - 1);
    if (end == text.size()) break;
    at = end + 1;
  }
  return t;
}

bool read_list(const std::string& name, ana::LogSection& log) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  std::unordered_map<uint32_t, LineTable> tables;
  std::unordered_map<uint32_t, std::string> paths;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    char tag = 0;
    words >> tag;
    if (tag == 'F') {
      uint32_t number = 0;
      std::string path;
      words >> number >> std::ws;
      std::getline(words, path);
      log.files.push_back({number, path});
      paths[number] = path;
    } else if (tag == 'G') {
      log.groups.emplace_back();
    } else if (tag == 'S' && !log.groups.empty()) {
      int kind = 0, nesting = 0, depth = 0, flags = 0;
      uint32_t file = 0;
      long number = 0;
      if (!(words >> kind >> nesting >> depth >> flags >> file >> number)) continue;
      ana::LogEntry e;
      e.kind = static_cast<uint8_t>(kind);
      e.level = static_cast<uint8_t>(std::min(nesting, 255));
      e.includeDepth = static_cast<uint8_t>(depth);
      e.flags = static_cast<uint8_t>(flags);
      e.file = file;
      e.line = number > 0 ? static_cast<uint32_t>(number) : 0;
      auto it = tables.find(file);
      if (it == tables.end()) it = tables.emplace(file, read_lines(paths[file])).first;
      const LineTable& t = it->second;
      e.first = 1;  // no text unless the line is found
      if (e.line != 0 && e.line <= t.lines.size()) {
        e.first = t.lines[e.line - 1].first;
        e.last = t.lines[e.line - 1].second;
      }
      log.groups.back().entries.push_back(e);
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  anatools::catch_stops();
  std::string output, list;
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "-o") output = argv[++i];
    else if (a == "-s") list = argv[++i];
  }
  if (output.empty()) {
    std::fprintf(stderr, "analg: no -o file\n");
    return 2;
  }
  ana::LogSection log;
  if (!list.empty()) read_list(list, log);
  if (anatools::stopped()) return anatools::kStopped;
  const std::vector<uint8_t> bytes = ana::WriteLogSection(log);
  plat::OutputFile out;
  if (!out.open(output, "wb", anatools::stopping_output()) ||
      std::fwrite(bytes.data(), 1, bytes.size(), out.stream()) != bytes.size() || !out.finish(true)) {
    if (anatools::stopped()) return anatools::kStopped;
    std::fprintf(stderr, "%s: cannot be written\n", output.c_str());
    return 2;
  }
  return 0;
}
