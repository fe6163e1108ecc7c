// The communication dialog (1002): RS-232C or USB, and the port and
// baud rate of RS-232C, over the program's communication choice.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QRadioButton>

#include "targets/montools/lanaddr/program.h"

namespace lanaddr {

class CommunicationDialog : public QDialog {
  Q_OBJECT
 public:
  CommunicationDialog(CommunicationChoice choice, QWidget* parent);

  // Shows it through the runner; true when it ended with OK.
  bool run();
  // OK, Cancel or a kind button (3002, 3028) as a person presses it.
  bool press(int button);
  const CommunicationChoice& choice() const { return choice_; }

  QRadioButton* rs() const { return rs_; }
  QRadioButton* usb() const { return usb_; }
  QGroupBox* rs_group() const { return rs_group_; }
  QComboBox* bauds() const { return bauds_; }
  QComboBox* ports() const { return ports_; }

 private:
  void kind_chosen(int kind);
  CommunicationChoice choice_;
  QRadioButton* rs_;
  QRadioButton* usb_;
  QGroupBox* rs_group_;
  QComboBox* bauds_;
  QComboBox* ports_;
};

}  // namespace lanaddr
