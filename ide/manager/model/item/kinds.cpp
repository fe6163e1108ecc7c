#include "ide/manager/model/item/kinds.h"

#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/paths.h"

int ManGetMemberKindOfFile(std::string_view path, int file_format) {
  const int kind = ManGetCpuSeries().GetMemberKindOfExtension(ManSplitPathParts(path, kManPartExt));
  // The older format has no include-file members: a header is just
  // another file there.
  return kind == kManKindHeader && file_format == kManFormatOld ? kManKindOther : kind;
}
