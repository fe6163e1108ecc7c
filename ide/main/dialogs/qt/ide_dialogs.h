// The Qt views of the main program's dialogs, registered by their class
// names so that the models' runs show them; a console run registers none
// and the runner answers instead.
#pragma once

#include <QDialog>
#include <initializer_list>
#include <utility>

#include "common/ui/qt/dialog.h"

class QListWidget;
class QPlainTextEdit;

#include <QLineEdit>

#include "ide/main/keys/key_names.h"

namespace hq {
class CIdeApp;
class CKeyDefineDlg;
class CMenuListDlg;
class CVersionDlg;
class FileTypeChoice;
struct KeyListRequest;
}  // namespace hq

namespace hq::qt {

// Each label's mnemonic moves the focus to its control (the labels stand
// above their controls).
void set_buddies(ui::qt::Dialog& dialog, std::initializer_list<std::pair<int, int>> label_and_control);
// The texts of the interface's language over a template's controls.
void localise(ui::qt::Dialog& dialog, bool english);

class FileTypeDialog final : public ui::qt::Dialog {
  Q_OBJECT
 public:
  FileTypeDialog(hq::FileTypeChoice& choice, bool english, QWidget* parent);
  QListWidget* list() const { return list_; }

 protected:
  ui::Exchange exchange_ok() override;

 private:
  hq::FileTypeChoice& choice_;
  QListWidget* list_;
};

class VersionDialog final : public ui::qt::Dialog {
  Q_OBJECT
 public:
  VersionDialog(hq::CVersionDlg& model, QWidget* parent);
  QPlainTextEdit* report() const;

 protected:
  bool press_other(int button) override;

 private:
  hq::CVersionDlg& model_;
};

// A field that records one key press with its modifiers (letters and
// F1-F24; other keys are not recorded), shown by its name.
class HotKeyField final : public QLineEdit {
  Q_OBJECT
 public:
  explicit HotKeyField(QWidget* parent);
  const hq::KeyCombo& key() const { return key_; }
  void set_key(const hq::KeyCombo& key);

 signals:
  void key_typed(hq::KeyCombo key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  hq::KeyCombo key_;
};

class KeyDefineDialog final : public ui::qt::Dialog {
  Q_OBJECT
 public:
  KeyDefineDialog(hq::CKeyDefineDlg& model, QWidget* parent);
  QListWidget* kinds() const { return kinds_; }
  QListWidget* functions() const { return functions_; }
  QListWidget* keys() const { return keys_; }
  HotKeyField* hot_key() const { return hot_key_; }
  bool press(int button) override;

 protected:
  bool press_other(int button) override;

 private:
  void show_kinds();
  void show_functions();
  void show_command();
  hq::CKeyDefineDlg& model_;
  QListWidget *kinds_, *functions_, *keys_;
  HotKeyField* hot_key_;
};

class KeyListDialog final : public ui::qt::Dialog {
  Q_OBJECT
 public:
  KeyListDialog(const hq::KeyListRequest& request, QWidget* parent);
  QPlainTextEdit* text() const;
};

class MenuListDialog final : public ui::qt::Dialog {
  Q_OBJECT
 public:
  MenuListDialog(hq::CMenuListDlg& model, QWidget* parent);
  QListWidget* kinds() const { return kinds_; }
  QListWidget* functions() const { return functions_; }

 protected:
  bool press_other(int button) override;

 private:
  void show_functions();
  void show_description();
  hq::CMenuListDlg& model_;
  QListWidget *kinds_, *functions_;
};

void register_ide_dialogs();
void unregister_ide_dialogs();

}  // namespace hq::qt
