// A run set up as the front end finds it: default options, the English
// message file of the build tree, diagnostics captured, one source file
// entered, and an intermediate file whose text a test gives.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/scratch.h"
#include "toolchain/asm/am.h"
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/token.h"
#include "toolchain/asm/init.h"

namespace qasm::fe::test {

class FeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_run_tables(run);
    run.options[kOpt_e].value = 0;
    ASSERT_EQ(run.diag.messages().load(std::string(M513_LIB_DIR) + "/asm513_a.msg"), 0);
    out = std::tmpfile();
    run.diag.set_stream(out);
    run.phase = Phase::FE;
    enter_file(run, std::string("t.asm"), kEnterNested);
    // A parameterised test's name holds a "/", which would leave its
    // first part behind as a folder of its own.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir = m513_test::unique_dir("qasm_fe_" + name + "_");
  }
  void TearDown() override {
    std::fclose(out);
    std::filesystem::remove_all(dir);
  }

  // Names work-file slot 4 with a file holding `text`, as the
  // preprocessor would have left it.
  void intermediate(const std::string& text) {
    std::string path = (dir / "t.as").string();
    std::ofstream(path, std::ios::binary) << text;
    run.slots[kSlotPreprocessed].name = path;
  }

  // The front end's tables set up on an intermediate text, as the pass
  // starts, for tests that drive it statement by statement.
  void start_front_end(const std::string& text) {
    intermediate(text);
    fe::scanner_open(run);
    fe::symbols_init(run);
    fe::statements_init(run);
    fe::statement_reader_init(run);
  }

  // A name token as the scanner gives it, for the define operations.
  static fe::Token name(const std::string& text, uint16_t line = 1, uint32_t position = 1) {
    fe::Token t;
    t.kind = fe::kTokName;
    t.set_text(text);
    t.line = line;
    t.position = position;
    return t;
  }

  // Everything printed on the diagnostic stream so far.
  std::string printed() {
    std::fflush(out);
    std::rewind(out);
    std::string s;
    for (int c; (c = std::fgetc(out)) != EOF;) s += static_cast<char>(c);
    return s;
  }

  // How many diagnostics of that number were printed.
  int count(int number) {
    const std::string key = std::to_string(number) + "A";
    const std::string p = printed();
    int n = 0;
    for (size_t at = p.find(key); at != std::string::npos; at = p.find(key, at + 1)) ++n;
    return n;
  }

  // The numbers of the diagnostics printed so far, in order.
  std::vector<int> messages() {
    std::vector<int> v;
    const std::string p = printed();
    static const std::regex line(R"(\*\*\* [^\n]*?[EWF]\d(\d{3})A:)");
    for (auto it = std::sregex_iterator(p.begin(), p.end(), line); it != std::sregex_iterator(); ++it)
      v.push_back(std::stoi((*it)[1]));
    return v;
  }

  // The records of the pass, without the empty one it ends with.
  std::vector<const fe::StatementRecord*> records() {
    std::vector<const fe::StatementRecord*> v;
    for (const fe::StatementRecord* r = run.fe.statements.head; r; r = r->next)
      if (r->kind != fe::kStmtEmpty) v.push_back(r);
    return v;
  }

  be::BeRun run;
  std::FILE* out = nullptr;
  std::filesystem::path dir;
};

}  // namespace qasm::fe::test
