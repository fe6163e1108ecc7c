// One tool step at a time: the customize-build lists around the tool, its
// command line and option file, the project folder entered, the echo, the
// run through the host's runner and the results combined.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>

#include "ide/manager/build/engine.h"
#include "ide/manager/build/source_step.h"
#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/options/include_list.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/profile/settings_tables.h"
#include "ide/manager/series/series_tables.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/util/command_text.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/util/rtos_configurator.h"
#include "platform/input_file.h"
#include "platform/signals.h"

namespace {

// The customize-build lists of each step.
inline constexpr int kListAsmBefore = 0, kListCcBefore = 2, kListLnkBefore = 4, kListLibBefore = 6,
                     kListCnvBefore = 8, kListConfigBefore = 10;

// "(name)", after the message of a program not found.
std::string in_parentheses(const std::string& name) {
  std::string text = "(";
  text.append(name).append(")");
  return text;
}

bool stopping(int r) { return ManStopsBuild(r); }

// An option file is a few lines a switch; a linker's that names thousands
// of modules is far below this.
inline constexpr size_t kEchoedFileMax = size_t{16} << 20;

// Two results as one: a run that did not start (below 0) is never hidden
// by a worse code of one that did, so the build reports it and stops.
int worse(int a, int b) { return a < 0 || b < 0 ? std::min(a, b) : std::max(a, b); }

CManBuilder* builder() {
  CManSettings* s = ManGetSettings();
  return s != nullptr ? &s->builder() : nullptr;
}

}  // namespace

// Turns a pending stop signal into the engine's own abort, so the rest of the build needs to look
// at the abort flag alone.
void ManAbortOnStopSignal() {
  if (plat::abort_requested()) ManAbort();
}

// Runs one command through the host and waits for its result. The signal check stands on both
// sides of the run: before it, so that a stop already asked for goes through ManAbort before the
// flag is read, and after it, so that a stop that came while the tool ran is taken up before the
// next step.
int ManExecCommand(const std::string& command) {
  ManAbortOnStopSignal();
  CManBuilder* b = builder();
  // The same -1 as for a program that did not start; a caller that must tell the two apart asks
  // GetAbortFlag, as ManToolEntry::Run does.
  if (b != nullptr && b->GetAbortFlag()) return -1;
  const int r = ManGetHost().exec_command(command, 1);
  ManAbortOnStopSignal();
  return r;
}

int ManExecRedirectFile(const std::string& command, const std::string& file) {
  ManAbortOnStopSignal();
  CManBuilder* b = builder();
  if (b != nullptr && b->GetAbortFlag()) return -1;
  const int r = ManGetHost().exec_redirect_file(command, file);
  ManAbortOnStopSignal();
  return r;
}

void ManEchoCommand(const std::string& command, const std::string& option_file) {
  ManOutputLine(0);
  std::string line = "( Command Line: ";
  line.append(command).append(")");
  ManOutputLine(0, line);
  if (!option_file.empty()) {
    ManOutputLine(0, "( Option File )");
    // Only a regular file within the bound: a FIFO under the option
    // file's name must not hold the build.
    plat::InputFile in;
    plat::InputFileOptions options;
    options.max = kEchoedFileMax;
    options.note = false;
    // A file that cannot be read is no error here: the heading is shown without lines and the
    // build goes on.
    if (in.read(option_file, options) == plat::InputFault::kNone) {
      const std::string_view text(reinterpret_cast<const char*>(in.bytes().data()), in.size());
      // Cuts the text at each newline and drops a carriage return before it: "a\r\nb" gives "a"
      // and "b". Without a last newline, end is the text's size and at goes one past it, which
      // ends the loop; a text that ends in a newline gives no extra empty line.
      for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(at, end - at);
        at = end + 1;
        if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
        // Only the line shown is cut to 511 bytes; the option file stays as it is.
        ManOutputLine(0, piece.substr(0, 511));
      }
    }
  }
  ManOutputLine(0, "-----");
}

// The answer is read from the name the search leaves: one with a slash counts as found (1), a bare
// one is reported by that name and gives 0.
int ManCheckToolInPath(int kind, int converter_format) {
  std::string name;
  ManFindToolInPath(kind, name, converter_format);
  if (name.find('/') != std::string::npos) return 1;
  ManOutputLine(kManStrNotInPath, {}, in_parentheses(name));
  return 0;
}

// The header command is made here only for its first word, the program; nothing is run. Empty
// without a configurator or when it gives no command.
std::string ManGetConfiguratorProgram() {
  ManRtosConfigurator* c = ManGetRtosConfigurator();
  if (c == nullptr) return {};
  std::string command, display, title;
  c->make_header_command(command, display, title, 1);
  const std::vector<std::string> words = ManSplitCommandText(command);
  return words.empty() ? std::string() : words.front();
}

