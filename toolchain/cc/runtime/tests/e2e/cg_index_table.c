/* chips: KQ51254 */
/* Written by index_cases.py: element type x subscript shape x stored
   value, each case self-checking; the exit status is the number of the
   first case that fails. Series 2 only: series 0's shifts by an
   immediate count are not decoded by the fast simulator. */
#include <string.h>

/* Read at run time, so that nothing is folded. */
int c = 1, d = 2, e = 1, k;

/* Target of the one-subscript cases: with d = 2 the store belongs in element 2 of 4. */
char a1_char[4];
/* Element c * 4 + d, so c = 1 and d = 2 give element 6 of the 12. The p_char cases write this same
   array through the pointer. */
char a2_char[3][4];
/* Element e * 12 + c * 4 + d, which is 12 + 4 + 2 = 18 of the 24. */
char a3_char[2][3][4];
/* The member a ahead of b moves each row on by one char. The struct cases clear and scan 3 * (1 +
   4) = 15 chars, so they count on a layout without padding; s_char[1].b[2] is then char 5 + 1 + 2
   = 8. */
struct r_char { char a; char b[4]; } s_char[3];
/* Points at a row of four chars, so p_char[c] steps by whole rows as a2_char[c] does, but from a
   base that is itself read from a variable. */
char (*p_char)[4];
/* The stored values 5, 6, 7, 8 and 10 differ from each other, and none is 0, so changed_char can
   see every one of them. */
char v_char = 6;
/* Puts a call inside the assignment: a target address worked out before the call has to survive
   it. */
char f_char(void) { return 7; }
/* Counts the nonzero elements among the n from p on, taking a multi-dimensional array or the
   structs as one flat run. After a case has cleared its target, 1 means that a single element was
   written; a stray second store gives 2. */
static int changed_char(const char *p, int n)
{
    int i, m = 0;
    for (i = 0; i < n; i++)
        if (p[i] != 0) m++;
    return m;
}

/* The int targets repeat the char shapes with a subscript that has to be scaled: element 2 lies 2
   * sizeof(int) bytes in. */
int a1_int[4];
int a2_int[3][4];
/* Still element 18, but the steps are now 12 ints for a plane, 4 for a row and 1 for a column,
   each with its own byte stride. */
int a3_int[2][3][4];
/* A struct is five ints wide, so c is scaled by 5 * sizeof(int), which is no power of two and
   cannot be done by one shift. */
struct r_int { int a; int b[4]; } s_int[3];
int (*p_int)[4];
/* Same type as the elements, so the variable cases copy it without a conversion. */
int v_int = 6;
int f_int(void) { return 7; }
/* Compares whole ints, so a store that puts a nonzero byte into a neighbour makes the neighbour
   count as well. */
static int changed_int(const int *p, int n)
{
    int i, m = 0;
    for (i = 0; i < n; i++)
        if (p[i] != 0) m++;
    return m;
}

/* The constants and k are ints and are widened for these targets, so the whole long has to come
   out right, not its low part alone. */
long a1_long[4];
long a2_long[3][4];
long a3_long[2][3][4];
/* Five longs to a struct: s_long[1].b[2] is element 8 again, now 8 * sizeof(long) bytes from the
   start. */
struct r_long { long a; long b[4]; } s_long[3];
long (*p_long)[4];
long v_long = 6;
/* The 7 is widened on return, so the caller has to store a complete long from wherever results of
   that type are handed back. */
long f_long(void) { return 7; }
/* A long counts once however many of its bytes are nonzero, so the expected count stays 1 for this
   wider type too. */
static int changed_long(const long *p, int n)
{
    int i, m = 0;
    for (i = 0; i < n; i++)
        if (p[i] != 0) m++;
    return m;
}

/* These targets test the indexing together with the conversion of int constants and of k to float. */
float a1_float[4];
float a2_float[3][4];
float a3_float[2][3][4];
struct r_float { float a; float b[4]; } s_float[3];
float (*p_float)[4];
/* 6 is exact in a float, as are 5, 7, 8 and 10, so the cases can compare with == and need no
   tolerance. */
float v_float = 6;
float f_float(void) { return 7; }
/* Relies on all-zero bytes reading as 0.0, as they do in the IEEE formats, so that elements
   cleared by memset do not count. */
static int changed_float(const float *p, int n)
{
    int i, m = 0;
    for (i = 0; i < n; i++)
        if (p[i] != 0) m++;
    return m;
}

/* The last element type; the element numbers stay 2, 6, 18 and 8, and only the byte offsets change
   with sizeof(double). */
double a1_double[4];
double a2_double[3][4];
double a3_double[2][3][4];
struct r_double { double a; double b[4]; } s_double[3];
double (*p_double)[4];
double v_double = 6;
/* The result is a floating-point value that has to be kept intact until the target address is
   ready. */
double f_double(void) { return 7; }
/* n counts doubles, not bytes: the callers pass 4, 12, 24 or 15, the same numbers they multiply by
   sizeof(double) for memset. */
static int changed_double(const double *p, int n)
{
    int i, m = 0;
    for (i = 0; i < n; i++)
        if (p[i] != 0) m++;
    return m;
}

/* 1: char, t[d] = constant */
static int case_1(void)
{
    /* Clears the whole target first, so that the count at the end sees this case's store and not
       what an earlier case left. */
    memset(&a1_char[0], 0, 4 * sizeof(char));
    /* k is set afresh in each case. Nothing here should touch it, so finding 8 at the end shows
       that the store left it alone. */
    k = 8;
    a1_char[d] = 5;
    /* Reads back in two ways: with the constant 2, whose address does not depend on d, and with d
       as the store did. A wrong scaling used alike for store and load would pass the second test
       but fail the first; the count then rules out further writes. */
    return a1_char[2] == 5 && a1_char[d] == 5 && k == 8 && changed_char(&a1_char[0], 4) == 1;
}

/* 2: char, t[d] = variable */
static int case_2(void)
{
    memset(&a1_char[0], 0, 4 * sizeof(char));
    k = 8;
    /* The value and the subscript both come from variables, so neither load may overwrite what the
       other has fetched. */
    a1_char[d] = v_char;
    return a1_char[2] == 6 && a1_char[d] == 6 && k == 8 && changed_char(&a1_char[0], 4) == 1;
}

/* 3: char, t[d] = f() */
static int case_3(void)
{
    memset(&a1_char[0], 0, 4 * sizeof(char));
    k = 8;
    /* C leaves open whether d is read before or after the call. f_char changes neither d nor k, so
       both orders must store 7 in element 2. */
    a1_char[d] = f_char();
    return a1_char[2] == 7 && a1_char[d] == 7 && k == 8 && changed_char(&a1_char[0], 4) == 1;
}

/* 4: char, t[d] = k++ */
static int case_4(void)
{
    memset(&a1_char[0], 0, 4 * sizeof(char));
    k = 8;
    /* The old value 8 is stored and k moves on to 9. The int is narrowed to char for the store,
       and 8 fits. */
    a1_char[d] = k++;
    /* k == 9 means that the increment ran once: 8 would be a lost increment, 10 a doubled one. */
    return a1_char[2] == 8 && a1_char[d] == 8 && k == 9 && changed_char(&a1_char[0], 4) == 1;
}

/* 5: char, t[d] = x = 2; x += k++ */
static int case_5(void)
{
    memset(&a1_char[0], 0, 4 * sizeof(char));
    k = 8;
    /* Gives the compound assignment below a known start, so that its result depends on reading the
       element back. */
    a1_char[d] = 2;
    /* Reads and writes one element: 2 + 8 = 10, summed as int and narrowed to char. Adding the new
       value of k instead of the old would give 11. */
    a1_char[d] += k++;
    return a1_char[2] == 10 && a1_char[d] == 10 && k == 9 && changed_char(&a1_char[0], 4) == 1;
}

/* 6: char, t[c][d] = constant */
static int case_6(void)
{
    /* Clears 3 * 4 elements as one run, as the rows of the array follow each other without gaps. */
    memset(&a2_char[0][0], 0, 12 * sizeof(char));
    k = 8;
    /* c picks the row and d the column: 1 * 4 + 2 = 6. Swapped subscripts would hit 2 * 4 + 1 = 9
       and leave a2_char[1][2] at 0. */
    a2_char[c][d] = 5;
    return a2_char[1][2] == 5 && a2_char[c][d] == 5 && k == 8 && changed_char(&a2_char[0][0], 12) == 1;
}

