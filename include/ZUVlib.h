/*
 * ZUVlib: the performance of a two-spool mixed-flow turbofan.
 *
 * Call order
 *     init_Interface
 *     Set_TestData_DS, SetPar_DS, DS_Calculate, GetResult_DS     as often as you like
 *     prepare_OD                                                 once
 *     OD_Calculate, GetResult_OD                                 for each operating point
 *     FreeCreated
 *
 * Arguments and results are in the units of the engine model file:
 *
 *                          SI             US
 *     temperature          K or deg C     R or deg F
 *     pressure             kPa            psia
 *     mass flow            kg/s           lb/s
 *     thrust               kN             lbf
 *     area                 m2             in2
 *     fuel consumption     g/(kN s)       lb/(lbf h)
 *     specific thrust      m/s            ft/s
 *
 * A status is 0.0 when the results are a solution of what was asked, and 1.0 otherwise; the results are then no
 * solution, but all those of the last cycle pass that reached its end, in the model's units.
 * Without a successful init_Interface the other functions do nothing and the status is 1.0. A result pointer may
 * be null. There is one engine in a process, and one thread at a time may call.
 *
 * Stations: 1 free stream, 2 fan face, 21 inner and 13 outer fan exit, 25 HPC inlet, 3 HPC exit, 4 burner exit,
 * 41 HPT rotor inlet, 44 HPT exit, 45 LPT inlet, 5 LPT exit, 6 core and 16 bypass at the mixer, 64 mixed flow,
 * 7 jet pipe exit, 8 nozzle throat.
 */
#ifndef ZUVLIB_H
#define ZUVLIB_H

#ifdef _WIN32
#define ZUVLIB_CALL __stdcall
#define ZUVLIB_API
#else
#define ZUVLIB_CALL
#define ZUVLIB_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* clang-format off */

/*
 * Opens an engine case from the files in the current directory: "Fuels.fpx" and the gas-property file that it
 * names, "MTURBFAN.NMS" and "cycle design.CYM". The status is 1.0 when one of them is missing or unreadable, or the
 * model is of another engine type. A model whose own values give no design point is still 0.0.
 */
ZUVLIB_API void ZUVLIB_CALL init_Interface(double* error);

/*
 * Fifteen pairs of a measured value and a design parameter. Where the measured value is 0.0 the parameter is taken.
 * Otherwise it is ignored: DS_Calculate varies it, from the value that the model holds, until the measured value is
 * met. Row k of the model file's design iteration says how, for pair k. Efficiencies are isentropic.
 * Measured values are refused between prepare_OD and the next DS_Calculate, which then has the status 1.0.
 * In brackets, the model file's key of each parameter; the measured values go to the user parameters InPar16 to 30.
 * Corrected flows (Rstd) are referred to dry air on a standard day: W sqrt(T/288.15 K * R/287.05 J/(kg K)) /
 * (P/101.325 kPa), with the total state and the gas constant R of the station's gas.
 */
ZUVLIB_API void ZUVLIB_CALL Set_TestData_DS(
    double W2_mea, double ds_W2Rstd,    /* engine mass flow; corrected inlet flow [ZW2Rstd] */
    double WF_mea, double ds_T4,        /* fuel flow; burner exit temperature [T4_des] */
    double T5_mea, double ds_BPR,       /* LPT exit temperature; bypass ratio [BPR_des] */
    double P3_mea, double ds_P3q25,     /* HPC exit pressure; HPC pressure ratio [ZP3q25] */
    double T3_mea, double ds_e253,      /* HPC exit temperature; HPC efficiency [Ze253is] */
    double P21_mea, double ds_P21q2,    /* inner fan exit pressure; inner fan pressure ratio [ZP21q2] */
    double P13_mea, double ds_P13q2,    /* outer fan exit pressure; outer fan pressure ratio [ZP13q2] */
    double T21_mea, double ds_e221,     /* inner fan exit temperature; inner fan efficiency [Ze221is] */
    double T13_mea, double ds_e213,     /* outer fan exit temperature; outer fan efficiency [Ze213is] */
    double P44_mea, double ds_e444,     /* HPT exit pressure; HPT efficiency [Ze444is] */
    double P5_mea, double ds_e455,      /* LPT exit pressure; LPT efficiency [Ze455is] */
    double P16_mea, double ds_P16q13,   /* bypass exit pressure; bypass duct pressure ratio [P16q13] */
    double T16_mea, double ds_ECoreByp, /* bypass exit temperature; core-to-bypass exchanger effectiveness [ECoreByp] */
    double FN_mea, double ds_CFG8,      /* net thrust; thrust coefficient [CFG8] */
    double A8_mea, double ds_ang8Ds);   /* nozzle throat area; nozzle half-angle, degrees [ang8ds] */

