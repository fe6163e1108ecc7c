// A scratch directory per test, removed with everything in it.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/run_inputs.h"
#include "tests/scratch.h"

namespace plat_test {

class TestDir {
 public:
  // A folder that cannot be made fails the test (tests/scratch.h): with
  // an empty path every file would go into the current folder.
  TestDir() : path_(m513_test::unique_dir("m513_platform_").string() + "/") {}
  // The inputs a test noted in its directory go with it: a file made
  // later may take a removed one's inode, and would pass for that input.
  ~TestDir() {
    remove_tree(path_);
    plat::forget_inputs();
  }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + name; }

  void write(const std::string& name, const std::string& bytes) const {
    std::FILE* f = std::fopen(file(name).c_str(), "wb");
    if (f == nullptr) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }

 private:
  static void remove_tree(const std::string& dir) {
    if (DIR* d = opendir(dir.c_str())) {
      while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        std::string full = dir + "/" + name;
        struct stat st;
        if (lstat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
          remove_tree(full);
        } else {
          unlink(full.c_str());
        }
      }
      closedir(d);
    }
    rmdir(dir.c_str());
  }
  std::string path_;
};

inline bool exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

}  // namespace plat_test
