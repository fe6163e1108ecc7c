// anacom: the source analyser's front end, started by anadrv on a
// preprocessed source.
#include "analyzer/front/anacom.h"

int main(int argc, char** argv) { return ana::run_anacom(argc, argv); }
