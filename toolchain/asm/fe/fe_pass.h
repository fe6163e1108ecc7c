// The phase FE: reads the preprocessed source statement by statement into
// the statement records, the symbol table and the section table.
#pragma once

namespace qasm {
namespace fe {
struct FeRun;
}
}

namespace qasm::fe {

void run_front_end(FeRun& run);
// One statement whose head named an operation word: looked up and handed
// to the instruction, directive or structure handling.
void operation_statement(FeRun& run);

}  // namespace qasm::fe
