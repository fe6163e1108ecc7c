/* Open arrays sized by their lists; k gets two rows from three values. */
int m[][0] = {1};
struct e { int z[0]; } n[] = {1};
int k[][2] = {1, 2, 3};
