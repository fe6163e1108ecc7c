/*
 * Tests the font and colour choosers against a scripted runner, and the progress box holder
 * against a dialog that logs its calls. The choosers' tests set the answer to give and then check
 * both what was asked and what came back. The progress tests compare the log, which shows what the
 * holder passes on and in which order, and the count of dialogs made.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/ui/model/prompts.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/bases/services/choosers.h"
#include "debugger/windows/bases/services/progress_box.h"

namespace {

// Answers the font and colour dialogs and keeps what they were asked.
class ChooserRunner : public ui::Runner {
 public:
  // The previous runner is kept and put back by the destructor, so a test leaves no pointer to its
  // dead runner behind.
  ChooserRunner() { previous_ = ui::set_runner(this); }
  ~ChooserRunner() override { ui::set_runner(previous_); }
  int message_box(std::string_view, ui::Icon, ui::Buttons) override { return ui::kCancel; }
  std::optional<std::string> file_dialog(const ui::FileRequest&) override { return std::nullopt; }
  std::optional<uint32_t> colour_dialog(uint32_t initial) override {
    colour_asked = initial;
    return colour;
  }
  std::optional<ui::FontChoice> font_dialog(const ui::FontChoice& initial) override {
    font_asked = initial;
    return font;
  }
  int modal(const ui::ModalRequest&) override { return ui::kCancel; }

  // Empty optionals stand for a cancelled dialog, which is what a test gets until it sets them.
  std::optional<ui::FontChoice> font;
  std::optional<uint32_t> colour;
  ui::FontChoice font_asked;
  // Starts at 1 so that a later 0 proves the dialog was really asked.
  uint32_t colour_asked = 1;

 private:
  ui::Runner* previous_ = nullptr;
};

TEST(FontChooser, FixedFlagOffersFixedPitchOnly) {
  ChooserRunner runner;
  runner.font = ui::FontChoice{"DejaVu Sans Mono", 11};
  int size = 90;
  std::string face = "Monospace";
  DebChooseFixedFont(size, face);
  EXPECT_TRUE(runner.font_asked.fixed_pitch_only);
  EXPECT_EQ(runner.font_asked.face, "Monospace");
  // The caller's size is in tenths of a point: 90 is asked as 9, and the chosen 11 comes back as
  // 110.
  EXPECT_EQ(runner.font_asked.point_size, 9);
  EXPECT_EQ(face, "DejaVu Sans Mono");
  EXPECT_EQ(size, 110);
  DebChooseFont(size, face);
  EXPECT_FALSE(runner.font_asked.fixed_pitch_only);
}

TEST(FontChooser, CancelEmptiesTheFaceAndKeepsTheSize) {
  ChooserRunner runner;
  int size = 120;
  std::string face = "Sans";
  // No font was set in the runner, so this call is cancelled.
  DebChooseFont(size, face);
  EXPECT_EQ(face, "");
  EXPECT_EQ(size, 120);
}

TEST(ColourChooser, StartsFromBlackAndKeepsTheRecordOnCancel) {
  ChooserRunner runner;
  uint32_t record[3] = {0x123456, 7, 8};
  DebChooseColor(record);
  // The record's own colour is not offered as the starting one.
  EXPECT_EQ(runner.colour_asked, 0u);
  EXPECT_EQ(record[0], 0x123456u);
  runner.colour = 0x00FF00;
  DebChooseColor(record);
  EXPECT_EQ(record[0], 0x00FF00u);
  EXPECT_EQ(record[1], 7u);
  uint32_t copy[3] = {};
  i64_copy(record, copy);
  EXPECT_EQ(copy[2], 8u);
}

// A dialog that records the holder's calls.
class RecordingDialog : public DebAbortDialog {
 public:
  // The log belongs to the fixture, so its lines remain readable after the holder has destroyed
  // the dialog.
  explicit RecordingDialog(std::vector<std::string>& log) : log_(log) {}
  void SetTitle(const std::string& t) override { log_.push_back("title " + t); }
  void SetMessage(const std::string& t) override { log_.push_back("message " + t); }
  void SetText(const std::string& t, int bar) override { log_.push_back("text " + t + (bar ? " bar" : "")); }
  void SetRange(int, int high) override { log_.push_back("range " + std::to_string(high)); }
  void SetStep(int) override {}
  int SetPos(int p) override {
    log_.push_back("pos " + std::to_string(p));
    return 0;
  }
  int OffsetPos(int) override { return 0; }
  int StepIt() override { return 0; }
  void SetButtons(int two, int enable) override {
    log_.push_back("buttons " + std::to_string(two) + std::to_string(enable));
  }
  int ShowProgress(int bar) override {
    log_.push_back("pump " + std::to_string(bar));
    return aborted_;
  }
  void Show(bool shown) override { log_.push_back(shown ? "show" : "hide"); }
  int aborted() const override { return aborted_; }
  int pressed() const override { return pressed_; }
  // Also sets the pressed button, which is how Step comes to answer 1 after RequestAbort.
  void MarkAborted() override { aborted_ = 1, pressed_ = 1; }
  void FocusMainWindow() override { log_.push_back("focus main"); }
  int aborted_ = 0, pressed_ = 0;

 private:
  std::vector<std::string>& log_;
};

class ProgressBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The maker captures the fixture, so TearDown has to remove it before the fixture dies.
    DebSetAbortDialogMaker([this](int two) {
      makes.push_back(two);
      return fail ? nullptr : std::make_unique<RecordingDialog>(log);
    });
  }
  void TearDown() override {
    DebSetAbortDialogMaker(nullptr);
    // Errors pushed by a failed Open would otherwise be counted in the next test.
    err_clear();
  }
  std::vector<std::string> log;
  std::vector<int> makes;
  bool fail = false;
};

TEST_F(ProgressBoxTest, ShownAtTheFirstPollHiddenOnRequest) {
  {
    CDebProgressBox box;
    EXPECT_TRUE(DebProgressBoxOpen());
    EXPECT_EQ(box.Poll(1), 0);  // no dialog yet: nothing happens
    EXPECT_EQ(box.Open("Loading", 0), 0);
    // A second Open keeps the dialog and only sets its title again.
    EXPECT_EQ(box.Open("Again", 0), 0);
    EXPECT_EQ(makes.size(), 1u);  // made once
    box.SetRange(0, 50);
    EXPECT_EQ(box.Poll(1), 0);
    box.Hide();
    // The second Hide logs nothing, as the dialog is hidden already.
    box.Hide();
    EXPECT_EQ(box.Poll(0), 0);
    // Open and SetRange log no "show"; the first Poll does, then sets the buttons and pumps. After
    // Hide, the next Poll shows the dialog again.
    EXPECT_EQ(log, (std::vector<std::string>{"title Loading", "title Again", "range 50", "show", "buttons 00",
                                             "pump 1", "hide", "focus main", "show", "buttons 00", "pump 0"}));
  }
  // The inner scope has destroyed the holder by now, and with it the open state.
  EXPECT_FALSE(DebProgressBoxOpen());
}

TEST_F(ProgressBoxTest, StepTellsWhichButtonEndedIt) {
  CDebProgressBox box;
  box.Open("Search", 1);
  EXPECT_EQ(makes, (std::vector<int>{1}));
  EXPECT_EQ(box.Step(0, 0), 0);
  EXPECT_EQ(log.back(), "pump 0");
  // "buttons 10" reads as two buttons, with the second one disabled.
  EXPECT_EQ(log[log.size() - 2], "buttons 10");
  box.RequestAbort();
  EXPECT_EQ(box.Step(1, 0), 1);
}

TEST_F(ProgressBoxTest, ADialogThatCannotBeMadeLeavesANoOpHolder) {
  fail = true;
  CDebProgressBox box;
  // With the maker returning null, Open fails and leaves one error; the later calls do nothing and
  // answer 0.
  EXPECT_NE(box.Open("x", 0), 0);
  EXPECT_EQ(err_count(), 1);
  EXPECT_EQ(err_number_at(0), kErrNoProgressBox);
  box.SetText("t", 1);
  box.RequestAbort();
  EXPECT_EQ(box.Poll(1), 0);
  EXPECT_EQ(box.Step(1, 1), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(ProgressBoxTest, TheCoresBoxesAreHolders) {
  DebInstallProgressBoxes();
  // The 2 asks for two buttons and reaches the dialog maker as 1, its two-button flag.
  std::unique_ptr<ProgressBox> box = make_progress_box(2);
  box->set_title("Abort");
  box->set_range(10);
  box->set_position(3);
  EXPECT_EQ(box->poll(1), 0);
  box->mark_aborted();
  EXPECT_EQ(box->poll(1), 1);
  EXPECT_EQ(makes, (std::vector<int>{1}));
  // TearDown resets only the dialog maker, so the core's box maker is removed here.
  set_progress_box_maker(nullptr);
}

}  // namespace
