/* ARGS(none): t.i */
/* EXIT(none): 1 */
/* ARGS(e): -he t.i */
/* EXIT(e): 1 */
/* ARGS(e_O): -he -O t.i */
/* EXIT(e_O): 1 */
/* The lines of an asm block reach the lexer: the object is declared and
   the asm statement inside the block is not noted; outside it is. */
#pragma asm
char in_block;
void g(void) { __asm("nop"); }
#pragma endasm
void h(void) { in_block = 1; __asm("nop"); }
/* WARNING(e)@-1 9100: asm statement is used */
/* WARNING(e_O)@-2 9100: asm statement is used */
#pragma asm x
/* WARNING@-1 1330: #pragma asm: syntax error: unknown specifier */
#pragma endasm x
/* WARNING@-1 1292: directive line syntax error: newline expected */
/* #pragma inline is read only when optimising. */
#pragma inline h
/* WARNING(e_O)@-1 9108: inline function is specified */
/* align is no specifier here; INTVEC names a section, not a segment; the
   six names of the third class take both kinds of attribute. */
#pragma section CODE=abc,align=2
/* WARNING@-1 1335: #pragma section: syntax error: unknown specifier */
#pragma segment INTVEC=v
/* WARNING@-1 1328: #pragma segment: invalid sectionname specified */
#pragma section INTVEC=v
#pragma section DCONST=dc,attr=CSEG
#pragma section DCONST=dc,attr=CODE
#pragma section CODE=cc,attr=CSEG
/* WARNING@-1 1329: #pragma section: invalid sectionattr specified */
/* The rest of a segment's line is not looked at. */
#pragma segment CSEG=cs,attr=CSEG junk
