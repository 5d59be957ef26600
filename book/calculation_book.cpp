#include "book/calculation_book.h"

#include "book/book_page.h"
#include "book/column_sections.h"
#include "book/html.h"
#include "book/section_drawing.h"
#include "book/seismic_sections.h"
#include "book/torsion_sections.h"
#include "book/typefaces.h"
#include "engine/check_family.h"
#include "engine/number_text.h"
#include "engine/seismic_check.h"
#include "engine/shown_text.h"
#include "engine/traced.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace tovrane::book {
namespace {

// The inputs in the order the book lists them: the force and materials,
// the section, the stirrups, the bent-up bars, the load.
constexpr std::array<std::string DesignInputs::*, 14> kInputOrder{
    &DesignInputs::vv, &DesignInputs::fyv, &DesignInputs::c,  &DesignInputs::b, &DesignInputs::h,
    &DesignInputs::a,  &DesignInputs::hff, &DesignInputs::hf, &DesignInputs::n, &DesignInputs::d,
    &DesignInputs::s,  &DesignInputs::asb, &DesignInputs::sb, &DesignInputs::aa};

const InputField& inputField(std::string DesignInputs::*text)
{
    return *std::ranges::find(kInputFields, text, &InputField::text);
}

// The sections' numbers in turn: "一、", "二、", …
class SectionNumbers {
public:
    std::string next()
    {
        static constexpr std::array<std::string_view, 10> kNumerals{"一", "二", "三", "四", "五",
                                                                    "六", "七", "八", "九", "十"};
        return std::string(kNumerals[at_++]) + "、";
    }

private:
    std::size_t at_ = 0;
};

// The family whose sections the book writes: a shear check's under a
// grade the text names is the seismic end's, as far as it went.
Family bookFamily(const BookContent& content)
{
    return familyOf(content.kind, seismicTitle(content).empty() ? 0 : 1);
}

} // namespace

