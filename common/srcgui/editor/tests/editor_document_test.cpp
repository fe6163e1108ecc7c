/*
 * Tests the editor's document and view against a fake control that holds the text and records the
 * calls made to it. The document tests load and save real files in a temporary folder and check
 * title, modified flag and bytes on disk. The view tests compare the recorded calls, in most cases
 * with their order, because that order is part of what is checked. Message boxes get their replies
 * from TestAnswers, which must be set up before the call that asks.
 */
#include "common/srcgui/editor/editor_document.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "common/srcgui/editor/tests/fake_control.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "tests/scratch.h"
#include "tests/unprivileged.h"

namespace {

using srcgui_test::FakeControl;

// Reads in binary so that CR LF is compared as stored. A file that cannot be opened gives an empty
// string.
std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Folder {
  Folder() {
    path = m513_test::short_dir("m513_editor_");
  }
  ~Folder() {
    // Gives the folder its write permission back first, as rm could not empty it otherwise.
    chmod(path.c_str(), 0755);
    std::system(("rm -rf '" + path + "'").c_str());
  }
  std::string file(const std::string& name, const std::string& bytes) const {
    const std::string p = path + "/" + name;
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::string path;
};

// The order of members matters: view is built from doc, control and host(), so it must come after
// them. The focus callback holds this, so an Editor must stay where it was made.
struct Editor {
  srcgui::CIntEditorDoc doc;
  FakeControl control;
  bool focus = true;
  srcgui::CIntEditorView view{doc, control, host()};
  srcgui::EditorViewHost host() {
    srcgui::EditorViewHost h;
    // Read at each call, so a test can switch focus after the view has been built.
    h.control_has_focus = [this] { return focus; };
    h.clipboard_has_text = [] { return true; };
    return h;
  }
};

// Change() only reports an edit and the control's text stays as loaded, so the save must give back
// exactly the bytes first written.
TEST(EditorDocument, OpenEditSaveKeepsBytesLineEndsAndTitle) {
  Folder dir;
  // A trail byte 0x5C ("\x95\x5C") and CR LF ends.
  const std::string bytes = "int a; /* \x95\x5C */\r\nint b;\r\n";
  const std::string path = dir.file("a.c", bytes);
  Editor e;
  ASSERT_TRUE(e.doc.OnOpenDocument(path));
  EXPECT_EQ(e.doc.title(), path);
  EXPECT_FALSE(e.control.loaded_read_only);
  e.control.Change();
  EXPECT_EQ(e.doc.title(), path + " *");
  EXPECT_TRUE(e.doc.modified());
  e.control.Change();  // the mark is added once
  EXPECT_EQ(e.doc.title(), path + " *");
  ASSERT_TRUE(e.doc.OnSaveDocument(path));
  EXPECT_EQ(e.doc.title(), path);
  EXPECT_FALSE(e.doc.modified());
  EXPECT_EQ(read_all(path), bytes);
}

TEST(EditorDocument, ReadOnlyFileIsLoadedReadOnly) {
  if (m513_test::ran_unprivileged()) return;
  Folder dir;
  const std::string path = dir.file("r.c", "x\n");
  chmod(path.c_str(), 0444);
  Editor e;
  ASSERT_TRUE(e.doc.OnOpenDocument(path));
  EXPECT_TRUE(e.control.loaded_read_only);
}

// Root, whom the permission does not bind, gets it read-only too: the
// editor refuses to save it over the file.
TEST(EditorDocument, AFileWithoutWriteBitsIsLoadedReadOnlyForEveryUser) {
  Folder dir;
  const std::string path = dir.file("r.c", "x\n");
  chmod(path.c_str(), 0444);
  Editor e;
  ASSERT_TRUE(e.doc.OnOpenDocument(path));
  EXPECT_TRUE(e.control.loaded_read_only);
  EXPECT_TRUE(e.doc.read_only());
  chmod(path.c_str(), 0644);
}

TEST(EditorDocument, FailedSaveKeepsMarkTextAndOldFile) {
  Folder dir;
  const std::string path = dir.file("s.c", "old\n");
  Editor e;
  ASSERT_TRUE(e.doc.OnOpenDocument(path));
  // The fake's text is set directly, and Change() then tells the document about it, as an edit in
  // a real control would.
  e.control.text = "new\n";
  e.control.Change();
  // The folder goes: nothing can be written there.
  const std::string gone = dir.path + "/gone/s.c";
  ui::TestAnswers answers;
  // One reply is prepared for the error message of the failed save; the count at the end checks
  // that exactly one was shown.
  answers.message(ui::kOk);
  EXPECT_FALSE(e.doc.OnSaveDocument(gone));
  EXPECT_TRUE(e.doc.modified());
  EXPECT_EQ(e.doc.title(), path + " *");
  EXPECT_EQ(read_all(path), "old\n");
  EXPECT_EQ(e.control.text, "new\n");
  EXPECT_EQ(answers.messages().size(), 1u);
}

// The question before a changed source is closed is asked in the
// interface's language.
TEST(EditorDocument, TheSaveQuestionIsInTheInterfacesLanguage) {
  Folder dir;
  const std::string path = dir.file("q.c", "x\n");
  // Each language gets its own document and replies, so the second round starts unmodified and
  // with no messages counted.
  for (const auto& [lang, question] : {std::pair{ui::Language::kEnglish, "Save changes to " + path + "?"},
                                       std::pair{ui::Language::kJapanese, path + " への変更を保存しますか?"}}) {
    ui::set_language(lang);
    Editor e;
    ASSERT_TRUE(e.doc.OnOpenDocument(path));
    e.control.Change();
    ui::TestAnswers answers;
    answers.message(ui::kNo);
    // Answering No gives up the changes but lets the closing go on, hence true.
    EXPECT_TRUE(e.doc.SaveModified());
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages().front(), question);
  }
  // The language outlives this test, so it is put back for those that follow.
  ui::set_language(ui::Language::kEnglish);
}

TEST(EditorDocument, UnreadableSourceOpensNothing) {
  Editor e;
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  EXPECT_FALSE(e.doc.OnOpenDocument("/nonexistent/m513/x.c"));
  // A failed open must not leave the path behind, or the document would seem to hold that file.
  EXPECT_TRUE(e.doc.path().empty());
}

TEST(EditorView, ApplySettingsTakesTheControlsColourForUnknownFields) {
  Editor e;
  srcgui::EditorDisplaySettings d;
  // Here -1 stands for a colour not known. The first ApplySettings fills it from the control and
  // does not send it back, so the count of Comment calls is 0.
  d.comment.colour = -1;
  d.c_key.colour = srcgui::colour_value(1, 2, 3);
  e.control.colours["Comment"] = srcgui::colour_value(0, 128, 0);
  e.view.ApplySettings(d);
  EXPECT_EQ(d.comment.colour, srcgui::colour_value(0, 128, 0));
  EXPECT_EQ(std::count(e.control.calls.begin(), e.control.calls.end(), "Comment=0,128,0"), 0);
  EXPECT_EQ(std::count(e.control.calls.begin(), e.control.calls.end(), "C=1,2,3"), 1);
  e.control.calls.clear();
  // Now the field holds 0,128,0 from the first call, so it is sent like any known colour.
  e.view.ApplySettings(d);
  EXPECT_EQ(std::count(e.control.calls.begin(), e.control.calls.end(), "Comment=0,128,0"), 1);
}

TEST(EditorView, MessageJumpMarksTheErrorLineOtherJumpsOnlyClearTags) {
  Editor e;
  e.view.ShowLine(12, true);
  EXPECT_EQ(e.control.calls,
            (std::vector<std::string>{"ResetTagAllLines", "JumpLine 12", "ResetErr", "SetErr 12", "DispErr 12"}));
  e.control.calls.clear();
  e.view.ShowLine(7, false);
  EXPECT_EQ(e.control.calls, (std::vector<std::string>{"ResetTagAllLines", "JumpLine 7"}));
  e.control.calls.clear();
  // Here the jump comes first, then the old tags are cleared, and the tag colour is set before the
  // mark is made.
  e.view.TagLine(3);
  EXPECT_EQ(e.control.calls,
            (std::vector<std::string>{"JumpLine 3", "ResetTagAllLines", "Tag=255,128,0", "SetTag 3"}));
}

TEST(EditorView, ClipboardCommandsActOnlyWithTheFocusInTheControl) {
  Editor e;
  // A selection is present, so the missing calls below can only come from the focus being
  // elsewhere.
  e.control.selection = 4;
  e.focus = false;
  for (int id : {srcgui::editor_ids::kCut, srcgui::editor_ids::kCopy, srcgui::editor_ids::kPaste}) {
    ui::CommandState s;
    ASSERT_TRUE(e.view.update(id, s));
    // Without focus the commands still show as enabled; it is run that does nothing.
    EXPECT_TRUE(s.enabled) << id;
    e.view.run(id);
  }
  EXPECT_TRUE(e.control.calls.empty());
  e.focus = true;
  e.view.run(srcgui::editor_ids::kCopy);
  EXPECT_EQ(e.control.calls, (std::vector<std::string>{"Copy"}));
  // With the focus back, an empty selection alone is enough to disable Cut.
  e.control.selection = 0;
  ui::CommandState s;
  e.view.update(srcgui::editor_ids::kCut, s);
  EXPECT_FALSE(s.enabled);
}

}  // namespace