/* 7: char, t[c][d] = variable */
static int case_7(void)
{
    memset(&a2_char[0][0], 0, 12 * sizeof(char));
    k = 8;
    /* Three variables are read for one store, two for the address and one for the value. */
    a2_char[c][d] = v_char;
    return a2_char[1][2] == 6 && a2_char[c][d] == 6 && k == 8 && changed_char(&a2_char[0][0], 12) == 1;
}

/* 8: char, t[c][d] = f() */
static int case_8(void)
{
    memset(&a2_char[0][0], 0, 12 * sizeof(char));
    k = 8;
    /* The part of the address that comes from c and d has to be kept across the call, or worked
       out after it. */
    a2_char[c][d] = f_char();
    return a2_char[1][2] == 7 && a2_char[c][d] == 7 && k == 8 && changed_char(&a2_char[0][0], 12) == 1;
}

/* 9: char, t[c][d] = k++ */
static int case_9(void)
{
    memset(&a2_char[0][0], 0, 12 * sizeof(char));
    k = 8;
    /* The increment of k must not disturb the address made from c and d, whether it is done before
       or after the store. */
    a2_char[c][d] = k++;
    return a2_char[1][2] == 8 && a2_char[c][d] == 8 && k == 9 && changed_char(&a2_char[0][0], 12) == 1;
}

/* 10: char, t[c][d] = x = 2; x += k++ */
static int case_10(void)
{
    memset(&a2_char[0][0], 0, 12 * sizeof(char));
    k = 8;
    a2_char[c][d] = 2;
    /* The element address serves a load and a store here; were the two to differ, the 2 would stay
       in [1][2] or the 10 would land elsewhere. */
    a2_char[c][d] += k++;
    return a2_char[1][2] == 10 && a2_char[c][d] == 10 && k == 9 && changed_char(&a2_char[0][0], 12) == 1;
}

/* 11: char, t[e][c][d] = constant */
static int case_11(void)
{
    memset(&a3_char[0][0][0], 0, 24 * sizeof(char));
    k = 8;
    /* Plane, row and column add up to 1 * 12 + 1 * 4 + 2 = 18. Without the plane step the store
       would land on element 6, without the row step on 14. */
    a3_char[e][c][d] = 5;
    return a3_char[1][1][2] == 5 && a3_char[e][c][d] == 5 && k == 8 && changed_char(&a3_char[0][0][0], 24) == 1;
}

/* 12: char, t[e][c][d] = variable */
static int case_12(void)
{
    memset(&a3_char[0][0][0], 0, 24 * sizeof(char));
    k = 8;
    /* With three subscripts and a value to load, this needs more intermediate results at once than
       the two-subscript case. */
    a3_char[e][c][d] = v_char;
    return a3_char[1][1][2] == 6 && a3_char[e][c][d] == 6 && k == 8 && changed_char(&a3_char[0][0][0], 24) == 1;
}

/* 13: char, t[e][c][d] = f() */
static int case_13(void)
{
    memset(&a3_char[0][0][0], 0, 24 * sizeof(char));
    k = 8;
    a3_char[e][c][d] = f_char();
    /* The count runs over both planes, so a store that misses its plane shows up as a wrong value
       in [1][1][2] even though the count is still 1. */
    return a3_char[1][1][2] == 7 && a3_char[e][c][d] == 7 && k == 8 && changed_char(&a3_char[0][0][0], 24) == 1;
}

/* 14: char, t[e][c][d] = k++ */
static int case_14(void)
{
    memset(&a3_char[0][0][0], 0, 24 * sizeof(char));
    k = 8;
    /* Four variables take part, and only k may change: e, c and d are read and must keep their
       values for the checks below. */
    a3_char[e][c][d] = k++;
    return a3_char[1][1][2] == 8 && a3_char[e][c][d] == 8 && k == 9 && changed_char(&a3_char[0][0][0], 24) == 1;
}

/* 15: char, t[e][c][d] = x = 2; x += k++ */
static int case_15(void)
{
    memset(&a3_char[0][0][0], 0, 24 * sizeof(char));
    k = 8;
    a3_char[e][c][d] = 2;
    /* The sum 2 + 8 is made while the three-part address is still needed for writing the 10 back. */
    a3_char[e][c][d] += k++;
    return a3_char[1][1][2] == 10 && a3_char[e][c][d] == 10 && k == 9 && changed_char(&a3_char[0][0][0], 24) == 1;
}

/* 16: char, t[c].b[d] = constant */
static int case_16(void)
{
    /* Starts at member a of the first struct but covers all three structs, their b arrays
       included. */
    memset(&s_char[0].a, 0, 15 * sizeof(char));
    k = 8;
    /* Struct step, member offset and subscript add up: 1 * 5 + 1 + 2 = 8. Leaving out the one char
       of a would hit 7, which is s_char[1].b[1]. */
    s_char[c].b[d] = 5;
    return s_char[1].b[2] == 5 && s_char[c].b[d] == 5 && k == 8 && changed_char(&s_char[0].a, 15) == 1;
}

/* 17: char, t[c].b[d] = variable */
static int case_17(void)
{
    memset(&s_char[0].a, 0, 15 * sizeof(char));
    k = 8;
    s_char[c].b[d] = v_char;
    /* The scan takes in the a members as well, so a store that slips from b into an a is counted
       and the value test on b[2] fails. */
    return s_char[1].b[2] == 6 && s_char[c].b[d] == 6 && k == 8 && changed_char(&s_char[0].a, 15) == 1;
}

/* 18: char, t[c].b[d] = f() */
static int case_18(void)
{
    memset(&s_char[0].a, 0, 15 * sizeof(char));
    k = 8;
    /* The address has a constant part, the offset of b, besides the two variable ones; all of them
       must be in place when the 7 comes back. */
    s_char[c].b[d] = f_char();
    return s_char[1].b[2] == 7 && s_char[c].b[d] == 7 && k == 8 && changed_char(&s_char[0].a, 15) == 1;
}

/* 19: char, t[c].b[d] = k++ */
static int case_19(void)
{
    memset(&s_char[0].a, 0, 15 * sizeof(char));
    k = 8;
    /* Stores 8 in the second struct and leaves 9 in k. */
    s_char[c].b[d] = k++;
    return s_char[1].b[2] == 8 && s_char[c].b[d] == 8 && k == 9 && changed_char(&s_char[0].a, 15) == 1;
}

/* 20: char, t[c].b[d] = x = 2; x += k++ */
static int case_20(void)
{
    memset(&s_char[0].a, 0, 15 * sizeof(char));
    k = 8;
    s_char[c].b[d] = 2;
    /* Here the member offset has to enter both the read of the 2 and the write of the 10. */
    s_char[c].b[d] += k++;
    return s_char[1].b[2] == 10 && s_char[c].b[d] == 10 && k == 9 && changed_char(&s_char[0].a, 15) == 1;
}

/* 21: char, p[c][d] = constant */
static int case_21(void)
{
    memset(&a2_char[0][0], 0, 12 * sizeof(char));
    /* p_char starts out null, so this has to come before the store. a2_char decays to a pointer to
       its first row, the type p_char has. */
    p_char = a2_char;
    k = 8;
    p_char[c][d] = 5;
    /* Looks through the array's own name as well as the pointer: what was stored by way of p_char
       must show up in a2_char[1][2]. */
    return a2_char[1][2] == 5 && p_char[c][d] == 5 && k == 8 && changed_char(&a2_char[0][0], 12) == 1;
}

/* 22: char, p[c][d] = variable */
static int case_22(void)
{
    memset(&a2_char[0][0], 0, 12 * sizeof(char));
    p_char = a2_char;
    k = 8;
    /* The base is a value in memory, so p_char, c, d and v_char are four loads ahead of the store. */
    p_char[c][d] = v_char;
    return a2_char[1][2] == 6 && p_char[c][d] == 6 && k == 8 && changed_char(&a2_char[0][0], 12) == 1;
}

/* 23: char, p[c][d] = f() */
static int case_23(void)
{
    memset(&a2_char[0][0], 0, 12 * sizeof(char));
    p_char = a2_char;
    k = 8;
    /* f_char does not change p_char, so the row pointer is the same whether it is read before or
       after the call. */
    p_char[c][d] = f_char();
    return a2_char[1][2] == 7 && p_char[c][d] == 7 && k == 8 && changed_char(&a2_char[0][0], 12) == 1;
}

/* 24: char, p[c][d] = k++ */
static int case_24(void)
{
    memset(&a2_char[0][0], 0, 12 * sizeof(char));
    p_char = a2_char;
    k = 8;
    /* p_char itself must stay as it was: only k is incremented, and the check below goes through
       p_char again. */
    p_char[c][d] = k++;
    return a2_char[1][2] == 8 && p_char[c][d] == 8 && k == 9 && changed_char(&a2_char[0][0], 12) == 1;
}

