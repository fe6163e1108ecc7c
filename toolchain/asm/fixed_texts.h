// The few diagnostic texts the assembler carries itself, for when no
// message file can help. Japanese forms are Shift-JIS.
#pragma once

namespace qasm::fixed {

extern const char* const kAssemblerDown;
extern const char* const kInternalError[2];   // English, Japanese
extern const char* const kInternalErrorInsert;
extern const char* const kNoMessageFile[2];
extern const char* const kHeapMalloc;          // printf format, %lu
extern const char* const kHeapConst;
extern const char* const kPpHeapMalloc;        // the preprocessor's, %lu
extern const char* const kPpHeapConst;
extern const char* const kUndeleteTmp;
extern const char* const kInterrupted[2];     // the front end stops early

}  // namespace qasm::fixed
