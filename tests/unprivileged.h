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
// result for this one's. Where that user cannot reach the program (a
// folder above the build is closed to others, as root's home is) or the
// scratch folder, the new process stays root without the capabilities by
// which root passes over permissions (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH,
// CAP_FOWNER): the permissions then bind it as they bind the files' owner.
// As any other user, or as a root already without them, it returns false
// and the test goes on in this process.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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

// The capabilities by which a process passes over files' permissions.
inline constexpr int kBypasses[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

// Whether this process holds one of them (root ordinarily holds all).
inline bool passes_over_permissions() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, data) != 0) return ::geteuid() == 0;
  for (int cap : kBypasses)
    if (data[cap / 32].effective & (1u << (cap % 32))) return true;
  return false;
}

// How the new process runs the test.
enum class Drop { kToUnusedUser, kBypasses };

// Runs the one test of the program in a new process after the drop, its
// output into log: its wait status, or -1 when none started.
inline int run_dropped(Drop how, const std::string& program, const std::string& name, const std::string& home,
                       const std::string& log) {
  std::vector<std::string> args = {program, "--gtest_filter=" + name, "--gtest_color=no"};
  std::vector<std::string> env = child_environment(home);
  std::vector<char*> argv = pointers(args), envp = pointers(env);
  const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) return -1;
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only calls that are safe between fork and exec in a program with
    // threads.
    ::dup2(out, 1);
    ::dup2(out, 2);
    if (how == Drop::kToUnusedUser) {
      if (::setgroups(0, nullptr) != 0 || ::setresgid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) != 0 ||
          ::setresuid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) != 0)
        ::_exit(kCannotDrop);
      // The folders above the program (and its libraries and fixtures
      // beside it) and its home must be open to the user.
      if (::access(argv[0], X_OK) != 0 || ::access(home.c_str(), W_OK | X_OK) != 0) ::_exit(kCannotReach);
    } else {
      // Out of the bounding set, the exec gives them back no more.
      for (int cap : kBypasses)
        if (::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0) ::_exit(kCannotDrop);
    }
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(kCannotReach);
  }
  ::close(out);
  int status = 0;
  return pid > 0 && ::waitpid(pid, &status, 0) == pid ? status : -1;
}

}  // namespace unprivileged_detail

inline bool ran_unprivileged() {
  namespace d = unprivileged_detail;
  if (::geteuid() != 0 || !d::passes_over_permissions()) return false;
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(info->test_suite_name()) + "." + info->name();
  std::error_code ec;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  if (ec) {
    ADD_FAILURE() << "the test program's path cannot be read";
    return true;
  }
  const std::filesystem::path home = unique_dir("m513-unprivileged.");
  const std::filesystem::path log = home / "output";
  auto home_for = [&](uid_t id) {
    return ::chown(home.c_str(), id, id) == 0 && ::chown((home / "config").c_str(), id, id) == 0;
  };
  auto started = [](int status) {
    return status != -1 && !(WIFEXITED(status) && (WEXITSTATUS(status) == d::kCannotDrop ||
                                                   WEXITSTATUS(status) == d::kCannotReach));
  };
  int status = -1;
  if (::mkdir((home / "config").c_str(), 0700) != 0) {
    ADD_FAILURE() << "the settings folder cannot be made: " << std::strerror(errno);
  } else {
    if (home_for(kUnprivilegedId))
      status = d::run_dropped(d::Drop::kToUnusedUser, program, name, home.string(), log.string());
    if (!started(status) && home_for(0))
      status = d::run_dropped(d::Drop::kBypasses, program, name, home.string(), log.string());
  }
  std::string output;
  if (FILE* f = std::fopen(log.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) output.append(buffer, n);
    std::fclose(f);
  }
  std::filesystem::remove_all(home, ec);
  const int code = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code == d::kCannotDrop) {
    ADD_FAILURE() << "root could neither become user " << kUnprivilegedId << " nor give up its bypasses";
  } else if (code == d::kCannotReach) {
    ADD_FAILURE() << "the test program cannot be started again: " << program;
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
