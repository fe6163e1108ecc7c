#include "platform/run_inputs.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <vector>

#include "platform/phase_hold.h"

namespace plat {

namespace {

struct Input {
  dev_t device;
  ino_t inode;
  std::string name;   // as the run named it, for messages
  std::string where;  // made absolute when recorded: the process may change its folder
};

struct Inputs {
  std::mutex mutex;
  std::vector<Input> files;
};

Inputs& own_inputs() {
  static Inputs& all = *new Inputs;
  return all;
}

}  // namespace
}  // namespace plat

// The program's set, under a name a program that loads modules exports
// (m513_share_run_inputs in CMake).
extern "C" __attribute__((visibility("default"))) void* m513_run_inputs() { return &plat::own_inputs(); }

namespace plat {
namespace {

// One set for the whole process: a module linked with its own copy of
// this layer (a target module in a debugger's process) takes the set of
// the program that loaded it when the program exports it, so that no
// output of the module lands on a file the program read. Without that
// name, each copy keeps its own.
Inputs& inputs() {
  static Inputs& all = []() -> Inputs& {
    using Anchor = void* (*)();
    auto anchor = reinterpret_cast<Anchor>(::dlsym(RTLD_DEFAULT, "m513_run_inputs"));
    return anchor ? *static_cast<Inputs*>(anchor()) : own_inputs();
  }();
  return all;
}

std::string absolute(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  char cwd[4096];
  if (!::getcwd(cwd, sizeof cwd)) return path;
  return std::string(cwd) + "/" + path;
}

// Whether the name the input was recorded under still names that file. A
// long-lived process (the IDE, a debugger session) outlives its inputs: a
// program rebuilt or a file deleted frees its inode, and the next file
// made anywhere on that device may be given it; the identity alone would
// then refuse that file as if it were the input.
bool still_names(const Input& in) {
  struct stat st;
  return ::stat(in.where.c_str(), &st) == 0 && st.st_dev == in.device && st.st_ino == in.inode;
}

void record(Inputs& all, dev_t device, ino_t inode, const std::string& path) {
  for (Input& in : all.files)
    if (in.device == device && in.inode == inode) {
      if (!still_names(in)) in = {device, inode, path, absolute(path)};
      return;
    }
  all.files.push_back({device, inode, path, absolute(path)});
}

}  // namespace

bool note_input(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  Inputs& all = inputs();
  {
    std::lock_guard<std::mutex> lock(all.mutex);
    record(all, st.st_dev, st.st_ino, path);
  }
  hold_point(HoldPoint::kInput);
  return true;
}

void note_input_identity(const std::string& path, unsigned long device, unsigned long inode) {
  Inputs& all = inputs();
  {
    std::lock_guard<std::mutex> lock(all.mutex);
    record(all, static_cast<dev_t>(device), static_cast<ino_t>(inode), path);
  }
  hold_point(HoldPoint::kInput);
}

std::optional<std::string> input_at(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  Inputs& all = inputs();
  std::lock_guard<std::mutex> lock(all.mutex);
  for (auto it = all.files.begin(); it != all.files.end(); ++it) {
    if (it->device != st.st_dev || it->inode != st.st_ino) continue;
    if (still_names(*it)) return it->name;
    // Gone from under its name: what path names now is another file.
    all.files.erase(it);
    return std::nullopt;
  }
  return std::nullopt;
}

bool same_file(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat sa, sb;
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

void forget_input_identity(unsigned long device, unsigned long inode) {
  Inputs& all = inputs();
  std::lock_guard<std::mutex> lock(all.mutex);
  std::erase_if(all.files, [&](const Input& in) { return in.device == device && in.inode == inode; });
}

void forget_inputs() {
  Inputs& all = inputs();
  std::lock_guard<std::mutex> lock(all.mutex);
  all.files.clear();
}

}  // namespace plat
