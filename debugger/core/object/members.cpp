#include "debugger/core/object/members.h"

#include <cstdio>
#include <iterator>
#include <optional>

#include "common/cpuinfo/cpuinfo.h"
#include "debugger/core/bindings/ide_binders.h"
#include "debugger/engine/errors.h"

namespace {
inline constexpr int kFileNesting = 8;
inline constexpr size_t kLineSize = 2048;
inline constexpr uint32_t kErrNesting = 257, kErrCannotOpen = 515, kErrCannotClose = 514;
inline constexpr int kEndsSource = -2;
inline constexpr int32_t kChipNameSize = 64;
}  // namespace

int CBatchRunner::RunFile(const std::string& path, int, const char*, int, CCmdInterpreter& interpreter) {
  if (files_ >= kFileNesting) return err_push(kErrNesting);
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return err_push_text(kErrCannotOpen, path.c_str());
  ++files_;
  int result = 0;
  char line[kLineSize];
  while (std::fgets(line, sizeof line, f)) {
    for (char* c = line; *c; ++c)
      if (*c == '\n') *c = 0;
    const int r = interpreter.Execute(line);
    if (r == kEndsSource) break;
    if (r != 0) {
      result = r;
      break;
    }
  }
  if (std::fclose(f) != 0) err_push(kErrCannotClose);
  --files_;
  return result;
}

int CBatchRunner::RunCommandList(const char* text, CCmdInterpreter& interpreter) {
  if (lists_ >= kFileNesting) return err_push(kErrNesting);
  ++lists_;
  int result = 0;
  std::string all = text ? text : "";
  for (size_t at = 0; result == 0 && at <= all.size();) {
    size_t end = all.find(';', at);
    if (end == std::string::npos) end = all.size();
    const std::string line = all.substr(at, end - at);
    if (line.find_first_not_of(" \t") != std::string::npos) {
      const int r = interpreter.Execute(line.c_str());
      if (r != 0 && r != kEndsSource) result = r;
    }
    at = end + 1;
  }
  --lists_;
  return result;
}

std::string McuInformation::name() const {
  if (!chip_.empty()) return chip_;
  char name[kChipNameSize + 1] = "";
  if (CallUviManDLLGetMCUType(name, kChipNameSize) <= 0) return {};
  return name;
}

namespace {

// The chip types of the family names (compared with case); a name of the
// family root that is none of them selects type 1.
struct FamilyType {
  const char* family;
  int32_t chip_type;
};
inline constexpr FamilyType kFamilyTypes[] = {{"RQN16L", 0}, {"RQN16LX", 1}, {"RQN16H", 2},
                                              {"RQN16", 3},  {"RQN16F", 4},  {"RQN16FX", 5}};
static_assert(std::size(kFamilyTypes) == 6 && kFamilyTypes[5].chip_type == 5);
inline constexpr char kFamilyRoot[] = "RQN16";
inline constexpr int32_t kOtherFamilyType = 1;
inline constexpr int kNotOfTheFamily = 3;

}  // namespace

int McuInformation::Check(const std::string& tool_root) {
  chip_ = name();
  if (chip_.empty()) return error_ = 0;
  cpui::Reader reader;
  if (reader.look_up(cpui::Series::k513, chip_, tool_root, std::nullopt) != cpui::kFound) return error_ = 1;
  const std::string& family = *reader.family();
  if (family.find(kFamilyRoot) == std::string::npos) return error_ = kNotOfTheFamily;
  family_index_ = kOtherFamilyType;
  for (const FamilyType& row : kFamilyTypes)
    if (family == row.family) family_index_ = row.chip_type;
  return error_ = 0;
}
