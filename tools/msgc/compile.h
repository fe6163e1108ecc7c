// The message compiler: one readable text source in, the three binary
// message files of a tool out.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace msgc {

// Where the header of named message ids goes (no path: no header), and
// the namespace its enum Msg stands in.
struct HeaderRequest {
  std::string path;
  std::string ns;
};

// Reads source (UTF-8; one "[name TAB] key TAB shown TAB class TAB
// english [TAB japanese]" line per message) and writes outdir/<stem>_a.msg,
// _s.msg and _e.msg, and with a header path that header, whose enum Msg
// names every key with the severity its class gives it (each line must
// then have its name). Every fault is
// reported on err as "source:line: ..."; then no file is written. The
// result is the exit code: 0, or 1 on any fault.
int compile(const std::string& source, const std::string& stem, const std::string& outdir,
            const HeaderRequest& header, std::FILE* err);

// One tool's source of a tool message file, and the header of its named
// ids (none without a path).
struct ToolSource {
  std::string path;
  HeaderRequest header;
};

// Reads the sources of one or more tools of a tool message file (each with
// its "@tool" line, numeric classes and "@usage" lines) and writes
// outdir/<stem>_a.msg and <stem>_e.msg, whose Japanese texts are in EUC
// (the English ones where a message has none), and each header asked for
// (its source must then name every message). Faults as compile().
int compile_tool(const std::string& stem, const std::string& outdir, const std::vector<ToolSource>& sources,
                 std::FILE* err);

// Reads the source of a tool that reads no message file (the form of
// compile(), a name on every line) and writes the header of its named ids
// with their texts built in. Faults as compile().
int compile_builtin(const std::string& source, const HeaderRequest& header, std::FILE* err);

// Reads the text form of a hash message file (common/msg/
// hash_message_file: `number "text"` lines) and writes its binary form
// under each of the targets. Faults as compile().
int compile_hash(const std::string& source, const std::vector<std::string>& targets, std::FILE* err);

}  // namespace msgc