/* 25: char, p[c][d] = x = 2; x += k++ */
static int case_25(void)
{
    memset(&a2_char[0][0], 0, 12 * sizeof(char));
    p_char = a2_char;
    k = 8;
    p_char[c][d] = 2;
    /* Both the read and the write go through the pointer, and k++ still has to run once only. */
    p_char[c][d] += k++;
    return a2_char[1][2] == 10 && p_char[c][d] == 10 && k == 9 && changed_char(&a2_char[0][0], 12) == 1;
}

/* 26: int, t[d] = constant */
static int case_26(void)
{
    /* memset counts bytes and changed_int counts elements, so only this count is multiplied by
       sizeof(int). */
    memset(&a1_int[0], 0, 4 * sizeof(int));
    k = 8;
    /* Without the scaling by sizeof(int) the offset would be 2 bytes, short of element 2, and
       a1_int[2] would stay 0. */
    a1_int[d] = 5;
    return a1_int[2] == 5 && a1_int[d] == 5 && k == 8 && changed_int(&a1_int[0], 4) == 1;
}

/* 27: int, t[d] = variable */
static int case_27(void)
{
    memset(&a1_int[0], 0, 4 * sizeof(int));
    k = 8;
    /* Source and element are both ints, so a wrong result here points at the address or the copy
       and not at a conversion. */
    a1_int[d] = v_int;
    return a1_int[2] == 6 && a1_int[d] == 6 && k == 8 && changed_int(&a1_int[0], 4) == 1;
}

/* 28: int, t[d] = f() */
static int case_28(void)
{
    memset(&a1_int[0], 0, 4 * sizeof(int));
    k = 8;
    /* The scaled offset of d, not just d, may be what has to outlive the call. */
    a1_int[d] = f_int();
    return a1_int[2] == 7 && a1_int[d] == 7 && k == 8 && changed_int(&a1_int[0], 4) == 1;
}

/* 29: int, t[d] = k++ */
static int case_29(void)
{
    memset(&a1_int[0], 0, 4 * sizeof(int));
    k = 8;
    /* k and the element have the same type, so the old 8 is stored unchanged before or after k
       becomes 9. */
    a1_int[d] = k++;
    return a1_int[2] == 8 && a1_int[d] == 8 && k == 9 && changed_int(&a1_int[0], 4) == 1;
}

/* 30: int, t[d] = x = 2; x += k++ */
static int case_30(void)
{
    memset(&a1_int[0], 0, 4 * sizeof(int));
    k = 8;
    a1_int[d] = 2;
    /* No narrowing takes place in this sum, unlike the char case: 2 + 8 is made and stored as int. */
    a1_int[d] += k++;
    return a1_int[2] == 10 && a1_int[d] == 10 && k == 9 && changed_int(&a1_int[0], 4) == 1;
}

/* 31: int, t[c][d] = constant */
static int case_31(void)
{
    memset(&a2_int[0][0], 0, 12 * sizeof(int));
    k = 8;
    /* The row step is 4 * sizeof(int) bytes and the column step sizeof(int); together they reach
       element 6. */
    a2_int[c][d] = 5;
    return a2_int[1][2] == 5 && a2_int[c][d] == 5 && k == 8 && changed_int(&a2_int[0][0], 12) == 1;
}

/* 32: int, t[c][d] = variable */
static int case_32(void)
{
    memset(&a2_int[0][0], 0, 12 * sizeof(int));
    k = 8;
    a2_int[c][d] = v_int;
    /* The constant subscripts [1][2] give a reference address that owes nothing to the scaling of
       c and d. */
    return a2_int[1][2] == 6 && a2_int[c][d] == 6 && k == 8 && changed_int(&a2_int[0][0], 12) == 1;
}

/* 33: int, t[c][d] = f() */
static int case_33(void)
{
    memset(&a2_int[0][0], 0, 12 * sizeof(int));
    k = 8;
    /* Two scaled subscripts are combined around a call that may use the same registers. */
    a2_int[c][d] = f_int();
    return a2_int[1][2] == 7 && a2_int[c][d] == 7 && k == 8 && changed_int(&a2_int[0][0], 12) == 1;
}

/* 34: int, t[c][d] = k++ */
static int case_34(void)
{
    memset(&a2_int[0][0], 0, 12 * sizeof(int));
    k = 8;
    /* Both the address and the stored value involve int arithmetic, which must not be mixed up: 8
       goes to element 6. */
    a2_int[c][d] = k++;
    return a2_int[1][2] == 8 && a2_int[c][d] == 8 && k == 9 && changed_int(&a2_int[0][0], 12) == 1;
}

/* 35: int, t[c][d] = x = 2; x += k++ */
static int case_35(void)
{
    memset(&a2_int[0][0], 0, 12 * sizeof(int));
    k = 8;
    a2_int[c][d] = 2;
    /* The row and column offsets must lead to the same int for the load of 2 and the store of 10. */
    a2_int[c][d] += k++;
    return a2_int[1][2] == 10 && a2_int[c][d] == 10 && k == 9 && changed_int(&a2_int[0][0], 12) == 1;
}

/* 36: int, t[e][c][d] = constant */
static int case_36(void)
{
    memset(&a3_int[0][0][0], 0, 24 * sizeof(int));
    k = 8;
    /* The offset is (12 + 4 + 2) * sizeof(int). As d differs from e and c, a column mistaken for a
       row or plane gives another element. */
    a3_int[e][c][d] = 5;
    return a3_int[1][1][2] == 5 && a3_int[e][c][d] == 5 && k == 8 && changed_int(&a3_int[0][0][0], 24) == 1;
}

/* 37: int, t[e][c][d] = variable */
static int case_37(void)
{
    memset(&a3_int[0][0][0], 0, 24 * sizeof(int));
    k = 8;
    /* v_int is loaded besides the three subscripts, and the 6 must not be replaced by a part of
       the address. */
    a3_int[e][c][d] = v_int;
    return a3_int[1][1][2] == 6 && a3_int[e][c][d] == 6 && k == 8 && changed_int(&a3_int[0][0][0], 24) == 1;
}

/* 38: int, t[e][c][d] = f() */
static int case_38(void)
{
    memset(&a3_int[0][0][0], 0, 24 * sizeof(int));
    k = 8;
    /* Up to three partial offsets may be pending when f_int is called. */
    a3_int[e][c][d] = f_int();
    return a3_int[1][1][2] == 7 && a3_int[e][c][d] == 7 && k == 8 && changed_int(&a3_int[0][0][0], 24) == 1;
}

/* 39: int, t[e][c][d] = k++ */
static int case_39(void)
{
    memset(&a3_int[0][0][0], 0, 24 * sizeof(int));
    k = 8;
    /* The stored 8 is the value k had before the increment; a 9 in the element would mean the two
       steps were swapped. */
    a3_int[e][c][d] = k++;
    return a3_int[1][1][2] == 8 && a3_int[e][c][d] == 8 && k == 9 && changed_int(&a3_int[0][0][0], 24) == 1;
}

/* 40: int, t[e][c][d] = x = 2; x += k++ */
static int case_40(void)
{
    memset(&a3_int[0][0][0], 0, 24 * sizeof(int));
    k = 8;
    a3_int[e][c][d] = 2;
    a3_int[e][c][d] += k++;
    /* 10 in [1][1][2] needs the earlier 2 to be read from that very element: a read from any
       other, all of them 0, would give 8. */
    return a3_int[1][1][2] == 10 && a3_int[e][c][d] == 10 && k == 9 && changed_int(&a3_int[0][0][0], 24) == 1;
}

/* 41: int, t[c].b[d] = constant */
static int case_41(void)
{
    memset(&s_int[0].a, 0, 15 * sizeof(int));
    k = 8;
    /* c is multiplied by the struct size of five ints, then one int for a and two for d are added,
       which makes element 8. */
    s_int[c].b[d] = 5;
    return s_int[1].b[2] == 5 && s_int[c].b[d] == 5 && k == 8 && changed_int(&s_int[0].a, 15) == 1;
}

/* 42: int, t[c].b[d] = variable */
static int case_42(void)
{
    memset(&s_int[0].a, 0, 15 * sizeof(int));
    k = 8;
    /* Multiplying c by the row length 4 in place of the struct size 5 would reach element 7, which
       is s_int[1].b[1]. */
    s_int[c].b[d] = v_int;
    return s_int[1].b[2] == 6 && s_int[c].b[d] == 6 && k == 8 && changed_int(&s_int[0].a, 15) == 1;
}

