#include "toolchain/drivers/anadrv/tool_lists.h"

#include <cstdlib>

namespace anadrv {
namespace {

struct FamilyMacros {
  int family;
  const char* compiler;
  const char* cpu;  // nullptr: none
};
inline constexpr FamilyMacros kFamilyMacros[] = {
    {742, "-D__COMPILER_QCC742__", "-D__CPU_QT__"},
    {478, "-D__COMPILER_QCC478__", nullptr},
    {513, "-D__COMPILER_QCC513__", nullptr},
    {318, "-D__COMPILER_QCC318__", "-D__CPU_8L__"},
};

// _M_IX86 by CPU level.
inline constexpr const char* kCpuMacros[] = {"-D_M_IX86=400", "-D_M_IX86=300", "-D_M_IX86=400", "-D_M_IX86=500"};

// The log program's pairs of words.
struct LogWord {
  const char* key;
  WorkFile file;
};
inline constexpr LogWord kLogWords[] = {
    {"-i", kLog}, {"-o", kLogOutput}, {"-d", kData}, {"-x", kCrossReference}, {"-s", kStatements}};

}  // namespace

void add(AnadrvSettings& s, Slot slot, std::string word) {
  if (!word.empty()) s.tools[slot].words.push_back(std::move(word));
}

const ToolName* tool_of_letter(char letter) {
  for (const ToolName& tool : kToolNames)
    if (tool.letter == letter) return &tool;
  return nullptr;
}

std::string family_directory(const AnadrvSettings& s) {
  return s.driver_directory + "../lib/" + std::to_string(s.family);
}

void add_family_macros(AnadrvSettings& s) {
  if (s.family == 0 || s.no_predefined_cpu) return;
  for (const FamilyMacros& m : kFamilyMacros) {
    if (m.family != s.family) continue;
    add(s, kPreprocessor, m.compiler);
    if (m.cpu) add(s, kPreprocessor, m.cpu);
    break;
  }
  if (s.family == 478) s.family = 513;
}

std::string q_file_name(const AnadrvSettings& s, std::string_view source) {
  std::string name = s.output_directory;
  if (!name.empty() && name.back() != '/' && name.back() != '\\' && name.back() != ':') name += '/';
  const size_t slash = source.find_last_of('/');
  std::string_view base = slash == std::string_view::npos ? source : source.substr(slash + 1);
  for (std::string_view suffix : {".c", ".C", ".i", ".I", ".obj", ".asm"}) {
    if (base.size() > suffix.size() && base.substr(base.size() - suffix.size()) == suffix) {
      base.remove_suffix(suffix.size());
      break;
    }
  }
  return name.append(base).append(".q");
}

void complete_lists(AnadrvSettings& s, const WorkFiles& work, bool japanese) {
  for (Source& source : s.sources) {
    source.q_file = q_file_name(s, source.name);
    add(s, kChecker, source.q_file);
  }
  const std::string mode = s.ansi ? "-Xc" : std::string("-X") + s.language_mode;
  add(s, kPreprocessor, mode);
  add(s, kFrontEnd, mode);
  if (s.family != 0) {
    add(s, kPreprocessor, "-I");
    add(s, kPreprocessor, family_directory(s) + "/include");
  }
  if (const char* inc = std::getenv("INC742")) {
    std::string entries(inc);
    size_t at = 0;
    for (;;) {
      const size_t semicolon = entries.find(';', at);
      std::string entry = entries.substr(at, semicolon == std::string::npos ? std::string::npos : semicolon - at);
      std::erase(entry, '"');
      if (!entry.empty()) {
        add(s, kPreprocessor, "-I");
        add(s, kPreprocessor, entry);
      }
      if (semicolon == std::string::npos) break;
      at = semicolon + 1;
    }
  }
  if (s.no_predefined_macros) {
    add(s, kPreprocessor, "-A-");
  } else {
    add(s, kPreprocessor, "-D_ANADRV_VER=100");
    add(s, kPreprocessor, "-D_WIN32");
    add(s, kPreprocessor, kCpuMacros[s.cpu_level & 3]);
  }
  if (s.unsigned_char) {
    add(s, kFrontEnd, "-zfe=Lchar-unsigned");
    add(s, kPreprocessor, "-D_CHAR_UNSIGNED");
  }
  if (s.sources.empty()) return;
  add(s, kPreprocessor, "-zva=lg=" + work[kLog]);
  add(s, kPreprocessor, "-zva=mc=" + work[kMacros]);
  add(s, kFrontEnd, "-zva=xr=" + work[kCrossReference]);
  add(s, kFrontEnd, "-zva=dt=" + work[kData]);
  add(s, kFrontEnd, "-zva=cl=" + work[kCalls]);
  add(s, kFrontEnd, "-zva=sl=" + work[kStatements]);
  for (const LogWord& w : kLogWords) {
    add(s, kLogProgram, w.key);
    add(s, kLogProgram, work[w.file]);
  }
  if (japanese && (s.family == 742 || s.family == 513 || s.family == 318)) {
    const std::string family = std::to_string(s.family);
    add(s, kPreprocessor, "-msg=" + family_directory(s) + "/qcc" + family + "p_s.msg");
    add(s, kFrontEnd, "-zfe=Mb" + family_directory(s) + "/qcc" + family + "_s.msg");
  }
}

std::vector<std::string> command_words(const AnadrvSettings& s, Slot slot, const std::vector<std::string>& after) {
  std::vector<std::string> words{s.tools[slot].program};
  words.insert(words.end(), s.tools[slot].words.begin(), s.tools[slot].words.end());
  for (const std::string& w : after)
    if (!w.empty()) words.push_back(w);
  return words;
}

std::string shown_command(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& w : words) {
    if (!line.empty()) line += ' ';
    if (w.find(' ') != std::string::npos)
      line.append("\"").append(w).append("\"");
    else
      line += w;
  }
  return line;
}

}  // namespace anadrv
