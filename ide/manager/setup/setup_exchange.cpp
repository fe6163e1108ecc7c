/*
 * Moves page values to and from the edit texts, which are kept in a map by control id, in the
 * direction the save flag fixes. Each routine stops once an earlier one has failed, so the first
 * refused id stays in the result and later values are left as they were.
 */
#include "ide/manager/setup/setup_exchange.h"

std::string ManSetupExchange::Read(int id, size_t max) const {
  const auto it = controls_.text.find(id);
  if (it == controls_.text.end()) return {};
  return it->second.substr(0, max);
}

void ManSetupExchange::Show(int id, const std::string& text) { controls_.text[id] = text.substr(0, kShownLength); }

bool ManSetupExchange::Fail(int id) {
  if (!result_) result_ = ui::ExchangeRefusal{{}, id};
  return false;
}

bool ManDDXSetupNumber(ManSetupExchange& dx, int id, NumValue& value) {
  if (dx.failed()) return false;
  if (!dx.saving()) {
    dx.Show(id, value.Format());
    return true;
  }
  const std::string text = dx.Read(id, ManSetupExchange::kFieldLength);
  if (text.empty() || value.Parse(text) != 0) return dx.Fail(id);
  return true;
}

bool ManDDXSetupNumberIf(ManSetupExchange& dx, int id, NumValue& value, int on) {
  if (on != 1) return !dx.failed();
  return ManDDXSetupNumber(dx, id, value);
}

bool ManDDXSetupRangedNumber(ManSetupExchange& dx, int id, NumValue& value) {
  if (!ManDDXSetupNumber(dx, id, value)) return false;
  // Only a value being saved is range-tested; one that is already out of range can still be shown.
  if (dx.saving() && value.RangeTest() != 0) return dx.Fail(id);
  return true;
}

bool ManDDXSetupField(ManSetupExchange& dx, int id, NumValueList& list) {
  if (dx.failed()) return false;
  if (!dx.enabled(id)) return true;
  if (!dx.saving()) {
    dx.Show(id, list.Format());
    return true;
  }
  const std::string text = dx.Read(id, ManSetupExchange::kFieldLength);
  // Leading blanks and tabs are cut before the parse, so "  5" is parsed as "5".
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos || list.Parse(text.substr(first)) != 0) return dx.Fail(id);
  return true;
}

bool ManDDXSetupText(ManSetupExchange& dx, int id, std::string& text, int allow_empty, size_t max_length) {
  if (dx.failed()) return false;
  if (!dx.saving()) {
    dx.Show(id, text);
    return true;
  }
  // The caller's string is overwritten before the test for empty, so a refused save leaves it
  // empty.
  text = dx.Read(id, max_length);
  if (text.empty() && !allow_empty) return dx.Fail(id);
  return true;
}
