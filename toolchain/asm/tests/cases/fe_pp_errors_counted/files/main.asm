// Errors the preprocessor finds make an assembly run fail, and are
// printed once.
 .SECTION C, CODE
#foo
 nop
#if
#endif
 nop
