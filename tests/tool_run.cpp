/*
 * Runs a built program in a child process and gives back its exit code and output, with reading
 * and writing of whole files as bytes beside it. The output goes through the file .out in the
 * run's folder, read once the child has ended.
 */
#include "tests/tool_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace m513_test {

Bytes read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write_file(const std::filesystem::path& p, const Bytes& b) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

Result run(const std::filesystem::path& dir, const std::string& program, const std::vector<std::string>& args) {
  const std::filesystem::path out_file = dir / ".out";
  const std::string path = std::string(M513_BIN_DIR) + "/" + program;
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    const int fd = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    dup2(fd, 2);
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    setenv("TMP", dir.c_str(), 1);
    execv(path.c_str(), argv.data());
    // Reached only when execv fails. _exit leaves alone the exit handlers and stdio buffers copied
    // from the parent.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  Result r;
  // A program ended by a signal gives 128 plus its number: SIGKILL, 9, gives 137.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  const Bytes b = read_file(out_file);
  r.out.assign(b.begin(), b.end());
  return r;
}

}  // namespace m513_test
