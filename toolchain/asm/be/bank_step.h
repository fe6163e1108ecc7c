// The back end's part of the bank directives: an .ASSIGNBANK takes effect
// when the first pass reaches it (the bank prefixes are chosen in that
// pass), and each .BANK group is checked in the final pass, once every
// absolute section has its place.
#pragma once

namespace qasm {
namespace be {
struct BeRun;
}
}
namespace qasm::fe {
struct DirectiveRecord;
}

namespace qasm::be {

// The step of a .BANK or .ASSIGNBANK record in the current pass; other
// records are left alone.
void bank_directive_step(BeRun& run, fe::DirectiveRecord& d);

// Gives every section of the record's list the record's bank register.
void bank_assignment_step(BeRun& run, const fe::DirectiveRecord& d);
// The absolute sections of a group must lie in one bank: 534 names the
// first that does not.
void bank_group_check(BeRun& run, const fe::DirectiveRecord& d);

}  // namespace qasm::be
