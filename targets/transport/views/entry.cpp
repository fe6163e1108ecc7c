// The one export of the views' shared object (pseudo_views_entry.h).
#include <type_traits>

#include "targets/transport/pseudo_views_entry.h"
#include "targets/transport/views/provider.h"

// Null for another interface number or without a QApplication; otherwise every call returns the
// same static object, which the caller must not delete.
extern "C" __attribute__((visibility("default"))) trans::PseudoAnswers* m513_pseudo_views(int interface_version) {
  if (interface_version != trans::kPseudoViewsInterface || !trans::views::application_runs()) return nullptr;
  static trans::views::PseudoViews views;
  return &views;
}
// The build fails if this signature departs from PseudoViewsEntry.
static_assert(std::is_same_v<decltype(&m513_pseudo_views), trans::PseudoViewsEntry>);
