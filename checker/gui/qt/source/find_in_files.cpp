/*
 * Searches files through the editor control and offers this in a modal dialog. The Find button
 * makes a FindRequest from the boxes; find_in_files lets the control write its hits to a scratch
 * file, copies them to the log and enters the three terms in the application's histories. The
 * dialog then refills its boxes from these histories and stays open, so that more searches can
 * follow, each starting with a cleared log.
 */
#include "checker/gui/qt/source/find_in_files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"
#include "platform/paths.h"

namespace cverify::qt {

long find_in_files(CheckerApp& app, srcgui::CUxoEd2& control, const FindRequest& r, const FindLog& log) {
  log.clear();
  log.add(std::string(ui::text(kFindHeader)));
  log.add("");
  // Set before the search, since the header alone already gives the log lines to clear or save.
  app.m_bLogHasLines = 1;
  const std::string results = plat::join(app.m_strTempDir, "FindWord.txt");
  // A file left by an earlier search would otherwise be read as this one's result if the control
  // writes none; that case has to end in -1, not in old hits.
  std::remove(results.c_str());
  control.FindAtFiles(r.text, r.folder, r.types, r.match_case, r.whole_word, results);
  std::ifstream in(results, std::ios::binary);
  long hits = -1;
  if (in) {
    hits = 0;
    std::string line;
    while (std::getline(in, line)) {
      while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.pop_back();
      if (line.empty()) continue;
      // At 9000 lines the first 3000 go, the header among them, and with the new hit 6001 remain.
      // hits still counts every line, so the result can be larger than what the log shows.
      if (log.count() >= kMaxLogLines) log.drop_first(log.count() / 3);
      log.add(line);
      ++hits;
    }
    in.close();
    std::remove(results.c_str());
  }
  // The terms are remembered even if the search gave no result.
  app.AddFindText(r.text);
  app.AddFindFolder(r.folder);
  app.AddFindType(r.types);
  app.SaveFindHistories();
  return hits;
}

void run_find_in_files_dialog(CheckerApp& app, srcgui::CUxoEd2& control, const std::string& initial,
                              const std::string& project_folder, const FindLog& log, QWidget* parent) {
  QDialog d(parent);
  d.setObjectName(QStringLiteral("d%1").arg(kFindInFilesDialog));
  d.setWindowTitle(ui::qt::text(ui::translated("Find in Files")));
  auto* grid = new QGridLayout(&d);
  // Must come before the boxes are made, because combo() copies the entries as they are at that
  // moment.
  app.LoadFindHistories();
  auto combo = [&](int id, const srcgui::FindHistory& h) {
    auto* c = new QComboBox(&d);
    c->setObjectName(QStringLiteral("c%1").arg(id));
    c->setEditable(true);
    c->setMinimumContentsLength(40);
    for (const std::string& e : h.entries()) c->addItem(ui::qt::text(e));
    return c;
  };
  QComboBox* text = combo(440, app.m_findTexts);
  QComboBox* folder = combo(438, app.m_findFolders);
  QComboBox* types = combo(439, app.m_findTypes);
  // Without a selection the box keeps the first history entry, which an editable combo box shows
  // once it is added.
  if (!initial.empty()) text->setEditText(ui::qt::text(initial));
  if (types->currentText().isEmpty()) types->setEditText(QStringLiteral("*.*"));
  // The history comes first, then the project's folder, then the current directory. With ec an
  // unreadable current directory gives an empty text instead of an exception.
  if (folder->currentText().isEmpty()) {
    std::error_code ec;
    const std::string here = std::filesystem::current_path(ec).string();
    folder->setEditText(QString::fromStdString(project_folder.empty() ? here : project_folder));
  }
  auto* word = new QCheckBox(ui::qt::text(ui::translated("Match &whole word")), &d);
  word->setObjectName(QStringLiteral("b435"));
  auto* match_case = new QCheckBox(ui::qt::text(ui::translated("Match &case")), &d);
  match_case->setObjectName(QStringLiteral("b436"));
  auto* find = new QPushButton(ui::qt::text(ui::translated("&Find")), &d);
  find->setObjectName(QStringLiteral("b437"));
  find->setDefault(true);
  auto* browse = new QPushButton(ui::qt::text(ui::translated("&Browse...")), &d);
  auto* close = new QPushButton(ui::qt::text(ui::translated("Close")), &d);
  grid->addWidget(new QLabel(ui::qt::text(ui::translated("Fi&nd what:")), &d), 0, 0);
  grid->addWidget(text, 0, 1);
  grid->addWidget(find, 0, 2);
  grid->addWidget(new QLabel(ui::qt::text(ui::translated("F&older:")), &d), 1, 0);
  grid->addWidget(folder, 1, 1);
  grid->addWidget(browse, 1, 2);
  grid->addWidget(new QLabel(ui::qt::text(ui::translated("File &types:")), &d), 2, 0);
  grid->addWidget(types, 2, 1);
  grid->addWidget(close, 2, 2);
  grid->addWidget(word, 3, 1);
  grid->addWidget(match_case, 4, 1);
  auto enable = [=] { find->setEnabled(!text->currentText().isEmpty()); };
  QObject::connect(text, &QComboBox::editTextChanged, &d, enable);
  // Called once by hand, because the text was set before the signal was connected.
  enable();
  QObject::connect(browse, &QPushButton::clicked, &d, [&] {
    const QString f = QFileDialog::getExistingDirectory(&d, QString(), folder->currentText());
    // A cancelled folder dialog returns an empty string and leaves the box unchanged.
    if (!f.isEmpty()) folder->setEditText(f);
  });
  QObject::connect(close, &QPushButton::clicked, &d, &QDialog::reject);
  QObject::connect(find, &QPushButton::clicked, &d, [&] {
    // The order must follow the struct, whole_word before match_case: both are bool, so a swap
    // would compile unnoticed.
    FindRequest r{ui::qt::to_bytes(text->currentText()), ui::qt::to_bytes(folder->currentText()),
                  ui::qt::to_bytes(types->currentText()), word->isChecked(), match_case->isChecked()};
    find_in_files(app, control, r, log);
    for (auto [c, h] : {std::pair{text, &app.m_findTexts}, std::pair{folder, &app.m_findFolders},
                        std::pair{types, &app.m_findTypes}}) {
      // clear() also empties the edit text, so the box then shows the first history entry. The
      // request was copied into r before this.
      c->clear();
      for (const std::string& e : h->entries()) c->addItem(ui::qt::text(e));
    }
  });
  text->setFocus();
  d.exec();
}

}  // namespace cverify::qt
