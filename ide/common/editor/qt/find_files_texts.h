// The find windows' Japanese texts, Shift JIS bytes by control id
// (0 the title).
#pragma once

#include <span>

namespace cmn::qt {

struct FindFilesText {
  int id;
  const char* ja;
};
extern const std::span<const FindFilesText> kFindFilesJapanese;
// The find dialog's and the keyword list's.
extern const std::span<const FindFilesText> kFindJapanese;
extern const std::span<const FindFilesText> kKeywordListJapanese;

}  // namespace cmn::qt
