/*
 * Keeps one process-wide probe in a function-local static; an empty probe yields false without
 * being called.
 */
#include "common/ui/model/busy.h"

#include <utility>

namespace ui {

namespace {

std::function<bool()>& probe() {
  static std::function<bool()> p;
  return p;
}

}  // namespace

void set_busy_probe(std::function<bool()> p) { probe() = std::move(p); }

bool program_busy() { return probe() && probe()(); }

}  // namespace ui
