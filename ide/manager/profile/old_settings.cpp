#include "ide/manager/profile/old_settings.h"

#include "ide/manager/profile/macros.h"
#include "ide/manager/profile/profile.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/profile/tool_entry.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/paths.h"

namespace {

constexpr int32_t kMaxOldCommands = 4096;

std::string key(std::string_view stem, int n) { return std::string(stem) + std::to_string(n); }

std::string key(std::string_view stem, int n, int m) {
  return std::string(stem) + std::to_string(n) + "_" + std::to_string(m);
}

// The text up to the next comma (a pair's trail byte is never one) and
// the rest after it.
std::string take_field(std::string_view& rest) {
  for (size_t i = 0; i < rest.size(); i += ManCharLen(rest, i)) {
    if (rest[i] == ',') {
      std::string field(rest.substr(0, i));
      rest.remove_prefix(i + 1);
      return field;
    }
  }
  std::string field(rest);
  rest = {};
  return field;
}

}  // namespace

int32_t ManReadOldUtilityCount(std::string_view ini_path) {
  return ManAppProfileGetInt("Utility", "UtyNum", ini_path, 0);
}

void ManConvertOldToolMacros(std::string& text) {
  for (const std::string_view mark : {"%d\\", "%D\\", "%x\\"}) {
    for (size_t at = 0; (at = ManFind(text, mark, at)) != std::string::npos;) {
      text.erase(at + 2, 1);
      at += 2;
    }
  }
}

int ManImportOldTool(int index, std::string_view ini_path, ManToolEntry& entry) {
  const std::string text = ManAppProfileGetString("Utility", key("Uty", index + 1), ini_path);
  std::string_view rest = text;
  const std::string program = take_field(rest);
  const std::string title = take_field(rest);
  const std::string flag = take_field(rest);
  std::string option = take_field(rest);
  // The additional options are the rest of the text, commas and all.
  std::string add_option(1, ' ');
  add_option += rest;
  ManConvertOldToolMacros(option);
  ManConvertOldToolMacros(add_option);
  entry.SetExeName(program);
  entry.SetTitle(title);
  entry.SetUseOutput(flag == "0");
  entry.SetAddOptDialog(flag == "0");
  entry.SetOption(option);
  entry.SetAddOption(add_option);
  entry.SetDirectory({});
  entry.SetFileData({});
  entry.SetDisable(0);
  return 1;
}

int ManImportOldTool(int index, std::string_view ini_path) {
  ManToolEntry entry;
  ManImportOldTool(index, ini_path, entry);
  return ManToolWriteEntry(ManToolEntrySection(ManToolListSection(-1), index), entry);
}

int ManImportOldCustomizeBuild(std::string_view old_section, std::string_view target_section,
                               std::string_view ini_path) {
  int32_t count = ManAppProfileGetInt(old_section, "Count", ini_path, 0);
  if (count < 0) count = 0;
  if (count > kMaxOldCommands) count = kMaxOldCommands;
  ManProfileBatch batch;
  ManAppProfileDeleteSection(target_section);
  int ok = 1;
  for (int i = 1; i <= count; ++i) {
    ManToolEntry entry;
    entry.SetTitle({});
    entry.SetDisable(ManEqualNoCase(ManAppProfileGetString(old_section, key("Entry", i), ini_path), "ON") ? 0 : 1);
    entry.SetExeName(ManAppProfileGetString(old_section, key("Lmn", i), ini_path));
    const std::string option_file = ManAppProfileGetString(old_section, key("LmnOptFile", i), ini_path);
    if (option_file.empty()) {
      entry.SetOption(ManAppProfileGetString(old_section, key("LmnOpt", i, 1), ini_path));
    } else if (ManFind(option_file, "%S%") != std::string::npos) {
      std::string option = option_file;
      ManConvertOldTempFileMark(option);
      entry.SetOption(option);
      int32_t lines = ManAppProfileGetInt(old_section, key("LmnOptCount", i), ini_path, 0);
      if (lines > kMaxOldCommands) lines = kMaxOldCommands;
      std::string data;
      for (int j = 1; j <= lines; ++j) data += ManAppProfileGetString(old_section, key("LmnOpt", i, j), ini_path) + "\r\n";
      entry.SetFileData(data);
    } else {
      entry.SetOption(option_file);
    }
    entry.SetUseOutput(1);
    entry.SetDirectory("%x");
    ok &= ManToolWriteEntry(ManToolEntrySection(target_section, i - 1), entry);
  }
  ok &= ManAppProfileWriteCount(target_section, count);
  return ok & batch.finish();
}
