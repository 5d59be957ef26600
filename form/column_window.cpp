#include "form/column_window.h"

namespace tovrane::form {

std::string columnTakenFromMainWindow(const DesignInputs& inputs)
{
    return "取自主窗口：V = " + inputs.vv + " kN，b × h = " + inputs.b + " × " + inputs.h +
           " mm，a = " + inputs.a + " mm，C" + inputs.c + "，fyv = " + inputs.fyv + " N/mm²，" +
           inputs.n + "φ" + inputs.d + "@" + inputs.s;
}

SideView columnView(Edition, CheckKind, const DesignInputs& inputs)
{
    SideView view;
    view.texts.emplace("taken", columnTakenFromMainWindow(inputs));
    return view;
}

} // namespace tovrane::form
