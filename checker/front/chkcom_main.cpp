// chkcom: the rule checker's front end, started by chkpick for chkdrv on
// a preprocessed source.
#include "checker/front/chkcom.h"

int main(int argc, char** argv) { return chk::run_chkcom(argc, argv); }
