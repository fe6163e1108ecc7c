// The flow charts open in a main window's area: one window per database
// file, found again by its key path, repointed to another function of
// the same file.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "analyzer/cinspect/flowchart/logic_doc.h"

class QMdiArea;
class QMdiSubWindow;

namespace cinspect {

class LogicView;

class FlowWindows : public QObject {
  Q_OBJECT
 public:
  struct Setup {
    std::string outputFolder;
    std::vector<std::string> projectSources;  // full paths
  };
  FlowWindows(QMdiArea* area, std::function<Setup()> setup, QObject* parent);

  struct Open {
    std::string keyPath;
    const DbFunction* function = nullptr;
  };
  std::vector<Open> documents() const;
  bool open(const std::string& keyPath, const DbFunction* f);
  void close(size_t i);
  void activate(size_t i);
  void setFunction(size_t i, const DbFunction* f);
  LogicView* view(size_t i) const;
  LogicView* active() const;

 private:
  bool inProject(const DbFunction& f, const Setup& s) const;
  QMdiArea* area_;
  std::function<Setup()> setup_;
  std::vector<QPointer<QMdiSubWindow>> windows_;
};

}  // namespace cinspect
