/* Under FLASH in the medium model: the body goes to the module's own
   code section, like the far function. */
long a, b;
void k(void) { a = a / b; }
