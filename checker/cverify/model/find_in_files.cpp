/*
 * Runs a search through the editor control, which leaves its hits in a scratch file, and copies
 * them line by line into the log. The dialog reaches this through the host built here, which also
 * ties it to the application's histories.
 */
#include "checker/cverify/model/find_in_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "platform/paths.h"

namespace cverify {

namespace {
// The dialog of the header's template, shown by the main window.
const ui::TemplateRegistration kFindInFilesRegistered{kFindInFilesSpec};
}  // namespace

std::optional<std::vector<std::string>> read_find_results(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

void add_log_line(const FindLog& log, const std::string& line) {
  // At 9000 lines the first 3000 go and 6000 stay, so the next drop is 3000 additions away rather
  // than one.
  if (log.count() >= kMaxLogLines) log.drop_first(log.count() / 3);
  log.add(line);
}

long find_in_files(CheckerApp& app, srcgui::CUxoEd2& control, const srcgui::FindInFilesRequest& r,
                   const FindLog& log) {
  log.clear();
  log.add(std::string(ui::text(kFindHeader)));
  log.add("");
  app.m_bLogHasLines = 1;
  const std::string results = plat::join(app.m_strTempDir, std::string(ui::text(kFindResultsFile)));
  // A file left from an earlier search must go first, or its hits would be taken for this search's
  // when the control writes none.
  std::remove(results.c_str());
  control.FindAtFiles(r.text, r.folder, r.types, r.match_case, r.whole_word, results);
  const std::optional<std::vector<std::string>> lines = read_find_results(results);
  if (!lines) return -1;
  std::remove(results.c_str());
  for (const std::string& line : *lines) add_log_line(log, line);
  // Counts the hits read, even if a long result pushed some of them out of the log again.
  return static_cast<long>(lines->size());
}

srcgui::FindInFilesHost find_in_files_host(CheckerApp& app, srcgui::CUxoEd2& control, FindLog log) {
  srcgui::FindInFilesHost h;
  h.texts = &app.m_findTexts;
  h.folders = &app.m_findFolders;
  h.types = &app.m_findTypes;
  h.load_histories = [&app] { app.LoadFindHistories(); };
  h.save_histories = [&app] { app.SaveFindHistories(); };
  // The application and the control are held by reference and must outlive the host; the log's
  // functions are moved into it.
  h.search = [&app, &control, log = std::move(log)](const srcgui::FindInFilesRequest& r) {
    find_in_files(app, control, r, log);
    return true;
  };
  return h;
}

std::string find_in_files_folder(const std::string& project_folder) {
  if (!project_folder.empty()) return project_folder;
  std::error_code ec;
  // With the error code passed, a current folder that cannot be found gives an empty string
  // instead of an exception.
  return std::filesystem::current_path(ec).string();
}

}  // namespace cverify