/* 43: int, t[c].b[d] = f() */
static int case_43(void)
{
    memset(&s_int[0].a, 0, 15 * sizeof(int));
    k = 8;
    /* The product of c and the struct size is one more value that the call has to leave intact. */
    s_int[c].b[d] = f_int();
    return s_int[1].b[2] == 7 && s_int[c].b[d] == 7 && k == 8 && changed_int(&s_int[0].a, 15) == 1;
}

/* 44: int, t[c].b[d] = k++ */
static int case_44(void)
{
    memset(&s_int[0].a, 0, 15 * sizeof(int));
    k = 8;
    /* The struct step may need a multiplication, and k++ has to deliver its 8 without upsetting
       it. */
    s_int[c].b[d] = k++;
    return s_int[1].b[2] == 8 && s_int[c].b[d] == 8 && k == 9 && changed_int(&s_int[0].a, 15) == 1;
}

/* 45: int, t[c].b[d] = x = 2; x += k++ */
static int case_45(void)
{
    memset(&s_int[0].a, 0, 15 * sizeof(int));
    k = 8;
    s_int[c].b[d] = 2;
    /* The compound form uses the struct address twice, for reading 2 and for writing 10. */
    s_int[c].b[d] += k++;
    return s_int[1].b[2] == 10 && s_int[c].b[d] == 10 && k == 9 && changed_int(&s_int[0].a, 15) == 1;
}

/* 46: int, p[c][d] = constant */
static int case_46(void)
{
    memset(&a2_int[0][0], 0, 12 * sizeof(int));
    /* Set again in each pointer case, so that none depends on an earlier one having run. */
    p_int = a2_int;
    k = 8;
    p_int[c][d] = 5;
    return a2_int[1][2] == 5 && p_int[c][d] == 5 && k == 8 && changed_int(&a2_int[0][0], 12) == 1;
}

/* 47: int, p[c][d] = variable */
static int case_47(void)
{
    memset(&a2_int[0][0], 0, 12 * sizeof(int));
    p_int = a2_int;
    k = 8;
    /* p_int holds the address of row 0; c moves it on by a row of four ints before d is added. */
    p_int[c][d] = v_int;
    return a2_int[1][2] == 6 && p_int[c][d] == 6 && k == 8 && changed_int(&a2_int[0][0], 12) == 1;
}

/* 48: int, p[c][d] = f() */
static int case_48(void)
{
    memset(&a2_int[0][0], 0, 12 * sizeof(int));
    p_int = a2_int;
    k = 8;
    /* Here the base has to be loaded as well, and its value combined with the subscripts before or
       after the call. */
    p_int[c][d] = f_int();
    return a2_int[1][2] == 7 && p_int[c][d] == 7 && k == 8 && changed_int(&a2_int[0][0], 12) == 1;
}

/* 49: int, p[c][d] = k++ */
static int case_49(void)
{
    memset(&a2_int[0][0], 0, 12 * sizeof(int));
    p_int = a2_int;
    k = 8;
    /* The pointer, both subscripts and k are read in one expression, and k alone is written. */
    p_int[c][d] = k++;
    return a2_int[1][2] == 8 && p_int[c][d] == 8 && k == 9 && changed_int(&a2_int[0][0], 12) == 1;
}

/* 50: int, p[c][d] = x = 2; x += k++ */
static int case_50(void)
{
    memset(&a2_int[0][0], 0, 12 * sizeof(int));
    p_int = a2_int;
    k = 8;
    p_int[c][d] = 2;
    /* The 2 is read and the 10 written through p_int, and the check by a2_int shows that both
       reached row 1, column 2. */
    p_int[c][d] += k++;
    return a2_int[1][2] == 10 && p_int[c][d] == 10 && k == 9 && changed_int(&a2_int[0][0], 12) == 1;
}

/* 51: long, t[d] = constant */
static int case_51(void)
{
    memset(&a1_long[0], 0, 4 * sizeof(long));
    k = 8;
    /* The int constant 5 is widened to long; a high part left unset would make a1_long[2] differ
       from 5. */
    a1_long[d] = 5;
    return a1_long[2] == 5 && a1_long[d] == 5 && k == 8 && changed_long(&a1_long[0], 4) == 1;
}

/* 52: long, t[d] = variable */
static int case_52(void)
{
    memset(&a1_long[0], 0, 4 * sizeof(long));
    k = 8;
    /* Copies a whole long: a copy of only one part would go to cleared memory and could pass for 6
       if it were the low part. */
    a1_long[d] = v_long;
    return a1_long[2] == 6 && a1_long[d] == 6 && k == 8 && changed_long(&a1_long[0], 4) == 1;
}

/* 53: long, t[d] = f() */
static int case_53(void)
{
    memset(&a1_long[0], 0, 4 * sizeof(long));
    k = 8;
    /* The long result and the scaled offset of d have to be held at the same time. */
    a1_long[d] = f_long();
    return a1_long[2] == 7 && a1_long[d] == 7 && k == 8 && changed_long(&a1_long[0], 4) == 1;
}

/* 54: long, t[d] = k++ */
static int case_54(void)
{
    memset(&a1_long[0], 0, 4 * sizeof(long));
    k = 8;
    /* The old int value of k is widened to long, while the increment itself stays in int. */
    a1_long[d] = k++;
    return a1_long[2] == 8 && a1_long[d] == 8 && k == 9 && changed_long(&a1_long[0], 4) == 1;
}

/* 55: long, t[d] = x = 2; x += k++ */
static int case_55(void)
{
    memset(&a1_long[0], 0, 4 * sizeof(long));
    k = 8;
    a1_long[d] = 2;
    /* k's 8 is widened to long before the addition, and the sum 10 is written back as a whole
       long. */
    a1_long[d] += k++;
    return a1_long[2] == 10 && a1_long[d] == 10 && k == 9 && changed_long(&a1_long[0], 4) == 1;
}

/* 56: long, t[c][d] = constant */
static int case_56(void)
{
    memset(&a2_long[0][0], 0, 12 * sizeof(long));
    k = 8;
    /* Element 6 lies 6 * sizeof(long) bytes in; a stride left over from int would fall short of it
       where long is wider. */
    a2_long[c][d] = 5;
    return a2_long[1][2] == 5 && a2_long[c][d] == 5 && k == 8 && changed_long(&a2_long[0][0], 12) == 1;
}

/* 57: long, t[c][d] = variable */
static int case_57(void)
{
    memset(&a2_long[0][0], 0, 12 * sizeof(long));
    k = 8;
    /* The value takes the full width of a long while the address is built from two subscripts. */
    a2_long[c][d] = v_long;
    return a2_long[1][2] == 6 && a2_long[c][d] == 6 && k == 8 && changed_long(&a2_long[0][0], 12) == 1;
}

/* 58: long, t[c][d] = f() */
static int case_58(void)
{
    memset(&a2_long[0][0], 0, 12 * sizeof(long));
    k = 8;
    /* The two-subscript address and a long result meet here, with the call between them in either
       order. */
    a2_long[c][d] = f_long();
    return a2_long[1][2] == 7 && a2_long[c][d] == 7 && k == 8 && changed_long(&a2_long[0][0], 12) == 1;
}

/* 59: long, t[c][d] = k++ */
static int case_59(void)
{
    memset(&a2_long[0][0], 0, 12 * sizeof(long));
    k = 8;
    /* The widening of k adds a step between reading 8 and storing it, and the address must last
       through it. */
    a2_long[c][d] = k++;
    return a2_long[1][2] == 8 && a2_long[c][d] == 8 && k == 9 && changed_long(&a2_long[0][0], 12) == 1;
}

/* 60: long, t[c][d] = x = 2; x += k++ */
static int case_60(void)
{
    memset(&a2_long[0][0], 0, 12 * sizeof(long));
    k = 8;
    a2_long[c][d] = 2;
    /* A long has to be loaded, added to and stored at an address made from two subscripts. */
    a2_long[c][d] += k++;
    return a2_long[1][2] == 10 && a2_long[c][d] == 10 && k == 9 && changed_long(&a2_long[0][0], 12) == 1;
}

/* 61: long, t[e][c][d] = constant */
static int case_61(void)
{
    memset(&a3_long[0][0][0], 0, 24 * sizeof(long));
    k = 8;
    /* One store at (12 + 4 + 2) * sizeof(long) bytes; a part that strays into element 17 or 19
       with a nonzero value raises the count to 2. */
    a3_long[e][c][d] = 5;
    return a3_long[1][1][2] == 5 && a3_long[e][c][d] == 5 && k == 8 && changed_long(&a3_long[0][0][0], 24) == 1;
}

