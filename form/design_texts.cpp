#include "form/design_texts.h"

#include "engine/number_text.h"
#include "engine/traced.h"

#include <algorithm>

namespace tovrane::form {
namespace {

// One sentence for the warning that stops the design: the reason the
// engineer acts on, not the check's own words.
std::string whyNoDesign(const std::vector<CheckStep>& warnings)
{
    const auto has = [&](WarningId id) {
        return std::ranges::any_of(warnings, [id](const CheckStep& step) { return step.id == id; });
    };
    if (has(WarningId::EmptyV))
        return "请先在主窗口输入剪力设计值 V，再进行配箍设计。";
    if (has(WarningId::Section))
        return "截面尺寸不满足截面限制条件，增加箍筋无济于事，请先加大截面或提高混凝土强度等级。";
    if (has(WarningId::Detailing))
        return "V 不大于混凝土承担的剪力 Vc，按构造要求配置箍筋即可，不需按计算配箍。";
    // The inputs cannot be taken: the check's warning says which and why.
    return "输入有误，无法进行配箍设计。" + warnings.front().text;
}

} // namespace

std::string designSummary(CheckKind kind, const StirrupDesign& design)
{
    const std::string title(checkKindTitle(kind));
    if (!design.warnings.empty())
        return title + "：" + whyNoDesign(design.warnings);
    std::string summary = title + "：所需 Asv/s = " + design.requiredText + " mm²/mm。";
    if (design.torsion)
        summary = title + "：受剪所需 Asv/s = " + design.requiredText +
                  " mm²/mm（各肢合计），受扭所需 Ast1/s = " + design.torsion->ast1Text +
                  " mm²/mm（单肢）；外侧单肢需 Asv/s ÷ n + Ast1/s。所需受扭纵筋 Astl = " +
                  design.torsion->astlText + " mm²。";
    if (const std::optional<StirrupArrangement> lightest = lightestArrangement(design))
        summary += "最轻的是 " + std::to_string(lightest->n) + " 肢 Φ" +
                   std::to_string(lightest->d) + "@" + std::to_string(*lightest->s) +
                   "（已选中）。";
    summary += "选一行按 Enter，其 n、d、s 即填入主窗口。";
    if (design.hingeLength)
        summary += "\n表中为梁端加密区的箍筋，加密区长度 " + workingNumber(*design.hingeLength) +
                   " mm（梁两端各）；加密区以外箍筋间距不大于加密区间距的 2 倍，"
                   "并满足非抗震的最大间距和最小直径。";
    if (!design.detailingRulesApplied)
        summary += "\n本规范的验算不含箍筋最大间距与最小直径的构造要求，表中未核对。";
    return summary;
}

std::array<std::string, 4> designRow(const StirrupArrangement& arrangement, bool lightest)
{
    if (!arrangement.s)
        return {std::to_string(arrangement.n), std::to_string(arrangement.d), "—（不满足）", "—"};
    return {std::to_string(arrangement.n), std::to_string(arrangement.d),
            std::to_string(*arrangement.s),
            formatFixed(arrangement.areaPerSpacing(), 4) + (lightest ? "（最轻）" : "")};
}

std::optional<std::size_t> lightestRow(const StirrupDesign& design)
{
    const std::optional<StirrupArrangement> lightest = lightestArrangement(design);
    if (!lightest)
        return std::nullopt;
    return static_cast<std::size_t>(std::ranges::find(design.arrangements, *lightest) -
                                    design.arrangements.begin());
}

std::string noPassingSpacing(const StirrupArrangement& arrangement)
{
    return std::to_string(arrangement.n) + " 肢直径 " + std::to_string(arrangement.d) +
           " mm 的箍筋即使间距取 " + std::to_string(kDesignSpacingMin) +
           " mm 也不满足验算，请选较粗的直径或较多的肢数。";
}

} // namespace tovrane::form
