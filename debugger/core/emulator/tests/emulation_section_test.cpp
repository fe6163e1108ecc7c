// "Emulation Environment" and "Trace Environment" read into a session on the
// scripted emulator as each model, and written back at its end.
#include <gtest/gtest.h>

#include "debugger/core/emulator/tests/env_fixture.h"

namespace {

using envtest::EnvFixture;

class EmulationSection : public EnvFixture {};

TEST_F(EmulationSection, Explore) {
  ASSERT_EQ(start_scripted(328, "[Emulation Environment]\r\nFlag=Enable\r\nEventMode=1\r\nParallelPort=3 1\r\nDebugArea1=1000 1FFF 3 0 0\r\nDebugArea3=2000 2FFF 3 0 0\r\n"), 0) << box_texts();
  const std::string log = take_log();
  std::fprintf(stdout, "LOG<<%s>>\n", log.c_str());
  const std::string saved = end_and_read();
  std::fprintf(stdout, "SAVED<<%s>>\n", saved.c_str());
}

}  // namespace
