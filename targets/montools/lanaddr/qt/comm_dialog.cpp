#include "targets/montools/lanaddr/qt/comm_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/model/prompts.h"
#include "targets/montools/lanaddr/qt/resources.h"

namespace lanaddr {

CommunicationDialog::CommunicationDialog(CommunicationChoice choice, QWidget* parent)
    : QDialog(parent), choice_(std::move(choice)) {
  setObjectName(QStringLiteral("1002"));
  setWindowTitle(QStringLiteral("Communication"));
  auto* kinds = new QGroupBox(QStringLiteral("Communication kind"), this);
  kinds->setObjectName(QStringLiteral("3027"));
  rs_ = new QRadioButton(QStringLiteral("RS232C"), kinds);
  rs_->setObjectName(QStringLiteral("3002"));
  usb_ = new QRadioButton(QStringLiteral("USB"), kinds);
  usb_->setObjectName(QStringLiteral("3028"));
  // The LAN button and group are in the template, never shown.
  auto* lan = new QRadioButton(QStringLiteral("LAN"), kinds);
  lan->setObjectName(QStringLiteral("3004"));
  lan->hide();
  auto* kind_box = new QHBoxLayout(kinds);
  kind_box->addWidget(rs_);
  kind_box->addWidget(usb_);
  kind_box->addWidget(lan);

  rs_group_ = new QGroupBox(QStringLiteral("RS232C"), this);
  rs_group_->setObjectName(QStringLiteral("3009"));
  bauds_ = new QComboBox(rs_group_);
  bauds_->setObjectName(QStringLiteral("545"));
  ports_ = new QComboBox(rs_group_);
  ports_->setObjectName(QStringLiteral("544"));
  auto* rs_grid = new QGridLayout(rs_group_);
  rs_grid->addWidget(new QLabel(QStringLiteral("Baud rate:"), rs_group_), 0, 0);
  rs_grid->addWidget(bauds_, 0, 1);
  rs_grid->addWidget(new QLabel(QStringLiteral("Port:"), rs_group_), 1, 0);
  rs_grid->addWidget(ports_, 1, 1);
  auto* lan_group = new QGroupBox(QStringLiteral("LAN"), this);
  lan_group->setObjectName(QStringLiteral("3013"));
  auto* host = new QLineEdit(lan_group);
  host->setObjectName(QStringLiteral("3007"));
  lan_group->hide();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { press(ui::kOk); });
  connect(buttons, &QDialogButtonBox::rejected, this, [this] { press(ui::kCancel); });
  auto* v = new QVBoxLayout(this);
  v->addWidget(kinds);
  v->addWidget(rs_group_);
  v->addWidget(lan_group);
  v->addWidget(buttons);

  for (const std::string& b : choice_.bauds) bauds_->addItem(QString::fromStdString(b));
  bauds_->setCurrentIndex(bauds_->findText(QString::fromStdString(choice_.baud)));
  for (const char* p : kLanComPorts) ports_->addItem(QString::fromLatin1(p));
  ports_->setCurrentIndex(std::max(0, ports_->findText(QString::fromStdString(choice_.port))));
  usb_->setEnabled(choice_.usb_allowed);
  (choice_.kind == 1 ? usb_ : rs_)->setChecked(true);
  rs_group_->setVisible(choice_.kind == 0);
  connect(rs_, &QRadioButton::clicked, this, [this] { kind_chosen(0); });
  connect(usb_, &QRadioButton::clicked, this, [this] { kind_chosen(1); });
}

void CommunicationDialog::kind_chosen(int kind) {
  choice_.kind = kind;
  rs_group_->setVisible(kind == 0);
}

bool CommunicationDialog::press(int button) {
  // The kind's buttons as a click chooses them; the dialog stays open.
  for (QRadioButton* r : {rs_, usb_}) {
    if (button == r->objectName().toInt()) {
      if (r->isEnabled()) r->click();
      return false;
    }
  }
  if (button == ui::kOk) {
    choice_.baud = bauds_->currentText().toStdString();
    choice_.port = ports_->currentText().toStdString();
    accept();
    return true;
  }
  if (button == ui::kCancel) {
    reject();
    return true;
  }
  return false;
}

bool CommunicationDialog::run() {
  ui::ModalRequest r;
  r.template_id = ids::kCommunicationDialog;
  r.widget = this;
  r.show = [this] { return exec() == QDialog::Accepted ? ui::kOk : ui::kCancel; };
  r.press = [this](int b) { return press(b); };
  return ui::runner().modal(r) == ui::kOk;
}

}  // namespace lanaddr
