// What the compile options need of the checker's application state: the
// program's object in the program, a plain one in the tests and tools.
#pragma once

#include <string>
#include <vector>

#include "platform/registry_store.h"

namespace cverify::compopt {

class CompileOptionHost {
 public:
  virtual ~CompileOptionHost() = default;
  // While a project is open its file keeps the options, else the
  // registry profile does.
  virtual bool project_open() const = 0;
  virtual std::string project_file() const = 0;
  // The compiler's messages are English under the English interface.
  virtual bool japanese() const = 0;
  // The registry profile; the compiler folders (`CompInsDir`) are always
  // read from it.
  virtual plat::AppProfile& profile() = 0;
  // The full path of the family's compile-option file.
  virtual std::string compile_option_file(int family) const = 0;
  // A file that cannot be read or written, with the errno value.
  virtual void report_file_error(const std::string& path, int error) = 0;
};

// The folder of the option files: the project's folder while one is
// open, else the given settings folder; ends in '/'.
std::string option_folder(const CompileOptionHost& host, const std::string& settings_folder);

// A host over plain values, for tools and tests.
class PlainHost : public CompileOptionHost {
 public:
  explicit PlainHost(plat::AppProfile& profile) : profile_(&profile) {}
  bool project_open() const override { return !project.empty(); }
  std::string project_file() const override { return project; }
  bool japanese() const override { return japanese_ui; }
  plat::AppProfile& profile() override { return *profile_; }
  std::string compile_option_file(int family) const override;
  void report_file_error(const std::string& path, int error) override;

  std::string project;          // empty: no project open
  std::string settings_folder;  // the option files' folder without a project
  bool japanese_ui = false;
  // What report_file_error was told, oldest first.
  struct Report {
    std::string path;
    int error;
  };
  std::vector<Report> reports;

 private:
  plat::AppProfile* profile_;
};

}  // namespace cverify::compopt
