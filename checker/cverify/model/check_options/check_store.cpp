/*
 * Reads and writes the check options through a KeySession, which picks the open project's file or
 * the user's profile once, when it is built. Callers set values through keys() and then call
 * commit(), which is where a project file's failure is noticed and reported. The load and store
 * helpers take only the keys, so they work alike on either store.
 */
#include "checker/cverify/model/check_options/check_store.h"

#include <cerrno>

#include "checker/cverify/model/compile_options/option_file.h"
#include "checker/cverify/model/compile_options/persistence.h"

namespace cverify::chkopt {

std::string PlainCheckHost::check_option_file(int f) const {
  // The guard keeps the name table from being indexed outside 0 to 3; such a family gets an empty
  // path.
  if (f < 0 || f >= kFamilies) return {};
  return compopt::option_folder(plain, plain.settings_folder) + kCheckOptNames[static_cast<size_t>(f)];
}

KeySession::KeySession(compopt::CompileOptionHost& host) : host_(host) {
  if (host.project_open()) {
    auto p = std::make_unique<compopt::ProjectKeys>(host.project_file());
    // keys_ owns the object and project_ only points into it, so that commit() can reach the
    // ProjectKeys call. It stays null for the profile, which is how commit() tells the two apart.
    project_ = p.get();
    keys_ = std::move(p);
  } else {
    keys_ = std::make_unique<compopt::ProfileKeys>(host.profile());
  }
}

bool KeySession::commit() {
  if (project_ == nullptr) {
    host_.profile().flush();
    return true;
  }
  if (project_->commit()) return true;
  // errno still has to be the one commit() left, so no other call may come between them.
  host_.report_file_error(host_.project_file(), errno);
  return false;
}

std::string install_folder(CheckHost& host) {
  std::string dir = host.options().profile().get_string(kStartUpSection, "InstallDir", "");
  if (dir.empty()) dir = host.tool_root();
  return dir;
}

std::string standard_include(const std::string& install, int family) {
  return compopt::compiler_include(install, compopt::kFamilyInfo[family].include_folder);
}

FamilyBlock load_block(compopt::OptionKeys& keys, int family, bool japanese) {
  FamilyBlock b;
  const std::string check = kCheckSections[static_cast<size_t>(family)];
  for (int s = 0; s < kKindSlots; ++s) {
    const KindKey& k = kKindKeys[static_cast<size_t>(s)];
    if (s == kLanguage && !japanese) b.kinds[static_cast<size_t>(s)] = 1;
    else b.kinds[static_cast<size_t>(s)] = keys.get_int(check, k.key, k.reader_default);
  }
  const std::string common = common_section(family);
  b.chip = keys.get_string(common, "Chip", default_chip(family));
  b.cpu = keys.get_string(common, "CpuType", default_cpu(family));
  b.includes = compopt::read_list(keys, common, "User_Inc", keys.get_int(common, "IPathCnt", 0));
  b.macros = compopt::read_list(keys, common, "User_Mac", keys.get_int(common, "MacCnt", 0));
  return b;
}

void write_list(compopt::OptionKeys& keys, const std::string& section, const char* count_key, const char* stem,
                const std::vector<std::string>& list) {
  // Readers pass this count to read_list. After a list shrinks from three folders to one the count
  // is 1, which keeps the two old entries out.
  keys.set_int(section, count_key, static_cast<int32_t>(list.size()));
  compopt::write_list(keys, section, stem, list);
}

void store_first_kinds(compopt::OptionKeys& keys, int family, bool japanese) {
  Kinds k = kFirstKinds[static_cast<size_t>(family)];
  // Language follows the interface, so the table's value for that slot is replaced in the copy
  // before the keys are written.
  k[kLanguage] = japanese ? 0 : 1;
  for (int s = 0; s < kKindSlots; ++s)
    keys.set_int(kCheckSections[static_cast<size_t>(family)], kKindKeys[static_cast<size_t>(s)].key,
                 k[static_cast<size_t>(s)]);
}

}  // namespace cverify::chkopt
