// The files a save must not replace, whatever name reaches them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/commands/handler_map.h"
#include "debugger/engine/commands/qualifier_translation.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/files/protected_files.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/tests/fake_target.h"
#include "platform/run_inputs.h"

namespace {

class ProtectedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    err_clear();
    char dir[] = "/tmp/protectedXXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    dir_ = dir;
    std::FILE* f = std::fopen(path("run.prc").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ASSERT_EQ(::symlink(path("run.prc").c_str(), path("link.prc").c_str()), 0);
  }
  void TearDown() override {
    err_clear();
    EXPECT_EQ(std::system(("rm -rf '" + dir_ + "'").c_str()), 0);
  }
  std::string path(const char* name) const { return dir_ + "/" + name; }
  std::string dir_;
};

TEST_F(ProtectedFiles, AnInputOfTheRunIsRefusedByAnyName) {
  ASSERT_TRUE(plat::note_input(path("run.prc")));
  EXPECT_NE(output_path_check(path("link.prc").c_str()), 0);
  ASSERT_EQ(err_count(), 1);
  EXPECT_EQ(err_number_at(0), 515u);
  EXPECT_EQ(std::string(err_entry_at(0)->text), path("link.prc"));
  // The refusal is the session's own, and says so.
  EXPECT_STREQ(err_entry_at(0)->reason, "Is an input of the run");
  err_clear();
  // A name not yet there, or another file, may be written.
  EXPECT_EQ(output_path_check(path("new.log").c_str()), 0);
  EXPECT_EQ(err_count(), 0);
  plat::forget_inputs();
  EXPECT_EQ(output_path_check(path("run.prc").c_str()), 0);
}

// The core knows the procedure files it runs; the check asks it.
int32_t core_session_input(const char* path) { return std::string(path).ends_with("run.prc") ? 1 : 0; }

TEST_F(ProtectedFiles, AFileTheCoreReadsIsRefused) {
  CoreOperations core{};
  core.is_session_input = core_session_input;
  install_core_operations(&core);
  EXPECT_NE(output_path_check(path("run.prc").c_str()), 0);
  install_core_operations(nullptr);
  err_clear();
  EXPECT_EQ(output_path_check(path("run.prc").c_str()), 0);
}

int run(const std::string& text) {
  char line[1024];
  std::snprintf(line, sizeof line, "%s", text.c_str());
  cmd_args args;
  const int code = cmd_parse_args(line, &args);
  if (code <= 0) return -100;
  cmd_translate_qualifiers(&args);
  CmdHandler h = cmd_handler_for(code);
  const int r = h ? h(&args) : -100;
  cmd_args_free(&args);
  return r;
}

// A name too long to be made absolute is refused whole: cut, it would
// name another file.
TEST_F(ProtectedFiles, NameTooLongOnceAbsoluteIsRefused) {
  fake::reset_engine();
  fake::bind();
  if (!cmd_installed_tables()) cmd_tables_install(cmd_default_tables());
  cwd_set(dir_.c_str(), 0);
  const std::string name(kPathMax - dir_.size(), 'n');
  EXPECT_NE(run("SAVE/BINARY " + name + ", 0..1"), 0);
  ASSERT_EQ(err_count(), 1);
  EXPECT_EQ(err_number_at(0), 515u);
  // The name as given, not a cut absolute path that a save tried.
  EXPECT_EQ(std::string(err_entry_at(0)->text), name);
  EXPECT_STREQ(err_entry_at(0)->reason, "File name too long");
  cwd_set("", 0);
  fake::reset_engine();
}

}  // namespace
