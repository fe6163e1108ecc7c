#include "ide/manager/series/tool_paths.h"

#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/paths.h"

void ManFindToolInPath(int kind, std::string& program, int converter_format) {
  if (kind == kManToolConverter)
    program = converter_format >= 0 && static_cast<size_t>(converter_format) < kManConverterPrograms.size()
                  ? kManConverterPrograms[static_cast<size_t>(converter_format)]
                  : "";
  else
    program = ManGetCpuSeries().GetToolProgramName(kind);
  if (program.empty()) return;
  // The manager's own PATH, the one its tools get, and never this
  // process's: the IDE's environment is not the tools'.
  const CManSettings* settings = ManGetSettings();
  if (settings == nullptr) return;
  const std::string path = settings->GetEnvVarValue("PATH");
  if (!path.empty()) ManFindFileInFolders(program, {path}, ":");
}

std::string ManGetToolInstallDir() {
  std::string root = ManGetEnvironmentValue("LUMTRA");
  if (root.empty()) root = ManGetHost().tool_root();
  ManEnsureTrailingBackslash(root);
  return root + "lib/" + ManGetHost().series_text() + "/";
}

std::string ManGetDefaultCpuInfoFileName() { return ManGetHost().series_text() + ".csv"; }

std::string ManGetDefaultCpuInfoFile() { return ManGetToolInstallDir() + ManGetDefaultCpuInfoFileName(); }
