/*
 * Opens a debug window from a text line and passes the decimal numbers after the kind to its
 * document as commands.
 */
#include "tools/dbgwin/window_lines.h"

#include <cstdlib>
#include <sstream>
#include <string_view>

#include "debugger/windows/bases/kinds/holder.h"

namespace dbgwin {

bool run_window_line(const std::string& line) {
  static constexpr std::string_view kWindow = ".window ";
  if (line.rfind(kWindow, 0) != 0) return false;
  std::istringstream words(line.substr(kWindow.size()));
  std::string kind_text;
  words >> kind_text;
  const auto kind = static_cast<int32_t>(std::strtol(kind_text.c_str(), nullptr, 16));
  CDebKindHolder* holder = DebKindHolder(kind);
  // True means the line was recognised, so it is returned even when no window opens.
  if (!holder || holder->OpenWindow({}, nullptr) != 1) return true;
  CCmnDoc* doc = holder->FindDocument(nullptr);
  for (int id = 0; doc && words >> id;) doc->OnCommand(id);
  return true;
}

}  // namespace dbgwin
