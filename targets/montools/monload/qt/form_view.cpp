#include "targets/montools/monload/qt/form_view.h"
#include "common/ui/qt/text.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace monload {
namespace {

QString q(const std::string& s) { return ui::qt::text(std::string_view(s)); }
std::string s(const QString& q) { return q.toLocal8Bit().toStdString(); }

}  // namespace

void FormView::add(int id, QWidget* w) {
  w->setObjectName(QString::number(id));
  controls_[id] = w;
}

QWidget* FormView::control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

FormView::FormView(MonloadForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("1002"));
  auto* file = new QComboBox(this);
  file->setEditable(true);
  file->setMinimumContentsLength(36);
  file->setInsertPolicy(QComboBox::NoInsert);
  add(2003, file);
  auto* refer = new QPushButton(QStringLiteral("&Refer..."), this);
  add(2000, refer);
  auto* ice = new QComboBox(this);
  add(2018, ice);
  auto* ice_label = new QLabel(QStringLiteral("&ICE name:"), this);
  ice_label->setBuddy(ice);
  add(2019, ice_label);
  auto* area = new QLineEdit(this);
  area->setValidator(new QIntValidator(0, 999999, area));
  add(2026, area);
  auto* area_label = new QLabel(QStringLiteral("Ar&ea:"), this);
  area_label->setBuddy(area);
  add(2022, area_label);
  auto* port = new QLineEdit(this);
  port->setValidator(new QIntValidator(0, 999999, port));
  add(2023, port);
  auto* port_label = new QLabel(QStringLiteral("Por&t:"), this);
  port_label->setBuddy(port);
  add(2020, port_label);
  auto* detail = new QPushButton(QStringLiteral("&Detailed information..."), this);
  add(2033, detail);

  auto* rs = new QRadioButton(QStringLiteral("RS232&C"), this);
  auto* lan = new QRadioButton(QStringLiteral("LA&N"), this);
  auto* usb = new QRadioButton(QStringLiteral("&USB"), this);
  add(2001, rs);
  add(2002, lan);
  add(2010, usb);
  auto* kinds = new QButtonGroup(this);
  kinds->addButton(rs, 0);
  kinds->addButton(lan, 1);
  kinds->addButton(usb, 2);

  auto* rs_group = new QGroupBox(QStringLiteral("Setting of RS232C"), this);
  add(2005, rs_group);
  auto* baud_label = new QLabel(QStringLiteral("&Baud-rate:"), rs_group);
  add(2025, baud_label);
  auto* baud = new QComboBox(rs_group);
  add(545, baud);
  baud_label->setBuddy(baud);
  auto* com_label = new QLabel(QStringLiteral("&Port name:"), rs_group);
  add(2024, com_label);
  auto* com = new QComboBox(rs_group);
  for (const char* name : kComPorts) com->addItem(QString::fromLatin1(name));
  add(544, com);
  com_label->setBuddy(com);
  auto* rs_grid = new QGridLayout(rs_group);
  rs_grid->addWidget(baud_label, 0, 0);
  rs_grid->addWidget(baud, 0, 1);
  rs_grid->addWidget(com_label, 1, 0);
  rs_grid->addWidget(com, 1, 1);

  auto* lan_group = new QGroupBox(QStringLiteral("Setting of LAN"), this);
  add(2007, lan_group);
  auto* host_label = new QLabel(QStringLiteral("&Host name:"), lan_group);
  add(2008, host_label);
  auto* host = new QComboBox(lan_group);
  host->setEditable(true);
  host->setInsertPolicy(QComboBox::NoInsert);
  host->setMinimumContentsLength(16);
  add(2004, host);
  host_label->setBuddy(host);
  auto* lan_box = new QHBoxLayout(lan_group);
  lan_box->addWidget(host_label);
  lan_box->addWidget(host, 1);

  auto* start = new QPushButton(QStringLiteral("&Start"), this);
  start->setDefault(true);
  start->setAutoDefault(true);
  add(2006, start);
  auto* erase = new QPushButton(QStringLiteral("&All erase flash area"), this);
  add(2012, erase);

  auto* grid = new QGridLayout(this);
  grid->addWidget(file, 0, 0, 1, 4);
  grid->addWidget(refer, 0, 4);
  grid->addWidget(ice_label, 1, 0);
  grid->addWidget(ice, 1, 1);
  grid->addWidget(area_label, 1, 2);
  grid->addWidget(area, 1, 3);
  grid->addWidget(detail, 1, 4);
  grid->addWidget(port_label, 2, 2);
  grid->addWidget(port, 2, 3);
  auto* radios = new QHBoxLayout;
  radios->addWidget(rs);
  radios->addWidget(lan);
  radios->addWidget(usb);
  radios->addStretch(1);
  grid->addLayout(radios, 3, 0, 1, 5);
  grid->addWidget(rs_group, 4, 0, 1, 2);
  grid->addWidget(lan_group, 4, 2, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(start);
  buttons->addWidget(erase);
  grid->addLayout(buttons, 5, 0, 1, 5);
  // "&USB" starts hidden until an emulator offers it.
  usb->hide();

  connect(refer, &QPushButton::clicked, this, [this] { run([this] { form_.choose_file(); }); });
  connect(start, &QPushButton::clicked, this, [this] { run_busy([this] { form_.start(); }); });
  connect(erase, &QPushButton::clicked, this, [this] { run_busy([this] { form_.erase_all(); }); });
  connect(detail, &QPushButton::clicked, this, [this] { run([this] { form_.detailed_information(); }); });
  connect(kinds, &QButtonGroup::idClicked, this, [this](int kind) {
    run([this, kind] { form_.connection_clicked(kind); });
  });
  connect(ice, &QComboBox::activated, this, [this, ice](int) {
    if (showing_) return;
    run([this, ice] { form_.emulator_changed(s(ice->currentText())); });
  });
  connect(file, &QComboBox::activated, this, [this, file](int index) {
    if (showing_) return;
    run([this, file, index] { form_.load_file_selected(s(file->itemText(index))); });
  });
}

