// Structure templates: what a .STRUCT body records, so that every
// instance lays out the same directives again with its own values.
#pragma once

#include <cstdint>
#include <deque>

namespace qasm {
namespace fe {
struct FeRun;
}
}

namespace qasm::fe {

struct DirectiveRecord;
struct Expression;
struct SectionRecord;

// A field of a template: the value slot of the template's copy of a .DATA
// or .BIT record (the expression an instance replaces), none for a .RES
// field, and the default written in the structure.
struct StructField {
  StructField* next = nullptr;
  DirectiveRecord* record = nullptr;   // the template's record holding the slot
  int slot = -1;                       // index into record->values; -1 none
  Expression* default_value = nullptr;
};

// A template's recorded directive (in source order).
struct StructEntry {
  StructEntry* next = nullptr;
  DirectiveRecord* record = nullptr;
};

struct StructTemplate {
  StructTemplate* next = nullptr;
  uint32_t number = 0;                 // from 0 in order of .STRUCT
  SectionRecord* section = nullptr;    // the body; its name symbol names the structure
  StructEntry* entries = nullptr;
  StructEntry* entries_tail = nullptr;
  StructField* fields = nullptr;
  StructField* fields_tail = nullptr;
};

struct StructState {
  std::deque<StructTemplate> templates;   // index = template number
  std::deque<StructEntry> entries;
  std::deque<StructField> fields;
  // The section current before the open .STRUCT (nullptr for none).
  SectionRecord* outer_section = nullptr;
};

// The template of a structure-body section, or nullptr.
StructTemplate* template_of_current_section(FeRun& run);
// Appends a directive record to a template (new_directive's rule).
void template_append(FeRun& run, StructTemplate& tpl, DirectiveRecord& record);
// A .DATA, .BIT or .RES record of a structure body: the template keeps a
// copy of it, with copies of its expressions, and each value of the copy
// becomes a field (a .RES one field without value).
void template_record_copy(FeRun& run, StructTemplate& tpl, const DirectiveRecord& record);
// A copy of an expression of its own, so that the back end's evaluation of
// one record never shows in another.
Expression* copy_expression(FeRun& run, const Expression& expr);

}  // namespace qasm::fe
