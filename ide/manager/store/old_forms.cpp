// The two older forms of the project file. Until their conversions are
// in, such a file is refused with the format message rather than read
// as something it is not.
#include "ide/manager/model/project/project.h"
#include "ide/manager/store/prj_sections.h"
#include "ide/manager/store/project_file.h"

int ManConvertFirstForm(CManProject&, const std::string& path) {
  ManPrjReportFormat(path, "Version", "DLLVer");
  return 0;
}

int ManReadSingleConfigForm(CManProject&, const std::string& path) {
  ManPrjReportFormat(path, "Version", "PRJVer");
  return 0;
}

int ManWriteSingleConfigForm(CManProject&, const std::string&) { return 0; }
