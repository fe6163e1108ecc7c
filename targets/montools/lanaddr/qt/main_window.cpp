#include "targets/montools/lanaddr/qt/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <filesystem>

#include "common/ui/model/help.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/icons.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"
#include "targets/montools/frame_qt/frame_commands.h"
#include "targets/montools/lanaddr/qt/comm_dialog.h"
#include "targets/montools/lanaddr/qt/resources.h"

namespace lanaddr {
namespace {

inline constexpr ui::ControlSpec kAboutControls[] = {
    {ui::ControlKind::kCustom, 1100, nullptr, 10, 10, 20, 20},
    {ui::ControlKind::kLabel, -1, "LAN Address V03L04", 40, 14, 120, 8},
    {ui::ControlKind::kDefaultButton, ui::kOk, "OK", 70, 34, 50, 14},
};
inline constexpr ui::DialogSpec kAbout{ids::kAboutDialog, 0, "About LAN Address", "Sans Serif", 9, 190, 56,
                                       kAboutControls};
const ui::TemplateRegistration kAboutRegistered{kAbout};

// The address controls a read enables, by their role.
inline constexpr int kRestControls[] = {3012, 3014, 3016, 3018, 3005, 3019, 3006};

// The tool's section of the user's guide.
inline constexpr char kGuideSection[] = "lanaddr-the-lan-address-program";

}  // namespace

MainWindow::MainWindow(std::string root, LanConnection* connection)
    : root_(std::move(root)),
      own_connection_(connection ? nullptr : std::make_unique<TransportConnection>()),
      program_(connection ? *connection : *own_connection_, *this) {
  register_resources();
  guide_ = montools::installed_guide(root_);
  setWindowTitle(ui::qt::text(ids::kTitle));
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint |
                  Qt::WindowCloseButtonHint | Qt::WindowTitleHint) &
                 ~Qt::WindowMaximizeButtonHint);
  setCentralWidget(build_form());
  actions_ = new ui::qt::ActionSet(this, [this] { return chain(); });
  register_commands();
  actions_->build_menu_bar(this, ids::kMenu);
  QToolBar* bar = actions_->build_toolbar(ids::kToolBar, this);
  bar->setObjectName(QStringLiteral("toolbar100"));
  addToolBar(Qt::TopToolBarArea, bar);
  auto* pane = new QLabel(this);
  statusBar()->setObjectName(QStringLiteral("statusbar"));
  statusBar()->addWidget(pane, 1);
  connect(statusBar(), &QStatusBar::messageChanged, pane, &QLabel::setText);
}

void MainWindow::add(int id, QWidget* w) {
  w->setObjectName(QString::number(id));
  controls_[id] = w;
}

QWidget* MainWindow::control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

QWidget* MainWindow::build_form() {
  auto* form = new QWidget(this);
  form->setObjectName(QStringLiteral("1001"));
  auto label = [&](int id, const char* text, QWidget* parent) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    add(id, l);
    return l;
  };
  auto edit = [&](int id, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setMinimumWidth(QFontMetrics(e->font()).horizontalAdvance(QStringLiteral("00:00:00:00:00:00MM")));
    add(id, e);
    return e;
  };
  auto* ice_group = new QGroupBox(QStringLiteral("Emulator setting"), form);
  add(3025, ice_group);
  auto* ice = new QComboBox(ice_group);
  // The English form lets a name be typed; the Japanese one only chosen.
  ice->setEditable(ui::language() != ui::Language::kJapanese);
  ice->setInsertPolicy(QComboBox::NoInsert);
  add(3031, ice);
  auto* ice_row = new QHBoxLayout(ice_group);
  ice_row->addWidget(label(3021, "Emulator name:", ice_group));
  ice_row->addWidget(ice, 1);

  auto* mac_group = new QGroupBox(QStringLiteral("MAC address"), form);
  add(3012, mac_group);
  auto* kind_group = new QGroupBox(QStringLiteral("MAC kind"), mac_group);
  add(3014, kind_group);
  auto* universal = new QRadioButton(QStringLiteral("Universal"), kind_group);
  auto* local = new QRadioButton(QStringLiteral("Local"), kind_group);
  add(3008, universal);
  add(3010, local);
  auto* kind_row = new QHBoxLayout(kind_group);
  kind_row->addWidget(universal);
  kind_row->addWidget(local);
  auto* mac_grid = new QGridLayout(mac_group);
  mac_grid->addWidget(kind_group, 0, 0, 1, 2);
  mac_grid->addWidget(label(3016, "Universal address:", mac_group), 1, 0);
  auto* universal_box = edit(3001, mac_group);
  universal_box->setReadOnly(true);
  mac_grid->addWidget(universal_box, 1, 1);
  mac_grid->addWidget(label(3017, "Local address:", mac_group), 2, 0);
  mac_grid->addWidget(edit(3003, mac_group), 2, 1);

  auto* grid = new QGridLayout(form);
  grid->addWidget(ice_group, 0, 0, 1, 3);
  grid->addWidget(mac_group, 1, 0, 1, 3);
  grid->addWidget(label(3018, "IP address:", form), 2, 0);
  grid->addWidget(edit(3005, form), 2, 1);
  grid->addWidget(label(3019, "Port address:", form), 3, 0);
  grid->addWidget(edit(3006, form), 3, 1);
  grid->addWidget(label(3030, "Subnet mask:", form), 4, 0);
  grid->addWidget(edit(3022, form), 4, 1);
  auto* buttons = new QVBoxLayout;
  for (auto [id, text] : {std::pair{3023, "Communication..."}, {3024, "Read"}, {3026, "Set"}}) {
    auto* b = new QPushButton(QString::fromLatin1(text), form);
    add(id, b);
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, id = id] { command(id); });
  }
  buttons->addStretch(1);
  grid->addLayout(buttons, 2, 2, 3, 1);
  connect(universal, &QRadioButton::clicked, this, [this] {
    to_form();
    program_.universal_chosen();
    from_form();
  });
  connect(local, &QRadioButton::clicked, this, [this] {
    to_form();
    program_.local_chosen();
    from_form();
  });
  return form;
}

