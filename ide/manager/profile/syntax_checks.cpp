#include "ide/manager/profile/syntax_checks.h"

#include <string>

#include "ide/manager/profile/macros.h"
#include "ide/manager/util/format_tokens.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

// The parts of a file macro that name a file, not a folder.
constexpr uint32_t kFileNameParts = kManPartBitFull | kManPartBitShortName | kManPartBitName | kManPartBitExt |
                                    kManPartBitShortFull | kManPartBitRelPath;
constexpr uint32_t kFolderParts = kManPartBitPath | kManPartBitShortPath | kManPartBitFolder;

enum class Walk { kAccepted, kTokenizerRefused, kRefused };

// Walks the placeholders of the expanded text: accept(c) for each
// conversion letter says whether it may stand there.
template <typename Accept>
Walk walk(const std::string& expanded, Accept accept, bool& used_conversion) {
  std::string_view rest = expanded;
  std::string element;
  while (!rest.empty()) {
    ManNextFormatElement(element, rest, false);
    if (element.empty()) return Walk::kTokenizerRefused;
    if (!ManLastFormatFlags().conversion) continue;
    if (!accept(element[1])) return Walk::kRefused;
    used_conversion = true;
  }
  return Walk::kAccepted;
}

// The two folder checks: the macros that name a file refuse the text, the
// folder macros count as macros.
int check_folder(std::string_view text, std::string_view accepted, uint32_t message) {
  ManMacroUsage u;
  std::string expanded;
  ManExpandMacros(text, expanded, {}, &u, nullptr, nullptr);
  const auto refuse = [&] {
    ManMessageBox(message, {}, ManLoadString(kManStrNotForRunDirectory));
    return 0;
  };
  if (u.tempfile || ((u.file | u.prjfile | u.loadmodulefile | u.optdatafile) & kFileNameParts)) return refuse();
  bool used = false;
  switch (walk(expanded, [&](char c) { return accepted.find(c) != std::string_view::npos; }, used)) {
    case Walk::kTokenizerRefused: return 0;
    case Walk::kRefused: return refuse();
    case Walk::kAccepted: break;
  }
  const bool macros = u.env || u.prjpath || u.objpath || u.lstpath || u.abspath || u.optpath ||
                      ((u.file | u.prjfile | u.loadmodulefile | u.optdatafile) & kFolderParts);
  return macros || used ? 1 : 2;
}

}  // namespace

int ManCheckEditorCommandSyntax(std::string_view text) {
  ManMacroUsage u;
  std::string expanded;
  ManExpandMacros(text, expanded, {}, &u, nullptr, nullptr);
  bool file = u.file != 0, line = false, used = false;
  const bool ok = Walk::kAccepted == walk(
      expanded,
      [&](char c) {
        if (c == 'f' || c == 'l') {
          bool& seen = c == 'f' ? file : line;
          if (seen) {
            ManMessageBox(kManMsgEditorTwice);
            return false;
          }
          seen = true;
          return true;
        }
        if (c == 'x') return true;
        ManMessageBox(kManMsgEditorSyntax);
        return false;
      },
      used);
  if (!ok) return 0;
  if (!file) {
    ManMessageBox(kManMsgEditorNoFile);
    return 0;
  }
  return 1;
}

int ManCheckEditorDirectorySyntax(std::string_view text) { return check_folder(text, "x", kManMsgEditorSyntax); }

int ManCheckToolOptionSyntax(std::string_view text) {
  std::string expanded;
  ManExpandMacros(text, expanded, {}, nullptr, nullptr, nullptr);
  bool used = false;
  const bool ok = Walk::kAccepted == walk(
      expanded,
      [](char c) {
        if (std::string_view("fFXdDeEaxA").find(c) != std::string_view::npos) return true;
        ManMessageBox(kManMsgToolSyntax);
        return false;
      },
      used);
  return ok ? 1 : 0;
}

int ManCheckToolDirectorySyntax(std::string_view text) { return check_folder(text, "dDx", kManMsgToolSyntax); }

bool ManCheckRunDirectory(const std::string& text) {
  constexpr uint32_t kMsgBadDirectory = 8039, kMsgMakeDirectory = 8202;
  // The folder macros a plain folder may still hold (%(CONFIGPATH) and the
  // like) name the folder the tool will start in.
  std::string folder;
  ManExpandToolCommand(text, folder, {}, 0, nullptr, nullptr);
  if (folder.empty()) return true;
  if (folder.front() != '/') return ManMessageBox(kMsgBadDirectory, {}, folder), false;
  switch (ManCheckDirectoryPath(folder)) {
    case 1: return true;
    case 0:
      // No keeps the folder as typed: it may be made before the tool runs.
      return ManMessageBox(kMsgMakeDirectory, {}, folder, 0, kManBoxYesNo) != kManAnswerYes ||
             ManCreateDirectoryPath(folder) == 1;
    default: return ManMessageBox(kManMsgBadFolderPath, {}, folder), false;
  }
}
