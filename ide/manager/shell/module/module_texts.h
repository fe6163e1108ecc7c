// The module's own texts that the engine's message table does not hold:
// the Save As line, the About box's heading and the tools' names for a
// tool that prints no version.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct ManTextRow {
  uint32_t id;
  const char* japanese;
  const char* english;
};
inline constexpr uint32_t kManTextProjectFile = 8670;
std::string ManModuleString(uint32_t id);

inline constexpr const char* kManAboutHeading = "Language Tools";

struct ManAboutTool {
  int kind;       // the tool kind of the path search and version query
  int converter;  // the converter table entry, -1 for the other tools
  const char* fallback;
};
inline constexpr std::array<ManAboutTool, 8> kManAboutTools{{
    {0, -1, "Compiler"},
    {1, -1, "Assembler"},
    {2, -1, "Linker"},
    {3, -1, "Librarian"},
    {4, 0, "KV-OMF to S-FORMAT Converter"},
    {4, 1, "KV-OMF to INTEL-HEX Converter"},
    {4, 2, "KV-OMF to INTEL-EXT-HEX Converter"},
    {4, 3, "KV-OMF to HEX Converter"},
}};
// The short list's lines, each filled with the tool's path.
struct ManAboutHiddenLine {
  int kind;
  int converter;
  const char* format;
};
inline constexpr std::array<ManAboutHiddenLine, 5> kManAboutHidden{{
    {0, -1, " - Compiler  : %s"},
    {1, -1, " - Assembler : %s"},
    {2, -1, " - Linker    : %s"},
    {3, -1, " - Librarian : %s"},
    {4, 0, " - Converter : %s"},
}};