// Rules, margins and padding in px and widths as attributes, which a
// browser and Qt's rich text read alike; Qt ignores mm and pt there (px at
// the browser's 96 per inch: 19px is 5 mm). The signature
// table is 99% wide: at 100% Qt's layout runs a pixel past the page. No bold: the Song
// faces have none, and a browser would fake it with outlines of its own.
// In print the verdict stays with the comparisons before it, and the
// signatures with the section before them.
std::string bookStyleSheet()
{
    return R"(<style>
@page { size: A4; margin: 20mm 15mm 18mm; }
body { font-family: )" +
           std::string(kBookFacesCss) + R"(;
       font-size: 10pt; line-height: 1.45; color: #000; max-width: 180mm; margin: 0 auto; }
h1 { font-size: 17pt; font-weight: normal; text-align: center; margin: 0 0 8px; letter-spacing: 0.1em; }
h2 { font-size: 12.5pt; font-weight: normal; border-bottom: 1px solid #000; margin: 19px 0 8px; padding-bottom: 4px;
     page-break-after: avoid; break-after: avoid; }
.meta { text-align: center; font-size: 9.5pt; margin-bottom: 11px; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 0.5px solid #333; padding: 3px 6px; vertical-align: top; }
th { background: #eee; font-weight: normal; text-align: left; white-space: nowrap; }
tr { page-break-inside: avoid; break-inside: avoid; }
td.num { text-align: right; white-space: nowrap; }
td.unit, td.clause { white-space: nowrap; }
.ignored { color: #888; }
table.inputs td { padding: 2px 5px; font-size: 9.5pt; }
.figure { text-align: center; page-break-inside: avoid; break-inside: avoid; }
.ok { color: #006000; font-weight: normal; } .fail { color: #b00000; font-weight: normal; }
ul { margin: 4px 0; padding-left: 23px; }
table.heading td { border: none; padding: 1px 6px; }
table.signatures { page-break-inside: avoid; break-inside: avoid; }
.closing { page-break-inside: avoid; break-inside: avoid; }
h2.signing { page-break-before: avoid; break-before: avoid; }
p.conclusion { margin-top: 8px; }
.with-check { page-break-before: avoid; break-before: avoid; }
table.signatures td { border: none; padding: 20px 6px 3px; }
table.signatures td.line { border-bottom: 0.5px solid #000; width: 30%; }
sub { font-size: 70%; }
h2.new-page { page-break-before: always; break-before: page; }
table.heading td.name { white-space: nowrap; width: 10%; }
td.formula { overflow-wrap: anywhere; }
svg.section { max-width: 100%; height: auto; font-family: )" +
           std::string(kBookFacesCss) + R"(; }
@media (max-width: 560px) {
  body { font-size: 9pt; }
  th, td { padding: 2px 3px; }
  th, td.num { white-space: normal; }
}
</style>
)";
}

namespace {

std::string inputCells(std::string DesignInputs::*text, const BookContent& content)
{
    const InputField& field = inputField(text);
    const auto index = static_cast<std::size_t>(&field - kInputFields.data());
    const bool ignored = ignores(checkRule(content.edition, content.kind), index);
    const std::string open = ignored ? "<td class=\"ignored\">" : "<td>";
    return open + std::string(field.label) + (ignored ? "（本验算不用）" : "") + "</td>" + open +
           symbol(text) + "</td>" +
           (ignored ? "<td class=\"num ignored\">" : "<td class=\"num\">") +
           escapeHtml(content.inputs.*text) + "</td>" +
           (ignored ? "<td class=\"unit ignored\">" : "<td class=\"unit\">") +
           std::string(field.unit) + "</td>";
}

std::string fieldCells(const InputField& field, std::string_view text)
{
    return "<td>" + std::string(field.label) + "</td><td><i>" + std::string(field.html) +
           "</i></td><td class=\"num\">" + (text.empty() ? "—" : escapeHtml(text)) +
           "</td><td class=\"unit\">" + std::string(field.unit) + "</td>";
}

// The inputs of a scope (a seismic check's, or a torsion check's), two a
// row, below the inputs every check reads.
void appendScopeInputs(std::string& html, const BookContent& content, FieldScope scope)
{
    std::vector<std::string> cells;
    const std::span<const std::size_t> shared =
        std::ranges::find(kFamilyRows, scope, &FamilyRow::fields)->sharedFields;
    for (const InputField& field : kInputFields) {
        const auto index = static_cast<std::size_t>(&field - kInputFields.data());
        if (field.scope != scope && std::ranges::find(shared, index) == shared.end())
            continue;
        const bool grade = field.text == &DesignInputs::seismic;
        const std::string text =
            grade ? std::string(seismicTitle(content)) : content.inputs.*field.text;
        cells.push_back(grade ? "<td>" + std::string(field.label) +
                                    "</td><td></td><td class=\"num\">" + escapeHtml(text) +
                                    "</td><td class=\"unit\"></td>"
                              : fieldCells(field, text));
    }
    if (cells.size() % 2 != 0)
        cells.emplace_back("<td></td><td></td><td></td><td></td>");
    html += "<table class=\"inputs\" width=\"100%\">\n";
    for (std::size_t i = 0; i < cells.size(); i += 2)
        html += "<tr>" + cells[i] + cells[i + 1] + "</tr>\n";
    html += "</table>\n";
}

// Two inputs a row, so the inputs and the drawing share the first page.
void appendInputs(std::string& html, const BookContent& content, std::string_view number)
{
    html += "<h2>" + std::string(number) +
            "设计条件</h2>\n<table class=\"inputs\" width=\"100%\">\n"
            "<tr><th width=\"28%\">参数</th><th width=\"6%\">符号</th><th width=\"7%\">输入值</th>"
            "<th width=\"9%\">单位</th><th width=\"28%\">参数</th><th width=\"6%\">符号</th>"
            "<th width=\"7%\">输入值</th><th width=\"9%\">单位</th></tr>\n";
    constexpr std::size_t half = kInputOrder.size() / 2;
    for (std::size_t i = 0; i < half; ++i)
        html += "<tr>" + inputCells(kInputOrder[i], content) +
                inputCells(kInputOrder[i + half], content) + "</tr>\n";
    html += "</table>\n";
    const FieldScope own = familyRow(bookFamily(content)).fields;
    if (own != FieldScope::EveryCheck)
        appendScopeInputs(html, content, own);
}

void appendDrawing(std::string& html, const BookContent& content, std::string_view number)
{
    html += "<h2>" + std::string(number) + "截面</h2>\n";
    const SectionDrawing drawing = sectionDrawing(content.kind, content.inputs);
    if (drawing.svg.empty()) {
        html += "<p>截面尺寸无法按比例绘制，请检查 b、h、a、hf′、hf 的输入。</p>\n";
        return;
    }
    html += "<div class=\"figure\" align=\"center\">\n";
    if (content.inlineDrawing)
        html += drawing.svg;
    else
        html += "<img src=\"" + std::string(kDrawingSource) + "\" width=\"" +
                std::to_string(static_cast<int>(drawing.width)) + "\" height=\"" +
                std::to_string(static_cast<int>(drawing.height)) + "\">\n";
    html += "</div>\n";
}

// A result with its unit, as the working printed it.
std::string resultText(const WorkingLine& line)
{
    std::string number = line.shown;
    if (!line.unit.empty())
        number += std::string(line.unit == "%" ? "" : " ") + line.unit;
    return number;
}

void appendWorking(std::string& html, const std::vector<WorkingLine>& working,
                   std::string_view number, bool newPage)
{
    // The working starts a page of its own, the first holding what was given
    // (unless the design shear's derivation opened it).
    html += std::string(newPage ? "<h2 class=\"new-page\">" : "<h2>") + std::string(number) +
            "计算过程</h2>\n";
    if (working.empty()) {
        html += "<p>输入不完整或有误，未进行计算（见“提示”）。</p>\n";
        return;
    }
    const bool cites =
        std::ranges::any_of(working, [](const WorkingLine& line) { return !line.clause.empty(); });
    // The head row repeats on every page the table runs onto; the widths
    // keep the results clear of the clauses.
    const auto head = [](const char* name, int percent) {
        return "<th width=\"" + std::to_string(percent) + "%\">" + std::string(name) + "</th>";
    };
    html += "<table width=\"100%\">\n<thead><tr>";
    html += cites ? head("计算项", 22) + head("公式", 24) + head("代入数值", 28) +
                        head("结果", 16) + head("条文", 10)
                  : head("计算项", 24) + head("公式", 27) + head("代入数值", 31) + head("结果", 18);
    html += "</tr></thead>\n";
    for (const WorkingLine& line : working) {
        html += "<tr><td>" + std::string(quantityRow(line.quantity).title) + " " +
                symbol(line.quantity) + "</td><td class=\"formula\">" + notationHtml(line.formula) +
                "</td><td class=\"formula\">" + notationHtml(line.substituted) +
                "</td><td class=\"num\">" + escapeHtml(resultText(line)) + "</td>";
        if (cites)
            html += "<td class=\"clause\">" + escapeHtml(line.clause) + "</td>";
        html += "</tr>\n";
    }
    html += "</table>\n";
}

// "fcbh0" for GBJ 10-89, "βc fc b h0" for the later editions.
std::string sectionLimitTerm(const BookContent& content)
{
    if (editionRule(content.edition).concreteTerm == ConcreteTermRule::KdFcbh0)
        return symbol(Quantity::fcbh0);
    return symbol(Quantity::betaC) + " " + symbol(Quantity::fc) + " " + symbol(&DesignInputs::b) +
           " " + symbol(Quantity::h0) +
           (content.outcome.quantities.seismicGrade != 0 ? " / " + symbol(Quantity::gammaRE) : "");
}

// A force in kN to two decimals, or to as many more as tell it from the
// force it is compared with where the two differ: a comparison never reads
// 58.21 > 58.21.
std::string kilonewtons(double value, double comparedWith)
{
    int decimals = 2;
    while (value != comparedWith && decimals < 15 &&
           formatFixed(value, decimals) == formatFixed(comparedWith, decimals))
        ++decimals;
    std::string text = formatFixed(value, decimals);
    if (text.starts_with('-'))
        text.replace(0, 1, "−");
    return text;
}

// What a checker reads the beam by: each rule the check judged, named as
// the comparisons and the conclusion name it, and what to change when it
// is not met.
struct JudgedRule {
    WarningId id;
    std::string_view name;
    std::string_view remedy;
};

// clang-format off
constexpr std::array<JudgedRule, 13> kJudgedRules{{
    {WarningId::Section,       "截面限制条件",       "须调整截面尺寸或混凝土强度等级"},
    {WarningId::Capacity,      "受剪承载力",         "须调整配筋"},
    {WarningId::MinRatio,      "最小配箍率",         "须调整配筋"},
    {WarningId::Spacing,       "箍筋最大间距",       "须调整配筋"},
    {WarningId::Diameter,      "箍筋最小直径",       "须调整配筋"},
    {WarningId::SpanDepth,     "梁净跨与截面高度之比", "宜调整跨度或截面高度"},
    {WarningId::HingeSpacing,  "加密区箍筋最大间距", "须调整配筋"},
    {WarningId::HingeDiameter, "加密区箍筋最小直径", "须调整配筋"},
    {WarningId::Zeta,          "受扭纵筋与箍筋的配筋强度比 ζ", "须调整受扭纵筋或箍筋"},
    {WarningId::TorsionLongitudinal, "受扭纵筋",   "须增加受扭纵筋"},
    {WarningId::TensionRatio,  "梁端纵向受拉钢筋配筋率", "须调整纵向钢筋或截面"},
    {WarningId::TensionFloor,  "偏心受拉构件的箍筋项", "须调整配筋"},
    {WarningId::AxialRatio,    "轴压比",             "须调整截面尺寸或混凝土强度等级"},
}};
// clang-format on

const JudgedRule* judgedRule(WarningId id)
{
    const auto rule = std::ranges::find(kJudgedRules, id, &JudgedRule::id);
    return rule == kJudgedRules.end() ? nullptr : &*rule;
}

// The force against the section limit, against Vc and against Vu, in kN:
// each force beside the one it was compared with.
std::optional<Comparison> forceComparisonOf(const Judgement& judged, const BookContent& content)
{
    const double left = judged.left.value;
    const double right = judged.right.value;
    const std::string force = symbol(Quantity::V) + " = ";
    switch (judged.rule) {
    case WarningId::Section: // in N
        return comparisonText(judged, force + kilonewtons(left / 1000, right / 1000) + " kN",
                              workingNumber(content.outcome.quantities.limitCoefficient) + " " +
                                  sectionLimitTerm(content) + " = " +
                                  kilonewtons(right / 1000, left / 1000) + " kN");
    case WarningId::Detailing: // in N; met: V within Vc, detailing stirrups suffice
        return comparisonText(judged, force + kilonewtons(left / 1000, right / 1000) + " kN",
                              symbol(Quantity::Vc) + " = " +
                                  kilonewtons(right / 1000, left / 1000) + " kN");
    case WarningId::Capacity: // the force checked in kN, Vu as shown
        return comparisonText(judged, force + kilonewtons(left, right) + " kN",
                              judgedSide(Quantity::Vu, judged.right));
    default:
        return std::nullopt;
    }
}

// The rules only a seismic check judges: span to depth, the hinge zone's
// spacing and diameter, the tension steel at the beam's end.
std::optional<Comparison> seismicRuleComparisonOf(const Judgement& judged)
{
    switch (judged.rule) {
    case WarningId::SpanDepth:
        return comparisonText(judged, judgedSide(Quantity::lnOverH, judged.left),
                              workingNumber(judged.right.value));
    case WarningId::HingeSpacing:
        return comparisonText(judged, judgedSide(&DesignInputs::s, judged.left),
                              judgedSide(Quantity::hingeSpacing, judged.right));
    case WarningId::HingeDiameter:
        return comparisonText(judged, judgedSide(&DesignInputs::d, judged.left),
                              judgedSide(Quantity::hingeDiameter, judged.right));
    case WarningId::TensionRatio:
        return comparisonText(judged, judgedSide(&DesignInputs::rhol, judged.left),
                              withUnit(judged.right.value, "%"));
    default:
        return std::nullopt;
    }
}

// The stirrups' own rules, whichever family judged them: the minimum ratio,
// the largest spacing and the least diameter.
std::optional<Comparison> stirrupRuleComparisonOf(const Judgement& judged)
{
    switch (judged.rule) {
    case WarningId::MinRatio:
        return comparisonText(judged, judgedSide(Quantity::psv, judged.left),
                              judgedSide(Quantity::psvmin, judged.right));
    case WarningId::Spacing:
        return comparisonText(judged, judgedSide(&DesignInputs::s, judged.left),
                              judgedSide(Quantity::smax, judged.right));
    case WarningId::Diameter:
        return comparisonText(judged, judgedSide(&DesignInputs::d, judged.left),
                              judgedSide(Quantity::dmin, judged.right));
    default:
        return std::nullopt;
    }
}

} // namespace

std::string symbol(std::string DesignInputs::*text)
{
    return "<i>" + std::string(inputField(text).html) + "</i>";
}

std::string verdict(bool met)
{
    return met ? "<b class=\"ok\">满足</b>" : "<b class=\"fail\">不满足</b>";
}

const WorkingLine* workingLine(const BookContent& content, Quantity quantity)
{
    const std::vector<WorkingLine>& working = content.outcome.working;
    const auto found = std::ranges::find(working, quantity, &WorkingLine::quantity);
    return found == working.end() ? nullptr : &*found;
}

void appendEquation(std::string& html, const WorkingLine& line)
{
    html += symbol(line.quantity) + " = " + notationHtml(line.formula);
    if (line.substituted != line.formula)
        html += " = " + notationHtml(line.substituted);
    if (line.shown != line.substituted)
        html += " = " + escapeHtml(line.shown);
    if (!line.unit.empty())
        html += " " + escapeHtml(line.unit);
    if (!line.clause.empty())
        html += "（第 " + escapeHtml(line.clause) + " 条）";
    html += "<br>\n";
}

std::string workedOut(const WorkingLine& line)
{
    return "<i>" + std::string(quantityRow(line.quantity).html) +
           "</i> = " + escapeHtml(resultText(line));
}

const Judgement* judgementOf(const BookContent& content, WarningId id)
{
    const std::vector<Judgement>& judgements = content.outcome.judgements;
    const auto found = std::ranges::find(judgements, id, &Judgement::rule);
    return found == judgements.end() ? nullptr : &*found;
}

std::string judgedSide(Quantity quantity, const JudgedSide& side)
{
    const QuantityRow& row = quantityRow(quantity);
    std::string number = side.shown.empty() ? quantityText(quantity, side.value) : side.shown;
    if (!row.unit.empty())
        number += std::string(row.unit == "%" ? "" : " ") + std::string(row.unit);
    return symbol(quantity) + " = " + escapeHtml(number);
}

std::string judgedSide(std::string DesignInputs::*input, const JudgedSide& side)
{
    return symbol(input) + " = " + withUnit(side.value, inputField(input).unit);
}

Comparison comparisonText(const Judgement& judged, const std::string& left,
                          const std::string& right)
{
    const bool atMost = judged.relation == Relation::AtMost;
    const std::string_view sign =
        judged.met ? (atMost ? " ≤ " : " ≥ ") : (atMost ? " &gt; " : " &lt; ");
    return Comparison{left + std::string(sign) + right, judged.met};
}

std::optional<Comparison> comparisonOf(WarningId id, const BookContent& content)
{
    const Judgement* judged = judgementOf(content, id);
    if (!judged)
        return std::nullopt;
    switch (id) {
    case WarningId::Detailing:
    case WarningId::TensionFloor:
    case WarningId::AxialRatio:
        if (isColumn(content.kind))
            return columnComparisonOf(*judged);
        [[fallthrough]];
    case WarningId::Section:
    case WarningId::Capacity:
    case WarningId::TorsionLongitudinal:
        // A check in torsion judges these on stresses and areas of its own.
        return isTorsion(content.kind) ? torsionComparisonOf(*judged)
                                       : forceComparisonOf(*judged, content);
    case WarningId::MinRatio:
    case WarningId::Spacing:
    case WarningId::Diameter:
        return stirrupRuleComparisonOf(*judged);
    default:
        // ζ, which the book gives by the check's warning alone, has none.
        return seismicRuleComparisonOf(*judged);
    }
}

void appendJudged(std::string& html, std::string_view name, WarningId id,
                  const BookContent& content)
{
    const Judgement* judged = judgementOf(content, id);
    if (!judged)
        return;
    const bool table = judged->clause.starts_with("表");
    appendJudged(html,
                 std::string(name) + "（" + (table ? "" : "第 ") + escapeHtml(judged->clause) +
                     (table ? "" : " 条") + "）",
                 comparisonOf(id, content));
}

void appendJudged(std::string& html, std::string_view label, const std::optional<Comparison>& c)
{
    if (c)
        html += "<li>" + std::string(label) + "：" + c->text + "，" + verdict(c->met) + "。</li>\n";
}

namespace {

// The formula as the code writes it: its products with a centred dot,
// "αcv·ft·b·h0 + fyv·(Asv/s)·h0".
std::string asWritten(std::string formula)
{
    for (std::size_t at = formula.find(" × "); at != std::string::npos;
         at = formula.find(" × ", at))
        formula.replace(at, std::string_view(" × ").size(), "·");
    return notationHtml(formula);
}

// Vu as the code writes it: Asv/s, then the formula, the same with the
// numbers put in, and the result, each a line, all as the check traced them.
// Lines in the list item itself, set in by ideographic spaces: Qt's rich
// text would set a paragraph inside a list item outside it.
void appendCapacityAsWritten(std::string& html, const std::vector<WorkingLine>& lines)
{
    constexpr std::string_view kIndent = "<br>\n　　";
    html += "<span class=\"equation\">";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const WorkingLine& line = lines[i];
        const std::string result = escapeHtml(resultText(line));
        html += std::string(kIndent) + symbol(line.quantity) + " = " + asWritten(line.formula);
        if (i + 1 < lines.size())
            html += " = " + notationHtml(line.substituted) + " = " + result;
        else
            html += std::string(kIndent) + "= " + notationHtml(line.substituted) +
                    std::string(kIndent) + "= " + result;
    }
    html += "</span><br>\n";
}

// The verdict at the end of the check: met or not, by the check's own
// warnings, with the governing comparison in numbers.
std::string conclusion(const BookContent& content)
{
    const CheckOutcome& outcome = content.outcome;
    if (outcome.reach == CheckReach::Inputs)
        return "输入有误，未进行验算，无结论（见“提示”）。";
    // Every warning but the detailing one fails the beam; the first, in the
    // check's order, governs.
    std::vector<const CheckStep*> failed;
    for (const CheckStep& step : outcome.result.steps) {
        if (step.kind == CheckStep::Kind::Warning && step.id != WarningId::Detailing)
            failed.push_back(&step);
    }
    if (failed.empty()) {
        std::vector<std::string> parts;
        if (outcome.reach == CheckReach::Detailing) {
            if (const auto within = comparisonOf(WarningId::Detailing, content))
                parts.push_back(within->text + "，按构造配箍即可");
        } else {
            for (const WarningId id : {WarningId::Capacity, WarningId::MinRatio})
                if (const auto c = comparisonOf(id, content))
                    parts.push_back(c->text);
        }
        for (const WarningId id :
             {WarningId::TorsionLongitudinal, WarningId::Spacing, WarningId::Diameter,
              WarningId::HingeSpacing, WarningId::HingeDiameter})
            if (const auto c = comparisonOf(id, content))
                parts.push_back(c->text);
        std::string text;
        for (const std::string& part : parts)
            text += part + "，";
        return text + "<b class=\"ok\">满足</b>。";
    }
    const auto named = [&](const CheckStep& step) {
        if (isTorsion(content.kind) && step.id == WarningId::Capacity)
            return std::string("外侧单肢箍筋面积");
        const JudgedRule* rule = judgedRule(step.id);
        return rule ? std::string(rule->name) : "“" + escapeHtml(step.text) + "”";
    };
    const CheckStep& governing = *failed.front();
    std::string text;
    if (const auto c = comparisonOf(governing.id, content))
        text = c->text + "，";
    text += named(governing) + "<b class=\"fail\">不满足</b>";
    if (failed.size() > 1) {
        text += "；";
        for (std::size_t i = 1; i < failed.size(); ++i)
            text += (i > 1 ? "、" : "") + named(*failed[i]);
        text += "亦不满足";
    }
    const JudgedRule* rule = judgedRule(governing.id);
    return text + "，" + std::string(rule ? rule->remedy : "须调整设计") + "。";
}

// A seismic check's comparisons, each with the clause it was judged by.
void appendSeismicComparisons(std::string& html, const BookContent& content)
{
    html += "<ol>\n";
    for (const auto& [name, id] :
         {std::pair{"跨高比", WarningId::SpanDepth}, std::pair{"截面限制条件", WarningId::Section},
          std::pair{"受剪承载力", WarningId::Capacity},
          std::pair{"最小配箍率", WarningId::MinRatio},
          std::pair{"加密区箍筋最大间距", WarningId::HingeSpacing},
          std::pair{"加密区箍筋最小直径", WarningId::HingeDiameter},
          std::pair{"梁端纵向受拉钢筋配筋率", WarningId::TensionRatio}})
        appendJudged(html, name, id, content);
    html += "</ol>\n";
}

// V/Vu, below a shear check's comparisons.
void appendUtilisation(std::string& html, const CheckOutcome& outcome)
{
    if (outcome.utilisation)
        html += "<p class=\"with-check\">" + symbol(Quantity::VOverVu) + " = " +
                formatFixed(*outcome.utilisation, 3) + "</p>\n";
}

// The non-seismic shear check's comparisons, Vu as its code writes it.
void appendShearComparisons(std::string& html, const BookContent& content)
{
    const CheckOutcome& outcome = content.outcome;
    html += "<ol>\n";
    // The section limit and the minimum ratio by name alone: their clauses
    // stand beside the working's lines.
    appendJudged(html, "截面限制条件", comparisonOf(WarningId::Section, content));
    if (const auto within = comparisonOf(WarningId::Detailing, content))
        html += "<li>是否按计算配箍：" + within->text +
                (within->met ? "，按构造要求配置箍筋即可。" : "，需按计算配置箍筋。") + "</li>\n";
    if (const auto capacity = comparisonOf(WarningId::Capacity, content)) {
        const std::vector<WorkingLine>& written = outcome.capacityAsWritten;
        const std::string clause = written.empty() ? "" : written.back().clause;
        html += "<li>受剪承载力" + (clause.empty() ? "" : "（第 " + escapeHtml(clause) + " 条）") +
                "：";
        if (!written.empty())
            appendCapacityAsWritten(html, written);
        html += capacity->text + "，" + verdict(capacity->met) + "。</li>\n";
    }
    appendJudged(html, "最小配箍率", comparisonOf(WarningId::MinRatio, content));
    appendJudged(html, "箍筋最大间距", WarningId::Spacing, content);
    appendJudged(html, "箍筋最小直径", WarningId::Diameter, content);
    html += "</ol>\n";
    if (content.kind == CheckKind::Concentrated && outcome.reach == CheckReach::Capacity &&
        !editionRule(content.edition).spacing.empty())
        html += "<p class=\"with-check\">注：集中荷载作用下，规范以 0.7" + symbol(Quantity::ft) +
                symbol(&DesignInputs::b) + symbol(Quantity::h0) +
                " 判别最小配箍率与箍筋最大间距的要求，而承载力按 " + symbol(Quantity::alphaCv) +
                symbol(Quantity::ft) + symbol(&DesignInputs::b) + symbol(Quantity::h0) +
                " 起算；按计算配箍时本计算书一律采用这两项要求，偏于安全。</p>\n";
}

// What each family's book has of its own: its title and what it checks, a
// section before the working and one after the comparisons (a seismic
// end's design shear and hinge zone), and its comparisons.
struct FamilyBook {
    Family family;
    std::string_view title;   // the page's heading, before the edition
    std::string_view purpose; // after the kind and the edition
    void (*beforeWorking)(std::string&, const BookContent&, std::string_view number);
    void (*comparisons)(std::string&, const BookContent&);
    bool showsUtilisation; // V / Vu after the comparisons
    void (*afterComparisons)(std::string&, const BookContent&, std::string_view number);
    // Whether the section after the comparisons has anything to say; none:
    // it always has.
    bool (*writesAfter)(const BookContent&) = nullptr;
};

// clang-format off
constexpr std::array<FamilyBook, 4> kFamilyBooks{{
    {Family::Shear,        "箍筋抗剪计算书", " 验算斜截面受剪承载力",           nullptr,           appendShearComparisons,   true,  nullptr},
    {Family::SeismicEnd,   "箍筋抗剪计算书", " 验算框架梁梁端斜截面受剪承载力", appendDesignShear, appendSeismicComparisons, true,  appendHingeZone},
    {Family::ShearTorsion, "剪扭构件计算书", " 验算剪扭构件的受剪扭承载力",     nullptr,           appendTorsionComparisons, false, nullptr},
    {Family::Column,       "柱箍筋抗剪计算书", " 验算偏心受力构件斜截面受剪承载力", appendColumnForces, appendColumnComparisons, true, appendColumnHingeZone,
     [](const BookContent& content) { return !seismicTitle(content).empty(); }},
}};
// clang-format on

const FamilyBook& familyBook(Family family)
{
    return kFamilyBooks[static_cast<std::size_t>(family)];
}
static_assert(kFamilyBooks[static_cast<std::size_t>(Family::Column)].family ==
              Family::Column); // in Family's order

// The family's comparisons, unless the inputs stopped the check, and the
// conclusion.
void appendComparisons(std::string& html, const BookContent& content, std::string_view number)
{
    const CheckOutcome& outcome = content.outcome;
    html += "<h2>" + std::string(number) + "验算</h2>\n";
    if (outcome.reach != CheckReach::Inputs) {
        const FamilyBook& family = familyBook(bookFamily(content));
        family.comparisons(html, content);
        if (family.showsUtilisation)
            appendUtilisation(html, outcome);
    }
    html += "<p class=\"with-check conclusion\">结论：" + conclusion(content) + "</p>\n";
}

void appendWarnings(std::string& html, const CheckOutcome& outcome, std::string_view number)
{
    html += "<h2>" + std::string(number) + "提示</h2>\n";
    std::string items;
    for (const CheckStep& step : outcome.result.steps) {
        if (step.kind == CheckStep::Kind::Warning)
            items += "<li>" + escapeHtml(step.text) + "</li>\n";
    }
    for (const std::string& note : outcome.notes)
        items += "<li>注：" + escapeHtml(note) + "</li>\n";
    html += items.empty() ? "<p>无。</p>\n" : "<ul>\n" + items + "</ul>\n";
}

// The largest passing spacing for each leg count and diameter, and what
// the table was checked against.
void appendDesignTable(std::string& html, const StirrupDesign& design)
{
    html += "<table width=\"100%\">\n<tr><th>肢数 <i>n</i> \\ 直径 <i>d</i> (mm)</th>";
    for (const int d : kDesignDiameters)
        html += "<th class=\"num\">" + std::to_string(d) + "</th>";
    html += "</tr>\n";
    for (const int n : kDesignLegs) {
        html += "<tr><th>" + std::to_string(n) + "</th>";
        for (const StirrupArrangement& arrangement : design.arrangements) {
            if (arrangement.n == n)
                html += "<td class=\"num\">" +
                        (arrangement.s ? std::to_string(*arrangement.s) : std::string("—")) +
                        "</td>";
        }
        html += "</tr>\n";
    }
    html += "</table>\n<p>表中为最大间距 <i>s</i> (mm)；“—”表示 " +
            std::to_string(kDesignSpacingMin) + " mm 亦不满足。" +
            (design.detailingRulesApplied
                 ? "已按构造要求核对箍筋最大间距与最小直径。"
                 : "本规范的验算不含箍筋最大间距与最小直径的构造要求，表中未核对。") +
            (design.hingeLength
                 ? "表中为梁端加密区的箍筋（加密区长度 " + symbol(Quantity::hingeLength) + " = " +
                       workingNumber(*design.hingeLength) +
                       " mm），已按加密区的最大间距与最小直径核对；加密区以外箍筋间距不大于加密区间"
                       "距的 "
                       "2 倍。"
                 : "") +
            "</p>\n";
}

// What the required Asv/s was taken from, as the design section says it.
std::string_view designBasis(CheckKind kind)
{
    if (kind == CheckKind::Compression)
        return "按承载力";
    if (kind == CheckKind::Tension)
        return "按承载力与 0.36ftb/fyv 两者取大";
    return "按承载力与最小配箍率两者取大";
}

void appendDesign(std::string& html, const StirrupDesign& design, std::string_view basis,
                  std::string_view number)
{
    html += "<h2>" + std::string(number) + "配箍设计</h2>\n";
    if (!design.warnings.empty()) {
        html += "<p>不进行配箍设计：</p>\n<ul>\n";
        for (const CheckStep& warning : design.warnings)
            html += "<li>" + escapeHtml(warning.text) + "</li>\n";
        html += "</ul>\n";
        return;
    }
    html +=
        "<p>" +
        (design.torsion ? torsionDesignNeeds(design)
                        : "所需 " + symbol(Quantity::Asv) + "/<i>s</i> = " + design.requiredText +
                              " mm²/mm（" + std::string(basis) + "）。") +
        "各肢数、直径下满足验算的最大间距（" + std::to_string(kDesignSpacingMin) + "～" +
        std::to_string(kDesignSpacingMax) + " mm，级差 " + std::to_string(kDesignSpacingStep) +
        " mm）：</p>\n";
    appendDesignTable(html, design);
}

} // namespace

BookContent bookOf(Edition edition, CheckKind kind, const DesignInputs& inputs, bool withDesign,
                   std::string version, std::string date)
{
    BookContent content;
    content.edition = edition;
    content.kind = kind;
    content.inputs = inputs;
    content.outcome = explainCheck(edition, kind, inputs, ForceUnit::kN);
    content.version = std::move(version);
    content.date = std::move(date);
    if (withDesign)
        content.design = designStirrups(edition, kind, inputs);
    return content;
}

std::string cssString(std::string_view text)
{
    // Every character a CSS string or the style element could stumble on is
    // written as a hexadecimal escape.
    std::string out = "\"";
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || ch == '"' || ch == '\\' || ch == '<' || ch == '>' || ch == '&' ||
            byte == 0x7F) {
            constexpr std::string_view kHex = "0123456789ABCDEF";
            out += '\\';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
            out += ' ';
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string pageBoxes(const BookHeading& heading, std::string_view pageName,
                      std::string_view seismic)
{
    const std::string head = shownText(heading.project.empty() ? "" : "工程：" + heading.project);
    std::string member = heading.member.empty() ? "" : "构件：" + heading.member;
    if (!seismic.empty())
        member += (member.empty() ? "" : "　") + std::string(seismic);
    member = shownText(member);
    const std::string box = "font-family: " + std::string(kBookFacesCss) + "; font-size: 9pt; }\n";
    return "@page" + (pageName.empty() ? "" : " " + std::string(pageName)) +
           " {\n  @top-left { content: " + cssString(head) + "; " + box +
           "  @top-right { content: " + cssString(member) + "; " + box +
           "  @bottom-center { content: \"第 \" counter(page) \" 页 共 \" counter(pages) \" "
           "页\"; " +
           box + "}\n";
}

namespace {

// Two pairs a row, so the first page keeps room for the drawing.
void appendHeading(std::string& html, const BookContent& content)
{
    const BookHeading& heading = content.heading;
    html += "<table class=\"heading\" width=\"100%\">\n<tr>" +
            headingCells("工程名称", heading.project) + headingCells("构件", heading.member) +
            "</tr>\n<tr>" + headingCells("计算人", heading.engineer) +
            headingCells("日期", content.date) + "</tr>\n</table>\n";
}

void appendSignatures(std::string& html, const BookContent& content, std::string_view number)
{
    html += "<h2 class=\"signing\">" + std::string(number) +
            "签字</h2>\n<table class=\"signatures\" width=\"99%\">\n";
    for (const auto& [role, name, date] :
         {std::tuple{"计算", content.heading.engineer, content.date},
          std::tuple{"校核", std::string(), std::string()},
          std::tuple{"审核", std::string(), std::string()}}) {
        html += "<tr><td>" + std::string(role) + "：</td><td class=\"line\">" + escapeHtml(name) +
                "</td><td>日期：</td><td class=\"line\">" + escapeHtml(date) + "</td></tr>\n";
    }
    html += "</table>\n";
}

} // namespace

std::string withUnit(double value, std::string_view unit)
{
    std::string text = workingNumber(value);
    if (!unit.empty())
        text += std::string(unit == "%" ? "" : " ") + std::string(unit);
    return text;
}

std::string symbol(Quantity quantity)
{
    return "<i>" + std::string(quantityRow(quantity).html) + "</i>";
}

std::string headingCells(std::string_view name, std::string_view value)
{
    return "<td class=\"name\">" + std::string(name) + "：</td><td>" +
           (value.empty() ? std::string("—") : escapeHtml(value)) + "</td>";
}

void appendBookBody(std::string& html, const BookContent& content)
{
    const FamilyBook& family = familyBook(bookFamily(content));
    const std::string_view seismic = seismicTitle(content);
    const std::string grade = seismic.empty() ? "" : "（" + std::string(seismic) + "）";
    html += "<h1>" + std::string(family.title) + "（" + std::string(editionTitle(content.edition)) +
            (seismic.empty() ? "" : " · " + std::string(seismic)) + "）</h1>\n";
    html += "<p class=\"meta\">" + std::string(checkKindTitle(content.kind)) + " · 按 " +
            std::string(editionTitle(content.edition)) + std::string(family.purpose) +
            (family.family == Family::SeismicEnd ? grade : "") + "<br>Tovrane " +
            escapeHtml(content.version) + " · " + escapeHtml(content.date) + "</p>\n";
    appendHeading(html, content);
    SectionNumbers numbers;
    appendInputs(html, content, numbers.next());
    appendDrawing(html, content, numbers.next());
    if (family.beforeWorking)
        family.beforeWorking(html, content, numbers.next());
    // A section before the working opens its page; else the working does.
    appendWorking(html, content.outcome.working, numbers.next(), !family.beforeWorking);
    appendComparisons(html, content, numbers.next());
    if (family.afterComparisons && (!family.writesAfter || family.writesAfter(content)))
        family.afterComparisons(html, content, numbers.next());
    // The last section and the signatures are kept on one page: the lines
    // to sign never stand alone.
    const std::string closing = "<div class=\"closing\">\n";
    if (content.design) {
        appendWarnings(html, content.outcome, numbers.next());
        html += closing;
        appendDesign(html, *content.design, designBasis(content.kind), numbers.next());
    } else {
        html += closing;
        appendWarnings(html, content.outcome, numbers.next());
    }
    appendSignatures(html, content, numbers.next());
    html += "</div>\n";
}

std::string renderCalculationBook(const BookContent& content)
{
    // The page's title is the book's own: a printed file or a tab names it.
    std::string html = "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>" +
                       std::string(familyBook(bookFamily(content)).title) + "</title>\n";
    html += bookStyleSheet();
    html += "<style>\n" + pageBoxes(content.heading, {}, seismicTitle(content)) + "</style>\n";
    html += "</head>\n<body>\n";
    appendBookBody(html, content);
    html += "</body>\n</html>\n";
    return html;
}

} // namespace tovrane::book