/* 62: long, t[e][c][d] = variable */
static int case_62(void)
{
    memset(&a3_long[0][0][0], 0, 24 * sizeof(long));
    k = 8;
    /* The three strides are 12, 4 and 1 longs, and v_long has to arrive in full at their sum. */
    a3_long[e][c][d] = v_long;
    return a3_long[1][1][2] == 6 && a3_long[e][c][d] == 6 && k == 8 && changed_long(&a3_long[0][0][0], 24) == 1;
}

/* 63: long, t[e][c][d] = f() */
static int case_63(void)
{
    memset(&a3_long[0][0][0], 0, 24 * sizeof(long));
    k = 8;
    /* Neither e, c nor d is changed by f_long, so the target is element 18 in any order of
       evaluation. */
    a3_long[e][c][d] = f_long();
    return a3_long[1][1][2] == 7 && a3_long[e][c][d] == 7 && k == 8 && changed_long(&a3_long[0][0][0], 24) == 1;
}

/* 64: long, t[e][c][d] = k++ */
static int case_64(void)
{
    memset(&a3_long[0][0][0], 0, 24 * sizeof(long));
    k = 8;
    /* k is an int subscript-like value here only by type: it supplies the 8 to store and takes no
       part in the address. */
    a3_long[e][c][d] = k++;
    return a3_long[1][1][2] == 8 && a3_long[e][c][d] == 8 && k == 9 && changed_long(&a3_long[0][0][0], 24) == 1;
}

/* 65: long, t[e][c][d] = x = 2; x += k++ */
static int case_65(void)
{
    memset(&a3_long[0][0][0], 0, 24 * sizeof(long));
    k = 8;
    a3_long[e][c][d] = 2;
    /* Widening, addition and increment all fall between the load and the store of the same long. */
    a3_long[e][c][d] += k++;
    return a3_long[1][1][2] == 10 && a3_long[e][c][d] == 10 && k == 9 && changed_long(&a3_long[0][0][0], 24) == 1;
}

/* 66: long, t[c].b[d] = constant */
static int case_66(void)
{
    memset(&s_long[0].a, 0, 15 * sizeof(long));
    k = 8;
    /* The struct step is 5 * sizeof(long), the offset of b one long more, so the store reaches
       long 8 of the 15. */
    s_long[c].b[d] = 5;
    return s_long[1].b[2] == 5 && s_long[c].b[d] == 5 && k == 8 && changed_long(&s_long[0].a, 15) == 1;
}

/* 67: long, t[c].b[d] = variable */
static int case_67(void)
{
    memset(&s_long[0].a, 0, 15 * sizeof(long));
    k = 8;
    /* The source is a plain global and the target a member array element, so only the target needs
       address arithmetic. */
    s_long[c].b[d] = v_long;
    return s_long[1].b[2] == 6 && s_long[c].b[d] == 6 && k == 8 && changed_long(&s_long[0].a, 15) == 1;
}

/* 68: long, t[c].b[d] = f() */
static int case_68(void)
{
    memset(&s_long[0].a, 0, 15 * sizeof(long));
    k = 8;
    /* Once f_long has answered, its 7 must go to the struct that c names, past the member a. */
    s_long[c].b[d] = f_long();
    return s_long[1].b[2] == 7 && s_long[c].b[d] == 7 && k == 8 && changed_long(&s_long[0].a, 15) == 1;
}

/* 69: long, t[c].b[d] = k++ */
static int case_69(void)
{
    memset(&s_long[0].a, 0, 15 * sizeof(long));
    k = 8;
    /* Checks the widened store of 8 and the single increment of k together with the five-long
       struct step. */
    s_long[c].b[d] = k++;
    return s_long[1].b[2] == 8 && s_long[c].b[d] == 8 && k == 9 && changed_long(&s_long[0].a, 15) == 1;
}

/* 70: long, t[c].b[d] = x = 2; x += k++ */
static int case_70(void)
{
    memset(&s_long[0].a, 0, 15 * sizeof(long));
    k = 8;
    s_long[c].b[d] = 2;
    /* If the member offset were dropped in the load only, b[1] would be read as 0 and the result
       would be 8 and not 10. */
    s_long[c].b[d] += k++;
    return s_long[1].b[2] == 10 && s_long[c].b[d] == 10 && k == 9 && changed_long(&s_long[0].a, 15) == 1;
}

/* 71: long, p[c][d] = constant */
static int case_71(void)
{
    memset(&a2_long[0][0], 0, 12 * sizeof(long));
    /* p_long has the type of a pointer to a row, so adding c moves it by four longs and not by
       one. */
    p_long = a2_long;
    k = 8;
    p_long[c][d] = 5;
    return a2_long[1][2] == 5 && p_long[c][d] == 5 && k == 8 && changed_long(&a2_long[0][0], 12) == 1;
}

/* 72: long, p[c][d] = variable */
static int case_72(void)
{
    memset(&a2_long[0][0], 0, 12 * sizeof(long));
    p_long = a2_long;
    /* Reading p_long, c and d must leave room for the full long from v_long. */
    k = 8;
    p_long[c][d] = v_long;
    return a2_long[1][2] == 6 && p_long[c][d] == 6 && k == 8 && changed_long(&a2_long[0][0], 12) == 1;
}

/* 73: long, p[c][d] = f() */
static int case_73(void)
{
    memset(&a2_long[0][0], 0, 12 * sizeof(long));
    p_long = a2_long;
    /* The row is found through a pointer variable and the value through a call, the two least
       direct forms in this table. */
    k = 8;
    p_long[c][d] = f_long();
    return a2_long[1][2] == 7 && p_long[c][d] == 7 && k == 8 && changed_long(&a2_long[0][0], 12) == 1;
}

/* 74: long, p[c][d] = k++ */
static int case_74(void)
{
    memset(&a2_long[0][0], 0, 12 * sizeof(long));
    p_long = a2_long;
    k = 8;
    /* One expression reads the pointer and widens k, and k must end at 9 while p_long keeps
       pointing at a2_long. */
    p_long[c][d] = k++;
    return a2_long[1][2] == 8 && p_long[c][d] == 8 && k == 9 && changed_long(&a2_long[0][0], 12) == 1;
}

/* 75: long, p[c][d] = x = 2; x += k++ */
static int case_75(void)
{
    memset(&a2_long[0][0], 0, 12 * sizeof(long));
    p_long = a2_long;
    k = 8;
    p_long[c][d] = 2;
    /* The long is read and rewritten through p_long; reading it back under the array's name
       confirms the place. */
    p_long[c][d] += k++;
    return a2_long[1][2] == 10 && p_long[c][d] == 10 && k == 9 && changed_long(&a2_long[0][0], 12) == 1;
}

/* 76: float, t[d] = constant */
static int case_76(void)
{
    memset(&a1_float[0], 0, 4 * sizeof(float));
    k = 8;
    /* The constant is converted to 5.0, so the element must hold the float pattern; the bits of
       the integer 5 would compare unequal. */
    a1_float[d] = 5;
    return a1_float[2] == 5 && a1_float[d] == 5 && k == 8 && changed_float(&a1_float[0], 4) == 1;
}

/* 77: float, t[d] = variable */
static int case_77(void)
{
    memset(&a1_float[0], 0, 4 * sizeof(float));
    k = 8;
    /* Float to float, so the 6 can be copied without any conversion. */
    a1_float[d] = v_float;
    return a1_float[2] == 6 && a1_float[d] == 6 && k == 8 && changed_float(&a1_float[0], 4) == 1;
}

/* 78: float, t[d] = f() */
static int case_78(void)
{
    memset(&a1_float[0], 0, 4 * sizeof(float));
    k = 8;
    /* The result comes back as a float and must be stored as such, not converted a second time. */
    a1_float[d] = f_float();
    return a1_float[2] == 7 && a1_float[d] == 7 && k == 8 && changed_float(&a1_float[0], 4) == 1;
}

/* 79: float, t[d] = k++ */
static int case_79(void)
{
    memset(&a1_float[0], 0, 4 * sizeof(float));
    k = 8;
    /* The old value 8 is converted to 8.0 for the store, while k goes on as the int 9. */
    a1_float[d] = k++;
    return a1_float[2] == 8 && a1_float[d] == 8 && k == 9 && changed_float(&a1_float[0], 4) == 1;
}

/* 80: float, t[d] = x = 2; x += k++ */
static int case_80(void)
{
    memset(&a1_float[0], 0, 4 * sizeof(float));
    k = 8;
    a1_float[d] = 2;
    /* The sum is made in floating point: 2.0 + 8.0 = 10.0, exact, so == holds. */
    a1_float[d] += k++;
    return a1_float[2] == 10 && a1_float[d] == 10 && k == 9 && changed_float(&a1_float[0], 4) == 1;
}