// A program named with a folder is checked where it is, a bare one is looked for along the PATH of
// the settings. Empty means not found, which both callers rely on.
std::string ManFindConfiguratorFolder() {
  std::string program = ManGetConfiguratorProgram();
  if (program.empty()) return {};
  if (program.find('/') != std::string::npos)
    return ManCheckFileExists(program, 0) ? ManSplitPathParts(program, kManPartsDriveFolder) : std::string();
  CManSettings* s = ManGetSettings();
  const std::string path = s != nullptr ? s->GetEnvVarValue("PATH") : std::string();
  if (!ManFindFileInFolders(program, {path}, ":")) return {};
  // The search must have put the found path into program, as the folder is taken from it.
  return ManSplitPathParts(program, kManPartsDriveFolder);
}

int ManCheckConfiguratorInPath() {
  if (!ManFindConfiguratorFolder().empty()) return 1;
  ManOutputLine(kManStrNotInPath, {}, in_parentheses(ManGetConfiguratorProgram()));
  return 0;
}

// Changes the folder of the whole process, so commands started later and relative names depend on
// it. Gives 1 when the project's folder is the current one, already or after the change; a null
// project gives 0 with no message.
int ManEnterProjectDirectory(CManProject* project) {
  if (project == nullptr) return 0;
  const std::string folder = project->GetFolder();
  if (ManCurrentFolder() == folder) return 1;
  if (::chdir(folder.c_str()) == 0) return 1;
  ManOutputLine(kManStrNoCurrentDir);
  return 0;
}

// Runs a list's entries in order up to the first result that stops the build, which is returned at
// once. Otherwise the greatest result counts: 0, 1, 0 gives 1 if 1 does not stop the build. No
// project or no list gives 0.
int CManBuilder::RunCommandList(int list, const std::string& file, CManConfig* config, CManPrjMember* item) {
  CManProject* project = config != nullptr ? config->GetProject() : nullptr;
  ManToolList* entries = project != nullptr ? project->GetCommandList(list) : nullptr;
  if (entries == nullptr) return 0;
  int worst = 0;
  for (const auto& e : *entries) {
    const int r = e->Run(file, kManRunAtBuild, config, item);
    if (stopping(r)) return r;
    worst = std::max(worst, r);
  }
  return worst;
}

int CManBuilder::build_step(CManConfig* config, CManFileMember* member, int kind, int rewrite) {
  ManSourceStep step;
  // A value here means the step ended before its tool: neither the command nor the closing half
  // runs then. Otherwise step holds the command and what the closing half needs.
  if (const std::optional<int> ended = ManBeginSourceStep(*this, config, member, kind, rewrite, step)) return *ended;
  return ManEndSourceStep(*this, step, ManExecCommand(step.command));
}

int CManBuilder::CompileMember(CManConfig* config, CManFileMember* member, int rewrite) {
  return build_step(config, member, kManToolCompiler, rewrite);
}

int CManBuilder::AssembleMember(CManConfig* config, CManFileMember* member, int rewrite) {
  return build_step(config, member, kManToolAssembler, rewrite);
}

// The one path for linker, librarian and converter; kind chooses the command lists, the message
// and the file that is replaced.
int CManBuilder::link_step(CManConfig* config, int kind, int rewrite) {
  if (config == nullptr || config->GetProject() == nullptr) return -1;
  // Each list to run after a tool has the number following its list before, so the linker uses 4
  // and 5; before_list + 1 below depends on that pairing.
  const int before_list = kind == kManToolLinker      ? kListLnkBefore
                          : kind == kManToolLibrarian ? kListLibBefore
                                                      : kListCnvBefore;
  const std::string target = config->GetLoadModulePath(0);
  const int before = RunCommandList(before_list, target, config, nullptr);
  if (kind == kManToolLibrarian) ManDeleteFiles(target, 0);
  std::string command, text;
  if (!config->PrepareToolCommand(nullptr, kind, command, text, rewrite)) {
    ManMessageBox(8111, {}, {}, 1);
    return -1;
  }
  if (!ManEnterProjectDirectory(config->GetProject())) return -1;
  std::unique_ptr<CToolOption> option;
  // The converter needs its option even when nothing is echoed, because the name of its output is
  // asked of it further down.
  if (kind == kManToolConverter || ManGetShowCompileOptions()) {
    option = config->GetToolOption(kind, nullptr, 1);
    if (!option) return -1;
  }
  if (option) ManEchoStep(config, option.get(), nullptr, command, text);
  std::string shown = target;
  if (kind == kManToolLinker) {
    ManOutputLine(kManStrLinking);
    ManDeleteFiles(target, 0);
  } else if (kind == kManToolLibrarian) {
    ManOutputLine(kManStrMakingLibrary);
  } else {
    ManOutputLine(kManStrConverting);
    // From here shown is the converted file, no longer the load module the step was given.
    config->GetToolFileName(option.get(), nullptr, shown, kManFileConverted);
    if (!shown.empty()) ManDeleteFiles(shown, 0);
  }
  const int r = ManExecCommand(command);
  // A failed tool's partial output must not pass for a good one. For the converter that is the
  // converted file; the load module stays.
  if (ManToolFailed(r)) ManRemoveOutputs({kind == kManToolConverter ? shown : target});
  if (stopping(r)) return r;
  ManOutputLine(0, shown);
  const int after = RunCommandList(before_list + 1, target, config, nullptr);
  // With before -1, r 0 and after 0 this gives -1, where a plain maximum would give 0.
  return worse(worse(before, r), after);
}

