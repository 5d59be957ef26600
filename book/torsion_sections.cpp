/*
 * Writes, as HTML for the calculation book, the parts only a shear-and-torsion check has.
 * torsionComparisonOf maps a judged rule to the quantities on its two sides, and
 * appendTorsionComparisons lists the comparisons in a fixed order as an ordered list. It then adds
 * each flange's torque share and the A1,req/A1 ratio, reading working lines and judgements from
 * the BookContent and clauses from the edition's torsion rules. torsionDesignNeeds sums up a
 * stirrup design in one sentence.
 */
#include "book/torsion_sections.h"

#include "book/html.h"
#include "engine/check_rules.h"
#include "engine/number_text.h"

#include <tuple>

namespace tovrane::book {
namespace {

// The outer leg in words a checker reads at a glance: its share of the
// shear, its share of the torsion, their sum against the leg provided.
std::string outerLegInWords(const BookContent& content)
{
    // Empty when s or n is not a number, and the caller then writes the comparison alone. For
    // example, with s = 100, Asv/s = 0.5 and n = 2, the shear part is 100 × 0.5 / 2 = 25.00 mm².
    // With Ast1/s = 0.2, the torsion part is 20.00 mm², so the outer leg needs 45.00 mm².
    const CheckQuantities& q = content.outcome.quantities;
    const std::optional<double> s = toNumber(content.inputs.s);
    const std::optional<double> n = toNumber(content.inputs.n);
    if (!s || !n)
        return {};
    // Ratios per millimetre are written to four decimals and areas to two.
    return "受剪部分 <i>s</i>·(" + symbol(Quantity::AsvOverS) +
           ")/<i>n</i> = " + workingNumber(*s) + " × " + formatFixed(q.asvOverS, 4) + " / " +
           workingNumber(*n) + " = " + formatFixed(*s * q.asvOverS / *n, 2) +
           " mm²，受扭部分 <i>s</i>·" + symbol(Quantity::Ast1OverS) + " = " + workingNumber(*s) +
           " × " + formatFixed(q.ast1OverS, 4) + " = " + formatFixed(*s * q.ast1OverS, 2) +
           " mm²，两者之和为外侧单肢所需：";
}

// "截面限制条件（第 6.4.1 条）": a rule with its clause.
std::string citedRule(std::string_view name, std::string_view clause)
{
    // Only the clause is escaped; every name passed here is a literal.
    return std::string(name) + "（第 " + escapeHtml(clause) + " 条）";
}

// The longitudinal bars against those needed, or, none being given and
// so none judged, what is needed.
void appendTorsionBars(std::string& html, const BookContent& content)
{
    // When the longitudinal bars were judged, the judged line is written. Otherwise only the
    // required Astl from the result box is given, marked as not checked.
    if (judgementOf(content, WarningId::TorsionLongitudinal))
        return appendJudged(html, "受扭纵筋", WarningId::TorsionLongitudinal, content);
    html += "<li>" +
            citedRule("受扭纵筋", editionRule(content.edition).torsion->clauses.longitudinal) +
            "：所需 " + symbol(Quantity::AstlReq) + " = " +
            std::string(content.outcome.result.shown(ResultBox::astlreq)) +
            " mm²，沿截面周边均匀对称布置（未输入实配 " + symbol(&DesignInputs::astl) +
            "，未核对）。</li>\n";
}

// Each flange's share of the torque and the pure-torsion stirrups it
// needs: worked out, not checked.
void appendFlangeShares(std::string& html, const BookContent& content)
{
    const std::string_view clause = editionRule(content.edition).torsion->clauses.flanges;
    // Compression flange first, then tension flange. Each is written only when both its torque
    // line and its stirrup line were worked out.
    for (const auto& [share, needed, name] :
         {std::tuple{Quantity::Tfc, Quantity::Ast1fcOverS, "受压翼缘"},
          std::tuple{Quantity::Tf, Quantity::Ast1fOverS, "受拉翼缘"}}) {
        const WorkingLine* torque = workingLine(content, share);
        const WorkingLine* stirrups = workingLine(content, needed);
        if (torque && stirrups)
            html += "<p class=\"with-check\">" + std::string(name) + "承担 " + workedOut(*torque) +
                    "，按纯扭所需受扭单肢箍筋 " + workedOut(*stirrups) + "（第 " +
                    escapeHtml(clause) + " 条）；翼缘箍筋不是本验算的输入，未核对。</p>\n";
    }
}

} // namespace

std::optional<Comparison> torsionComparisonOf(const Judgement& judged)
{
    // Left side, then right side, each written from the value the judgement holds.
    const auto sides = [&](Quantity left, Quantity right) {
        return comparisonText(judged, judgedSide(left, judged.left),
                              judgedSide(right, judged.right));
    };
    switch (judged.rule) {
    case WarningId::Section:
        return sides(Quantity::sectionStress, Quantity::sectionStressLimit);
    case WarningId::Detailing: // met: detailing alone suffices
        return sides(Quantity::detailingStress, Quantity::detailingStressLimit);
    case WarningId::Capacity:
        return sides(Quantity::A1req, Quantity::A1);
    case WarningId::TorsionLongitudinal:
        // The provided side is the typed astl input, not a worked quantity.
        return comparisonText(judged, judgedSide(&DesignInputs::astl, judged.left),
                              judgedSide(Quantity::AstlReq, judged.right));
    // Any other rule gives nothing here, so its comparison is written the way the shear check
    // writes it.
    default:
        return std::nullopt;
    }
}

void appendTorsionComparisons(std::string& html, const BookContent& content)
{
    html += "<ol>\n";
    appendJudged(html, "截面限制条件", WarningId::Section, content);
    const Judgement* detailing = judgementOf(content, WarningId::Detailing);
    // Met means the stress is within the detailing limit, and the words then say that detailing
    // alone suffices.
    if (const auto within = comparisonOf(WarningId::Detailing, content))
        html += "<li>" + citedRule("是否按计算配筋", detailing->clause) + "：" + within->text +
                (within->met ? "，按构造要求配置箍筋和受扭纵筋即可。"
                             : "，需按计算配置箍筋和受扭纵筋。") +
                "</li>\n";
    if (const auto leg = comparisonOf(WarningId::Capacity, content)) {
        // Cited by the clause of the formula the leg is worked out by, as a
        // shear check's capacity is; the warning cites the path taken.
        const WorkingLine* needed = workingLine(content, Quantity::A1req);
        // The clause comes from the formula the A1,req line was worked by, falling back to the
        // edition's combined clause.
        const std::string_view clause =
            needed ? std::string_view(needed->clause)
                   : editionRule(content.edition).torsion->clauses.combined;
        html += "<li>" + citedRule("外侧单肢箍筋", clause) + "：" + outerLegInWords(content) +
                leg->text + "，" + verdict(leg->met) + "。</li>\n";
    }
    appendJudged(html, "最小配箍率", WarningId::MinRatio, content);
    appendTorsionBars(html, content);
    appendJudged(html, "箍筋最大间距", WarningId::Spacing, content);
    appendJudged(html, "箍筋最小直径", WarningId::Diameter, content);
    html += "</ol>\n";
    // After the list come the flange paragraphs, then the A1,req/A1 ratio when it was worked out.
    appendFlangeShares(html, content);
    if (const WorkingLine* ratio = workingLine(content, Quantity::A1ratio))
        html += "<p class=\"with-check\">" + workedOut(*ratio) + "</p>\n";
}

std::string torsionDesignNeeds(const StirrupDesign& design)
{
    // Asv/s is the total over all legs and Ast1/s is for one leg, which is why the outer leg needs
    // their sum.
    return "受剪所需 " + symbol(Quantity::AsvOverS) + " = " + design.requiredText +
           " mm²/mm（各肢合计），受扭所需 " + symbol(Quantity::Ast1OverS) + " = " +
           design.torsion->ast1Text + " mm²/mm（单肢），外侧单肢需两者之和；所需受扭纵筋 " +
           symbol(Quantity::AstlReq) + " = " + design.torsion->astlText + " mm²。";
}

} // namespace tovrane::book
