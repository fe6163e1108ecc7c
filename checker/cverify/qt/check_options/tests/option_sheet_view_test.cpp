// The check-option sheet offscreen: the mark pictures of the check-item
// tree, Apply and Export following the pages, a family's edits kept
// while another is shown, and Cancel after Apply.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "checker/cverify/model/check_options/check_option_ids.h"
#include "checker/cverify/model/check_options/texts.h"
#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/resources.h"
#include "checker/cverify/qt/check_options/option_sheet_view.h"
#include "common/ui/model/answers.h"
#include "tests/scratch.h"

namespace cverify::chkopt {

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the CR LF pairs as they are on disk. A file that cannot be opened gives an
// empty string, so the search in the last test then fails.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What went wrong while the sheet showed, looked at once it has closed.
QStringList failures;
// Notes the failed condition and goes on, so that the step still reaches its return and the sheet
// closes. QVERIFY would not do inside a step: it leaves by a bare return, and the step has to
// return an int.
#define CHECK(c) \
  if (!(c)) failures << QStringLiteral(#c " (line %1)").arg(__LINE__)

// A store, a settings folder and a tool root with a message list of its own.
struct Place {
  Place() : dir(m513_test::unique_dir("cverify_chkopt_view")) {
    fs::create_directories(dir / "settings");
    fs::create_directories(dir / "root" / "lib");
    // The list must be on disk before the sheet is built. The mark test expects W8202 and W8203 as
    // the first and second rows under group item 2.
    std::ofstream(dir / "root" / "lib" / "cvfmsge.txt", std::ios::binary)
        << "W8002 first\r\nW8202 assignment in a condition\r\nW8203 another\r\n";
    registry = std::make_unique<plat::RegistryStore>(kRegistryRoot, (dir / "c.reg").string());
    profile = std::make_unique<plat::AppProfile>(registry.get());
    host = std::make_unique<PlainCheckHost>(*profile);
    host->plain.settings_folder = (dir / "settings").string() + "/";
    host->root = (dir / "root").string();
  }
  ~Place() {
    // Released in the reverse of the order they were made, since the host was built on the profile
    // and the profile on the registry. All three are gone before their folder is removed.
    host.reset();
    profile.reset();
    registry.reset();
    fs::remove_all(dir);
  }
  // The sheet through the runner, the step run while it shows; then the
  // option files written again.
  int run(const std::function<int(ui::qt::PropertySheetView&)>& step) {
    // The list is shared by all the tests, so each run starts it empty.
    failures.clear();
    ui::TestAnswers answers;
    // What the step returns is the answer to the modal, for example ui::kCancel. The cast holds
    // because the callback given to run_check_options shows a PropertySheetView.
    answers.modal(ids::kCheckOptions, [&](const ui::ModalUnderTest& m) {
      return step(*static_cast<ui::qt::PropertySheetView*>(m.widget));
    });
    return run_check_options(*host, "", [](COptionSheet& sheet) {
      ui::qt::PropertySheetView view(
          sheet, [&sheet](int index, QWidget* holder) { return make_option_page(sheet, index, holder); }, nullptr);
      return view.run();
    });
  }
  // The default of -99 tells a key that was never written from one stored as 0.
  int stored(const char* section, const char* key) { return profile->get_int(section, key, -99); }
  fs::path dir;
  std::unique_ptr<plat::RegistryStore> registry;
  std::unique_ptr<plat::AppProfile> profile;
  std::unique_ptr<PlainCheckHost> host;
};

template <class W>
W* child(QWidget& w, int id) {
  // Controls are found by object name, "c" and the id: id 12 is "c12". The result is null if no
  // child of type W has that name, and the tests use it unchecked.
  return w.findChild<W*>(QStringLiteral("c%1").arg(id));
}

}  // namespace

// Qt Test runs initTestCase once before the others, so the resources and texts are registered
// before the first sheet is made.
class CheckOptionViews : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    register_resources();
    register_check_option_texts();
  }
  void mark_pictures_toggle_and_a_double_click_does_not_expand();
  void apply_and_export_follow_the_pages();
  void a_family_keeps_its_edits_while_another_is_shown();
  void cancel_after_apply_keeps_the_applied_values();
};

