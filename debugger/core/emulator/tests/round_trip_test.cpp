// A session on each emulator module over the stand-in emulator, ended and
// started again from the same set-up file: the engine and the emulator
// hold the same settings as before the end.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/target/target_env.h"

namespace {

using envtest::EnvFixture;

struct ModelCase {
  const char* name;
  const char* stand_in;
  const char* module;
  const char* mcu;
};
// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.name; }

class RoundTrip : public EnvFixture, public ::testing::WithParamInterface<ModelCase> {};

// Written by hand from the sections' tables, not by the writer.
const char* const kSections =
    "[Emulation Environment]\r\nFlag=Enable\r\nRunMode=1\r\nVerify=0\r\nEventMode=0\r\nWatchDoc=1\r\n"
    "Limit Volt=3.5\r\nParallelPort=1 1\r\n"
    "[Trace Environment]\r\nTrace Status=0\r\nTrace Break=1\r\nTrace BufferfulStop=1\r\nTrace Instruction=0\r\n"
    "[Map]\r\nFlag=Enable\r\nArea0=00000000 000000FF 3 7 0\r\nArea1=00000100 0000FFFF 7 3 0\r\n"
    "Area2=00FE0000 00FFFFFF 5 0 0\r\nArea3=00000080 000001FF 3 0 0\r\nUndef=Off\r\nInrom=On\r\n"
    "[Break Environment]\r\nFlag=Enable\r\n"
    "Code0=00FE0010 1 1 1 ?\r\nCodeBreakFlag0=Enable\r\nCode Command0=PRINTF \"hit\"\r\n"
    "Code1=00FE0020 0 1 1 ?\r\nCodeBreakFlag1=Disable\r\n"
    "Data0=00000200 1 0 0 0 00000000 00000000 ?\r\nDataBreakFlag0=Enable\r\n";

// The sections of a set-up text the environment keeps, key by key.
using Sections = std::map<std::string, std::map<std::string, std::string>>;
Sections environment_sections(const std::string& text) {
  static const char* const kKept[] = {"Emulation Environment", "Trace Environment", "Map", "Break Environment",
                                      "Exec Environment", "IceMonitor Environment", "Coverage Environment",
                                      "Realtime Memory Map"};
  Sections out;
  std::istringstream in(text);
  std::string line, section;
  while (std::getline(in, line)) {
    // getline strips the "\n" and leaves the "\r", which would otherwise hide the closing bracket
    // and end up in the values.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 1 && line.front() == '[') {
      // "[Map]" has five characters, so substr(1, 3) gives "Map". The size check above keeps the
      // subtraction from wrapping on a lone "[".
      section = line.substr(1, line.size() - 2);
      continue;
    }
    // The first "=" splits the line, so a value may hold further ones; lines without any are
    // skipped.
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    // Keys of sections outside kKept are dropped, a repeated key keeps its last value, and a
    // section without keys gets no entry.
    for (const char* k : kKept)
      if (section == k) out[section][line.substr(0, eq)] = line.substr(eq + 1);
  }
  return out;
}

TEST_P(RoundTrip, TheSecondSessionStartsWithTheStateTheFirstEndedWith) {
  const ModelCase& c = GetParam();
  ide_->mcu_type = c.mcu;
  ASSERT_TRUE(start_stand_in(c.stand_in));
  ASSERT_EQ(start_over_stand_in(c.module, kSections), 0) << box_texts();
  // The file reached the engine and the emulator.
  ASSERT_EQ(brk_code_count(), 2);
  BreakRecord b{};
  ASSERT_EQ(brk_get(1, &b), 0);
  EXPECT_EQ(b.address.address, 0xFE0020u);
  EXPECT_EQ(b.enabled, 0);
  ASSERT_EQ(brk_data_count(), 1);
  ASSERT_EQ(brk_get_data(0, &b), 0);
  EXPECT_EQ(b.access, 3) << "attribute 0 is read and write";
  int32_t mode = -1;
  ASSERT_EQ(run_get_mode(&mode), 0);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(prl_get_port(), 1);

  // Ending the session is what writes the file, so the engine had to be checked before this. A
  // missing section or key makes at() throw, which fails the test.
  const Sections first = environment_sections(end_and_read());
  EXPECT_EQ(first.at("Emulation Environment").at("ParallelPort"), "1 1");
  EXPECT_EQ(first.at("Emulation Environment").at("WatchDoc"), "1");
  EXPECT_EQ(first.at("Trace Environment").at("Trace Break"), "1");
  EXPECT_EQ(first.at("Map").at("Area2"), "00FE0000 00FFFFFF 5 0 0");
  EXPECT_EQ(first.at("Map").at("Undef"), "Off");
  // Searched by value under whatever number: 80 to 1FF overlaps both Area0 (0 to FF) and Area1
  // (from 100), and Area3 could be another area's key after the save.
  for (const auto& [key, value] : first.at("Map"))
    EXPECT_NE(value, "00000080 000001FF 3 0 0") << key << ": over the internal RAM and the I/O area";
  EXPECT_EQ(first.at("Break Environment").at("Code Command0"), "PRINTF \"hit\"");
  EXPECT_EQ(first.at("Break Environment").at("CodeBreakFlag1"), "Disable");
  // The file said attribute 0 and the save says 3, the value the engine resolved it to. This is
  // why the second save is compared with the first and not with kSections.
  EXPECT_EQ(first.at("Break Environment").at("Data0"), "00000200 1 3 0 0 00000000 00000000 ?");

  // A fresh emulator: all it holds comes from the file.
  ASSERT_EQ(restart_over_stand_in(c.stand_in), 0) << box_texts();
  EXPECT_EQ(brk_code_count(), 2);
  // Equality works both ways: a key lost, gained or changed by the second session fails.
  EXPECT_EQ(environment_sections(end_and_read()), first);
}

// The generator's names become part of the test names, so they must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Models, RoundTrip,
                         ::testing::Values(ModelCase{"m328", "e2", "Wd513e2", "KQ51339"},
                                           ModelCase{"m320", "e3", "Wd513e3", "KQ51339"}),
                         [](const ::testing::TestParamInfo<ModelCase>& i) { return std::string(i.param.name); });

}  // namespace
