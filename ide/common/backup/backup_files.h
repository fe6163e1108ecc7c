// Backup copies of files a module is about to rewrite, recorded under
// "Common\BackupFiles\KEY" of the application profile ("orgfile" the
// file, "backupfile" the copy), so that after a crash the IDE can offer
// them back (Hq513s @RC). The copy is made beside the file as
// "_wbXXXXXX.tmp" and fsynced; recovering moves it over the file with one
// rename. Results are errno values, 0 for success.
#pragma once

#include <string>
#include <vector>

namespace plat {
class RegistryStore;
}

namespace cmn {

struct BackupRecord {
  std::string key, file, backup;
};

class BackupFiles {
 public:
  explicit BackupFiles(plat::RegistryStore& store) : store_(store) {}

  int Create(const std::string& key, const std::string& path);
  int Remove(const std::string& key);
  // The record is there and its copy exists.
  bool Check(const std::string& key) const;
  int Recover(const std::string& key);
  // The walk of the records: index 0 lists the keys afresh; false at the
  // end of the list or at the first key whose record is not whole.
  bool Next(int& index, BackupRecord& out);

  // The record of the key, when both its values are there.
  bool Read(const std::string& key, BackupRecord& out) const;

 private:
  plat::RegistryStore& store_;
  std::vector<std::string> keys_;
};

// A key with a backslash in it would be a path of keys: refused.
bool valid_backup_key(const std::string& key);

}  // namespace cmn
