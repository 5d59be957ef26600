/*
 * Builds the torsion window's view, a single text keyed "taken" that restates the main-window
 * inputs the torsion checks reuse.
 */
#include "form/torsion_window.h"

#include "engine/check_rules.h"

namespace tovrane::form {

std::string takenFromMainWindow(const DesignInputs& inputs)
{
    // Each input string is pasted in as typed, and empty ones leave gaps in the line.
    return "取自主窗口：V = " + inputs.vv + " kN，b × h = " + inputs.b + " × " + inputs.h +
           " mm，a = " + inputs.a + " mm，C" + inputs.c + "，fyv = " + inputs.fyv + " N/mm²，" +
           inputs.n + "φ" + inputs.d + "@" + inputs.s + "，hf′ = " + inputs.hff +
           " mm，hf = " + inputs.hf + " mm，aa = " + inputs.aa + " mm";
}

SideView torsionView(Edition, CheckKind, const DesignInputs& inputs)
{
    SideView view;
    view.texts.emplace("taken", takenFromMainWindow(inputs));
    return view;
}

} // namespace tovrane::form
