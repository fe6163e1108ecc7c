// A test that needs file permissions to bind runs its body as an ordinary
// user: under root the process takes the real and effective ids of
// "nobody" and no further groups for the scope (root stays the saved id,
// so they can be taken back), with the test's scratch folder handed to
// that user first. For any other user it changes nothing.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace m513_test {

class OrdinaryUser {
 public:
  explicit OrdinaryUser(const std::filesystem::path& folder) {
    if (::geteuid() != 0) {
      ok_ = true;
      return;
    }
    give(folder);
    const int count = ::getgroups(0, nullptr);
    groups_.resize(count > 0 ? static_cast<size_t>(count) : 0);
    if (count > 0 && ::getgroups(count, groups_.data()) != count) return;
    if (::setgroups(0, nullptr) != 0) return;
    if (::setresgid(kNobody, kNobody, 0) != 0 || ::setresuid(kNobody, kNobody, 0) != 0) {
      restore();
      return;
    }
    dropped_ = true;
    ok_ = ::access(folder.c_str(), W_OK | X_OK) == 0;
  }
  ~OrdinaryUser() {
    if (dropped_) restore();
  }
  OrdinaryUser(const OrdinaryUser&) = delete;
  OrdinaryUser& operator=(const OrdinaryUser&) = delete;

  // False when the folder cannot be reached as that user (a scratch
  // folder below one only root may enter).
  bool ok() const { return ok_; }

 private:
  static constexpr uid_t kNobody = 65534;
  static void give(const std::filesystem::path& folder) {
    std::error_code ec;
    (void)::chown(folder.c_str(), kNobody, kNobody);
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      (void)::lchown(it->path().c_str(), kNobody, kNobody);
  }
  void restore() {
    (void)::setresuid(0, 0, 0);
    (void)::setresgid(0, 0, 0);
    (void)::setgroups(groups_.size(), groups_.data());
  }
  std::vector<gid_t> groups_;
  bool dropped_ = false;
  bool ok_ = false;
};

}  // namespace m513_test
