/*
 * Writes, as HTML for the calculation book, the parts only a seismic check has: the grade's title,
 * the derivation of the design shear and the hinge zone's detailing table. Both append functions
 * write their heading first and, when the check stopped on its inputs, only a note pointing to the
 * hints. Otherwise they read the worked quantities, working lines and judgements from the
 * BookContent, and the clauses from the edition's seismic rules, which they dereference, so the
 * book's edition must have them.
 */
#include "book/seismic_sections.h"

#include "book/book_page.h"
#include "book/html.h"
#include "engine/check_rules.h"
#include "engine/number_text.h"
#include "engine/seismic_check.h"

#include <array>

namespace tovrane::book {
// The grade the check worked with comes first; a zero there falls back to the grade as typed. For
// example, a typed grade 2 on a check stopped on its inputs still gives row 2's title, while no
// typed grade or a typed 0 gives an empty view.
std::string_view seismicTitle(const BookContent& content)
{
    const int grade = content.outcome.quantities.seismicGrade;
    if (grade == 0) {
        // A check stopped on its inputs worked nothing out; its grade is as typed.
        const std::optional<int> typed = content.outcome.seismicGrade;
        if (!typed || *typed == 0)
            return {};
        return seismicGradeRow(*typed).title;
    }
    return seismicGradeRow(grade).title;
}

void appendDesignShear(std::string& html, const BookContent& content, std::string_view number)
{
    // It opens the working's page: the first holds what was given.
    html += "<h2 class=\"new-page\">" + std::string(number) + "梁端剪力设计值</h2>\n";
    const CheckOutcome& outcome = content.outcome;
    if (outcome.reach == CheckReach::Inputs) {
        html += "<p>输入不完整或有误，未计算（见“提示”）。</p>\n";
        return;
    }
    html += "<p class=\"equation\">";
    // Set once a Vb line is written, and it chooses the note below: Vb derived from the beam-end
    // moments, or V taken as typed and assumed already adjusted.
    bool fromMoments = false;
    // The lines are written in this order into one equation paragraph, and any quantity without a
    // working line is skipped.
    for (const Quantity quantity :
         {Quantity::etaVb, Quantity::sumMb, Quantity::ln, Quantity::Vb, Quantity::V}) {
        const WorkingLine* line = workingLine(content, quantity);
        if (!line)
            continue;
        fromMoments = fromMoments || quantity == Quantity::Vb;
        appendEquation(html, *line);
    }
    html += "</p>\n";
    // The clause cited in both notes comes from the edition's seismic rules.
    const std::string_view clause = editionRule(content.edition).seismic->clauses.designShear;
    html += "<p class=\"with-check\">" +
            std::string(fromMoments ? "按“强剪弱弯”由梁端弯矩求得 Vb；输入了 V 时取两者之大验算。"
                                    : "未由梁端弯矩计算 Vb：V 按输入值验算，应已按强剪弱弯调整。") +
            "（第 " + std::string(clause) + " 条）</p>\n";
}

void appendHingeZone(std::string& html, const BookContent& content, std::string_view number)
{
    html += "<h2>" + std::string(number) + "梁端箍筋加密区</h2>\n";
    const CheckOutcome& outcome = content.outcome;
    if (outcome.reach == CheckReach::Inputs) {
        html += "<p>输入不完整或有误，未计算（见“提示”）。</p>\n";
        return;
    }
    const CheckQuantities& q = outcome.quantities;
    const EditionRule& edition = editionRule(content.edition);
    const SeismicRule& seismic = *edition.seismic;
    // The hinge table's name is escaped where it is written, below the table.
    const std::string hinge(seismic.clauses.hingeTable);
    // The rules the check judged: each judged at every seismic check that
    // reached its working.
    const Judgement& spacingRule = *judgementOf(content, WarningId::HingeSpacing);
    const Judgement& diameterRule = *judgementOf(content, WarningId::HingeDiameter);
    const Judgement& ratioRule = *judgementOf(content, WarningId::MinRatio);
    // The mark for rows that only a drawing can show, left for the checker to tick.
    const std::string toTick = "□";
    // The stirrups as typed.
    const std::string s = escapeHtml(content.inputs.s);
    const std::string d = escapeHtml(content.inputs.d);
    // Outside the zone at most twice the zone's spacing, and the
    // non-seismic table's: left to the drawing, which the check does not
    // see, and so written from the spacing typed.
    const std::optional<double> spacing = toNumber(content.inputs.s);
    // With s typed as 100, this reads "≤ 2s = 2 × 100 = " then 200 with mm, followed by the
    // non-seismic spacing clause. When s is not a number, only the clause part is left.
    const std::string outside = (spacing ? "≤ 2<i>s</i> = 2 × " + workingNumber(*spacing) + " = " +
                                               withUnit(2 * *spacing, "mm") + "，"
                                         : std::string()) +
                                "且满足非抗震最大间距（" + std::string(edition.clauses.spacing) +
                                "）";
    struct Row {
        std::string item, required, provided, check;
    };
    // Seven rows: the spacing, diameter and minimum-ratio rows carry the check's verdict, and the
    // rest say "see drawings" with the box to tick.
    const std::array<Row, 7> rows{{
        {"加密区长度（梁两端各）",
         "≥ " + symbol(Quantity::hingeLength) + " = " + withUnit(q.hingeLength, "mm"), "见施工图",
         toTick},
        {"箍筋最大间距", judgedSide(Quantity::hingeSpacing, spacingRule.right),
         "<i>s</i> = " + s + " mm", verdict(spacingRule.met)},
        {"箍筋最小直径", judgedSide(Quantity::hingeDiameter, diameterRule.right),
         "<i>d</i> = " + d + " mm", verdict(diameterRule.met)},
        {"箍筋肢距", "≤ " + withUnit(q.hingeLegSpacing, "mm"), "见施工图", toTick},
        {"第一个箍筋距框架节点边缘", "≤ " + withUnit(seismic.firstStirrupFromFace, "mm"),
         "见施工图", toTick},
        {"加密区以外箍筋间距", outside, "见施工图", toTick},
        {"全长最小配箍率", judgedSide(Quantity::psvmin, ratioRule.right),
         judgedSide(Quantity::psv, ratioRule.left), verdict(ratioRule.met)},
    }};
    // The four column widths add up to the full table width.
    html +=
        "<table width=\"100%\">\n<thead><tr><th width=\"26%\">项目</th><th width=\"40%\">要求</th>"
        "<th width=\"20%\">本设计</th><th width=\"14%\">核对</th></tr></thead>\n";
    for (const Row& row : rows)
        html += "<tr><td>" + row.item + "</td><td>" + row.required + "</td><td>" + row.provided +
                "</td><td class=\"num\">" + row.check + "</td></tr>\n";
    html += "</table>\n<p class=\"with-check\">依据 " + escapeHtml(hinge) + "、第 " +
            std::string(seismic.clauses.hinge) + " 条与第 " +
            std::string(seismic.clauses.minRatio) +
            " 条；“□”为按施工图由校核人核对打勾的项目。</p>\n";
}

} // namespace tovrane::book
