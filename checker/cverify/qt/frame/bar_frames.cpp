#include "checker/cverify/qt/frame/bar_frames.h"

#include <QVBoxLayout>
#include <QWidget>

namespace cverify::qt {

QWidget* bar_frame(int id, QWidget* list) {
  auto* frame = new QWidget;
  frame->setObjectName(QStringLiteral("w%1").arg(id));
  auto* layout = new QVBoxLayout(frame);
  // The list draws its own sunken edge.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list);
  frame->setFocusProxy(list);
  return frame;
}

}  // namespace cverify::qt
