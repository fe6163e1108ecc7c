/*
 * Holds the state behind the two bars: four button flags, and lists of texts that each carry a
 * selection. Nothing here calls the view, so code that changes a model has to fetch the view with
 * ManGetBarView and refresh it itself. A list's selection is kept at -1 or a valid index by clear,
 * remove and select.
 */
#include "ide/manager/shell/bars/bar_models.h"

#include "ide/manager/shell/bars/bar_texts.h"

namespace {
// Not owned. It is null until a view is registered, so users of ManGetBarView must test for that.
ManBarView* g_view = nullptr;
}  // namespace

ManBuildBarModel::ManBuildBarModel() = default;

std::string ManBuildBarModel::title() const { return ManBarText(kManStrBuildBarTitle); }

bool ManBuildBarModel::enabled(unsigned id) const {
  switch (id) {
    case kManCmdBuild: return build_;
    case kManCmdCompile: return compile_;
    case kManCmdMake: return make_;
    case kManCmdAbort: return abort_;
    default: return false;
  }
}

void ManBuildBarModel::set_enabled(unsigned id, bool on) {
  switch (id) {
    case kManCmdBuild: build_ = on; break;
    case kManCmdCompile: compile_ = on; break;
    case kManCmdMake: make_ = on; break;
    case kManCmdAbort: abort_ = on; break;
    default: break;
  }
}

std::string ManComboModel::selected_text() const {
  return selection_ >= 0 && static_cast<size_t>(selection_) < items_.size() ? items_[static_cast<size_t>(selection_)]
                                                                            : std::string();
}

void ManComboModel::clear() {
  items_.clear();
  selection_ = -1;
}

void ManComboModel::add(std::string_view text) { items_.emplace_back(text); }

int ManComboModel::remove(std::string_view text) {
  const int at = find(text);
  if (at < 0) return 0;
  items_.erase(items_.begin() + at);
  // Keeps the same entry selected after the erase: with entry 3 selected, removing entry 1 makes
  // it 2, and removing entry 3 itself leaves no selection.
  if (selection_ == at)
    selection_ = -1;
  else if (selection_ > at)
    --selection_;
  return 1;
}

int ManComboModel::find(std::string_view text) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == text) return static_cast<int>(i);
  return -1;
}

void ManComboModel::select(int index) {
  // An index out of range drops the old selection.
  selection_ = index >= 0 && static_cast<size_t>(index) < items_.size() ? index : -1;
}

std::string ManProjectBarModel::title() const { return ManBarText(kManStrProjectBarTitle); }

void ManRegisterBarView(ManBarView* view) { g_view = view; }
ManBarView* ManGetBarView() { return g_view; }
