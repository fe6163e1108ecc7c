/*
 * Loads a project file into a local store and tests its keys in a fixed order, handing back the
 * first refusal met, so one file yields at most one message. The load comes first, then the keys
 * asked for whatever the version, then the PrjInfo keys, asked for only when PRJVer is 1 or more.
 * A refusal holds a message id and a detail, which ManProjectRefusalText joins for display.
 */
#include "ide/manager/store/project_check.h"

#include "ide/manager/store/prj_file.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"

namespace {

// The project reader's own message for a key it needs and misses.
constexpr uint32_t kManMsgBadFormat = 8064;
constexpr int64_t kValueRoom = 2048;

// The value of a key in the first section of its name, as the manager's
// checked reads take it; nullopt when the key is not there.
std::optional<std::string> value_of(const CPrjFile& store, std::string_view section, const char* key) {
  const CSectionKey* s = store.FindSection(section);
  if (s == nullptr) return std::nullopt;
  std::string out;
  // A result of kValueRoom - 2, here 2046, is taken as a missing key; any other result counts as
  // present, whatever the text.
  if (s->GetValue(key, out, kValueRoom) == kValueRoom - 2) return std::nullopt;
  return out;
}

ManProjectRefusal bad_format(const std::string& path, std::string_view section, std::string_view key) {
  std::string detail = path;
  detail.append(" [").append(section).append("]-[").append(key).append("]");
  return {kManMsgBadFormat, std::move(detail)};
}

}  // namespace

std::optional<ManProjectRefusal> ManCheckProjectFile(const std::string& path) {
  CPrjFile store(path);
  if (!store.Load(path)) {
    const bool missing = store.LoadFault() == plat::InputFault::kMissing;
    return ManProjectRefusal{missing ? kManMsgFileNotFound : kManMsgCannotReadFile, path};
  }
  if (const auto tool = value_of(store, "RUNSET", "Tool"); tool && ManProfileTextToInt(*tool) != 0)
    return bad_format(path, "RUNSET", "Tool");
  if (!value_of(store, "CPUTYPE", "CpuSerise")) return bad_format(path, "CPUTYPE", "CpuSerise");
  if (!value_of(store, "PRJKIND", "mode")) return bad_format(path, "PRJKIND", "mode");
  const auto version = value_of(store, "Version", "PRJVer");
  // With PRJVer missing or below 1 the PrjInfo keys do not apply, and the file is accepted as it
  // stands.
  if (!version || ManProfileTextToInt(*version) < 1) return std::nullopt;
  const auto count = value_of(store, "PrjInfo", "Count");
  // A missing count becomes 0 and is refused like one. A count of 2 needs PrjInfo-0 and PrjInfo-1,
  // then Active.
  const int32_t n = count ? ManProfileTextToInt(*count) : 0;
  if (n < 1) return bad_format(path, "PrjInfo", "Count");
  for (int32_t i = 0; i < n; ++i) {
    const std::string key = "PrjInfo-" + std::to_string(i);
    if (!value_of(store, "PrjInfo", key.c_str())) return bad_format(path, "PrjInfo", key);
  }
  if (!value_of(store, "PrjInfo", "Active")) return bad_format(path, "PrjInfo", "Active");
  return std::nullopt;
}

std::string ManProjectRefusalText(const ManProjectRefusal& refusal, bool japanese) {
  return ManLoadString(refusal.message, japanese) + refusal.detail;
}