/* 81: float, t[c][d] = constant */
static int case_81(void)
{
    memset(&a2_float[0][0], 0, 12 * sizeof(float));
    k = 8;
    /* A float element is addressed as element 6 like the other types; only sizeof(float) enters
       the strides. */
    a2_float[c][d] = 5;
    return a2_float[1][2] == 5 && a2_float[c][d] == 5 && k == 8 && changed_float(&a2_float[0][0], 12) == 1;
}

/* 82: float, t[c][d] = variable */
static int case_82(void)
{
    memset(&a2_float[0][0], 0, 12 * sizeof(float));
    k = 8;
    /* A float value has to be held while c and d are turned into an offset. */
    a2_float[c][d] = v_float;
    return a2_float[1][2] == 6 && a2_float[c][d] == 6 && k == 8 && changed_float(&a2_float[0][0], 12) == 1;
}

/* 83: float, t[c][d] = f() */
static int case_83(void)
{
    memset(&a2_float[0][0], 0, 12 * sizeof(float));
    k = 8;
    /* The call returns a float between, before or after the integer work on c and d. */
    a2_float[c][d] = f_float();
    return a2_float[1][2] == 7 && a2_float[c][d] == 7 && k == 8 && changed_float(&a2_float[0][0], 12) == 1;
}

/* 84: float, t[c][d] = k++ */
static int case_84(void)
{
    memset(&a2_float[0][0], 0, 12 * sizeof(float));
    k = 8;
    /* If the conversion of k to float is itself a library call, the address must outlive that call
       as well. */
    a2_float[c][d] = k++;
    return a2_float[1][2] == 8 && a2_float[c][d] == 8 && k == 9 && changed_float(&a2_float[0][0], 12) == 1;
}

/* 85: float, t[c][d] = x = 2; x += k++ */
static int case_85(void)
{
    memset(&a2_float[0][0], 0, 12 * sizeof(float));
    k = 8;
    a2_float[c][d] = 2;
    /* Conversion of k, addition and store all follow the choice of the element, which must stay
       the same throughout. */
    a2_float[c][d] += k++;
    return a2_float[1][2] == 10 && a2_float[c][d] == 10 && k == 9 && changed_float(&a2_float[0][0], 12) == 1;
}

/* 86: float, t[e][c][d] = constant */
static int case_86(void)
{
    memset(&a3_float[0][0][0], 0, 24 * sizeof(float));
    k = 8;
    /* The three-part offset is integer arithmetic and the value is a float, so a mix-up of the two
       shows in the comparison with 5. */
    a3_float[e][c][d] = 5;
    return a3_float[1][1][2] == 5 && a3_float[e][c][d] == 5 && k == 8 && changed_float(&a3_float[0][0][0], 24) == 1;
}

/* 87: float, t[e][c][d] = variable */
static int case_87(void)
{
    memset(&a3_float[0][0][0], 0, 24 * sizeof(float));
    k = 8;
    /* v_float is read in full before any of the cleared elements is written, and lands in element
       18. */
    a3_float[e][c][d] = v_float;
    return a3_float[1][1][2] == 6 && a3_float[e][c][d] == 6 && k == 8 && changed_float(&a3_float[0][0][0], 24) == 1;
}

/* 88: float, t[e][c][d] = f() */
static int case_88(void)
{
    memset(&a3_float[0][0][0], 0, 24 * sizeof(float));
    k = 8;
    /* Checks that three pending subscripts and a returned float do not get in each other's way. */
    a3_float[e][c][d] = f_float();
    return a3_float[1][1][2] == 7 && a3_float[e][c][d] == 7 && k == 8 && changed_float(&a3_float[0][0][0], 24) == 1;
}

/* 89: float, t[e][c][d] = k++ */
static int case_89(void)
{
    memset(&a3_float[0][0][0], 0, 24 * sizeof(float));
    k = 8;
    /* k is needed twice, once converted for the store and once incremented as an int. */
    a3_float[e][c][d] = k++;
    return a3_float[1][1][2] == 8 && a3_float[e][c][d] == 8 && k == 9 && changed_float(&a3_float[0][0][0], 24) == 1;
}

/* 90: float, t[e][c][d] = x = 2; x += k++ */
static int case_90(void)
{
    memset(&a3_float[0][0][0], 0, 24 * sizeof(float));
    k = 8;
    a3_float[e][c][d] = 2;
    /* Reading a cleared element in place of [1][1][2] would give 8.0, so the 10 also proves the
       load address. */
    a3_float[e][c][d] += k++;
    return a3_float[1][1][2] == 10 && a3_float[e][c][d] == 10 && k == 9 && changed_float(&a3_float[0][0][0], 24) == 1;
}

/* 91: float, t[c].b[d] = constant */
static int case_91(void)
{
    memset(&s_float[0].a, 0, 15 * sizeof(float));
    k = 8;
    /* Float 8 of the 15: one struct of five floats, one float for a, then two in b. */
    s_float[c].b[d] = 5;
    return s_float[1].b[2] == 5 && s_float[c].b[d] == 5 && k == 8 && changed_float(&s_float[0].a, 15) == 1;
}

/* 92: float, t[c].b[d] = variable */
static int case_92(void)
{
    memset(&s_float[0].a, 0, 15 * sizeof(float));
    k = 8;
    /* Only b[2] of the second struct may become nonzero; the scan covers every a and b to confirm
       it. */
    s_float[c].b[d] = v_float;
    return s_float[1].b[2] == 6 && s_float[c].b[d] == 6 && k == 8 && changed_float(&s_float[0].a, 15) == 1;
}

/* 93: float, t[c].b[d] = f() */
static int case_93(void)
{
    memset(&s_float[0].a, 0, 15 * sizeof(float));
    k = 8;
    /* The struct offset must be ready, or still be computable, when the float result arrives. */
    s_float[c].b[d] = f_float();
    return s_float[1].b[2] == 7 && s_float[c].b[d] == 7 && k == 8 && changed_float(&s_float[0].a, 15) == 1;
}

/* 94: float, t[c].b[d] = k++ */
static int case_94(void)
{
    memset(&s_float[0].a, 0, 15 * sizeof(float));
    k = 8;
    /* The conversion of 8 to float stands between reading k and storing into the struct. */
    s_float[c].b[d] = k++;
    return s_float[1].b[2] == 8 && s_float[c].b[d] == 8 && k == 9 && changed_float(&s_float[0].a, 15) == 1;
}

/* 95: float, t[c].b[d] = x = 2; x += k++ */
static int case_95(void)
{
    memset(&s_float[0].a, 0, 15 * sizeof(float));
    k = 8;
    s_float[c].b[d] = 2;
    /* Adds 8.0 to the 2.0 just stored; the struct address is used for both halves of the
       operation. */
    s_float[c].b[d] += k++;
    return s_float[1].b[2] == 10 && s_float[c].b[d] == 10 && k == 9 && changed_float(&s_float[0].a, 15) == 1;
}

/* 96: float, p[c][d] = constant */
static int case_96(void)
{
    memset(&a2_float[0][0], 0, 12 * sizeof(float));
    /* The target is a2_float, so the pointer case can be checked against a name that does not go
       through p_float. */
    p_float = a2_float;
    k = 8;
    p_float[c][d] = 5;
    return a2_float[1][2] == 5 && p_float[c][d] == 5 && k == 8 && changed_float(&a2_float[0][0], 12) == 1;
}

/* 97: float, p[c][d] = variable */
static int case_97(void)
{
    memset(&a2_float[0][0], 0, 12 * sizeof(float));
    p_float = a2_float;
    k = 8;
    /* Pointer, row and column lead to the element; the float value itself comes from a fourth
       variable. */
    p_float[c][d] = v_float;
    return a2_float[1][2] == 6 && p_float[c][d] == 6 && k == 8 && changed_float(&a2_float[0][0], 12) == 1;
}

/* 98: float, p[c][d] = f() */
static int case_98(void)
{
    memset(&a2_float[0][0], 0, 12 * sizeof(float));
    p_float = a2_float;
    k = 8;
    /* p_float, c and d are all left alone by f_float, so the checks below can use them again. */
    p_float[c][d] = f_float();
    return a2_float[1][2] == 7 && p_float[c][d] == 7 && k == 8 && changed_float(&a2_float[0][0], 12) == 1;
}

/* 99: float, p[c][d] = k++ */
static int case_99(void)
{
    memset(&a2_float[0][0], 0, 12 * sizeof(float));
    p_float = a2_float;
    k = 8;
    /* Combines a base from memory with an int to float conversion and an increment. */
    p_float[c][d] = k++;
    return a2_float[1][2] == 8 && p_float[c][d] == 8 && k == 9 && changed_float(&a2_float[0][0], 12) == 1;
}

