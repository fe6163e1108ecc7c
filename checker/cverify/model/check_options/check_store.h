// Where the check options are kept and what they need of the program:
// the open project's file, else the user's settings (decided at every
// load or save, never mixing the two), the tool root the standard
// include folders lie below, the option files, and the target family.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "checker/cverify/model/check_options/check_tables.h"
#include "checker/cverify/model/compile_options/host.h"
#include "checker/cverify/model/compile_options/option_keys.h"

namespace cverify::chkopt {

class CheckHost {
 public:
  virtual ~CheckHost() = default;
  // The project or settings rule, the language and the error reports
  // the compile options already follow.
  virtual compopt::CompileOptionHost& options() = 0;
  // The folder above the programs' bin/.
  virtual std::string tool_root() const = 0;
  // The full path of a family's checker option file.
  virtual std::string check_option_file(int family) const = 0;
  virtual int current_family() const = 0;
  virtual void set_current_family(int family) = 0;
  // Each writer names its file as the one the next check run takes.
  virtual void set_current_option_file(const std::string& path) { (void)path; }
};

// A host over plain values, for tools and tests.
class PlainCheckHost final : public CheckHost {
 public:
  explicit PlainCheckHost(plat::AppProfile& profile) : plain(profile) {}
  compopt::CompileOptionHost& options() override { return plain; }
  std::string tool_root() const override { return root; }
  std::string check_option_file(int family) const override;
  int current_family() const override { return family; }
  void set_current_family(int f) override { family = f; }
  void set_current_option_file(const std::string& path) override { current_file = path; }

  compopt::PlainHost plain;
  std::string root;
  int family = 0;
  std::string current_file;
};

// One load or save: the keys of the open project, else of the profile.
class KeySession {
 public:
  explicit KeySession(compopt::CompileOptionHost& host);
  compopt::OptionKeys& keys() { return *keys_; }
  // Writes what was set; false (reported with the project's path) when
  // the project file cannot be written.
  bool commit();

 private:
  compopt::CompileOptionHost& host_;
  std::unique_ptr<compopt::OptionKeys> keys_;
  compopt::ProjectKeys* project_ = nullptr;
};

// StartUp\InstallDir, which the program keeps while it runs; the tool
// root when it is missing, so a standard folder never names the root.
std::string install_folder(CheckHost& host);

// The family's standard include folder below the install folder.
std::string standard_include(const std::string& install, int family);

// What the sheet holds of one family while it is open.
struct FamilyBlock {
  std::string chip, cpu;
  Kinds kinds{};
  std::vector<std::string> includes, macros;
};

// A family's block from the store (Language taken as 1 under the English
// interface without reading it).
FamilyBlock load_block(compopt::OptionKeys& keys, int family, bool japanese);

// The count-and-entries lists as the pages write them: the count, then
// an entry per index; a longer earlier list's surplus stays.
void write_list(compopt::OptionKeys& keys, const std::string& section, const char* count_key, const char* stem,
                const std::vector<std::string>& list);

// A family's first option keys (its option file was missing).
void store_first_kinds(compopt::OptionKeys& keys, int family, bool japanese);

}  // namespace cverify::chkopt