ui::CommandChain MainWindow::chain() { return ui::CommandChain({&frame_}); }

void MainWindow::register_commands() {
  frame_.on_command(ids::kCommunication, [this] { communication(); });
  frame_.on_command(ids::kRead, [this] {
    to_form();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    program_.read(emulator_name());
    QApplication::restoreOverrideCursor();
    from_form();
  });
  frame_.on_command(
      ids::kSet,
      [this] {
        to_form();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        program_.set(emulator_name());
        QApplication::restoreOverrideCursor();
      },
      [this](ui::CommandState& s) { s.enabled = program_.set_enabled(); });
  frame_.on_command(ids::kAppAbout, [this] { about(); });
  montools::add_frame_commands(frame_, this, montools::guide_path(root_), kGuideSection);
}

bool MainWindow::initial_update() {
  if (!program_.show_form(read_emulator_table_under(root_))) return false;
  auto* ice = get<QComboBox>(3031);
  for (const std::string& n : program_.names()) ice->addItem(QString::fromLocal8Bit(n.c_str()));
  ice->setCurrentIndex(ice->count() - 1);
  from_form();
  adjustSize();
  setFixedSize(sizeHint());
  return true;
}

std::string MainWindow::emulator_name() const { return get<QComboBox>(3031)->currentText().toStdString(); }

void MainWindow::to_form() {
  LanForm& f = program_.form();
  f.universal = get<QLineEdit>(3001)->text().toStdString();
  f.local = get<QLineEdit>(3003)->text().toStdString();
  f.ip = get<QLineEdit>(3005)->text().toStdString();
  f.port = get<QLineEdit>(3006)->text().toStdString();
  f.mask = get<QLineEdit>(3022)->text().toStdString();
  if (get<QRadioButton>(3008)->isChecked()) f.mac_choice = 0;
  if (get<QRadioButton>(3010)->isChecked()) f.mac_choice = 1;
}

void MainWindow::from_form() {
  const LanForm& f = program_.form();
  const LanControls& c = program_.controls();
  get<QLineEdit>(3001)->setText(QString::fromStdString(f.universal));
  get<QLineEdit>(3003)->setText(QString::fromStdString(f.local));
  get<QLineEdit>(3005)->setText(QString::fromStdString(f.ip));
  get<QLineEdit>(3006)->setText(QString::fromStdString(f.port));
  get<QLineEdit>(3022)->setText(QString::fromStdString(f.mask));
  get<QRadioButton>(3008)->setChecked(f.mac_choice == 0);
  get<QRadioButton>(3010)->setChecked(f.mac_choice == 1);
  for (int id : kRestControls) control(id)->setEnabled(c.rest);
  control(3001)->setEnabled(c.universal_box);
  control(3003)->setEnabled(c.local_box);
  control(3017)->setEnabled(c.local_label);
  control(3022)->setEnabled(c.mask_box);
  control(3030)->setEnabled(c.mask_label);
  control(3008)->setEnabled(c.universal_radio);
  control(3010)->setEnabled(c.local_radio);
  actions_->update_all();
  control(3026)->setEnabled(program_.set_enabled());
}

void MainWindow::communication() {
  std::optional<CommunicationChoice> c = program_.communication(emulator_name());
  if (!c) return;
  CommunicationDialog d(*c, this);
  comm_ = &d;
  if (d.run()) program_.communication_ok(d.choice());
  comm_ = nullptr;
}

void MainWindow::about() {
  ui::qt::Dialog d(kAbout, this);
  auto* icon = new QLabel(&d);
  icon->setPixmap(ui::qt::icon(ids::kAppAbout).pixmap(32, 32));
  d.place(1100, icon);
  d.run();
}

void MainWindow::message(int number, bool info) {
  ui::message_box(ui::text(number), info ? ui::Icon::kInformation : ui::Icon::kWarning, ui::Buttons::kOk);
}

void MainWindow::focus(int id) {
  if (QWidget* w = control(id)) w->setFocus();
}

void MainWindow::close_program() { QTimer::singleShot(0, this, &QWidget::close); }

}  // namespace lanaddr