/*
 * The other design parameters, with the model file's key of each in brackets. The rest of the design is set to fixed
 * values: a test bed at 288 K and 70 kPa with dry air, an intake pressure ratio of 0.99, a heating value of
 * 42.9 MJ/kg, one fan map, no bleeds, leaks or air coolers, single-stage turbine cooling, LPT cooling air from 0.6 of
 * the HPC's enthalpy rise, and a convergent nozzle; docs/zuvlib.md lists them by key. A host that wants the model
 * file's values for these does not call it.
 */
ZUVLIB_API void ZUVLIB_CALL SetPar_DS(
    double ds_P25q21,    /* pressure ratio of the duct to the HPC [P25q21] */
    double ds_P45q44_r,  /* pressure ratio of the duct between the turbines [P45q44_r] */
    double ds_e34ds,     /* burner efficiency [e34ds] */
    double ds_HPTWCLN1,  /* HPT vane cooling air over W25 [WClN1_HT] */
    double ds_HPTWCLR1,  /* HPT rotor cooling air over W25 [WClR1_HT] */
    double ds_LPTWCLN1,  /* LPT vane cooling air over W25 [WClN1_LT] */
    double ds_LPTWCLR1,  /* LPT rotor cooling air over W25 [WClR1_LT] */
    double ds_pwx,       /* power offtake from the HP spool, kW (hp) [PWX] */
    double ds_e_mech_H,  /* mechanical efficiency of the HP spool [e_mech_H] */
    double ds_e_mech_L,  /* mechanical efficiency of the LP spool [e_mech_L] */
    double ds_P4q3,      /* burner pressure ratio [P4q3] */
    double ds_P6q5,      /* pressure ratio of the turbine exit duct [P6q5] */
    double ds_P63q6ds,   /* pressure ratio of the hot mixer inlet [P63q6ds] */
    double ds_P163q16ds, /* pressure ratio of the cold mixer inlet [P163q16] */
    double ds_P8q64,     /* jet pipe pressure ratio [P8q64] */
    double ds_e_mix,     /* mixing efficiency, 0 to 1 [e_mix] */
    double ds_XM64_ds);  /* Mach number of the mixed flow [XM64_ds] */

/* Accepted and ignored. */
ZUVLIB_API void ZUVLIB_CALL SetFmea_DS(
    double fP21_mea, double fP13_mea, double fP3_mea, double fP16_mea, double dT5_mea, double fWF_mea, double dT16_mea,
    double fW2_mea, double dT21_mea, double dT13_mea, double dT3_mea, double fP44_mea, double fP5_mea, double fFN_mea,
    double fA8_mea);

/* Calculates the design point. */
ZUVLIB_API void ZUVLIB_CALL DS_Calculate(void);

/*
 * The status and the results of the design point. After an off-design point they are that point's, all but dso_FN.
 */