void CheckOptionViews::mark_pictures_toggle_and_a_double_click_does_not_expand() {
  Place p;
  // Written before the sheet opens. W8203 is then expected to show mark 3 after one click, where
  // W8202, with nothing stored, goes to 1 and back to 0.
  p.profile->write_int("Options\\ChkOptQcc742", "W8203", 3);
  p.run([&](ui::qt::PropertySheetView& view) {
    view.tabs()->setCurrentIndex(3);
    ui::qt::PageView* page = view.page_view(3);
    QTreeView* tree = item_tree(*page);
    auto* model = static_cast<CheckItemModel*>(tree->model());
    auto& sheet = static_cast<COptionSheet&>(view.sheet());
    const QModelIndex b = model->index_of(sheet.page5.group_item(2));
    // The rows of a closed group have an empty visualRect, and the clicks computed from it below
    // would miss them.
    tree->expand(b);
    // The point lies half an icon's width in from the left of the row and midway down: with a 16
    // pixel icon, 8 pixels in.
    auto picture = [&](const QModelIndex& i) {
      const QRect r = tree->visualRect(i);
      return QPoint(r.left() + tree->iconSize().width() / 2, r.center().y());
    };
    auto mark = [&](const QModelIndex& i) { return sheet.page5.items()[static_cast<size_t>(model->item(i))].mark; };
    const QModelIndex w8202 = model->index(0, 0, b), w8203 = model->index(1, 0, b);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, picture(w8202));
    CHECK((mark(w8202)) == (1));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, picture(w8202));
    CHECK((mark(w8202)) == (0));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, picture(w8203));
    CHECK((mark(w8203)) == (3));
    // A click on the text is no click on the mark.
    const QRect text = tree->visualRect(w8202);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(text.right() - 4, text.center().y()));
    CHECK((mark(w8202)) == (0));
    const QModelIndex a = model->index_of(sheet.page5.group_item(1));
    CHECK(!tree->isExpanded(a));
    // Group item 1 was never expanded, so a double click that opened it, as QTreeView does by
    // default, would show here.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, picture(a));
    CHECK(!tree->isExpanded(a));
    return ui::kCancel;
  });
  QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
}

void CheckOptionViews::apply_and_export_follow_the_pages() {
  Place p;
  p.run([&](ui::qt::PropertySheetView& view) {
    QPushButton* apply = child<QPushButton>(view, ui::kSheetApplyId);
    QPushButton* exp = child<QPushButton>(view, ids::kExport);
    CHECK(!apply->isEnabled());
    CHECK(exp->isEnabled());
    // Apply and Export are never enabled together here: an edit turns Apply on and Export off, and
    // applying turns them back.
    child<QCheckBox>(view, ids::kPortingBox)->click();
    CHECK(apply->isEnabled());
    CHECK(!exp->isEnabled());
    apply->click();
    CHECK(!apply->isEnabled());
    CHECK(exp->isEnabled());
    return ui::kCancel;
  });
  QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
  QCOMPARE(p.stored("Options\\ChkOptQcc742", "CheckPorting"), 1);
}

void CheckOptionViews::a_family_keeps_its_edits_while_another_is_shown() {
  Place p;
  p.run([&](ui::qt::PropertySheetView& view) {
    QCheckBox* porting = child<QCheckBox>(view, ids::kPortingBox);
    auto* target = child<QComboBox>(view, ids::kTargetBox);
    porting->click();
    CHECK(porting->isChecked());
    auto choose = [&](int family) {
      target->setCurrentIndex(family);
      // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
      // test emits it itself. The family constant serves as the combo index.
      emit target->activated(family);
    };
    choose(k513);
    CHECK(!porting->isChecked());
    CHECK((child<QComboBox>(view, ids::kChipBox)->count()) == (6));
    // The ANSI32 setting hides what it has not.
    choose(kAnsi32);
    // isHidden tells whether the box itself was hidden, whereas isVisible would also be false when
    // a parent is not showing.
    CHECK(child<QCheckBox>(view, ids::kArchBox)->isHidden());
    choose(k742);
    CHECK(porting->isChecked());
    CHECK(!child<QCheckBox>(view, ids::kArchBox)->isHidden());
    return ui::kCancel;
  });
  QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
  // The edit lived only in the sheet: Cancel without Apply leaves the key unwritten, so the
  // default comes back.
  QCOMPARE(p.stored("Options\\ChkOptQcc742", "CheckPorting"), -99);
}

void CheckOptionViews::cancel_after_apply_keeps_the_applied_values() {
  Place p;
  const int result = p.run([&](ui::qt::PropertySheetView& view) {
    child<QCheckBox>(view, ids::kConservativeBox)->click();
    child<QPushButton>(view, ui::kSheetApplyId)->click();
    // This click comes after Apply, so Cancel has to drop it while the first one stays stored.
    child<QCheckBox>(view, ids::kExtensionBox)->click();
    return ui::kCancel;
  });
  QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
  QCOMPARE(result, static_cast<int>(ui::kCancel));
  QCOMPARE(p.stored("Options\\ChkOptQcc742", "CheckConservative"), 1);
  // 0 and not -99: the key was written while its box was off, and the later click did not reach
  // the store.
  QCOMPARE(p.stored("Options\\ChkOptQcc742", "CheckExtention"), 0);
  // Read while p is alive, since its destructor deletes the folder.
  const std::string file = slurp(p.host->check_option_file(k742));
  QVERIFY2(file.find("--check Xt:Xe:m:c:") != std::string::npos, file.c_str());
}

}  // namespace cverify::chkopt

QTEST_MAIN(cverify::chkopt::CheckOptionViews)
#include "option_sheet_view_test.moc"
