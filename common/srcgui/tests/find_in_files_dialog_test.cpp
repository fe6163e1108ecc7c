/*
 * Checks the life of a find-in-files dialog without any window: it loads the histories when built,
 * fills its fields from them, and hands a request to the program's search function. Only a search
 * that the program accepts moves the fields to the front of the histories and saves them.
 */
#include "common/srcgui/model/find_in_files_dialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using srcgui::FindInFilesDialog;
using srcgui::FindInFilesRequest;
using ui::FindHistory;

// Stands in for the program. The host it returns points to its histories and captures this, so it
// must outlive every dialog built from it.
struct Program {
  FindHistory texts, folders{FindHistory::Compare::kNoCase}, types{FindHistory::Compare::kNoCase};
  int loads = 0, saves = 0;
  bool can_search = true;
  std::vector<FindInFilesRequest> searched;
  srcgui::FindInFilesHost host() {
    return {&texts, &folders, &types, [this] { ++loads; }, [this] { ++saves; },
            [this](const FindInFilesRequest& r) {
              // The request is recorded only when accepted, so an empty list proves that no search
              // ran.
              if (can_search) searched.push_back(r);
              return can_search;
            }};
  }
};

TEST(FindInFilesDialog, FieldsStartAtTheNewestEntriesOrTheProgramsDefaults) {
  Program p;
  {
    FindInFilesDialog d(p.host(), "", "/work/project");
    EXPECT_EQ(p.loads, 1);
    EXPECT_EQ(d.fields.text, "");
    EXPECT_EQ(d.fields.folder, "/work/project");
    EXPECT_EQ(d.fields.types, "*.*");
    EXPECT_FALSE(d.find_enabled());
  }
  p.texts.add("older");
  p.texts.add("newer");
  p.folders.add("/src");
  p.types.add("*.c");
  FindInFilesDialog d(p.host(), "", "/work/project");
  EXPECT_EQ(d.fields.text, "newer");
  EXPECT_EQ(d.fields.folder, "/src");
  EXPECT_EQ(d.fields.types, "*.c");
  // A text passed by the caller wins over the newest history entry, here "newer".
  EXPECT_EQ(FindInFilesDialog(p.host(), "selected", "").fields.text, "selected");
}

TEST(FindInFilesDialog, ASearchPutsTheFieldsInFrontOfTheHistoriesAndSavesThem) {
  Program p;
  p.folders.add("/Src");
  FindInFilesDialog d(p.host(), "main", "");
  d.fields.folder = "/src";
  d.fields.types = "*.c;*.h";
  d.fields.whole_word = true;
  ASSERT_TRUE(d.Find());
  ASSERT_EQ(p.searched.size(), 1u);
  EXPECT_EQ(p.searched[0].text, "main");
  EXPECT_TRUE(p.searched[0].whole_word);
  EXPECT_EQ(p.texts.entries(), std::vector<std::string>{"main"});
  // Folders compare without case, so "/src" replaces "/Src" and the list keeps one entry in the
  // newer spelling.
  EXPECT_EQ(p.folders.entries(), std::vector<std::string>{"/src"}) << "the same folder in another case";
  EXPECT_EQ(p.types.entries(), std::vector<std::string>{"*.c;*.h"});
  EXPECT_EQ(p.saves, 1);
}

TEST(FindInFilesDialog, NothingSearchedLeavesTheHistories) {
  Program p;
  p.can_search = false;
  FindInFilesDialog d(p.host(), "main", "/src");
  EXPECT_FALSE(d.Find());
  EXPECT_TRUE(p.texts.entries().empty());
  EXPECT_EQ(p.saves, 0);
  // The program would accept a search now, so the refusal below comes from the empty text alone.
  p.can_search = true;
  d.fields.text.clear();
  EXPECT_FALSE(d.Find()) << "an empty text never searches";
  EXPECT_TRUE(p.searched.empty());
}

}  // namespace
