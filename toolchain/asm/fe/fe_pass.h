// The phase FE: reads the preprocessed source statement by statement into
// the statement records, the symbol table and the section table.
#pragma once

namespace qasm {
struct AsmRun;
}

namespace qasm::fe {

void FEmain(AsmRun& run);

}  // namespace qasm::fe
