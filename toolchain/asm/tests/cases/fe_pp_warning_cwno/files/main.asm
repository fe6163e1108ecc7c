// A warning of the preprocessor counts as a warning of the run.
 .SECTION C, CODE
/* never closed
