// Errors the preprocessor finds make an assembly run fail, and are
// printed once.
 nop
#foo
 nop
#if
#endif
 nop
