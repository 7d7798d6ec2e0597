// The text of a general table. One that is accepted is read from, by a formula too, and written out again.

#include "formulas/ZUV_Cp_val.h"
#include "formulas/ZUV_GenTable.h"
#include "harness/engine.h"
#include "model/composed_values.h"

void zuv::fuzz::run(std::string_view input) {
    open_small_engine_once();
    TGenTable& table = GeneralTable[1];
    table.Clear();
    int line_before = -1;
    if (table.Read(split_lines(input), line_before) != TableError::none) return;

    for (const double x : {-1e308, 0.0, 0.3, 5000.0, std::nan("")}) table.ReadFromTable(x, x);
    table.TableValue();
    table.GetXandY();
    table.GetUnits();
    for (const char* call : {"f1[A=XM;B=alt]", "f1[A=0.5;B=1e300]", "2*(f1[A=(T3);B=P3])"}) {
        composed.DS[1] = {.formula = call, .CPVComment = "", .formula_defined = true};
        calculate_composed_values(1);
        require(std::isfinite(catalogue.Basic_Data.composed_value(1).o_value), "a composed value is finite");
    }
    Lines text;
    table.output_table(text);
}
