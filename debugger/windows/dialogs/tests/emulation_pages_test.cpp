// The memory-operation sheet's emulation-memory pages on the scripted
// emulator: the copy and the verify in the target's slices, the
// difference told and gone past, and a target without slices refused.
#include <gtest/gtest.h>

#include <cstdlib>

#include "debugger/core/object/core.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/dialogs/memory/memory_sheet.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

// Runs the sheet's emulation-memory copy and verify against a scripted emulator and judges them by
// the host's boxes and the calls logged on stderr. open() stores the script, names it in an
// environment variable and starts a session from this set-up; sheet_on() then gives an open sheet
// with its range typed, and the test presses OK. The capture of stderr runs from open() to
// TearDown and is restarted by log(), so a test must call open() first.
const char kEmulator[] =
    "[Debug Type]\nType=0\nVirtual CPU File=Wd513e1.dll\nMonitor Load=0\nMonitor Combination Version=10100\n"
    "[Device]\nCommunication=USB\n";

class EmulationPages : public fixture::HostFixture {
 protected:
  void open(const std::string& script) {
    // Set before StartSession, so that the script is in place when the session connects to its
    // target.
    setenv("M513_SCRIPTED_EMULATOR", write_setup("emu.script", script).c_str(), 1);
    ::testing::internal::CaptureStderr();
    DebRegisterWindowHolders();
    DebSetWindowFrameHost(&frames_);
    ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("emu.sup", kEmulator).c_str()), 0) << box_texts();
    err_clear();
    // Discards what the start of the session logged, leaving only the calls of the test.
    log();
  }
  void TearDown() override {
    // The session ends while the frame host is still set; only then is the host taken away, since
    // frames_ goes with the fixture.
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    DebSetWindowFrameHost(nullptr);
    ::testing::internal::GetCapturedStderr();
    unsetenv("M513_SCRIPTED_EMULATOR");
    HostFixture::TearDown();
  }
  // Returns what was logged since the last call and starts over. Only one capture of stderr may
  // run at a time, so the old one is ended before the next begins. A test needing the text twice
  // must keep it.
  std::string log() {
    const std::string text = ::testing::internal::GetCapturedStderr();
    ::testing::internal::CaptureStderr();
    return text;
  }
  static size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    // The search resumes one character after each hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  // The sheet on one of its emulation pages, its range typed.
  std::unique_ptr<CViewMemSheet> sheet_on(DebPropertyPage& (*page)(CViewMemSheet&), const char* start,
                                          const char* end, int start_id, int end_id) {
    auto s = std::make_unique<CViewMemSheet>();
    EXPECT_TRUE(s->Open());
    // The page is chosen by a function because the sheet does not exist before this call. The
    // reference stays good, as the sheet lives on the heap and only its owner changes on return.
    DebPropertyPage& p = page(*s);
    EXPECT_TRUE(s->SetActivePage(s->GetPageIndex(&p)));
    p.Controls().text[start_id] = start;
    p.Controls().text[end_id] = end;
    return s;
  }
  std::string shown() {
    std::string all = box_texts();
    for (const std::string& l : host_.lines) all += l + "\n";
    return all;
  }
  fixture::RecordingFrames frames_;
};

// Stopped, with emulation memory copied and compared in slices of 1024.
const char kSlices[] =
    "WvdiDllGetDebInformation 0\nWvdiExecReadStatusMCU 0 0=2\nWvdiMemGetMoveCnt 1024\nWvdiMemGetCompareCnt 1024\n"
    "log Wvdi16MemCopyUserMemory Wvdi16MemCompareUserMemory\n";

DebPropertyPage& copy_page(CViewMemSheet& s) { return s.eml_copy; }
DebPropertyPage& verify_page(CViewMemSheet& s) { return s.eml_verify; }

TEST_F(EmulationPages, TheEmulatorOffersBothPagesAndCopiesInItsSlices) {
  open(kSlices);
  auto s = sheet_on(copy_page, "H'1000", "H'1800", CViewMemEmlCopyPage::kStart, CViewMemEmlCopyPage::kEnd);
  // The two emulation pages are among these four.
  EXPECT_EQ(s->GetPageCount(), 4);
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk) << shown();
  const std::string calls = log();
  EXPECT_EQ(count(calls, "Wvdi16MemCopyUserMemory("), 3u) << "2049 bytes: 1024, 1024 and 1\n" << calls;
  EXPECT_EQ(err_count(), 0);
}

TEST_F(EmulationPages, AReversedRangeIsRefusedWithTheFocusOnItsEnd) {
  open(kSlices);
  // The end lies one below the start.
  auto s = sheet_on(copy_page, "H'2000", "H'1FFF", CViewMemEmlCopyPage::kStart, CViewMemEmlCopyPage::kEnd);
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kStay);
  EXPECT_NE(shown().find("013"), std::string::npos) << shown();
  EXPECT_EQ(s->eml_copy.TakeFocus(), CViewMemEmlCopyPage::kEnd);
}

// The script's numbers are decimal: 4660 is 0x1234, 8191 is 0x1FFF, the end of the range, and 8721
// is 0x2211, with the user byte low and the emulation byte high. The first compare reports the
// difference and the next one none.
TEST_F(EmulationPages, AVerifyDifferenceIsToldAndTheNextOkGoesOnAfterIt) {
  // The target finds a difference at 0x1234 (user byte 0x11, emulation 0x22).
  open(std::string(kSlices) + "Wvdi16MemCompareUserMemory 1 0=4660,0,0,8191,4660,0,0,8721\nWvdi16MemCompareUserMemory 0\n");
  host_.answers = {ide::kAnswerOk};
  auto s = sheet_on(verify_page, "H'1000", "H'1FFF", CViewMemEmlVerifyPage::kStart, CViewMemEmlVerifyPage::kEnd);
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kStay);
  ASSERT_FALSE(host_.boxes.empty());
  EXPECT_EQ(host_.boxes.back().text, "Deffrent address:001234\nEmulation data  :22\nUser data       :11\n");
  // 0x1234 + 1: the page moves its own start, so pressing OK again compares only the rest.
  EXPECT_EQ(s->eml_verify.start.address().address, 0x1235u) << "the next one starts after the difference";
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk) << "the rest is equal";
}

// A slice size of 0 leaves nothing to divide the range by, so the operation ends with message 287.
TEST_F(EmulationPages, ATargetWithoutSlicesIsRefused) {
  open("WvdiDllGetDebInformation 0\nWvdiExecReadStatusMCU 0 0=2\nWvdiMemGetMoveCnt 0\nWvdiMemGetCompareCnt 0\n");
  auto s = sheet_on(copy_page, "H'1000", "H'1001", CViewMemEmlCopyPage::kStart, CViewMemEmlCopyPage::kEnd);
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk) << "a failed copy closes the sheet";
  EXPECT_NE(shown().find("287"), std::string::npos) << shown();
  auto v = sheet_on(verify_page, "H'1000", "H'1001", CViewMemEmlVerifyPage::kStart, CViewMemEmlVerifyPage::kEnd);
  EXPECT_EQ(v->PressOk(), ui::PropertySheet::Result::kStay) << "a failed verify keeps it";
  // The messages were shown by the sheet, and nothing is left in the error list.
  EXPECT_EQ(err_count(), 0);
}

}  // namespace
