/* ARGS(semicolons): -sCODE=my_code;CODE;0x100 -nCODE;CSEG -sCSEG=x;CODE -hm;x -K;a2 t.i */
/* EXIT(semicolons): 0 */
/* ';' separates the words of every option as ',' does: the section
   option takes its name, attribute and address so, and the suppression
   option its words; the segment words still reject a section
   attribute, and no option word begins with ';'. The check items'
   option reports in its place among the others. */
char c;
