#include <Entholib.h>
#include <stdlib.h>

/* The specific heat of air at 300 K is 1005 J/(kg K), and water at 100 degrees Celsius holds 419 kJ/kg. */
int main(void) {
    int32_t error = -1;
    ReadGasProperties(1, NULL, NULL, &error);
    const double cp = cpg(300, 0, 0);
    const long double h = HLiquidWater(373.15);
    return error == 0 && cp > 1003 && cp < 1007 && h > 417e3 && h < 421e3 ? EXIT_SUCCESS : EXIT_FAILURE;
}
