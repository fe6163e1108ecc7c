#include "targets/transport/pseudo_answers.h"

#include <atomic>
#include <mutex>

#include "platform/loaded_modules.h"
#include "platform/shared_library.h"
#include "targets/transport/pseudo_views_entry.h"

namespace trans {
namespace {

// A QApplication needs this library: a process without it runs none,
// and is never made to load Qt by asking.
inline constexpr char kQtWidgetsLibrary[] = "libQt6Widgets.so.6";

std::atomic<PseudoAnswers*> g_installed{nullptr};

struct LoadedViews {
  std::mutex mutex;
  void* library = nullptr;
  PseudoAnswers* answers = nullptr;
  ~LoadedViews() { plat::close_library(library); }
};
LoadedViews g_views;

}  // namespace

void install_pseudo_answers(PseudoAnswers* answers) { g_installed = answers; }

PseudoAnswers* pseudo_answers() {
  if (PseudoAnswers* a = g_installed) return a;
  return pseudo_views();
}

std::string pseudo_views_path() {
  const std::string dir = plat::module_dir_of(reinterpret_cast<const void*>(&pseudo_views_path));
  return dir.empty() ? std::string() : dir + kPseudoViewsFile;
}

PseudoAnswers* pseudo_views() {
  std::lock_guard<std::mutex> hold(g_views.mutex);
  if (g_views.answers) return g_views.answers;
  if (!plat::library_in_process(kQtWidgetsLibrary)) return nullptr;
  const std::string path = pseudo_views_path();
  if (path.empty()) return nullptr;
  // A damaged views file is passed over like a missing one: the
  // questions are answered as Cancel.
  std::string why;
  void* library = plat::open_library(path, why);
  if (!library) return nullptr;
  auto entry = reinterpret_cast<PseudoViewsEntry>(plat::library_symbol(library, kPseudoViewsEntry));
  // The views themselves tell whether the process runs a QApplication:
  // only code linked with Qt can ask.
  PseudoAnswers* answers = entry ? entry(kPseudoViewsInterface) : nullptr;
  if (!answers) {
    plat::close_library(library);
    return nullptr;
  }
  g_views.library = library;
  g_views.answers = answers;
  return answers;
}

}  // namespace trans
