#include "common/omf/omf.h"

namespace omf {

const char* kind_name(uint8_t kind) {
  switch (kind & 0x7F) {
    case kFormat: return "format record";
    case kModuleHeader: return "module header record";
    case kLibraryList: return "library list record";
    case kGlobalSections: return "global-section record";
    case kSummary: return "module summary record";
    case kSection: return "section record";
    case kExternals: return "external list record";
    case kPublics: return "public list record";
    case kBlockHeader: return "block header record";
    case kText: return "text record";
    case kFixup: return "fixup record";
    case kDebugStart: return "debug start record";
    case kDebugModule: return "debug module record";
    case kDebugSymbol: return "debug symbol record";
    case kBasicType: return "basic type record";
    case kMember: return "member record";
    case kArray: return "array record";
    case kPointer: return "pointer record";
    case kTyped: return "typed record";
    case kParameter: return "parameter record";
    case kConfig: return "configuration record";
    case kFunction: return "function record";
    case kLines: return "line record";
    case kLinkerControl: return "linker-control record";
    case kEnd: return "end record";
    default: return nullptr;
  }
}

}  // namespace omf
