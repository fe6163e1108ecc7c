#include "ide/manager/util/list_state.h"

#include <algorithm>

int ManListState::find_exact(const std::string& text) const {
  const auto it = std::find(items.begin(), items.end(), text);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}
