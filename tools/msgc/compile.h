// The message compiler: one readable text source in, the three binary
// message files of a tool out.
#pragma once

#include <cstdio>
#include <string>

namespace msgc {

// Reads source (UTF-8; one "key TAB shown TAB class TAB english [TAB
// japanese]" line per message) and writes outdir/<stem>_a.msg, _s.msg and
// _e.msg. Every fault is reported on err as "source:line: ..."; then no
// file is written. The result is the exit code: 0, or 1 on any fault.
int compile(const std::string& source, const std::string& stem, const std::string& outdir,
            std::FILE* err);

}  // namespace msgc