int CManBuilder::RunLinker(CManConfig* config, int rewrite) { return link_step(config, kManToolLinker, rewrite); }

int CManBuilder::RunLibrarian(CManConfig* config, int rewrite) {
  return link_step(config, kManToolLibrarian, rewrite);
}

int CManBuilder::RunConverter(CManConfig* config, int rewrite) {
  return link_step(config, kManToolConverter, rewrite);
}

// A null compiled asks for the header step, which runs no command lists; otherwise it is the build
// step, with its lists around the run. Without a configurator there is nothing to do and the
// result is 0.
int CManBuilder::kernel_step(CManConfig* config, const std::string& config_file, int* compiled, int force) {
  if (config == nullptr || config->GetProject() == nullptr) return -1;
  ManRtosConfigurator* c = ManGetRtosConfigurator();
  if (c == nullptr) return 0;
  std::string command, display, title;
  int before = 0;
  if (compiled != nullptr) {
    c->execute_command(command, display, title, *compiled, force);
    // No command means nothing to build, so the list before is not run either.
    if (command.empty()) return 0;
    before = RunCommandList(kListConfigBefore, config_file, config, nullptr);
  } else {
    c->make_header_command(command, display, title, force);
    if (command.empty()) return 0;
  }
  if (!ManEnterProjectDirectory(config->GetProject())) return -1;
  const std::string folder = ManFindConfiguratorFolder();
  // The configurator names its program bare; it runs from where it lies.
  const std::string line = folder.empty() ? command : folder + command;
  if (ManGetShowCompileOptions()) {
    // With the option set the full command line is shown, else the configurator's display text,
    // and nothing when that is empty.
    if (ManReadOption(kManOptDisplayHideOption, 0))
      ManEchoCommand(line, {});
    else if (!display.empty())
      ManEchoCommand(folder + display, {});
  }
  ManOutputLine(0, title);
  const int r = ManExecCommand(line);
  if (compiled == nullptr) return r;
  *compiled = 1;
  // By now compiled is already set, so the caller sees 1 even when this result stops the build.
  if (stopping(r)) return r;
  const int worst = std::max(before, r);
  return std::max(worst, RunCommandList(kListConfigBefore + 1, config_file, config, nullptr));
}

int CManBuilder::RunKernelHeaderStep(CManConfig* config, const std::string& config_file, int force) {
  return kernel_step(config, config_file, nullptr, force);
}

int CManBuilder::RunKernelBuildStep(CManConfig* config, const std::string& config_file, int& compiled, int force) {
  return kernel_step(config, config_file, &compiled, force);
}

// Scans each source marked for this configuration and records the includes found as its
// dependencies. The result is that of the last source looked at, or -1 when there was none.
int CManBuilder::UpdateDependencies(CManConfig* config) {
  if (config == nullptr || config->GetProject() == nullptr) return -1;
  ManEnterProjectDirectory(config->GetProject());
  int result = -1;
  const int index = config->GetConfigIndex();
  for (ManPos p = config->GetFirstMemberPos(); p != nullptr;) {
    // GetNextMember moves p on, so the continue statements below cannot repeat a member.
    CManFileMember* m = config->GetNextMember(p);
    if (m == nullptr || !m->GetBuildFlag(index) || !ManIsCompileInput(m->GetKind())) continue;
    const int kind = ManIsCSource(m->GetKind()) ? kManToolCompiler : kManToolAssembler;
    ManOutputLine(0, {}, m->GetFullPath());
    if (const int refused = ManCheckSourceFile(m->GetFullPath())) {
      result = refused;
      continue;
    }
    std::string command;
    config->PrepareDependencyScan(m, kind, command);
    const std::string out = config->GetOptionFolder(1) + m->GetOutputBaseName() + ".tpi";
    const std::string opt = config->GetOptionFolder(1) + m->GetOutputBaseName() + (kind ? ".oai" : ".oci");
    result = command.empty() ? -1 : ManExecRedirectFile(command, out);
    std::vector<std::string> files, notes;
    // The list must be read before the scan's files are deleted below; kManOptDbgInclude keeps
    // them.
    ManReadIncludeList(ManCurrentFolder(), out, files, notes);
    if (!ManReadOption(kManOptDbgInclude, 0)) {
      ManDeleteFiles(out, 0);
      ManDeleteFiles(opt, 0);
      if (kind == kManToolAssembler) ManDeleteFiles(ManPathWithNewName(opt, ".as"), 0);
    }
    for (const std::string& f : files) ManOutputLine(0, " - ", f);
    if (!config->UpdateMemberDependencies(m, files, kManNameFull)) break;
    for (const std::string& n : notes) ManOutputLine(0, n);
    // Tested last, so that even a failing scan has its files removed and its includes recorded.
    // Results 0 to 2 go on to the next source.
    if (result < 0 || result > 2) return result;
  }
  return result;
}
