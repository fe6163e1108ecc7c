#!/usr/bin/env python3
"""Writes cg_index_table.c: one self-checking case for each element type,
subscript shape and stored value, where an address of two or three
variable index parts must survive a call or a side effect of the value.
Each case clears its object, stores through the shape, reads the element
back through the same shape and by constant indexes, and counts the
elements that changed (one). main returns the number of the first case
that fails. The model variants (cg_index_table_m.c, _c.c, _l.c) include
the program. Run it from this directory after changing the table:
    python3 index_cases.py
"""

TYPES = ["char", "int", "long", "float", "double"]

# Name, declaration of the object (%s: the type, %n: a name stem), the
# subscripted expression with variable parts, the same with constants,
# the first element and the element count that the clear and the count
# cover.
SHAPES = [
    ("t[d]", "%s a1_%n[4];", "a1_%n[d]", "a1_%n[2]", "&a1_%n[0]", 4),
    ("t[c][d]", "%s a2_%n[3][4];", "a2_%n[c][d]", "a2_%n[1][2]", "&a2_%n[0][0]", 12),
    ("t[e][c][d]", "%s a3_%n[2][3][4];", "a3_%n[e][c][d]", "a3_%n[1][1][2]", "&a3_%n[0][0][0]", 24),
    ("t[c].b[d]", "struct r_%n { %s a; %s b[4]; } s_%n[3];", "s_%n[c].b[d]", "s_%n[1].b[2]", "&s_%n[0].a", 15),
    ("p[c][d]", "%s (*p_%n)[4];", "p_%n[c][d]", "a2_%n[1][2]", "&a2_%n[0][0]", 12),
]

# Name, the statements that store into the element (%x), the value it
# then holds and the value of k afterwards (k starts at 8).
VALUES = [
    ("constant", "%x = 5;", 5, 8),
    ("variable", "%x = v_%n;", 6, 8),
    ("f()", "%x = f_%n();", 7, 8),
    ("k++", "%x = k++;", 8, 9),
    ("x = 2; x += k++", "%x = 2;\n    %x += k++;", 10, 9),
]


def stem(t):
    return t.replace(" ", "_")


def sub(text, t):
    return text.replace("%n", stem(t)).replace("%s", t)


def main():
    out = []
    w = out.append
    w("/* chips: KQ51254 */")
    w("/* Written by index_cases.py: element type x subscript shape x stored")
    w("   value, each case self-checking; the exit status is the number of the")
    w("   first case that fails. Series 2 only: series 0's shifts by an")
    w("   immediate count are not decoded by the fast simulator. */")
    w("#include <string.h>")
    w("")
    w("/* Read at run time, so that nothing is folded. */")
    w("int c = 1, d = 2, e = 1, k;")
    w("")
    for t in TYPES:
        n = stem(t)
        for shape in SHAPES:
            if shape[0] == "p[c][d]":
                continue
            w(sub(shape[1], t))
        w(sub("%s (*p_%n)[4];", t))
        w(sub("%s v_%n = 6;", t))
        w(sub("%s f_%n(void) { return 7; }", t))
        w(sub("static int changed_%n(const %s *p, int n)", t))
        w("{")
        w("    int i, m = 0;")
        w("    for (i = 0; i < n; i++)")
        w("        if (p[i] != 0) m++;")
        w("    return m;")
        w("}")
        w("")
    cases = []
    number = 0
    for t in TYPES:
        n = stem(t)
        for shape in SHAPES:
            name, _, var_expr, const_expr, first, count = shape
            for value, stmts, expect, k_after in VALUES:
                number += 1
                x = sub(var_expr, t)
                w("/* %d: %s, %s = %s */" % (number, t, name, value))
                w("static int case_%d(void)" % number)
                w("{")
                w("    memset(%s, 0, %d * sizeof(%s));" % (sub(first, t), count, t))
                if name == "p[c][d]":
                    w("    p_%s = a2_%s;" % (n, n))
                w("    k = 8;")
                w("    " + sub(stmts, t).replace("%x", x))
                w("    return %s == %d && %s == %d && k == %d && changed_%s(%s, %d) == 1;"
                  % (sub(const_expr, t), expect, x, expect, k_after, n, sub(first, t), count))
                w("}")
                w("")
                cases.append(number)
    w("int main(void)")
    w("{")
    for i in cases:
        w("    if (!case_%d()) return %d;" % (i, i))
    w("    return 0;")
    w("}")
    with open("cg_index_table.c", "w") as f:
        f.write("\n".join(out) + "\n")
    for letter in "mcl":
        with open("cg_index_table_%s.c" % letter, "w") as f:
            f.write("/* model: %s */\n" % letter.upper())
            f.write("/* chips: KQ51254 */\n")
            f.write("/* The cases of cg_index_table.c in model %s. */\n" % letter.upper())
            f.write('#include "cg_index_table.c"\n')


if __name__ == "__main__":
    main()
