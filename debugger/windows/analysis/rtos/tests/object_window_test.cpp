// The object window and the detail dialogs on the simulator with the
// stand-in kernel program: every kind's rows, the caches between kinds,
// the queues, the columns' widths, the detail dialogs' fields and lists,
// and the property request.
#include <gtest/gtest.h>

#include "common/ui/model/resources.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/engine/rtos/kernel_symbols.h"
#include "debugger/engine/rtos/kernel_texts.h"
#include "debugger/windows/analysis/rtos/object_doc.h"
#include "debugger/windows/main/tests/windows_fixture.h"
#include "debugger/windows/sheets/rtos/object_detail_dialog.h"

namespace {

// The manager shares the IDE's process and numbers some of its texts as
// this window numbers its kinds and columns; here it registers first.
constexpr ui::StringEntry kManagers[] = {
    {8608, "Workspace file", "ﾜｰｸｽﾍﾟｰｽﾌｧｲﾙ"},
    {8616, "External data bus width", "外部ﾃﾞｰﾀﾊﾞｽ幅"},
    {8618, "Instruction RAM upper mask", "命令RAM上位ﾏｽｸ"},
    {8632, "Batch file", "ﾊﾞｯﾁﾌｧｲﾙ"},
    {8642, "Inline expansion of interrupt-related functions", "割り込み関連関数のｲﾝﾗｲﾝ展開"},
    {8644, "Treat the top bit of char as the sign bit", "char型の最上位ﾋﾞｯﾄを符号ﾋﾞｯﾄとして扱う"},
    {8648, "Store static variables in source order", "静的変数のメモリ格納順をソース記述順にする"},
};
// The comma operator drops what register_strings gives and leaves true, so the flag says only that
// the registration has run. It is a namespace-level initialiser, so it runs before the first test
// body, and the language test asserts it.
const bool kManagersFirst = (ui::register_strings(kManagers), true);

class ObjectWindow : public fixture::WindowsFixture {
 protected:
  // The base set-up runs first because the steps after it already use core_ and host_. Each test
  // starts from the two mapped areas, the loaded kernel program, and empty error and message
  // lists.
  void SetUp() override {
    WindowsFixture::SetUp();
    // The simulator gives memory where it is mapped: the data RAM and the
    // program's bank.
    for (const map_area& a : {map_area{{0, 0, 0}, 0xFFFF, 3, {0, 0}}, map_area{{0xFF0000, 0, 0}, 0xFFFFFF, 3, {0, 0}}})
      ASSERT_EQ(map_set_area(&a), 0);
    // M513_KERNEL_PROGRAMS comes from the build as a folder path. A failed load ends the set-up
    // and prints the first error number.
    const std::string program = std::string(M513_KERNEL_PROGRAMS) + "/kernel.abs";
    ASSERT_EQ(core_->var_table().LoadProgram(program.c_str(), 2), 0) << err_number_at(0);
    // Every load and unload of a program in these tests is followed by this reset, so the kernel
    // symbols are never left over from the program state before it.
    rtos_symbols_reset(1);
    err_clear();
    // Emptied last, so that a box found by a test was shown after the set-up, for instance by
    // opening the window.
    host_.boxes.clear();
  }
  // The windows close while the program they read from is still loaded; then the program goes, and
  // the base tears down last.
  void TearDown() override {
    core_->window_list().CloseAll(0);
    core_->var_table().Unload();
    rtos_symbols_reset(1);
    err_clear();
    WindowsFixture::TearDown();
  }
  // Opens the object window and gives its document. The cast is to a reference, so a document of
  // another class throws std::bad_cast instead of giving null.
  CObjDoc& open() {
    EXPECT_EQ(DebKindHolder(kObjectKind)->OpenWindow({}, nullptr), 1);
    return dynamic_cast<CObjDoc&>(*DebKindHolder(kObjectKind)->FindDocument(nullptr));
  }
  using Rows = std::vector<std::vector<std::string>>;
};

// Only the set-up's two areas are mapped here, so the gap from 0x10000 to 0xFEFFFF can't be read.
// Tasks 1 to 9 keep their rows, and the list stops at the tenth.
TEST_F(ObjectWindow, AFailingReadEndsTheListAtItsRow) {
  // Task 10's parameters point outside the mapped memory.
  CObjView& v = open().view();
  EXPECT_EQ(v.rows.size(), 9u);
  EXPECT_FALSE(host_.boxes.empty()) << "the read's failure is shown";
}

TEST_F(ObjectWindow, TasksAreCappedAt255AndShowTheirStates) {
  // Fills the gap between the set-up's two areas, so that no task's read fails and the cap of 255
  // is what ends the list.
  const map_area rest{{0x10000, 0, 0}, 0xFEFFFF, 3, {0, 0}};
  ASSERT_EQ(map_set_area(&rest), 0);
  CObjView& v = open().view();
  ASSERT_EQ(v.kind_items.size(), 10u);
  ASSERT_EQ(v.kind, kObjTask);
  ASSERT_EQ(v.rows.size(), 255u) << "K53_TSK_NUM is 300";
  EXPECT_EQ(v.columns, (std::vector<std::string>{"Task ID", "Task status"}));
  // Rows count from 0 and IDs from 1: rows[1] is task 2 and rows[4] is task 5. The wobjid is the
  // ID of the object the task waits for.
  EXPECT_EQ(v.rows[0], (std::vector<std::string>{"0001", "READY"}));
  EXPECT_EQ(v.rows[1], (std::vector<std::string>{"0002", "WAIT(wai_sem) (wobjid:0001)"}));
  EXPECT_EQ(v.rows[3][1], "WAIT(wai_flg)-SUSPEND (wobjid:0002)");
  EXPECT_EQ(v.rows[4][1], "WAIT(rcv_msg) (wobjid:0002)");
}

TEST_F(ObjectWindow, KindsShowTheirColumnsAndCachedTextsUntilAnUpdate) {
  const map_area rest{{0x10000, 0, 0}, 0xFEFFFF, 3, {0, 0}};
  ASSERT_EQ(map_set_area(&rest), 0);
  CObjDoc& d = open();
  CObjView& v = d.view();
  // Opening the window has already read the tasks, so this is the count before any other kind is
  // read.
  const int after_tasks = v.reads;
  v.SelectKind(kObjSemaphore);
  EXPECT_EQ(v.rows, (Rows{{"0001", "0001"}, {"0002", "0000"}, {"0003", "0002"}}));
  v.SelectKind(kObjMailbox);
  ASSERT_EQ(v.columns.size(), 3u);
  // The two blanks after the task ID are part of the expected text.
  EXPECT_EQ(v.rows[1], (std::vector<std::string>{"0002", "0000", "0001  "}));
  v.SelectKind(kObjTimerQueue);
  EXPECT_EQ(v.rows, (Rows{{"C0001"}, {"T0003"}}));
  v.SelectKind(kObjAlarmQueue);
  EXPECT_EQ(v.rows, (Rows{{"A0001"}}));
  v.SelectKind(kObjReadyQueue);
  EXPECT_EQ(v.rows[0], (std::vector<std::string>{"01", "0001"}));
  // Back to kinds already shown: their texts, nothing read but the queue.
  const int reads = v.reads;
  // Neither the tasks nor the semaphores are read again when they are chosen a second time, so the
  // counter must stand still over both calls.
  v.SelectKind(kObjTask);
  v.SelectKind(kObjSemaphore);
  EXPECT_EQ(v.reads, reads);
  EXPECT_GT(reads, after_tasks);
  d.Update({kEventPc, 0});
  // The semaphores are the kind now shown and have three rows, hence three more reads; the other
  // kinds' texts cost nothing here.
  EXPECT_EQ(v.reads, reads + 3) << "an update reads every semaphore again";
  EXPECT_EQ(d.Update({kEventBreaks, 0}), 0);
}

TEST_F(ObjectWindow, ColumnsShareNarrowListsEvenly) {
  CObjView& v = open().view();
  // Two columns in 100 get 50 each, while in 300 the first takes 100 and the second the other 200.
  EXPECT_EQ(v.ColumnWidths(100), (std::vector<int>{50, 50}));
  EXPECT_EQ(v.ColumnWidths(300), (std::vector<int>{100, 200}));
  v.SelectKind(kObjMemoryPool);
  // Three columns in 250 get 250 / 3 = 83 each, the remainder being dropped. In 400 the first
  // takes 100 and the others (400 - 100) / 2 = 150 each.
  EXPECT_EQ(v.ColumnWidths(250), (std::vector<int>{83, 83, 83}));
  EXPECT_EQ(v.ColumnWidths(400), (std::vector<int>{100, 150, 150}));
  v.SelectKind(kObjTimerQueue);
  EXPECT_EQ(v.ColumnWidths(90), (std::vector<int>{90}));
}

// Read takes a kind and an object's ID; the timer queue is read with 0. An empty waiting list
// shows the one line NONE, so a list box is never blank in these cases.
TEST_F(ObjectWindow, DetailDialogsShowFieldsAndNoneForEmptyLists) {
  CRtosObjectDlg sem;
  ASSERT_TRUE(sem.Read(kObjSemaphore, 2));
  EXPECT_EQ(sem.FieldText(2932), "0002");
  EXPECT_EQ(sem.Box(2944)->lines(), (std::vector<std::string>{"NONE"}));
  CRtosObjectDlg waited;
  ASSERT_TRUE(waited.Read(kObjSemaphore, 1));
  // Agrees with the list window, where task 2 waits in wai_sem for object 0001.
  EXPECT_EQ(waited.Box(2944)->lines(), (std::vector<std::string>{"0002"}));
  CRtosObjectDlg mailbox;
  ASSERT_TRUE(mailbox.Read(kObjMailbox, 2));
  EXPECT_EQ(mailbox.Box(2966)->lines(), (std::vector<std::string>{"NONE"}));
  // Task 5 is the one the list window shows in rcv_msg with wobjid 0002.
  EXPECT_EQ(mailbox.Box(2968)->lines(), (std::vector<std::string>{"0005"}));
  CRtosObjectDlg timers;
  ASSERT_TRUE(timers.Read(kObjTimerQueue, 0));
  EXPECT_EQ(timers.Box(3047)->lines(), (std::vector<std::string>{"C0001", "T0003"}));
  CRtosObjectDlg alarm;
  ASSERT_TRUE(alarm.Read(kObjAlarm, 2));
  EXPECT_EQ(alarm.FieldText(3013), "--------");
  EXPECT_EQ(alarm.FieldText(3015), "--------");
  CRtosObjectDlg task;
  ASSERT_TRUE(task.Read(kObjTask, 2));
  EXPECT_EQ(task.FieldText(2919), "WAIT(wai_sem) (wobjid:0001)");
  // The control texts are looked at only after OnInitDialog, whereas FieldText answers straight
  // after Read.
  task.OnInitDialog();
  EXPECT_EQ(task.Controls().text[2909], "0002");
  EXPECT_EQ(task.Template().id, 2161);
  // The alarm time's twelve digits: the high 16 bits, then the low 32.
  char b[64];
  ASSERT_EQ(rtos_fmt_alarm_time(0x20, 1, 16, b, 1), 0);
  EXPECT_STREQ(b, "000100000010");
}

TEST_F(ObjectWindow, ThePropertyRequestOpensTheSelectedObjectsDialog) {
  CObjDoc& d = open();
  DebWindowQuery q;
  q.code = kQueryProperties;
  EXPECT_EQ(d.Query(q), 0) << "no row selected";
  EXPECT_FALSE(d.IsCommandEnabled(kCmdObjProperty));
  // The selection is a row index, so 1 means the second row, and the dialog request below carries
  // the task ID 2.
  d.view().selected = 1;
  EXPECT_EQ(d.Query(q), 1);
  ASSERT_FALSE(host_.dialog_requests.empty());
  EXPECT_EQ(host_.dialog_requests.back().name, CRtosObjectDlg::kName);
  EXPECT_EQ(host_.dialog_requests.back().values, (std::vector<int32_t>{kObjTask, 2}));
  // The monitoring switch toggles and shows its check.
  const bool was = d.IsCommandChecked(kCmdObjMonitor);
  d.OnCommand(kCmdObjMonitor);
  EXPECT_NE(d.IsCommandChecked(kCmdObjMonitor), was);
}

TEST_F(ObjectWindow, KindsAndColumnsAreTheWindowsOwnWordsInBothLanguages) {
  ASSERT_TRUE(kManagersFirst);
  const map_area rest{{0x10000, 0, 0}, 0xFEFFFF, 3, {0, 0}};
  ASSERT_EQ(map_set_area(&rest), 0);
  using Texts = std::vector<std::string>;
  // The language is set before the window opens, and the window is closed at the end of each pass,
  // so the second pass builds its kinds and columns in its own language. Some of these texts share
  // their numbers with the manager's, and a lookup by number alone could give the manager's words.
  for (const ui::Language lang : {ui::Language::kEnglish, ui::Language::kJapanese}) {
    const bool ja = lang == ui::Language::kJapanese;
    ui::set_language(lang);
    CObjView& v = open().view();
    ASSERT_EQ(v.kind_items.size(), 10u);
    EXPECT_EQ(v.kind_items[kObjMemoryPool], ja ? "ﾒﾓﾘﾌﾟｰﾙ" : "Memory pool");
    EXPECT_EQ(v.kind_items[kObjAlarm], ja ? "ｱﾗｰﾑﾊﾝﾄﾞﾗ" : "Alarm handler");
    EXPECT_EQ(v.kind_items[kObjReadyQueue], ja ? "ﾚﾃﾞｨｷｭｰ" : "Ready queue");
    v.SelectKind(kObjSemaphore);
    EXPECT_EQ(v.columns, (ja ? Texts{"ｾﾏﾌｫID", "ｾﾏﾌｫｶｳﾝﾄ"} : Texts{"Semaphore ID", "Semaphore count"}));
    v.SelectKind(kObjMailbox);
    EXPECT_EQ(v.columns, (ja ? Texts{"ﾒｲﾙﾎﾞｯｸｽID", "ﾒｯｾｰｼﾞ数", "ﾀｽｸ数"} : Texts{"Mailbox ID", "Messages", "Tasks"}));
    v.SelectKind(kObjMemoryPool);
    EXPECT_EQ(v.columns, (ja ? Texts{"ﾒﾓﾘﾌﾟｰﾙID", "空き領域ｻｲｽﾞ", "ﾀｽｸ数"} : Texts{"Memory pool ID", "Free size", "Tasks"}));
    // Back to English, so that later tests find the texts they compare with.
    ui::set_language(ui::Language::kEnglish);
    core_->window_list().CloseAll(0);
  }
}

TEST_F(ObjectWindow, WithoutTheKernelTheListIsEmpty) {
  // The reset after the unload makes the lookups start again without a program. The window must
  // still open, with no rows, and the dialog must refuse the read.
  core_->var_table().Unload();
  rtos_symbols_reset(1);
  CObjView& v = open().view();
  EXPECT_TRUE(v.rows.empty());
  CRtosObjectDlg none;
  EXPECT_FALSE(none.Read(kObjTask, 1));
  err_clear();
}

}  // namespace
