#include "form/torsion_window.h"

#include "engine/check_rules.h"

namespace tovrane::form {

std::string takenFromMainWindow(const DesignInputs& inputs)
{
    return "取自主窗口：V = " + inputs.vv + " kN，b × h = " + inputs.b + " × " + inputs.h +
           " mm，a = " + inputs.a + " mm，C" + inputs.c + "，fyv = " + inputs.fyv + " N/mm²，" +
           inputs.n + "φ" + inputs.d + "@" + inputs.s + "，hf′ = " + inputs.hff +
           " mm，hf = " + inputs.hf + " mm，aa = " + inputs.aa + " mm";
}

std::optional<std::string> torsionRefusal(Edition edition)
{
    if (editionRule(edition).torsion)
        return std::nullopt;
    return "本程序未包括 " + std::string(editionTitle(edition)) +
           " 的剪扭构件验算，请选用 GB 50010-2002 或 GB 50010-2010";
}

} // namespace tovrane::form
