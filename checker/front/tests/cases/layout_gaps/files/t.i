/* ARGS(none): t.i */
/* EXIT(none): 0 */
/* ARGS(pa): -hpa t.i */
/* EXIT(pa): 1 */
/* ARGS(pa_pack): -hpa -zfe=Fpack-member t.i */
/* EXIT(pa_pack): 1 */
/* Padding after a member and a bit-field moved to its next unit, each
   reported at the member before the gap; the packing switch does not
   change the layout checked. */
struct S1 { char c; int i; };
/* WARNING(pa)@-1 9954: gap allocation within struct/union variable */
/* WARNING(pa_pack)@-2 9954: gap allocation within struct/union variable */
struct S2 { char c; };
struct S3 { int i; char c; };
/* WARNING(pa)@-1 9954: gap allocation within struct/union variable */
/* WARNING(pa_pack)@-2 9954: gap allocation within struct/union variable */
struct S4 {
  int a:12;
  /* WARNING(pa)@-1 9956: gap allocation within bit-field variable */
  /* WARNING(pa_pack)@-2 9956: gap allocation within bit-field variable */
  int b:6;
};
struct S5 { int a:12; int b:4; };
/* A run of bit-fields after an odd offset starts in that byte: a field
   that does not fit there moves on, and the byte before is no gap. */
struct S6 {
  char c;
  /* WARNING(pa)@-1 9956: gap allocation within bit-field variable */
  /* WARNING(pa_pack)@-2 9956: gap allocation within bit-field variable */
  int a:12;
};
struct S7 { char c; int a:8; };
union U1 { char c; int i; };
/* WARNING(pa)@-1 9954: gap allocation within struct/union variable */
/* WARNING(pa_pack)@-2 9954: gap allocation within struct/union variable */
union U2 { int i; char c; };
int f(void) {
  struct L { char c; long l; } v;
  /* WARNING(pa)@-1 9954: gap allocation within struct/union variable in function `f' */
  /* WARNING(pa_pack)@-2 9954: gap allocation within struct/union variable in function `f' */
  v.c = 1;
  return v.c;
}
/* The layout the checks measure is the one sizes and offsets come from. */
int sizes[sizeof(struct S1) == 4 && sizeof(struct S4) == 4 && sizeof(struct S6) == 4 &&
          sizeof(struct S7) == 2 && sizeof(union U1) == 2 ? 1 : -1];