/* 100: float, p[c][d] = x = 2; x += k++ */
static int case_100(void)
{
    memset(&a2_float[0][0], 0, 12 * sizeof(float));
    p_float = a2_float;
    k = 8;
    p_float[c][d] = 2;
    /* The load and the store must both follow p_float to row 1, column 2. */
    p_float[c][d] += k++;
    return a2_float[1][2] == 10 && p_float[c][d] == 10 && k == 9 && changed_float(&a2_float[0][0], 12) == 1;
}

/* 101: double, t[d] = constant */
static int case_101(void)
{
    memset(&a1_double[0], 0, 4 * sizeof(double));
    k = 8;
    /* 5 is stored as a double; all of its bytes have to be written, as the element held zeros
       before. */
    a1_double[d] = 5;
    return a1_double[2] == 5 && a1_double[d] == 5 && k == 8 && changed_double(&a1_double[0], 4) == 1;
}

/* 102: double, t[d] = variable */
static int case_102(void)
{
    memset(&a1_double[0], 0, 4 * sizeof(double));
    k = 8;
    /* A double is copied whole from v_double; a part left out would make the comparison with 6
       fail if it held nonzero bits. */
    a1_double[d] = v_double;
    return a1_double[2] == 6 && a1_double[d] == 6 && k == 8 && changed_double(&a1_double[0], 4) == 1;
}

/* 103: double, t[d] = f() */
static int case_103(void)
{
    memset(&a1_double[0], 0, 4 * sizeof(double));
    k = 8;
    /* A double may come back in memory or in several registers, and d's offset has to be kept
       apart from it. */
    a1_double[d] = f_double();
    return a1_double[2] == 7 && a1_double[d] == 7 && k == 8 && changed_double(&a1_double[0], 4) == 1;
}

/* 104: double, t[d] = k++ */
static int case_104(void)
{
    memset(&a1_double[0], 0, 4 * sizeof(double));
    k = 8;
    /* 8 is converted to double exactly; k itself is never anything but an int. */
    a1_double[d] = k++;
    return a1_double[2] == 8 && a1_double[d] == 8 && k == 9 && changed_double(&a1_double[0], 4) == 1;
}

/* 105: double, t[d] = x = 2; x += k++ */
static int case_105(void)
{
    memset(&a1_double[0], 0, 4 * sizeof(double));
    k = 8;
    a1_double[d] = 2;
    /* 2.0 + 8.0 is exact in double, so the test for 10 needs no tolerance. */
    a1_double[d] += k++;
    return a1_double[2] == 10 && a1_double[d] == 10 && k == 9 && changed_double(&a1_double[0], 4) == 1;
}

/* 106: double, t[c][d] = constant */
static int case_106(void)
{
    memset(&a2_double[0][0], 0, 12 * sizeof(double));
    k = 8;
    /* Row step 4 * sizeof(double), column step sizeof(double): the store belongs 6 *
       sizeof(double) bytes in. */
    a2_double[c][d] = 5;
    return a2_double[1][2] == 5 && a2_double[c][d] == 5 && k == 8 && changed_double(&a2_double[0][0], 12) == 1;
}

/* 107: double, t[c][d] = variable */
static int case_107(void)
{
    memset(&a2_double[0][0], 0, 12 * sizeof(double));
    k = 8;
    /* The two subscripts must be scaled by the size of a double, while the value is copied at that
       full size. */
    a2_double[c][d] = v_double;
    return a2_double[1][2] == 6 && a2_double[c][d] == 6 && k == 8 && changed_double(&a2_double[0][0], 12) == 1;
}

/* 108: double, t[c][d] = f() */
static int case_108(void)
{
    memset(&a2_double[0][0], 0, 12 * sizeof(double));
    k = 8;
    /* The whole double result has to be stored at an address that depends on c and d. */
    a2_double[c][d] = f_double();
    return a2_double[1][2] == 7 && a2_double[c][d] == 7 && k == 8 && changed_double(&a2_double[0][0], 12) == 1;
}

/* 109: double, t[c][d] = k++ */
static int case_109(void)
{
    memset(&a2_double[0][0], 0, 12 * sizeof(double));
    k = 8;
    /* The conversion of k to double must deliver the old 8, not the 9 that k holds afterwards. */
    a2_double[c][d] = k++;
    return a2_double[1][2] == 8 && a2_double[c][d] == 8 && k == 9 && changed_double(&a2_double[0][0], 12) == 1;
}

/* 110: double, t[c][d] = x = 2; x += k++ */
static int case_110(void)
{
    memset(&a2_double[0][0], 0, 12 * sizeof(double));
    k = 8;
    a2_double[c][d] = 2;
    /* The arithmetic may be done by library calls, and the address has to be there again for the
       store of 10. */
    a2_double[c][d] += k++;
    return a2_double[1][2] == 10 && a2_double[c][d] == 10 && k == 9 && changed_double(&a2_double[0][0], 12) == 1;
}

/* 111: double, t[e][c][d] = constant */
static int case_111(void)
{
    memset(&a3_double[0][0][0], 0, 24 * sizeof(double));
    k = 8;
    /* Element 18 of 24, the largest element number in the table, with the widest offset for a
       double. */
    a3_double[e][c][d] = 5;
    return a3_double[1][1][2] == 5 && a3_double[e][c][d] == 5 && k == 8 && changed_double(&a3_double[0][0][0], 24) == 1;
}

/* 112: double, t[e][c][d] = variable */
static int case_112(void)
{
    memset(&a3_double[0][0][0], 0, 24 * sizeof(double));
    k = 8;
    /* Checks a full double copy with all three strides, 12, 4 and 1 doubles, in use. */
    a3_double[e][c][d] = v_double;
    return a3_double[1][1][2] == 6 && a3_double[e][c][d] == 6 && k == 8 && changed_double(&a3_double[0][0][0], 24) == 1;
}

/* 113: double, t[e][c][d] = f() */
static int case_113(void)
{
    memset(&a3_double[0][0][0], 0, 24 * sizeof(double));
    k = 8;
    /* The most address parts of any shape, combined with a double result from a call. */
    a3_double[e][c][d] = f_double();
    return a3_double[1][1][2] == 7 && a3_double[e][c][d] == 7 && k == 8 && changed_double(&a3_double[0][0][0], 24) == 1;
}

/* 114: double, t[e][c][d] = k++ */
static int case_114(void)
{
    memset(&a3_double[0][0][0], 0, 24 * sizeof(double));
    k = 8;
    /* e, c, d and k are four ints with different duties: three choose the element and the last
       supplies its value. */
    a3_double[e][c][d] = k++;
    return a3_double[1][1][2] == 8 && a3_double[e][c][d] == 8 && k == 9 && changed_double(&a3_double[0][0][0], 24) == 1;
}

/* 115: double, t[e][c][d] = x = 2; x += k++ */
static int case_115(void)
{
    memset(&a3_double[0][0][0], 0, 24 * sizeof(double));
    k = 8;
    a3_double[e][c][d] = 2;
    /* The 2 must be read back from element 18 before the converted 8 is added, and the sum must
       return there. */
    a3_double[e][c][d] += k++;
    return a3_double[1][1][2] == 10 && a3_double[e][c][d] == 10 && k == 9 && changed_double(&a3_double[0][0][0], 24) == 1;
}

/* 116: double, t[c].b[d] = constant */
static int case_116(void)
{
    memset(&s_double[0].a, 0, 15 * sizeof(double));
    k = 8;
    /* The member a takes a full double, so b[2] of the second struct is double 5 + 1 + 2 = 8. */
    s_double[c].b[d] = 5;
    return s_double[1].b[2] == 5 && s_double[c].b[d] == 5 && k == 8 && changed_double(&s_double[0].a, 15) == 1;
}

/* 117: double, t[c].b[d] = variable */
static int case_117(void)
{
    memset(&s_double[0].a, 0, 15 * sizeof(double));
    k = 8;
    /* A struct step taken as four doubles would put the 6 into b[1], and s_double[1].b[2] would
       stay 0. */
    s_double[c].b[d] = v_double;
    return s_double[1].b[2] == 6 && s_double[c].b[d] == 6 && k == 8 && changed_double(&s_double[0].a, 15) == 1;
}

