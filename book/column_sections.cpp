#include "book/column_sections.h"

#include "book/html.h"
#include "engine/check_rules.h"
#include "engine/column_stirrups.h"
#include "engine/number_text.h"
#include "engine/traced.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tovrane::book {

void appendColumnForces(std::string& html, const BookContent& content, std::string_view number)
{
    // It opens the working's page: the first holds what was given.
    html += "<h2 class=\"new-page\">" + std::string(number) + "剪力设计值、剪跨比与轴向力</h2>\n";
    const CheckOutcome& outcome = content.outcome;
    if (outcome.reach == CheckReach::Inputs) {
        html += "<p>输入不完整或有误，未计算（见“提示”）。</p>\n";
        return;
    }
    html += "<p class=\"equation\">";
    for (const Quantity quantity :
         {Quantity::etaVc, Quantity::sumMc, Quantity::Hn, Quantity::Vcol, Quantity::V, Quantity::h0,
          Quantity::lambda, Quantity::N, Quantity::axialCap}) {
        if (const WorkingLine* line = workingLine(content, quantity))
            appendEquation(html, *line);
    }
    html += "</p>\n";
    const ColumnClauses& clauses = editionRule(content.edition).column->clauses;
    const bool fromEnds = workingLine(content, Quantity::Vcol) != nullptr;
    if (outcome.quantities.seismicGrade != 0)
        html +=
            "<p class=\"with-check\">" +
            std::string(fromEnds ? "按“强剪弱弯”由柱端弯矩求得 Vc；输入了 V 时取两者之大验算。"
                                 : "未由柱端弯矩计算 Vc：V 按输入值验算，应已按强剪弱弯调整。") +
            "（第 " + std::string(clauses.designShear) + " 条）</p>\n";
    html += "<p class=\"with-check\">剪跨比 λ 按第 " + std::string(clauses.compression) +
            " 条取值并限定在规定范围内；抗震验算中“λ ≤ 2”按未限定的 λ 判别。</p>\n";
}

std::optional<Comparison> columnComparisonOf(const Judgement& judged)
{
    switch (judged.rule) {
    case WarningId::Detailing: // in N; met: detailing stirrups suffice
        return comparisonText(
            judged, symbol(Quantity::V) + " = " + withUnit(judged.left.value / 1000, "kN"),
            symbol(Quantity::Vcn) + " = " + withUnit(judged.right.value / 1000, "kN"));
    case WarningId::TensionFloor:
        return comparisonText(judged, judgedSide(Quantity::Tsv, judged.left),
                              judgedSide(Quantity::tensionFloor, judged.right));
    case WarningId::AxialRatio:
        return comparisonText(judged, judgedSide(Quantity::axialRatio, judged.left),
                              judgedSide(Quantity::axialRatioLimit, judged.right));
    default:
        return std::nullopt;
    }
}

void appendColumnComparisons(std::string& html, const BookContent& content)
{
    html += "<ol>\n";
    appendJudged(html, "截面限制条件", WarningId::Section, content);
    if (const auto within = comparisonOf(WarningId::Detailing, content))
        html += "<li>是否按计算配箍：" + within->text +
                (within->met ? "，可不进行斜截面受剪承载力计算，按构造要求配置箍筋。"
                             : "，需按计算配置箍筋。") +
                "</li>\n";
    for (const auto& [name, id] : {std::pair{"受剪承载力", WarningId::Capacity},
                                   std::pair{"偏心受拉构件的箍筋项", WarningId::TensionFloor},
                                   std::pair{"箍筋最大间距", WarningId::Spacing},
                                   std::pair{"箍筋最小直径", WarningId::Diameter},
                                   std::pair{"加密区箍筋最大间距", WarningId::HingeSpacing},
                                   std::pair{"加密区箍筋最小直径", WarningId::HingeDiameter},
                                   std::pair{"轴压比", WarningId::AxialRatio}})
        appendJudged(html, name, id, content);
    html += "</ol>\n";
    if (const WorkingLine* ratio = workingLine(content, Quantity::psv))
        html += "<p class=\"with-check\">" + workedOut(*ratio) + "</p>\n";
}

void appendColumnHingeZone(std::string& html, const BookContent& content, std::string_view number)
{
    const CheckOutcome& outcome = content.outcome;
    const CheckQuantities& q = outcome.quantities;
    html += "<h2>" + std::string(number) + "柱端箍筋加密区</h2>\n";
    if (outcome.reach == CheckReach::Inputs) {
        html += "<p>输入不完整或有误，未计算（见“提示”）。</p>\n";
        return;
    }
    const ColumnClauses& clauses = editionRule(content.edition).column->clauses;
    const Judgement* spacingRule = judgementOf(content, WarningId::HingeSpacing);
    const Judgement* diameterRule = judgementOf(content, WarningId::HingeDiameter);
    if (!spacingRule || !diameterRule)
        return;
    const std::string toTick = "□";
    const WorkingLine* length = workingLine(content, Quantity::columnHingeLength);
    struct Row {
        std::string item, required, provided, check;
    };
    const std::array<Row, 5> rows{{
        {"加密区长度（柱两端各）",
         length ? "≥ " + workedOut(*length) + " mm"
                : std::string("未输入 Hn，按第 ") + std::string(clauses.hingeLength) + " 条确定",
         "见施工图", toTick},
        {"箍筋最大间距", judgedSide(Quantity::hingeSpacing, spacingRule->right),
         "<i>s</i> = " + escapeHtml(content.inputs.s) + " mm", verdict(spacingRule->met)},
        {"箍筋最小直径", judgedSide(Quantity::hingeDiameter, diameterRule->right),
         "<i>d</i> = " + escapeHtml(content.inputs.d) + " mm", verdict(diameterRule->met)},
        {"箍筋肢距", "≤ " + withUnit(q.hingeLegSpacing, "mm"), "见施工图", toTick},
        {"体积配箍率 λv", "按第 " + std::string(clauses.volumetricRatio) + " 条", "见施工图",
         toTick},
    }};
    html +=
        "<table width=\"100%\">\n<thead><tr><th width=\"26%\">项目</th><th width=\"40%\">要求</th>"
        "<th width=\"20%\">本设计</th><th width=\"14%\">核对</th></tr></thead>\n";
    for (const Row& row : rows)
        html += "<tr><td>" + row.item + "</td><td>" + row.required + "</td><td>" + row.provided +
                "</td><td class=\"num\">" + row.check + "</td></tr>\n";
    // The clauses once each: an edition may cite the section for all three.
    std::vector<std::string_view> cited;
    for (const std::string_view clause : {clauses.hinge, clauses.hingeLength, clauses.legSpacing}) {
        if (std::ranges::find(cited, clause) == cited.end())
            cited.push_back(clause);
    }
    html += "</table>\n<p class=\"with-check\">依据第 ";
    for (std::size_t i = 0; i < cited.size(); ++i)
        html += (i == 0 ? "" : "、") + std::string(cited[i]);
    html += " 条";
    if (q.axialRatioLimit > 0)
        html += "；轴压比限值按第 " + std::string(clauses.axialRatio) +
                " 条，采用复合箍等措施时可适当放宽，请另行核对";
    html += "；“□”为按施工图由校核人核对打勾的项目。</p>\n";
}

} // namespace tovrane::book
