/* Sums objects of several storage kinds; ls keeps its count between calls. */
int ext;
extern int other;
static int fs;
static int fs_init = 5;
__direct int pre;
int f(void)
{
    static int ls;
    return ext + other + fs + fs_init + pre + ls++;
}
