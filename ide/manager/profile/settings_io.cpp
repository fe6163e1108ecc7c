#include "ide/manager/profile/settings_io.h"

#include <cstdio>

#include "ide/manager/profile/macros.h"
#include "ide/manager/profile/profile.h"
#include "ide/manager/profile/tool_entry.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/paths.h"

namespace {

// How far a stored count is followed: a damaged count must not make the
// manager read (or make) entries without end.
constexpr int32_t kMaxStoredItems = 4096;

std::string numbered(const char* format, int n) {
  char text[64];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

std::string entry_section(std::string_view prefix, int index) { return std::string(prefix) + std::to_string(index); }

const ManOptionRow* option_row(int number) {
  if (number < 1 || number > static_cast<int>(std::size(kManOptions))) return nullptr;
  return &kManOptions[number - 1];
}

const ManColorRow* color_row(int number) {
  if (number < 1 || number > static_cast<int>(std::size(kManMessageColors))) return nullptr;
  return &kManMessageColors[number - 1];
}

// The comma-separated fields of an older settings file's entry.
std::vector<std::string> fields(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); i += ManCharLen(text, i)) {
    if (text[i] == ',') {
      out.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  out.emplace_back(text.substr(start));
  return out;
}

int32_t bounded_count(int32_t n) { return n < 0 ? 0 : n > kMaxStoredItems ? kMaxStoredItems : n; }

}  // namespace

int32_t ManReadInitState() { return ManAppProfileGetInt(kManSection, kManInitValue, {}, 0); }

int ManMarkInitialised() { return ManAppProfileWriteInt(kManSection, kManInitValue, 1); }

int32_t ManReadOption(int number, int32_t def) {
  const ManOptionRow* row = option_row(number);
  if (row == nullptr) return 0;
  return ManAppProfileGetInt(kManModeSection, row->reader, {}, def);
}

int ManWriteOption(int number, int32_t value) {
  const ManOptionRow* row = option_row(number);
  if (row == nullptr || row->writer == nullptr) return 0;
  return ManAppProfileWriteInt(kManModeSection, row->writer, value);
}

int32_t ManEnvVarGetCount() { return bounded_count(ManAppProfileGetCount(kManEnvSection)); }

int ManEnvVarSetCount(int32_t count) { return ManAppProfileWriteCount(kManEnvSection, count); }

int ManEnvVarReadEntry(int index, std::string& name, std::string& value, std::string& kind,
                       std::string& description, std::string* stored) {
  const std::string section = entry_section(kManEnvEntryPrefix, index);
  name = ManAppProfileGetString(section, kManEnvValues.name);
  value = ManAppProfileGetString(section, kManEnvValues.value);
  kind = ManAppProfileGetString(section, kManEnvValues.kind);
  description = ManAppProfileGetString(section, kManEnvValues.description);
  if (stored != nullptr) *stored = value;
  ManExpandSettingVariables(value);
  return 1;
}

int ManEnvVarWriteEntry(int index, std::string_view name, std::string_view value, std::string_view kind,
                        std::string_view description) {
  const std::string section = entry_section(kManEnvEntryPrefix, index);
  ManProfileBatch batch;
  int ok = ManAppProfileWriteString(section, kManEnvValues.name, std::string(name));
  ok &= ManAppProfileWriteString(section, kManEnvValues.value, std::string(value));
  ok &= ManAppProfileWriteString(section, kManEnvValues.kind, std::string(kind));
  ok &= ManAppProfileWriteString(section, kManEnvValues.description, std::string(description));
  return ok & batch.finish();
}

int32_t ManErrJmpGetCount(std::string_view ini_path) {
  const int32_t n = ini_path.empty() ? ManAppProfileGetCount(kManErrJmpSection)
                                     : ManAppProfileGetInt("ERRJMP", kManCountValue, ini_path, 0);
  return bounded_count(n);
}

int ManErrJmpSetCount(int32_t count) { return ManAppProfileWriteCount(kManErrJmpSection, count); }

int ManErrJmpReadEntry(int index, std::string& text, std::string_view ini_path) {
  const std::string key = numbered(kManErrJmpEntryFormat, index);
  text = ManAppProfileGetString(ini_path.empty() ? kManErrJmpSection : std::string_view("ERRJMP"), key, ini_path);
  return 1;
}

int ManErrJmpWriteEntry(int index, std::string_view text) {
  return ManAppProfileWriteString(kManErrJmpSection, numbered(kManErrJmpEntryFormat, index), std::string(text));
}

int32_t ManEditorGetCount(std::string_view ini_path) {
  const int32_t n = ini_path.empty() ? ManAppProfileGetCount(kManEditorSection)
                                     : ManAppProfileGetInt("EDITOR", kManCountValue, ini_path, 0);
  return bounded_count(n);
}

int ManEditorSetCount(int32_t count) { return ManAppProfileWriteCount(kManEditorSection, count); }

int ManEditorReadEntry(int index, ManEditorTexts& texts, std::string_view ini_path) {
  if (!ini_path.empty()) {
    // The older file holds title, program, options, folder and a flag.
    const std::vector<std::string> f =
        fields(ManAppProfileGetString("EDITOR", numbered("Entry%d", index + 1), ini_path));
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = i < f.size() ? f[i] : std::string();
    return 1;
  }
  const std::string section = entry_section(kManEditorEntryPrefix, index);
  texts[0] = ManAppProfileGetString(section, kManEditorValues.title);
  texts[1] = ManAppProfileGetString(section, kManEditorValues.program);
  texts[2] = ManAppProfileGetString(section, kManEditorValues.option);
  texts[3] = ManAppProfileGetString(section, kManEditorValues.directory);
  return 1;
}

int ManEditorWriteEntry(int index, const ManEditorTexts& texts) {
  const std::string section = entry_section(kManEditorEntryPrefix, index);
  ManProfileBatch batch;
  int ok = ManAppProfileWriteString(section, kManEditorValues.title, texts[0]);
  ok &= ManAppProfileWriteString(section, kManEditorValues.program, texts[1]);
  ok &= ManAppProfileWriteString(section, kManEditorValues.option, texts[2]);
  ok &= ManAppProfileWriteString(section, kManEditorValues.directory, texts[3]);
  return ok & batch.finish();
}

std::string ManEditorGetCurrent(std::string_view ini_path) {
  if (ini_path.empty()) return ManAppProfileGetString(kManEditorSection, kManEditorCurrentValue);
  if (ManAppProfileGetString("EDITOR", "Kind", ini_path) == "0") return {};
  const int32_t n = ManEditorGetCount(ini_path);
  for (int i = 1; i <= n; ++i) {
    const std::string text = ManAppProfileGetString("EDITOR", numbered("Entry%d", i), ini_path);
    if (!text.empty() && text.back() == '1') return fields(text)[0];
  }
  return {};
}

int ManEditorSetCurrent(std::string_view title) {
  return ManAppProfileWriteString(kManEditorSection, kManEditorCurrentValue, std::string(title));
}

int32_t ManAppProfileGetCount(std::string_view section) {
  return ManAppProfileGetInt(section, kManCountValue, {}, 0);
}

int ManAppProfileWriteCount(std::string_view section, int32_t count) {
  return ManAppProfileWriteInt(section, kManCountValue, count);
}

std::string ManToolEntrySection(std::string_view list_section, int index) {
  return std::string(list_section) + "\\Tool-" + std::to_string(index);
}

std::string ManToolListSection(int index) {
  if (index == -1) return std::string(kManToolSection);
  if (index < 0 || index >= kManCommandListCount) return {};
  return std::string(kManCustomizeBuildSection) + "\\" + kManCommandLists[index].section;
}

int ManToolReadEntry(std::string_view section, ManToolEntry& entry) {
  const ManToolValueNames& v = kManToolValues;
  entry.SetTitle(ManAppProfileGetString(section, v.title));
  entry.SetExeName(ManAppProfileGetString(section, v.exe_name));
  entry.SetOption(ManAppProfileGetString(section, v.option));
  entry.SetAddOption(ManAppProfileGetString(section, v.add_option));
  entry.SetDirectory(ManAppProfileGetString(section, v.directory));
  entry.SetUseOutput(ManAppProfileGetInt(section, v.use_output, {}, 0));
  entry.SetAddOptDialog(ManAppProfileGetInt(section, v.add_opt_dialog, {}, 0));
  entry.SetDisable(ManAppProfileGetInt(section, v.disable, {}, 0));
  const int32_t lines = bounded_count(ManAppProfileGetInt(section, v.file_data_count, {}, 0));
  std::string data;
  for (int n = 0; n < lines; ++n) {
    data += ManAppProfileGetString(section, numbered(v.file_data_format, n));
    data += "\r\n";
  }
  entry.SetFileData(data);
  return 1;
}

bool ManToolEntryStored(std::string_view section) {
  const ManToolValueNames& v = kManToolValues;
  for (std::string_view name : {v.title, v.exe_name, v.option, v.add_option, v.directory, v.use_output,
                                v.add_opt_dialog, v.disable, v.file_data_count})
    if (ManAppProfileHasValue(section, name)) return true;
  return false;
}

int ManToolWriteEntry(std::string_view section, const ManToolEntry& entry) {
  const ManToolValueNames& v = kManToolValues;
  ManProfileBatch batch;
  // Lines of an earlier, longer text must not outlive it.
  ManAppProfileDeleteSection(section);
  int ok = ManAppProfileWriteString(section, v.title, entry.GetTitle());
  ok &= ManAppProfileWriteString(section, v.exe_name, entry.GetExeName());
  ok &= ManAppProfileWriteString(section, v.option, entry.GetOption());
  ok &= ManAppProfileWriteString(section, v.add_option, entry.GetAddOption());
  ok &= ManAppProfileWriteString(section, v.directory, entry.GetDirectory());
  ok &= ManAppProfileWriteInt(section, v.use_output, entry.GetUseOutput());
  ok &= ManAppProfileWriteInt(section, v.add_opt_dialog, entry.GetAddOptDialog());
  ok &= ManAppProfileWriteInt(section, v.disable, entry.GetDisable());
  const std::string data = entry.GetFileData();
  int lines = 0;
  size_t from = 0;
  for (size_t end; (end = data.find("\r\n", from)) != std::string::npos; from = end + 2)
    ok &= ManAppProfileWriteString(section, numbered(v.file_data_format, lines++), data.substr(from, end - from));
  if (from < data.size())
    ok &= ManAppProfileWriteString(section, numbered(v.file_data_format, lines++), data.substr(from));
  ok &= ManAppProfileWriteInt(section, v.file_data_count, lines);
  return ok & batch.finish();
}

int ManWriteCsvFile(std::string_view path) {
  return ManAppProfileWriteString(kManSection, kManCsvFileValue, std::string(path));
}

std::string ManReadCsvFile() { return ManAppProfileGetString(kManSection, kManCsvFileValue); }

int ManReadCsvFileList(std::vector<std::string>& files) {
  files.clear();
  const std::string root = ManGetEnvironmentValue("LUMTRA");
  for (int i = 0; i < kMaxStoredItems; ++i) {
    const std::string value = ManAppProfileGetString(kManSection, numbered(kManCsvFileListFormat, i));
    if (value.empty()) break;
    std::string full;
    files.push_back(ManMakeFullPath(value, full, root) ? full : value);
  }
  return 1;
}

int ManWriteCsvFileList(const std::vector<std::string>& files) {
  const std::string root = ManGetEnvironmentValue("LUMTRA");
  ManProfileBatch batch;
  int ok = 1;
  int i = 0;
  for (const std::string& file : files) {
    std::string rel;
    ManMakeRelativePath(file, rel, root);
    ok &= ManAppProfileWriteString(kManSection, numbered(kManCsvFileListFormat, i++), rel);
  }
  // The values of a longer list written before must not be read back.
  for (; ManAppProfileHasValue(kManSection, numbered(kManCsvFileListFormat, i)); ++i)
    ok &= ManAppProfileWriteString(kManSection, numbered(kManCsvFileListFormat, i), nullptr);
  return ok & batch.finish();
}

int ManReadCommonDlgDirs(ManCommonDlgDirs& dirs) {
  for (int i = 0; i < kManCommonDlgDirCount; ++i)
    dirs[i] = ManAppProfileGetString(kManCommonDlgSection, numbered(kManCommonDlgDirFormat, i));
  return 1;
}

int ManWriteCommonDlgDirs(const ManCommonDlgDirs& dirs) {
  ManProfileBatch batch;
  int ok = 1;
  for (int i = 0; i < kManCommonDlgDirCount; ++i)
    ok &= ManAppProfileWriteString(kManCommonDlgSection, numbered(kManCommonDlgDirFormat, i), dirs[i]);
  return ok & batch.finish();
}

uint32_t ManReadMessageColor(int number) {
  const ManColorRow* row = color_row(number);
  if (row == nullptr) return 0;
  return static_cast<uint32_t>(
      ManAppProfileGetInt(kManMessageColorSection, row->value, {}, static_cast<int32_t>(row->default_color)));
}

int ManWriteMessageColor(int number, uint32_t color) {
  const ManColorRow* row = color_row(number);
  if (row == nullptr) return 0;
  return ManAppProfileWriteInt(kManMessageColorSection, row->value, static_cast<int32_t>(color));
}

int ManWriteDefaultEnvironment() {
  ManProfileBatch batch;
  int ok = 1;
  int i = 0;
  for (const ManEnvDefaultRow& r : kManDefaultEnvironment)
    ok &= ManEnvVarWriteEntry(i++, r.name, r.value, r.kind, r.description);
  ok &= ManEnvVarSetCount(i);
  return ok & batch.finish();
}

int ManWriteSystemErrJmpEntries() {
  ManProfileBatch batch;
  int ok = 1;
  int i = 1;
  for (const char* text : kManSystemErrJmpEntries) ok &= ManErrJmpWriteEntry(i++, text);
  ok &= ManErrJmpSetCount(static_cast<int32_t>(kManSystemErrJmpEntries.size()));
  return ok & batch.finish();
}
