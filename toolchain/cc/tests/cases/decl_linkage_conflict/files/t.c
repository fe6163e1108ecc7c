/* Declares one name at file scope with static and then without it. */
static int a;
int a;
