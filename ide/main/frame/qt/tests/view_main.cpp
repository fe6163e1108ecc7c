// The IDE's view tests run in one offscreen application, their window
// sockets in a run-time folder of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "tests/scratch.h"

int main(int argc, char** argv) {
  const std::filesystem::path run = m513_test::unique_dir("hq513s_run_");
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  int status = 0;
  {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    status = RUN_ALL_TESTS();
  }
  std::filesystem::remove_all(run);
  return status;
}
