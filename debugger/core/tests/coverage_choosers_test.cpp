// The coverage files' choosers: where their dialogs start and what they
// remember for the next one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "debugger/core/dialogs/files/file_runners.h"
#include "debugger/core/tests/host_fixture.h"

namespace {

namespace fs = std::filesystem;

using CoverageChoosers = fixture::HostFixture;

TEST_F(CoverageChoosers, AFolderThatIsGoneGivesWayToTheProjectAndOnlyAChosenSaveIsRemembered) {
  ide_->project_dir = dir_;
  fs::create_directories(dir_ + "sub");
  std::string path = "old";
  host_.chosen = {dir_ + "sub/run.cov"};
  ASSERT_EQ(DebChooseCoverageFileToSave(path), 0);
  EXPECT_EQ(path, dir_ + "sub/run.cov");
  ASSERT_EQ(host_.choosers.size(), 1u);
  EXPECT_TRUE(host_.choosers[0].save);
  EXPECT_EQ(host_.choosers[0].default_extension, "COV");
  EXPECT_EQ(host_.choosers[0].help_id, 2103u);
  EXPECT_NE(host_.choosers[0].filter.find("(*.cov)|*.cov|"), std::string::npos) << "the coverage files' filter";

  // The folder of the name chosen starts the next dialog, a load's too.
  host_.chosen = {""};
  ASSERT_EQ(DebChooseCoverageFileToLoad(path), 0);
  EXPECT_EQ(path, "") << "cancelled";
  EXPECT_EQ(host_.choosers[1].directory, dir_ + "sub/");
  EXPECT_EQ(host_.choosers[1].help_id, 2108u);

  fs::remove_all(dir_ + "sub");
  host_.chosen = {""};
  ASSERT_EQ(DebChooseCoverageFileToSave(path), 0);
  EXPECT_EQ(host_.choosers[2].directory, dir_) << "the remembered folder is gone";
  // A cancelled save remembered nothing: the gone folder is still the
  // remembered one, so a new folder of that name is where the next starts.
  fs::create_directories(dir_ + "sub");
  host_.chosen = {""};
  ASSERT_EQ(DebChooseCoverageFileToLoad(path), 0);
  EXPECT_EQ(host_.choosers[3].directory, dir_ + "sub/");
  // A cancelled load remembers where it started.
  fs::remove_all(dir_ + "sub");
  host_.chosen = {""};
  ASSERT_EQ(DebChooseCoverageFileToLoad(path), 0);
  EXPECT_EQ(host_.choosers[4].directory, dir_);
  fs::create_directories(dir_ + "sub");
  host_.chosen = {""};
  ASSERT_EQ(DebChooseCoverageFileToSave(path), 0);
  EXPECT_EQ(host_.choosers[5].directory, dir_) << "the project folder was remembered";
}

}  // namespace
