// The project dialogs: a new project (822), a converted one (831), a new
// name (823), the IDE project's configuration (834), the counts of a file
// (828) and of the project (827), and the modeless file information (820).
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "checker/cverify/model/project/project_dialogs.h"
#include "checker/cverify/model/project/summary.h"

class QLabel;

namespace cverify::project::qt {

// base: the folder the folder field starts from (ends in '/').
bool run_new_project_dialog(NewProjectData& d, const std::string& base, QWidget* parent);
// d.name and d.folder come filled in.
bool run_convert_dialog(NewProjectData& d, QWidget* parent);
bool run_rename_dialog(const std::string& current, std::string& name, QWidget* parent);
std::optional<std::string> run_select_configuration(const std::vector<std::string>& entries, int selected,
                                                    QWidget* parent);
void show_file_summary(const SummaryCounts& c, const std::string& path, QWidget* parent);
void show_project_summary(const SummaryCounts& c, int sources, int headers, const std::string& project_file,
                          QWidget* parent);
// The folder a person picks (the folder dialog 826); nullopt for Cancel.
std::optional<std::string> choose_folder(const std::string& initial);

// The path and time of a member, beside its tree; OK hides it until it is
// asked for again.
class FileInfoWindow : public QDialog {
  Q_OBJECT
 public:
  explicit FileInfoWindow(QWidget* parent);
  void SetTexts(const std::string& path, const std::string& time);
  QString path_text() const;
  QString time_text() const;

 private:
  QLabel* path_ = nullptr;
  QLabel* time_ = nullptr;
};


}  // namespace cverify::project::qt
