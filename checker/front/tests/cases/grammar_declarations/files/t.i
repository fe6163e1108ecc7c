/* ARGS(none): t.i */
/* EXIT(none): 0 */
/* ARGS(m): -hm t.i */
/* EXIT(m): 1 */
/* ARGS(t): -ht t.i */
/* EXIT(t): 1 */
x;
/* WARNING(t)@-1 8081: `int' is used for declaration `x' */
/* WARNING(m)@-2 8020: external declaration has no declaration specifier */
enum e { A, B, };
/* WARNING(t)@-1 8832: enumerate type is used */
/* WARNING(m)@-2 8008: enumerator list has optional comma */
/* WARNING(t)@-3 8008: enumerator list has optional comma */
struct s { char; char c; };
/* WARNING(m)@-1 8060: invalid struct/union member declaration: name required */
