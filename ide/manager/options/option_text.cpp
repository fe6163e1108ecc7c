#include "ide/manager/options/option_text.h"

#include <algorithm>
#include <new>

#include "ide/manager/profile/settings_io.h"
#include "ide/manager/profile/settings_tables.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"

void ManAppendSwitchLine(std::string& out, std::string_view name) {
  out.append("-").append(name).append("\r\n");
}

void ManAppendValueLine(std::string& out, std::string_view name, std::string_view value) {
  out.append("-").append(name).append(" ").append(value).append("\r\n");
}

void ManAppendQuotedLine(std::string& out, std::string_view name, std::string_view path) {
  out.append("-").append(name).append(" \"").append(path).append("\"\r\n");
}

void ManAppendSwitchWord(std::string& out, std::string_view name) { out.append(" -").append(name); }

void ManAppendQuotedWord(std::string& out, std::string_view name, std::string_view path) {
  out.append(" -").append(name).append(" \"").append(path).append("\"");
}

bool ManPassCpuInfoFile(std::string_view cpu_info_file) {
  if (cpu_info_file.empty()) return false;
  return ManReadOption(kManOptNoCifOption, 0) == 0 || !ManEqualNoCase(cpu_info_file, ManGetDefaultCpuInfoFile());
}

void ManAppendCpuInfoWord(std::string& out, std::string_view name, std::string_view cpu_info_file) {
  if (ManPassCpuInfoFile(cpu_info_file)) ManAppendQuotedWord(out, name, cpu_info_file);
}

std::string ManCommandProgram(std::string_view path) {
  if (path.find_first_of(" \t") == std::string_view::npos) return std::string(path);
  std::string quoted = "\"";
  quoted.append(path).append("\"");
  return quoted;
}

std::optional<std::string> ManCommandStart(int tool_kind, const std::string_view* build_info,
                                           std::string_view option_switch, std::string_view option_file,
                                           std::initializer_list<std::string_view> names,
                                           int converter_format) {
  std::string program;
  ManFindToolInPath(tool_kind, program, converter_format);
  if (!ManQuotable(program) || !ManQuotable(option_file)) return std::nullopt;
  for (std::string_view name : names)
    if (!ManQuotable(name)) return std::nullopt;
  std::string line = ManCommandProgram(program);
  if (build_info != nullptr) line.append(" ").append(*build_info);
  ManAppendQuotedWord(line, option_switch, option_file);
  return line;
}

int ManFinishCommandLine(const std::optional<std::string>& line, std::string& out, size_t out_size) {
  if (!line) {
    out.clear();
    return 0;
  }
  return ManCopyIfFits(out, *line, out_size);
}

int ManFinishCommandText(const std::optional<std::string>& line, std::string& command) {
  command = line.value_or("");
  return line ? 1 : 0;
}

int ManCopyIfFits(std::string& out, std::string_view pattern, size_t size) {
  if (pattern.empty() || pattern.size() >= size) {
    out.clear();
    return 0;
  }
  out.assign(pattern);
  return 1;
}

std::string ManJoinOptionLines(std::string_view text) {
  std::string joined;
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find_first_of("\r\n", from);
    if (end == std::string_view::npos) end = text.size();
    if (end > from) {
      if (!joined.empty()) joined += ' ';
      const std::string_view line = text.substr(from, end - from);
      // A tab separates words as a blank does; the values of a repeated
      // option are kept apart by tabs, so none may hold one.
      for (const char c : line) joined += c == '\t' ? ' ' : c;
      // A line never goes on into the next: a quote left open (a
      // hand-edited entry) closes at its end, so that the lines after it
      // keep their options.
      if (std::count(line.begin(), line.end(), '"') % 2 != 0) joined += '"';
    }
    from = end + 1;
  }
  while (!joined.empty() && joined.back() == ' ') joined.pop_back();
  return joined;
}

std::string ManUnquoteValue(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    return std::string(value.substr(1, value.size() - 2));
  return std::string(value);
}

std::string ManBalancedValue(std::string_view value) {
  std::string v(value);
  // A plain word only holds an odd quote when it ran to the end of the
  // text.
  if (std::count(v.begin(), v.end(), '"') % 2 != 0) v += '"';
  return v;
}

ManOptionAnalysis::ManOptionAnalysis(const ManOptEntry* table, size_t count) {
  ManOptSetTable(parser_, table, count);
  ManOptReset(parser_);
}

int ManOptionAnalysis::Analyse(std::string_view text) {
  try {
    if (ManOptParse(parser_, text) == 0) return 1;
  } catch (const std::bad_alloc&) {
    ManMessageBox(kManMsgNoMemory);
  }
  ManOptFree(parser_);
  return 0;
}

bool ManOptionAnalysis::Given(int index, const std::string** value) const {
  const std::string* v = nullptr;
  if (index < 0 || ManOptGetValue(parser_, static_cast<size_t>(index), &v) != 0) return false;
  if (value != nullptr) *value = v;
  return true;
}

std::optional<std::string> ManOptionAnalysis::Take(int index) {
  const std::string* v = nullptr;
  if (!Given(index, &v)) return std::nullopt;
  std::string value = v != nullptr ? *v : std::string();
  Consume(index);
  return value;
}

void ManOptionAnalysis::Consume(int index) {
  if (index >= 0) ManOptClear(parser_, static_cast<size_t>(index));
}

std::string ManOptionAnalysis::Rest() const {
  std::string rest;
  ManOptCompose(parser_, rest);
  const size_t first = rest.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return rest.substr(first, rest.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> ManSplitValues(std::string_view values) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (from <= values.size()) {
    size_t tab = values.find('\t', from);
    if (tab == std::string_view::npos) tab = values.size();
    if (tab > from) parts.push_back(ManBalancedValue(values.substr(from, tab - from)));
    from = tab + 1;
  }
  return parts;
}
