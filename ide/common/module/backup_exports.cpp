// Backup files, the help-file lookup and the tools listing.
#include <algorithm>
#include <cstring>

#include "ide/common/backup/backup_files.h"
#include "ide/common/help/help_path.h"
#include "ide/common/module/exports.h"
#include "ide/common/shell/dll_manage.h"
#include "ide/common/shell/module_shell.h"
#include "ide/common/shell/profile.h"
#include "ide/common/tools/tool_tree.h"

namespace {

// One walk of the records for the process, as there is one key list.
cmn::BackupFiles& backups() {
  static cmn::BackupFiles b(cmn::registry());
  return b;
}

// The callers' buffers hold a path.
constexpr size_t kPathBuffer = 4096;
// UviCmnGetHelpPathname's buffer.
constexpr size_t kHelpBuffer = 260;

void give(char* buffer, const std::string& text, size_t capacity) {
  if (!buffer) return;
  // One byte is kept for the closing zero, so longer text is cut to capacity - 1: with 4096, at
  // most 4095 characters.
  const size_t n = std::min(text.size(), capacity - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
}

}  // namespace

CMN_EXPORT int UviCmnCreateBackupFile(const char* key, const char* path) {
  return backups().Create(key ? key : "", path ? path : "");
}
CMN_EXPORT int UviCmnRemoveBackupFile(const char* key) { return backups().Remove(key ? key : ""); }
CMN_EXPORT int UviCmnCheckBackupFile(const char* key) { return backups().Check(key ? key : "") ? 1 : 0; }
CMN_EXPORT int UviCmnRecoverBackupFile(const char* key) { return backups().Recover(key ? key : ""); }
CMN_EXPORT int UviCmnGetInfBackupFile(int* index, char* key, char* file, char* backup) {
  if (!index) return 0;
  cmn::BackupRecord r;
  // On 0 the three output buffers are left as they were.
  if (!backups().Next(*index, r)) return 0;
  give(key, r.key, kPathBuffer);
  give(file, r.file, kPathBuffer);
  give(backup, r.backup, kPathBuffer);
  return 1;
}

CMN_EXPORT int UviCmnGetHelpPathname(const char* module_path, char* name) {
  if (!module_path || !name) return 0;
  const std::string series = cmn::manage() ? cmn::manage()->series() : std::string("513");
  const std::optional<std::string> found = cmn::find_help_file(module_path, name, series);
  // A path of 259 characters still fits with its closing zero; 260 or more is refused, because a
  // cut path would name another file. name is read as the file name and then overwritten, so the
  // caller's buffer needs all 260 bytes, however short the name.
  if (!found || found->size() >= kHelpBuffer) return 0;
  give(name, *found, kHelpBuffer);
  return 1;
}

CMN_EXPORT int CmnGetToolsListing(char* buffer, int size) {
  if (!cmn::manage()) return 0;
  const std::string text = cmn::manage()->tools().Listing();
  // Copied whole or not at all. The return value is the size needed, closing zero included: a
  // listing of 10 characters returns 11 with any buffer, so a caller can ask with null first and
  // call again.
  if (buffer && size > 0 && text.size() < static_cast<size_t>(size)) std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<int>(text.size()) + 1;
}