/* 118: double, t[c].b[d] = f() */
static int case_118(void)
{
    memset(&s_double[0].a, 0, 15 * sizeof(double));
    k = 8;
    /* The offset of b is fixed, but the step for c is not, and has to be right on whichever side
       of the call it is made. */
    s_double[c].b[d] = f_double();
    return s_double[1].b[2] == 7 && s_double[c].b[d] == 7 && k == 8 && changed_double(&s_double[0].a, 15) == 1;
}

/* 119: double, t[c].b[d] = k++ */
static int case_119(void)
{
    memset(&s_double[0].a, 0, 15 * sizeof(double));
    k = 8;
    /* Conversion, increment and struct addressing meet in one statement; each has its own test in
       the return below. */
    s_double[c].b[d] = k++;
    return s_double[1].b[2] == 8 && s_double[c].b[d] == 8 && k == 9 && changed_double(&s_double[0].a, 15) == 1;
}

/* 120: double, t[c].b[d] = x = 2; x += k++ */
static int case_120(void)
{
    memset(&s_double[0].a, 0, 15 * sizeof(double));
    k = 8;
    s_double[c].b[d] = 2;
    /* The double in b[2] is updated in place, so its neighbours b[1] and b[3] must still be 0 for
       the count to be 1. */
    s_double[c].b[d] += k++;
    return s_double[1].b[2] == 10 && s_double[c].b[d] == 10 && k == 9 && changed_double(&s_double[0].a, 15) == 1;
}

/* 121: double, p[c][d] = constant */
static int case_121(void)
{
    memset(&a2_double[0][0], 0, 12 * sizeof(double));
    /* Aims the pointer at the array just cleared, so that the scan of a2_double covers whatever is
       written through it. */
    p_double = a2_double;
    k = 8;
    p_double[c][d] = 5;
    return a2_double[1][2] == 5 && p_double[c][d] == 5 && k == 8 && changed_double(&a2_double[0][0], 12) == 1;
}

/* 122: double, p[c][d] = variable */
static int case_122(void)
{
    memset(&a2_double[0][0], 0, 12 * sizeof(double));
    p_double = a2_double;
    k = 8;
    /* The pointer's own value is an address and is not scaled; only c and d are, by four doubles
       and by one. */
    p_double[c][d] = v_double;
    return a2_double[1][2] == 6 && p_double[c][d] == 6 && k == 8 && changed_double(&a2_double[0][0], 12) == 1;
}

/* 123: double, p[c][d] = f() */
static int case_123(void)
{
    memset(&a2_double[0][0], 0, 12 * sizeof(double));
    p_double = a2_double;
    k = 8;
    /* The double result must not displace the base address taken from p_double. */
    p_double[c][d] = f_double();
    return a2_double[1][2] == 7 && p_double[c][d] == 7 && k == 8 && changed_double(&a2_double[0][0], 12) == 1;
}

/* 124: double, p[c][d] = k++ */
static int case_124(void)
{
    memset(&a2_double[0][0], 0, 12 * sizeof(double));
    p_double = a2_double;
    k = 8;
    /* The store goes through the pointer and the increment goes to k, two separate writes in one
       statement. */
    p_double[c][d] = k++;
    return a2_double[1][2] == 8 && p_double[c][d] == 8 && k == 9 && changed_double(&a2_double[0][0], 12) == 1;
}

/* 125: double, p[c][d] = x = 2; x += k++ */
static int case_125(void)
{
    memset(&a2_double[0][0], 0, 12 * sizeof(double));
    p_double = a2_double;
    k = 8;
    p_double[c][d] = 2;
    /* The last combination: a double read, added to and written through a pointer with two
       variable subscripts. */
    p_double[c][d] += k++;
    return a2_double[1][2] == 10 && p_double[c][d] == 10 && k == 9 && changed_double(&a2_double[0][0], 12) == 1;
}

/* Runs the cases in order and stops at the first failure. The number tells the combination: (n -
   1) / 25 is the type, the remainder / 5 the shape and what is then left the value. For 68 that is
   67 / 25 = 2, long, then 17 / 5 = 3, t[c].b[d], and 2 over, f(). Each case prepares its own
   target and k, so the order affects only which failure is reported. */
int main(void)
{
    if (!case_1()) return 1;
    if (!case_2()) return 2;
    if (!case_3()) return 3;
    if (!case_4()) return 4;
    if (!case_5()) return 5;
    if (!case_6()) return 6;
    if (!case_7()) return 7;
    if (!case_8()) return 8;
    if (!case_9()) return 9;
    if (!case_10()) return 10;
    if (!case_11()) return 11;
    if (!case_12()) return 12;
    if (!case_13()) return 13;
    if (!case_14()) return 14;
    if (!case_15()) return 15;
    if (!case_16()) return 16;
    if (!case_17()) return 17;
    if (!case_18()) return 18;
    if (!case_19()) return 19;
    if (!case_20()) return 20;
    if (!case_21()) return 21;
    if (!case_22()) return 22;
    if (!case_23()) return 23;
    if (!case_24()) return 24;
    if (!case_25()) return 25;
    /* The int block starts here: case n + 25 repeats case n with the next element type. */
    if (!case_26()) return 26;
    if (!case_27()) return 27;
    if (!case_28()) return 28;
    if (!case_29()) return 29;
    if (!case_30()) return 30;
    if (!case_31()) return 31;
    if (!case_32()) return 32;
    if (!case_33()) return 33;
    if (!case_34()) return 34;
    if (!case_35()) return 35;
    if (!case_36()) return 36;
    if (!case_37()) return 37;
    if (!case_38()) return 38;
    if (!case_39()) return 39;
    if (!case_40()) return 40;
    if (!case_41()) return 41;
    if (!case_42()) return 42;
    if (!case_43()) return 43;
    if (!case_44()) return 44;
    if (!case_45()) return 45;
    if (!case_46()) return 46;
    if (!case_47()) return 47;
    if (!case_48()) return 48;
    if (!case_49()) return 49;
    if (!case_50()) return 50;
    if (!case_51()) return 51;
    if (!case_52()) return 52;
    if (!case_53()) return 53;
    if (!case_54()) return 54;
    if (!case_55()) return 55;
    if (!case_56()) return 56;
    if (!case_57()) return 57;
    if (!case_58()) return 58;
    if (!case_59()) return 59;
    if (!case_60()) return 60;
    if (!case_61()) return 61;
    if (!case_62()) return 62;
    if (!case_63()) return 63;
    if (!case_64()) return 64;
    if (!case_65()) return 65;
    if (!case_66()) return 66;
    if (!case_67()) return 67;
    if (!case_68()) return 68;
    if (!case_69()) return 69;
    if (!case_70()) return 70;
    if (!case_71()) return 71;
    if (!case_72()) return 72;
    if (!case_73()) return 73;
    if (!case_74()) return 74;
    if (!case_75()) return 75;
    if (!case_76()) return 76;
    if (!case_77()) return 77;
    if (!case_78()) return 78;
    if (!case_79()) return 79;
    if (!case_80()) return 80;
    if (!case_81()) return 81;
    if (!case_82()) return 82;
    if (!case_83()) return 83;
    if (!case_84()) return 84;
    if (!case_85()) return 85;
    if (!case_86()) return 86;
    if (!case_87()) return 87;
    if (!case_88()) return 88;
    if (!case_89()) return 89;
    if (!case_90()) return 90;
    if (!case_91()) return 91;
    if (!case_92()) return 92;
    if (!case_93()) return 93;
    if (!case_94()) return 94;
    if (!case_95()) return 95;
    if (!case_96()) return 96;
    if (!case_97()) return 97;
    if (!case_98()) return 98;
    if (!case_99()) return 99;
    if (!case_100()) return 100;
    /* The double block, 101 to 125; a failure here with status 76 to 100 passed means that the
       same shapes worked for float. */
    if (!case_101()) return 101;
    if (!case_102()) return 102;
    if (!case_103()) return 103;
    if (!case_104()) return 104;
    if (!case_105()) return 105;
    if (!case_106()) return 106;
    if (!case_107()) return 107;
    if (!case_108()) return 108;
    if (!case_109()) return 109;
    if (!case_110()) return 110;
    if (!case_111()) return 111;
    if (!case_112()) return 112;
    if (!case_113()) return 113;
    if (!case_114()) return 114;
    if (!case_115()) return 115;
    if (!case_116()) return 116;
    if (!case_117()) return 117;
    if (!case_118()) return 118;
    if (!case_119()) return 119;
    if (!case_120()) return 120;
    if (!case_121()) return 121;
    if (!case_122()) return 122;
    if (!case_123()) return 123;
    if (!case_124()) return 124;
    if (!case_125()) return 125;
    /* Reached only when all 125 cases held. The failure numbers run from 1 to 125, so none can be
       taken for success. */
    return 0;
}