void FormView::fill(QComboBox* box, const std::vector<std::string>& items) {
  QSignalBlocker hold(box);
  const QString edit = box->isEditable() ? box->currentText() : QString();
  box->clear();
  for (const std::string& item : items) box->addItem(q(item));
  if (box->isEditable()) box->setEditText(edit);
}

void FormView::to_fields() {
  FormFields& f = form_.fields();
  f.load_file = s(get<QComboBox>(2003)->currentText());
  f.emulator = s(get<QComboBox>(2018)->currentText());
  f.baud = s(get<QComboBox>(545)->currentText());
  f.com_index = get<QComboBox>(544)->currentIndex();
  f.host = s(get<QComboBox>(2004)->currentText());
  f.port = get<QLineEdit>(2023)->text().toInt();
  f.area = get<QLineEdit>(2026)->text().toInt();
  for (int id : {2001, 2002, 2010})
    if (get<QRadioButton>(id)->isChecked()) f.kind = id == 2001 ? 0 : id == 2002 ? 1 : 2;
}

void FormView::from_fields() {
  showing_ = true;
  const FormFields& f = form_.fields();
  const FormControls& c = form_.controls();
  fill(get<QComboBox>(2003), c.files);
  get<QComboBox>(2003)->setEditText(q(f.load_file));
  auto* ice = get<QComboBox>(2018);
  fill(ice, c.emulators);
  ice->setCurrentIndex(ice->findText(q(f.emulator)));
  auto* baud = get<QComboBox>(545);
  fill(baud, c.bauds);
  int at = baud->findText(q(f.baud));
  if (at < 0) {
    // A saved rate the list does not hold is still shown.
    baud->addItem(q(f.baud));
    at = baud->count() - 1;
  }
  baud->setCurrentIndex(at);
  get<QComboBox>(544)->setCurrentIndex(f.com_index);
  fill(get<QComboBox>(2004), c.hosts);
  get<QComboBox>(2004)->setEditText(q(f.host));
  get<QLineEdit>(2023)->setText(QString::number(f.port));
  get<QLineEdit>(2026)->setText(QString::number(f.area));
  const int radio[] = {2001, 2002, 2010};
  for (int k = 0; k < 3; ++k) {
    QSignalBlocker hold(control(radio[k]));
    get<QRadioButton>(radio[k])->setChecked(f.kind == k);
  }

  get<QRadioButton>(2010)->setVisible(c.usb_shown);
  get<QRadioButton>(2002)->setVisible(c.lan_shown);
  control(2033)->setEnabled(c.detail_enabled);
  control(2012)->setVisible(c.erase_all_shown);
  for (int id : {2023, 2020}) {
    control(id)->setVisible(c.port_shown);
    control(id)->setEnabled(c.port_enabled);
  }
  for (int id : {2026, 2022}) {
    control(id)->setVisible(c.area_shown);
    control(id)->setEnabled(c.area_enabled);
  }
  control(2004)->setEnabled(c.connection.host_list);
  for (int id : {545, 544, 2005, 2025, 2024}) control(id)->setEnabled(c.connection.rs_part);
  for (int id : {2007, 2008}) control(id)->setEnabled(c.connection.lan_part);
  showing_ = false;
}

}  // namespace monload
