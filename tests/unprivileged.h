// A test of what permissions forbid (a file without read or write bits, a
// folder that cannot be written) proves nothing as root, whom no
// permission binds, and CI runs as root. Such a test starts with
//
//   if (m513_test::ran_unprivileged()) return;
//
// As root, that runs the same test again in a new process of the test
// program as the unused user and group 65534 without supplementary groups
// (what `setpriv --reuid=65534 --regid=65534 --clear-groups` does), fixture
// and all, and takes its result for this one's (tests/rerun.h). The new
// process has a home, settings and temporary folder of its own and starts
// in that home: the temporary folder of the run may be root's alone to
// write in, and the folder the test program stands in may be closed to
// that user, or one an earlier test made and removed. Where that user
// cannot reach the program (a folder above the build is closed to others,
// as root's home is) or the scratch folder, the new process stays root
// without the capabilities by which root passes over permissions
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER): the permissions then
// bind it as they bind the files' owner. As any other user, or as a root
// already without them, it returns false and the test goes on in this
// process.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/rerun.h"
#include "tests/scratch.h"

namespace m513_test {

inline constexpr uid_t kUnprivilegedId = rerun::kUnusedId;

namespace unprivileged_detail {

// The folders of the new process's own in its home.
inline constexpr const char* kOwnFolders[] = {"config", "tmp"};

// The environment of the new process: this one's with HOME,
// XDG_CONFIG_HOME, XDG_RUNTIME_DIR and TMPDIR in its own folder (the
// build's settings folder, root's home and a temporary folder of root's
// are closed to that user).
inline std::vector<std::string> child_environment(const std::string& home) {
  std::vector<std::string> env;
  for (const std::string& entry : rerun::this_environment()) {
    const std::string name = entry.substr(0, entry.find('='));
    if (name != "HOME" && name != "XDG_CONFIG_HOME" && name != "XDG_RUNTIME_DIR" && name != "TMPDIR")
      env.push_back(entry);
  }
  env.push_back("HOME=" + home);
  env.push_back("XDG_CONFIG_HOME=" + home + "/config");
  env.push_back("XDG_RUNTIME_DIR=" + home);
  env.push_back("TMPDIR=" + home + "/tmp");
  return env;
}

}  // namespace unprivileged_detail

inline bool ran_unprivileged() {
  namespace d = unprivileged_detail;
  if (::geteuid() != 0 || !rerun::passes_over_permissions()) return false;
  const std::string program = rerun::program_path();
  if (program.empty()) {
    ADD_FAILURE() << "the test program's path cannot be read";
    return true;
  }
  const std::filesystem::path home = unique_dir("m513-unprivileged.");
  rerun::Run run{rerun::Drop::kToUnusedUser, program, rerun::test_name(), d::child_environment(home.string()),
                 home.string(), (home / "output").string()};
  auto home_for = [&](uid_t id) {
    bool all = ::chown(home.c_str(), id, id) == 0;
    for (const char* folder : d::kOwnFolders) all = all && ::chown((home / folder).c_str(), id, id) == 0;
    return all;
  };
  int status = -1;
  bool made = true;
  for (const char* folder : d::kOwnFolders)
    if (made && ::mkdir((home / folder).c_str(), 0700) != 0) {
      ADD_FAILURE() << "the folder " << folder << " of the new process cannot be made: " << std::strerror(errno);
      made = false;
    }
  if (made) {
    if (home_for(kUnprivilegedId)) status = rerun::start(run);
    run.how = rerun::Drop::kBypasses;
    if (!rerun::started(status) && home_for(0)) status = rerun::start(run);
  }
  const std::string output = rerun::read_log(run.log);
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  if (made) rerun::take_result(status, output, program);
  return true;
}

}  // namespace m513_test
