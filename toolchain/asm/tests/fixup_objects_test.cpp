// Every fixup item the assembler writes for its end-to-end cases is read
// by the shared codec and encoded again to the same bytes: the cases run
// as the end-to-end runner runs them (their arguments, environment and
// files in a folder of their own), and each object module they leave is
// taken apart.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/omf/fixup.h"
#include "common/omf/record_reader.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines_of(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string substituted(std::string text, const std::string& work, const std::string& root) {
  for (auto [mark, by] : {std::pair{std::string("@WORK@"), work}, std::pair{std::string("@ROOT@"), root}}) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
      text.replace(at, mark.size(), by);
  }
  return text;
}

// Runs the assembler in `work` with the case's arguments and a clean
// environment, its output thrown away.
void run_case(const fs::path& dir, const std::string& work) {
  const std::string root = fs::path(QASM_PROGRAM).parent_path().parent_path().string();
  std::vector<std::string> args = {QASM_PROGRAM};
  for (const std::string& a : lines_of(dir / "args")) args.push_back(substituted(a, work, root));
  std::vector<std::string> env = {"PATH=/usr/bin:/bin", "HOME=" + work, "TMP=" + work + "/.tmp", "TZ=UTC"};
  if (fs::exists(dir / "env"))
    for (const std::string& e : lines_of(dir / "env"))
      if (!e.empty()) env.push_back(substituted(e, work, root));
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  for (std::string& e : env) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    if (chdir(work.c_str()) == 0) execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 127) << dir;
}

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The fixup items of one module; each expression must come back whole.
size_t check_module(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  omf::RecordReader reader(data);
  omf::Record record;
  size_t items = 0;
  while (reader.next(record)) {
    if (record.kind != omf::kFixup) continue;
    omf::BodyCursor body(record.body);
    while (!body.done()) {
      omf::FixupItem item;
      if (!omf::read_fixup_item(body, item)) {
        ADD_FAILURE() << path << ": a fixup item ends early at record offset " << record.offset;
        return items;
      }
      omf::FixupExpression elements;
      EXPECT_EQ(omf::decode_expression(item.expression, elements), omf::DecodeFault::kNone)
          << path << " at " << record.offset;
      EXPECT_EQ(omf::encode_expression(elements), item.expression) << path << " at " << record.offset;
      ++items;
    }
  }
  EXPECT_FALSE(reader.failed()) << path << ": " << reader.error();
  return items;
}

TEST(FixupObjects, EveryFixupOfTheCasesDecodesAndEncodesToTheSameBytes) {
  char tmpl[] = "/tmp/qasm_fixups_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const fs::path scratch = tmpl;
  size_t modules = 0, items = 0;
  for (const fs::directory_entry& c : fs::directory_iterator(QASM_CASES)) {
    if (!c.is_directory() || !fs::exists(c.path() / "args")) continue;
    const fs::path work = scratch / c.path().filename();
    fs::create_directories(work / ".tmp");
    if (fs::exists(c.path() / "files")) fs::copy(c.path() / "files", work, fs::copy_options::recursive);
    run_case(c.path(), work.string());
    for (const fs::directory_entry& f : fs::recursive_directory_iterator(work)) {
      if (!f.is_regular_file() || f.path().extension() != ".obj") continue;
      // A case's own file of that name that the run left alone is no module.
      const fs::path given = c.path() / "files" / fs::relative(f.path(), work);
      if (fs::exists(given) && contents(given) == contents(f.path())) continue;
      ++modules;
      items += check_module(f.path());
    }
  }
  fs::remove_all(scratch);
  // The cases write modules with fixups of every kind of term and
  // operator the assembler makes; far fewer would mean they did not run.
  EXPECT_GT(modules, 50u);
  EXPECT_GT(items, 500u);
  RecordProperty("modules", static_cast<int>(modules));
  RecordProperty("fixup_items", static_cast<int>(items));
}

}  // namespace
