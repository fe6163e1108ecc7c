/*
 * Fills a function's display fields from its database record and the source file's present
 * modification time.
 */
#include "analyzer/cinspect/reports/globals/function_info.h"

#include <sys/stat.h>

#include <ctime>

#include "analyzer/format/db_format.h"
#include "analyzer/cinspect/database/analysis_db.h"
#include "common/ui/model/resources.h"

namespace cinspect {

FunctionInfo GetFunctionInfo(const DbFunction& f) {
  FunctionInfo info;
  info.name = f.name;
  info.language = std::string(1, 'C');
  info.sourcePath = std::string(f.sourcePath);
  // The size is the 32-bit number at offset 28, so a definition under 32 bytes shows 0.
  const int32_t size = f.definition.size() >= 32 ? static_cast<int32_t>(ana::get_u32(f.definition, 28)) : 0;
  info.sizeFigure = std::to_string(size);
  struct stat st {};
  std::tm local{};
  char stamp[128];
  const std::string format(ui::text(kTextTimeFormat));
  // An empty path, a failed call or a stamp too long for the buffer gives the substitute text.
  if (!info.sourcePath.empty() && ::stat(info.sourcePath.c_str(), &st) == 0 && ::localtime_r(&st.st_mtime, &local) &&
      std::strftime(stamp, sizeof stamp, format.c_str(), &local) > 0) {
    info.fileTime = stamp;
  } else {
    info.fileTime = std::string(ui::text(kTextNoFileTime));
  }
  return info;
}

}  // namespace cinspect
