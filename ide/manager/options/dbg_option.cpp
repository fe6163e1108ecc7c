/*
 * Keeps the debugger's parameters as one unparsed string, which SetOption replaces, LoadOptions
 * extends and RenderOptions returns.
 */
#include "ide/manager/options/dbg_option.h"

CToolOptionDbg::~CToolOptionDbg() = default;

int CToolOptionDbg::SetOption(int index, const ManOptionValue& value, int item, int reserved) {
  (void)item;
  (void)reserved;
  const std::string* text = std::get_if<std::string>(&value);
  if (index != kManOtherOptions || text == nullptr) return 0;
  parameters_ = *text;
  return 1;
}

int CToolOptionDbg::LoadOptions(std::string& option_text, std::string& other_text, int project_level, int context,
                                const int32_t* abi_type) {
  (void)option_text;
  (void)project_level;
  (void)context;
  (void)abi_type;
  if (!other_text.empty()) {
    // Loading appends to what is held: "-a" then "-b" gives "-a -b", and an existing trailing
    // blank is not doubled.
    if (!parameters_.empty() && parameters_.back() != ' ') parameters_ += ' ';
    parameters_ += other_text;
  }
  return 1;
}

std::string CToolOptionDbg::RenderOptions(int for_entry, int without_inputs, int complete) {
  (void)without_inputs;
  // A nonzero complete outweighs for_entry; an entry without it gets an empty text.
  return !for_entry || complete ? parameters_ : std::string();
}
