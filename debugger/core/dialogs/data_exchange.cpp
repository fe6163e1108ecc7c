/*
 * Carries values between dialog records and the text of their controls, in the direction the
 * exchange object was made with. Loading formats a record into its control; saving reads the text,
 * parses it and may check its range. The exchange object is shared by a dialog's successive calls,
 * and its failure flag is sticky: after one field fails, the later calls return false without
 * touching their control or record. Fields saved before the failure keep their new values, so a
 * failed save can leave the records partly updated.
 */
#include "debugger/core/dialogs/data_exchange.h"

#include <algorithm>
#include <cstdint>

#include "debugger/core/interp/typed_text.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"

namespace {

inline constexpr uint32_t kMessageMissing = 5;  // a parameter is missing
inline constexpr uint32_t kMessageWrong = 6;    // a parameter is wrong

// Shows whatever messages are pending, so a caller with a message of its own must push it first.
// Returns false so that callers can return its result directly.
bool fail(CDataExchange& dx, int id) {
  DebShowPendingMessages();
  dx.Fail(id);
  return false;
}

// The sign flag decides how the bounds are read. With a minimum of 0xFFFFFFFF and a maximum of 10,
// a signed value of 5 lies between -1 and 10 and passes; unsigned, 5 is below the minimum and
// fails.
bool in_range(const DebValue& v) {
  const uint32_t low = v.GetAsI64().low;
  if (v.saved_signed)
    return static_cast<int32_t>(low) >= static_cast<int32_t>(v.range_min) &&
           static_cast<int32_t>(low) <= static_cast<int32_t>(v.range_max);
  return low >= v.range_min && low <= v.range_max;
}

bool exchange_value(CDataExchange& dx, int id, DebValue& value, bool range) {
  if (dx.failed()) return false;
  if (!dx.saving()) {
    dx.Write(id, value.empty ? std::string() : value.Format());
    return true;
  }
  const std::string text = DebTypedInProgramCode(dx.Read(id, CDataExchange::kFieldLength));
  // An empty field is an answer of its own: the value is marked empty, and it is an error only
  // where the record does not allow that. Neither the parser nor the range check sees it.
  if (text.empty()) {
    value.SetEmpty(1);
    if (value.empty_allowed) return true;
    err_push(kMessageMissing);
    return fail(dx, id);
  }
  value.SetEmpty(0);
  if (value.ParseAddress(text) != 0) return fail(dx, id);
  // Checked after parsing, so the record already holds the rejected number when this fails.
  if (range && value.range_check && !in_range(value)) {
    err_push(kMessageWrong);
    return fail(dx, id);
  }
  return true;
}

bool blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The longest text a record may take is also bounded by the field's buffer.
size_t field_limit(const CDebValueBuffer& b) {
  // A negative maximum becomes 0 before the cast, which would otherwise turn it into a huge size.
  // A maximum of 260 gives 260, and 5000 gives 2048.
  return std::min(static_cast<size_t>(std::max(b.max_length, 0)), CDataExchange::kFieldLength);
}

}  // namespace

std::string CDataExchange::Read(int id, size_t max) const {
  const auto it = controls_.text.find(id);
  // A control with no stored text reads as empty, the same as a field left blank.
  if (it == controls_.text.end()) return {};
  return it->second.substr(0, max);
}

void CDataExchange::Fail(int id) {
  failed_ = true;
  focus_ = id;
}

bool DDX_DebAddress(CDataExchange& dx, int id, DebValue& value) { return exchange_value(dx, id, value, false); }

bool DDX_DebValue(CDataExchange& dx, int id, DebValue& value) { return exchange_value(dx, id, value, true); }

bool DDX_DebValueList(CDataExchange& dx, int id, CDebValueList& list) {
  if (dx.failed()) return false;
  // A disabled list field counts as success in both directions: nothing is written to it, and on
  // saving the record keeps its value even if the text is blank or wrong.
  if (!dx.enabled(id)) return true;
  if (!dx.saving()) {
    dx.Write(id, list.is_empty() ? std::string() : list.Format());
    return true;
  }
  const std::string text = DebTypedInProgramCode(dx.Read(id, CDataExchange::kFieldLength));
  // A list of nothing but spaces and tabs counts as empty and is not handed to the parser.
  if (blank(text)) {
    list.SetEmpty(1);
    if (list.empty_allowed()) return true;
    err_push(kMessageMissing);
    return fail(dx, id);
  }
  list.SetEmpty(0);
  if (list.Parse(text) != 0) return fail(dx, id);
  return true;
}

bool DDX_DebRequiredText(CDataExchange& dx, int id, CDebValueBuffer& text) {
  if (dx.failed()) return false;
  if (!dx.saving()) {
    dx.Write(id, text.text);
    return true;
  }
  text.text = dx.Read(id, field_limit(text));
  // The record has already taken the empty text when the required check fails.
  if (text.text.empty() && text.required) {
    err_push(kMessageMissing);
    return fail(dx, id);
  }
  return true;
}

bool DDX_DebFileName(CDataExchange& dx, int id, CDebFileName& name) {
  if (dx.failed()) return false;
  if (!dx.saving()) dx.Write(id, name.text);
  else name.Assign(dx.Read(id, field_limit(name)));
  return true;
}

bool DDX_Check(CDataExchange& dx, int id, int& value) {
  if (dx.failed()) return false;
  if (!dx.saving()) dx.Write(id, DebCheckText(value != 0));
  else value = dx.Read(id, 1) == "1" ? 1 : 0;
  return true;
}

// The index is a position in ids, not a control id. For ids 10, 11 and 12 an index of 1 writes
// "0", "1", "0", and an index of -1 clears them all. On saving, the last checked button wins if
// several hold "1".
bool DDX_Radio(CDataExchange& dx, std::initializer_list<int> ids, int& index) {
  if (dx.failed()) return false;
  int at = 0;
  if (!dx.saving()) {
    for (int id : ids) dx.Write(id, DebCheckText(at++ == index));
    return true;
  }
  index = -1;
  for (int id : ids) {
    if (dx.Read(id, 1) == "1") index = at;
    ++at;
  }
  return true;
}

bool DDX_Text(CDataExchange& dx, int id, std::string& value) {
  if (dx.failed()) return false;
  if (!dx.saving()) dx.Write(id, value);
  else value = dx.Read(id, CDataExchange::kFieldLength);
  return true;
}
