/* The smallest real host: a design point, the same engine matched to measurements, and a throttle line.
 * Run it in a folder with the data files, such as data/. */

#include <stdio.h>
#include <stdlib.h>

#include "ZUVlib.h"

/* The fifteen quantities that can be measured, and the design parameter that each of them determines. */
enum { W2, WF, T5, P3, T3, P21, P13, T21, T13, P44, P5, P16, T16, FN, A8, PAIRS };

static const double parameters[PAIRS] = {
    [W2] = 140,   /* corrected inlet flow, kg/s */
    [WF] = 1620,  /* burner exit temperature, K */
    [T5] = 1.1,   /* bypass ratio */
    [P3] = 8.5,   /* HPC pressure ratio */
    [T3] = 0.86,  /* HPC efficiency */
    [P21] = 2.9,  /* inner fan pressure ratio */
    [P13] = 3.0,  /* outer fan pressure ratio */
    [T21] = 0.86, /* inner fan efficiency */
    [T13] = 0.87, /* outer fan efficiency */
    [P44] = 0.89, /* HPT efficiency */
    [P5] = 0.905, /* LPT efficiency */
    [P16] = 0.97, /* bypass duct pressure ratio */
    [T16] = 0,    /* heat passed from the core to the bypass */
    [FN] = 0.99,  /* thrust coefficient */
    [A8] = 10,    /* nozzle half-angle, degrees */
};

/* Some of the 92 design results, by their place after the status. */
enum {
    DS_FN = 0,
    DS_SFC = 2,
    DS_WF = 6,
    DS_E253 = 16,
    DS_T3 = 36,
    DS_P3 = 37,
    DS_T4 = 40,
    DS_W2 = 57,
    DS_RESULTS = 92
};

#define FOUR(r) (r), (r) + 1, (r) + 2, (r) + 3
#define TWENTY(r) FOUR(r), FOUR((r) + 4), FOUR((r) + 8), FOUR((r) + 12), FOUR((r) + 16)

static void require(double status, const char* what) {
    if (status == 0.0) return;
    fprintf(stderr, "%s failed\n", what);
    exit(EXIT_FAILURE);
}

/* Prints a design point and gives its HPC exit pressure. A measured value of 0 leaves its parameter as it is. */
static double design_point(const char* title, const double m[PAIRS]) {
    const double* p = parameters;
    double status = 1;
    double r[DS_RESULTS];

    Set_TestData_DS(m[0], p[0], m[1], p[1], m[2], p[2], m[3], p[3], m[4], p[4], m[5], p[5], m[6], p[6], m[7], p[7],
                    m[8], p[8], m[9], p[9], m[10], p[10], m[11], p[11], m[12], p[12], m[13], p[13], m[14], p[14]);
    SetPar_DS(0.99, 0.985, 0.9995, 0.06, 0.04, 0.015, 0.01, 60, 0.995, 0.997, 0.955, 0.985, 0.99, 0.99, 0.99, 0.7, 0.3);
    DS_Calculate();
    GetResult_DS(&status, TWENTY(r), TWENTY(r + 20), TWENTY(r + 40), TWENTY(r + 60), FOUR(r + 80), FOUR(r + 84),
                 FOUR(r + 88));
    require(status, title);

    printf("%s\n", title);
    printf("  W2 %.2f kg/s   P3 %.1f kPa   T3 %.1f K   WF %.4f kg/s\n", r[DS_W2], r[DS_P3], r[DS_T3], r[DS_WF]);
    printf("  FN %.2f kN   SFC %.2f g/(kN s)   T4 %.0f K   HPC efficiency %.3f\n\n", r[DS_FN], r[DS_SFC], r[DS_T4],
           r[DS_E253]);
    return r[DS_P3];
}

static void throttle_line(double design_P3) {
    printf("Throttle line\n  P3 kPa   W2 kg/s   WF kg/s    T5 K   FN kN\n");
    for (int percent = 100; percent >= 40; percent -= 10) {
        double status = 1;
        double r[PAIRS];
        OD_Calculate(70, 288, 70, design_P3 * percent / 100);
        GetResult_OD(&status, FOUR(r), FOUR(r + 4), FOUR(r + 8), r + 12, r + 13, r + 14);
        require(status, "An off-design point");
        printf("%8.0f %9.1f %9.3f %7.0f %7.1f\n", r[P3], r[W2], r[WF], r[T5], r[FN]);
    }
}

int main(void) {
    const double nothing[PAIRS] = {0};
    const double measured[PAIRS] = {[W2] = 95, [WF] = 1.04, [P3] = 1700, [T3] = 795};

    double status = 1;
    init_Interface(&status);
    require(status, "Reading the data files");

    design_point("Design point at 288 K and 70 kPa", nothing);
    const double design_P3 = design_point("Matched to four measured values", measured);

    prepare_OD();
    throttle_line(design_P3);

    FreeCreated();
    return EXIT_SUCCESS;
}
