// What a configuration prepares for a tool step: the option file (written
// when the step forces it or it is missing), the command line its option
// object forms with the macros expanded, and the include scan's files.
#include <climits>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/options/series_options.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

// The option file written whole, again while the user answers Retry: 1
// when written.
int write_option_file(const std::string& file, const std::string& text) {
  int answer;
  while ((answer = CToolOption::WriteTextFile(file, text)) == kManAnswerRetry) {
  }
  return answer == 1 ? 1 : 0;
}

// Expanded into out when it is a line a tool can be given.
bool expand_line(const std::string& line, std::string& out, CManConfig* config, CManPrjMember* member) {
  out.clear();
  std::string expanded;
  if (ManExpandResponseMacros(line, expanded, config, member) < 0) return false;
  // A line of exactly kManCommandBuffer characters is refused too, which leaves room for a
  // terminator.
  if (expanded.empty() || expanded.size() >= kManCommandBuffer) return false;
  out = std::move(expanded);
  return true;
}

}  // namespace

// Gives the nonzero value of MakeCommandLine with both strings filled, or 0 with both left empty.
// The option file is settled before the command line is formed, because the line names it.
int CManConfigOptions::PrepareToolCommand(CManPrjMember* member, int kind, std::string& command, std::string& text,
                                          int force) {
  command.clear();
  text.clear();
  CManConfig* self = static_cast<CManConfig*>(this);
  CManPrjMember* source_item = nullptr;
  if (kind == kManToolCompiler || kind == kManToolAssembler)
    source_item = member;
  else if (kind == kManToolLinker || kind == kManToolLibrarian || kind == kManToolConverter)
    source_item = GetLoadModule();
  // Ends the call for a kind that is none of the five and for a step on the load module when the
  // configuration has none.
  if (source_item == nullptr) return 0;
  std::string source = source_item->GetFullPath();
  if (ManGetRelPathMode() && GetProject() != nullptr) {
    std::string relative;
    ManMakeRelativePath(source, relative, GetProject()->GetFolder());
    source = relative;
  }
  // Compiler and assembler steps use the options of the one source, the later tools those of the
  // whole configuration. The comparison relies on the order of the tool kind constants, so a new
  // kind must be placed with that in mind.
  CManPrjMember* const for_member = kind <= kManToolAssembler ? member : nullptr;
  std::unique_ptr<CToolOption> option = GetToolOption(kind, for_member, 1);
  if (!option) {
    ManMessageBox(kManMsgNoMemory);
    return 0;
  }
  std::string option_file;
  GetToolFileName(option.get(), for_member, option_file, kManFileOption);
  if (option_file.empty()) return 0;
  // Without force an existing option file is used as it stands, whatever the options are now; a
  // caller that knows they changed has to pass force.
  if (force || !ManCheckFileExists(option_file, 0)) {
    std::string rendered;
    if (!RenderOptionTextChecked(option.get(), for_member, 0, 0, 0, rendered)) return 0;
    if (!write_option_file(option_file, rendered)) return 0;
  }
  const std::string cpu_info = GetCpuInfoFile(1);
  std::string shown, info, line;
  option->MakeCommandText(source, option_file, cpu_info, shown, info);
  const int made = option->MakeCommandLine(source, option_file, cpu_info, line, info, kManCommandBuffer);
  if (!made) return 0;
  if (!expand_line(line, command, self, for_member)) {
    command.clear();
    return 0;
  }
  ManExpandResponseMacros(shown, text, self, for_member);
  return made;
}

// Leaves the build's own option file alone: the scan gets a separate one, written anew at each
// call, and its own output file.
int CManConfigOptions::PrepareDependencyScan(CManPrjMember* member, int kind, std::string& command) {
  command.clear();
  if (member == nullptr) return 0;
  CManConfig* self = static_cast<CManConfig*>(this);
  std::unique_ptr<CToolOption> option = GetToolOption(kind, member, 1);
  if (!option) {
    ManMessageBox(kManMsgNoMemory);
    return 0;
  }
  const std::string base = GetOptionFolder(1) + member->GetOutputBaseName();
  // With no base name the files would be called just ".oci" and ".tpi", shared by every such
  // member.
  if (member->GetOutputBaseName().empty()) return 0;
  // A base name of main gives main.oci for the compiler or main.oai for the assembler, with
  // main.tpi as the scan's output.
  const std::string scan_options = base + (kind == kManToolAssembler ? ".oai" : ".oci");
  const std::string scan_output = base + ".tpi";
  std::string text;
  if (ManExpandResponseMacros(option->GetPreprocessOptionText(), text, self, member) < 0) return 0;
  // The old file goes first, so that options of an earlier scan are not left behind if the write
  // fails.
  ManDeleteFiles(scan_options, 0);
  if (!write_option_file(scan_options, text)) return 0;
  std::string source = member->GetFullPath(), line;
  if (!option->MakePreprocessCommandLine(source, scan_options, scan_output, GetCpuInfoFile(1), line,
                                         kManCommandBuffer))
    return 0;
  return expand_line(line, command, self, member) ? 1 : 0;
}

// Returns 0 both when no list is asked for and when its name cannot be used, and out is empty in
// each case. The caller in the source step takes either as nothing to move.
int CManConfigOptions::GetAssemblerListName(CManPrjMember* member, std::string& out) {
  out.clear();
  std::unique_ptr<CToolOption> option = ManSeriesToolOption(kManToolAssembler);
  if (!option) {
    ManMessageBox(kManMsgNoMemory);
    return 0;
  }
  std::string pattern;
  if (!option->GetListFileName(pattern, kManNameBuffer, 0) || pattern.empty()) return 0;
  ManExpandResponseMacros(pattern, out, static_cast<CManConfig*>(this), member);
  // PATH_MAX counts the terminator, so the longest name accepted has PATH_MAX - 1 characters.
  if (out.empty() || out.size() >= static_cast<size_t>(PATH_MAX)) {
    out.clear();
    return 0;
  }
  return 1;
}
