// A warning of the preprocessor counts as a warning of the run.
 nop
/* never closed