ZUVLIB_API void ZUVLIB_CALL GetResult_DS(
    double* errorcode,
    /* net and gross thrust, specific fuel consumption, specific thrust */
    double* dso_FN, double* dso_FG, double* dso_SFC, double* dso_FNqW2,
    /* handling bleed over W21, customer bleed over W25 */
    double* dso_WBHDq21, double* dso_WBLDq25,
    /* fuel flow of the burner, of the reheat and of both */
    double* dso_WF, double* dso_WFRH, double* dso_WF_total,
    /* overall, HPT and LPT pressure ratio */
    double* dso_P3q2, double* dso_P4q44, double* dso_P45q5,
    /* isentropic and polytropic efficiencies of inner fan, outer fan, HPC, HPT (th: with its cooling air) and LPT */
    double* dso_e221is, double* dso_e221pol, double* dso_e213is, double* dso_e213pol, double* dso_e253is,
    double* dso_e253pol, double* dso_e444is, double* dso_e444pol, double* dso_e444th, double* dso_e455is,
    double* dso_e455pol,
    /* temperatures and pressures by station; Ps2 is 0 unless the model sizes the fan; T7: reheat exit */
    double* dso_Pamb, double* dso_T1, double* dso_P1, double* dso_T2, double* dso_P2, double* dso_Ps2, double* dso_T21,
    double* dso_P21, double* dso_T13, double* dso_P13, double* dso_P16, double* dso_P25, double* dso_Ps25,
    double* dso_T3, double* dso_P3, double* dso_Ps3, double* dso_P4, double* dso_T4, double* dso_T41, double* dso_P44,
    double* dso_P45, double* dso_T45, double* dso_T5, double* dso_P5, double* dso_T64, double* dso_P64, double* dso_T7,
    double* dso_T8, double* dso_P8,
    /* nozzle throat: geometric area, discharge coefficient, half-angle in degrees, Mach number, pressure ratio */
    double* dso_A8, double* dso_CD8, double* dso_ang8, double* dso_XM8, double* dso_P8qamb,
    /* mass flows by station; Rstd: corrected as for Set_TestData_DS; 02 and 12 are the inner and outer fan face */
    double* dso_W2, double* dso_W2Rstd, double* dso_W21, double* dso_W02Rstd, double* dso_W13, double* dso_W12Rstd,
    double* dso_W25, double* dso_W25Rstd, double* dso_W3, double* dso_W3Rstd, double* dso_W4, double* dso_W41,
    double* dso_W41Rstd, double* dso_W45, double* dso_W45Rstd, double* dso_W5, double* dso_W5Rstd, double* dso_W6,
    double* dso_W16, double* dso_W64, double* dso_W8, double* dso_W8Rstd,
    /* flow areas by station */
    double* dso_st2A, double* dso_st21A, double* dso_st25A, double* dso_st3A, double* dso_st4A, double* dso_st44A,
    double* dso_st45A, double* dso_st5A, double* dso_st6A, double* dso_st13A, double* dso_st16A, double* dso_st64A,
    double* dso_st8A);

/*
 * Calculates the design point again, reads the component maps, scales them to it and solves the off-design point at
 * design conditions, which GetResult_OD can fetch. The maps stay scaled to the design point of the first call that
 * succeeds: another engine needs FreeCreated and init_Interface.
 */
ZUVLIB_API void ZUVLIB_CALL prepare_OD(void);

/* Accepted and ignored. */
ZUVLIB_API void ZUVLIB_CALL SetPar_OD(double map_index_od, double map_sclpN_od, double map_sclpB_od);

/*
 * Solves one operating point, starting from the last one that converged, and once more from the point of the first
 * prepare_OD that succeeded where it cannot be reached from there, unless the search ended on numbers that are not
 * finite or on an additional row at a limit or without influence. The engine is run up to the HPC exit pressure
 * given, unless a maximum limiter of the model file stops it earlier. The three inlet arguments take effect only
 * with the model's first switch in the test-bed position, and there they replace the design point's as well.
 * A point is refused, with the status 1.0, before prepare_OD, after a prepare_OD whose design point or maps failed,
 * or when an argument is not a finite number or a pressure is not above 0.
 */
ZUVLIB_API void ZUVLIB_CALL OD_Calculate(
    double p2_od,     /* total pressure ahead of the intake */
    double t2_od,     /* total temperature */
    double pamb_od,   /* ambient pressure */
    double p3tar_od); /* HPC exit pressure */

/*
 * The status of the last off-design point, and the fifteen quantities that Set_TestData_DS takes as measured. T16 is
 * found only here: after a design point these are that point's values, with the status 1.0.
 */
ZUVLIB_API void ZUVLIB_CALL GetResult_OD(
    double* errorcode1,
    double* odo_W2, double* odo_WF, double* odo_T5, double* odo_P3, double* odo_T3, double* odo_P21, double* odo_P13,
    double* odo_T21, double* odo_T13, double* odo_P44, double* odo_P5, double* odo_P16, double* odo_T16,
    double* odo_FN, double* odo_A8);

/* Closes the engine case. */
ZUVLIB_API void ZUVLIB_CALL FreeCreated(void);

/* clang-format on */

#ifdef __cplusplus
}
#endif

#endif
