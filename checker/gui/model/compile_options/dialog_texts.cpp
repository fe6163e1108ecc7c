/*
 * Holds the compile-options dialog's English texts by numeric id and hands them to the shared
 * string resources in one step. The table is constant data; nothing is registered until
 * register_dialog_texts is called, so that call has to come before these ids are looked up.
 */
#include "checker/gui/model/compile_options/dialog_texts.h"

#include "common/ui/model/resources.h"

namespace cverify::compopt {

namespace {

// Each entry is an id, its text and a third member that is null throughout. The ids follow the
// dialog's groups, not numeric order, so a binary search over the table as it stands would fail.
// The menu text of command 32808 has the id 132808, and a new command needs the same offset. In
// the command's first text the newline divides prompt from tip, and `&` marks the access key, as
// the `m` in `Co&mpile`. A text shared by several settings, such as `Level 1`, changes for all of
// them when edited.
constexpr ui::StringEntry kTexts[] = {
    // The command: its prompt and tip, and its menu text (the prompt's id plus 100000).
    {32808, "Set the compiler's options of each target family\nCompile Options", nullptr},
    {32808 + 100000, "Co&mpile Options...", nullptr},
    {65323, "Preprocessor Settings", nullptr},
    {65331, "Close &Command Line", nullptr},
    // Level names, shared by the optimisation and the warning levels.
    {65326, "Level 0", nullptr},
    {65242, "Level 1", nullptr},
    {65243, "Level 2", nullptr},
    {65244, "Level 3", nullptr},
    {65245, "Level 4", nullptr},
    {65246, "Level 5", nullptr},
    {65247, "Level 6", nullptr},
    {65248, "Level 7", nullptr},
    {65249, "Level 8", nullptr},
    {65257, "Size", nullptr},
    {65259, "Speed", nullptr},
    // Memory models.
    {65258, "SMALL", nullptr},
    {65250, "MEDIUM", nullptr},
    {65226, "COMPACT", nullptr},
    {65241, "LARGE", nullptr},
    // Value words.
    {65264, "On", nullptr},
    {65251, "Off", nullptr},
    {65252, "None", nullptr},
    {65253, "Address: ", nullptr},
    {65254, "Name: ", nullptr},
    // General.
    {65328, "Message language", nullptr},
    {65329, "Japanese", nullptr},
    {65330, "English", nullptr},
    {65187, "Execution mode", nullptr},
    {65227, "Compile to assembly source (-S)", nullptr},
    {65255, "Preprocess only (-P)", nullptr},
    {65185, "Optimisation level", nullptr},
    {65189, "Warning level", nullptr},
    {65184, "Memory model", nullptr},
    {65379, "Chip", nullptr},
    {65181, "CPU type", nullptr},
    {65389, "Function interface", nullptr},
    {65390, "Standard", nullptr},
    {65391, "Register parameters (-rp)", nullptr},
    {65182, "Debug information", nullptr},
    {65183, "Default option file", nullptr},
    {65188, "Stack information", nullptr},
    {65180, "Constants in the RAM area", nullptr},
    {65186, "Other options", nullptr},
    // Preprocessor.
    {65352, "Accept C++ comments", nullptr},
    {65216, "Allow nested comments", nullptr},
    {65217, "User include folders", nullptr},
    {65218, "User macros", nullptr},
    // Language.
    {65174, "Plain char", nullptr},
    {65175, "Plain bit field", nullptr},
    {65177, "Language level", nullptr},
    {65176, "No intrinsic library", nullptr},
    {65179, "No volatile optimisation", nullptr},
    {65178, "ITRON support", nullptr},
    {65256, "Signed", nullptr},
    {65263, "Unsigned", nullptr},
    {65239, "ANSI", nullptr},
    {65240, "Compatible", nullptr},
    // Optimisation.
    {65193, "Code addressing", nullptr},
    {65195, "Data addressing", nullptr},
    {65202, "Static data alignment", nullptr},
    {65199, "Parameter passing", nullptr},
    {65194, "Floating constants", nullptr},
    {65190, "Parameter area", nullptr},
    {65196, "Extended optimisation", nullptr},
    {65191, "No aliasing", nullptr},
    {65198, "Instruction scheduling", nullptr},
    {65203, "Loop unrolling", nullptr},
    {65197, "Inline standard functions", nullptr},
    {65192, "No inline expansion", nullptr},
    {65200, "Inline the listed functions", nullptr},
    {65201, "Inline functions up to a size", nullptr},
    {65222, "Long", nullptr},
    {65220, "Short", nullptr},
    {65223, "4 bytes", nullptr},
    {65219, "1 byte", nullptr},
    {65234, "In registers", nullptr},
    {65262, "On the stack", nullptr},
    {65235, "Single precision (float)", nullptr},
    {65232, "Double precision", nullptr},
    // Output.
    {65213, "C source in the output", nullptr},
    {65214, "Assembly list", nullptr},
    {65204, "Section CODE", nullptr},
    {65210, "Section INIT", nullptr},
    {65211, "Section DCONST", nullptr},
    {65205, "Section CONST", nullptr},
    {65215, "Section CINIT", nullptr},
    {65206, "Section DATA", nullptr},
    {65208, "Section DIRINIT", nullptr},
    {65207, "Section DIRCONST", nullptr},
    {65209, "Section DIRDATA", nullptr},
    {65212, "Section IO", nullptr},
    {65224, "Kind: CODE", nullptr},
    {65228, "Kind: CONST", nullptr},
    {65231, "Kind: DATA", nullptr},
    {65225, "Kind: DIR", nullptr},
    {65230, "Kind: DIRCONST", nullptr},
    {65237, "Kind: IO", nullptr},
};

}  // namespace

// May be called from more than one place: the first call registers the table and later ones find
// the work done. The array and its literals have static storage, so they last as long as the
// program, even if the registry keeps pointers to them.
void register_dialog_texts() {
  // The comma operator calls register_strings, ignores any result and yields true, so the call
  // runs as part of initializing a local static. C++ does that once, and a second thread arriving
  // meanwhile waits for it to finish. Should the call throw, the static stays uninitialized and
  // the next call tries again. The cast to void below only keeps `done` from being reported as
  // unused.
  static const bool done = (ui::register_strings(kTexts), true);
  (void)done;
}

}  // namespace cverify::compopt
