float big = 1e39;
float cast = (float)1e39;
float tiny = 1e-50;
float fine = 0.1;
void f(void) { big = -1e39; }
