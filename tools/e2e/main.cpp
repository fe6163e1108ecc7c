// e2e_expect: the part of the end-to-end runner that reads the
// expectations a case writes into its inputs (see README.md).
//
//   e2e_expect runs FILES [NAME...]
//     prints the runs of the `; ARGS:` headers, one a line: name ('-' for
//     the unnamed run), exit code, arguments, separated by tabs; NAME...
//     are further runs the case has as folders, which notes may name too.
//   e2e_expect check FILES WORK RUN STDOUT COMPARED OMFDUMP
//     checks the run RUN ('-' unnamed) done in WORK against the notes:
//     STDOUT is its standard output, COMPARED 1 when the case compares it
//     whole; OMFDUMP prints the object for the bytes.
// Exit 0 when all holds; 1 with one line per failure; 2 on a malformed case.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>

#include "tools/e2e/check.h"
#include "tools/e2e/expectations.h"
#include "tools/e2e/listing.h"
#include "tools/e2e/object_text.h"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The standard output of program FILE, and whether it exited with 0.
bool run_program(const std::string& program, const std::string& file, std::string& out) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    execl(program.c_str(), program.c_str(), file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char buf[65536];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The one file with this extension the run left in its folder.
std::optional<fs::path> only_file(const fs::path& work, const std::string& ext, e2e::Failures& failures) {
  std::vector<fs::path> found;
  for (const auto& e : fs::directory_iterator(work))
    if (e.is_regular_file() && e.path().extension() == ext) found.push_back(e.path());
  if (found.size() == 1) return found.front();
  failures.push_back("the bytes need one " + ext + " file in the run's folder, there are " +
                     std::to_string(found.size()));
  return std::nullopt;
}

int faulty(const e2e::CaseText& c) {
  for (const std::string& f : c.faults) std::cout << "malformed case: " << f << "\n";
  return 2;
}

int list_runs(const fs::path& files, const std::set<std::string>& folder_runs) {
  e2e::CaseText c = e2e::read_case(files);
  for (const e2e::Note& n : c.notes) {
    const bool known = n.run.empty() || folder_runs.count(n.run) ||
                       std::any_of(c.runs.begin(), c.runs.end(), [&](const e2e::Run& r) { return r.name == n.run; });
    if (!known) c.faults.push_back(e2e::describe(n) + ": names no run '" + n.run + "'");
  }
  if (!c.faults.empty()) return faulty(c);
  for (const e2e::Run& r : c.runs) {
    std::cout << (r.name.empty() ? "-" : r.name) << '\t' << r.exit << '\t';
    for (size_t i = 0; i < r.args.size(); ++i) std::cout << (i ? " " : "") << r.args[i];
    std::cout << '\n';
  }
  return 0;
}

int check_run(const fs::path& files, const fs::path& work, std::string run, const fs::path& output, bool compared,
              const std::string& omfdump) {
  if (run == "-") run.clear();
  const e2e::CaseText c = e2e::read_case(files);
  if (!c.faults.empty()) return faulty(c);
  std::vector<const e2e::Note*> messages, bytes;
  for (const e2e::Note& n : c.notes)
    if (n.run.empty() || n.run == run) (n.kind == e2e::NoteKind::Bytes || n.kind == e2e::NoteKind::Fixup ? bytes : messages).push_back(&n);

  e2e::Failures failures;
  e2e::check_messages(messages, work, read_file(output), compared, failures);
  if (!bytes.empty()) {
    const std::optional<fs::path> lst = only_file(work, ".lst", failures);
    const std::optional<fs::path> obj = only_file(work, ".obj", failures);
    if (lst && obj) {
      std::string dump;
      if (!run_program(omfdump, obj->string(), dump))
        failures.push_back("omfdump cannot read " + obj->filename().string());
      else
        e2e::check_bytes(bytes, work, e2e::read_listing(read_file(*lst)), e2e::read_object_dump(dump), failures);
    }
  }
  for (const std::string& f : failures) std::cout << f << "\n";
  return failures.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() >= 2 && a[0] == "runs") return list_runs(a[1], std::set<std::string>(a.begin() + 2, a.end()));
  if (a.size() == 7 && a[0] == "check") return check_run(a[1], a[2], a[3], a[4], a[5] == "1", a[6]);
  std::fprintf(stderr,
               "usage: e2e_expect runs FILES [NAME...]\n"
               "       e2e_expect check FILES WORK RUN STDOUT COMPARED OMFDUMP\n");
  return 2;
}
