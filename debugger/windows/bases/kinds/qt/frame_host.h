// The frames of the debug windows as sub-windows of the host's work area,
// each kind's view made by the maker its window registers.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "debugger/windows/bases/kinds/holder.h"

class QMdiArea;
class CCmnFrame;

// Makes the view of a document inside its frame; null when it cannot.
using DebViewMaker = std::function<QWidget*(CCmnDoc& doc, CCmnFrame& frame)>;
void DebRegisterViewMaker(int32_t kind, DebViewMaker maker);

class QtFrameHost : public WindowFrameHost {
 public:
  explicit QtFrameHost(QMdiArea& area);
  ~QtFrameHost() override;
  bool CreateFrame(CCmnDoc& doc) override;
  void ActivateFrame(CCmnDoc& doc) override;
  void DestroyFrame(CCmnDoc& doc) override;
  CCmnFrame* FrameOf(const CCmnDoc& doc) const;
  QMdiArea& area() { return area_; }

 private:
  QMdiArea& area_;
  std::map<const CCmnDoc*, CCmnFrame*> frames_;
  QPointer<QObject> clicks_;  // the area's child, gone with it
};

// The views of the windows this library has.
void DebRegisterWindowViews();
