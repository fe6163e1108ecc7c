// The facts the function information dialog shows of one defined
// function: its name, source, the source's modification time, language
// and the size figure of its definition record.
#pragma once

#include <string>

namespace cinspect {

struct DbFunction;

inline constexpr int kFunctionInfoDialog = 612, kTextTimeFormat = 3643, kTextNoFileTime = 3644;
namespace info_ids {
inline constexpr int kSource = 1012, kName = 1009, kLanguage = 1010, kTime = 1013, kSize = 1011;
}  // namespace info_ids

struct FunctionInfo {
  std::string sourcePath, name, language, fileTime, sizeFigure;
};

FunctionInfo GetFunctionInfo(const DbFunction& f);

}  // namespace cinspect
