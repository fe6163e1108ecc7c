// The About box's lines: the language tools found along the manager's
// PATH, with the version line each prints, or only their paths.
#include <cstdio>
#include <string>

#include "ide/manager/options/tool_version.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/shell/exports/buffers.h"
#include "ide/manager/shell/module/module_state.h"
#include "ide/manager/shell/module/module_texts.h"

namespace {

// The search's own result is not examined: the caller gets whatever it left in program, which
// starts out empty.
std::string tool_path(int kind, int converter) {
  std::string program;
  ManFindToolInPath(kind, program, converter);
  return program;
}

// The first pass measures, the second writes. The format must take exactly one string; a
// formatting error gives an empty line.
std::string filled(const char* format, const std::string& text) {
  const int n = std::snprintf(nullptr, 0, format, text.c_str());
  std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
  std::snprintf(out.data(), out.size() + 1, format, text.c_str());
  return out;
}

// A null buffer or an index out of range leaves the caller's memory untouched. The copy knows no
// buffer size, so the caller must provide room for the whole line.
void copy_line(int index, char* buffer) {
  const auto& lines = ManModule().about;
  if (!buffer || index < 0 || static_cast<size_t>(index) >= lines.size()) return;
  ManCopyUnsized(lines[static_cast<size_t>(index)], buffer);
}

}  // namespace

// Builds the list that GetAboutMsg() reads, so it has to be called first. Three tools would give 1
// + 2 * 3 = 7 lines.
MAN_EXPORT int GetAboutMsgCount() {
  ManExportScope scope;
  auto& lines = ManModule().about;
  lines.assign(1, kManAboutHeading);
  for (const ManAboutTool& t : kManAboutTools) {
    const std::string path = tool_path(t.kind, t.converter);
    std::string version;
    if (!ManGetToolVersionText(t.kind, path, version) || version.empty()) version = t.fallback;
    lines.push_back(filled(" - %s", version));
    lines.push_back(filled("   File Path  : %s", path));
  }
  return static_cast<int>(lines.size());
}

// Refills the same list, so lines from GetAboutMsgCount() are gone afterwards.
MAN_EXPORT int GetAboutHideMsgCount() {
  ManExportScope scope;
  auto& lines = ManModule().about;
  lines.assign(1, kManAboutHeading);
  for (const ManAboutHiddenLine& l : kManAboutHidden) lines.push_back(filled(l.format, tool_path(l.kind, l.converter)));
  return static_cast<int>(lines.size());
}

MAN_EXPORT void GetAboutMsg(int index, char* buffer) { copy_line(index, buffer); }
MAN_EXPORT void GetAboutHideMsg(int index, char* buffer) { copy_line(index, buffer); }
