// A test of what permissions forbid (a file without read or write bits, a
// folder that cannot be written) proves nothing as root, whom no
// permission binds, and CI runs as root. Such a test starts with
//
//   if (m513_test::ran_unprivileged()) return;
//
// As root, that runs the same test again in a new process of the test
// program as the unused user and group 65534 without supplementary groups
// (what `setpriv --reuid=65534 --regid=65534 --clear-groups` does), fixture
// and all, with a home and settings folder of its own, and takes its
// result for this one's. As any other user it returns false and the test
// goes on in this process.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/scratch.h"

namespace m513_test {

inline constexpr uid_t kUnprivilegedId = 65534;

namespace unprivileged_detail {

// Exit codes of the child before the test program ran.
inline constexpr int kCannotDrop = 120, kCannotReach = 121;

// The environment of the child: this one's with HOME, XDG_CONFIG_HOME and
// XDG_RUNTIME_DIR in the child's own folder (the build's settings folder
// and root's home are closed to that user).
inline std::vector<std::string> child_environment(const std::string& home) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (name != "HOME" && name != "XDG_CONFIG_HOME" && name != "XDG_RUNTIME_DIR") env.push_back(entry);
  }
  env.push_back("HOME=" + home);
  env.push_back("XDG_CONFIG_HOME=" + home + "/config");
  env.push_back("XDG_RUNTIME_DIR=" + home);
  return env;
}

inline std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace unprivileged_detail

inline bool ran_unprivileged() {
  namespace d = unprivileged_detail;
  if (::geteuid() != 0) return false;
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(info->test_suite_name()) + "." + info->name();
  std::error_code ec;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  if (ec) {
    ADD_FAILURE() << "the test program's path cannot be read";
    return true;
  }
  const std::filesystem::path home = unique_dir("m513-unprivileged.");
  if (::chown(home.c_str(), kUnprivilegedId, kUnprivilegedId) != 0 ||
      ::mkdir((home / "config").c_str(), 0700) != 0 ||
      ::chown((home / "config").c_str(), kUnprivilegedId, kUnprivilegedId) != 0) {
    ADD_FAILURE() << "the unprivileged user's folder cannot be made: " << std::strerror(errno);
    std::filesystem::remove_all(home, ec);
    return true;
  }
  const std::filesystem::path log = home / "output";
  std::vector<std::string> args = {program, "--gtest_filter=" + name, "--gtest_color=no"};
  std::vector<std::string> env = d::child_environment(home.string());
  std::vector<char*> argv = d::pointers(args), envp = d::pointers(env);
  const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  std::fflush(nullptr);
  const pid_t pid = out < 0 ? -1 : ::fork();
  if (pid == 0) {
    // Only calls that are safe between fork and exec in a program with
    // threads.
    ::dup2(out, 1);
    ::dup2(out, 2);
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) != 0 ||
        ::setresuid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) != 0)
      ::_exit(d::kCannotDrop);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(d::kCannotReach);
  }
  if (out >= 0) ::close(out);
  int status = 0;
  const bool waited = pid > 0 && ::waitpid(pid, &status, 0) == pid;
  std::string output;
  if (FILE* f = std::fopen(log.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) output.append(buffer, n);
    std::fclose(f);
  }
  std::filesystem::remove_all(home, ec);
  const int code = waited && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code == d::kCannotDrop) {
    ADD_FAILURE() << "root could not become user " << kUnprivilegedId;
  } else if (code == d::kCannotReach) {
    ADD_FAILURE() << "user " << kUnprivilegedId << " cannot start " << program
                  << ": a folder above it is closed to other users";
  } else {
    // The test ran, once, and passed: a filter that matched nothing, or a
    // skip there, is no pass here.
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
    EXPECT_EQ(output.find("[  SKIPPED ]"), std::string::npos) << output;
  }
  return true;
}

}  // namespace m513_test
