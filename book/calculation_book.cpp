#include "book/calculation_book.h"

#include "book/html.h"
#include "book/section_drawing.h"
#include "engine/number_text.h"
#include "engine/traced.h"

#include <algorithm>
#include <array>

namespace tovrane::book {
namespace {

struct InputRow {
    std::string DesignInputs::*text;
    std::string_view name;
    std::string_view symbol;
    std::string_view unit;
};

// clang-format off
constexpr std::array<InputRow, 14> kInputRows{{
    {&DesignInputs::vv,  "剪力设计值",                       "V",   "kN"},
    {&DesignInputs::fyv, "箍筋（弯起筋）强度设计值",          "fyv", "N/mm²"},
    {&DesignInputs::c,   "混凝土强度等级 C",                 "C",   ""},
    {&DesignInputs::b,   "梁宽度",                          "b",   "mm"},
    {&DesignInputs::h,   "梁高度",                          "h",   "mm"},
    {&DesignInputs::a,   "纵向受拉钢筋合力点至截面近边的距离", "a",   "mm"},
    {&DesignInputs::hff, "受压区翼缘高度",                   "hf′", "mm"},
    {&DesignInputs::hf,  "受拉区翼缘高度",                   "hf",  "mm"},
    {&DesignInputs::n,   "箍筋肢数",                        "n",   ""},
    {&DesignInputs::d,   "箍筋直径",                        "d",   "mm"},
    {&DesignInputs::s,   "箍筋间距",                        "s",   "mm"},
    {&DesignInputs::asb, "弯起筋截面面积",                   "Asb", "mm²"},
    {&DesignInputs::sb,  "弯起筋弯起角度",                   "αs",  "°"},
    {&DesignInputs::aa,  "集中荷载到支座或节点边缘的距离",     "aa",  "mm"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kQuantityNames{{
    {"fc",     "混凝土轴心抗压强度设计值"},
    {"V",      "剪力设计值"},
    {"h0",     "截面有效高度"},
    {"fcbh0",  "fc·b·h0"},
    {"Asv",    "同一截面内箍筋各肢的全部截面面积"},
    {"Tsv",    "箍筋项 fyv·Asv/s·h0"},
    {"Tsb",    "弯起筋项 fyv·Asb·sin αs"},
    {"hw",     "截面腹板高度"},
    {"hw/b",   "腹板高度与梁宽之比"},
    {"limit",  "截面限制条件系数"},
    {"lambda", "计算截面的剪跨比"},
    {"kd",     "混凝土项系数"},
    {"Vc",     "混凝土项"},
    {"Vu",     "斜截面受剪承载力"},
    {"V/Vu",   "剪力设计值与受剪承载力之比"},
    {"psv",    "配箍率"},
    {"psvmin", "最小配箍率"},
}};
// clang-format on

std::string_view quantityName(std::string_view symbol)
{
    for (const auto& [name, text] : kQuantityNames) {
        if (name == symbol)
            return text;
    }
    return {};
}

std::string_view checkTitle(CheckKind kind)
{
    return kind == CheckKind::General ? "一般矩形、T形和工字形梁" : "集中荷载作用下矩形梁";
}

const WorkingLine* findLine(const std::vector<WorkingLine>& working, std::string_view symbol)
{
    const auto line = std::ranges::find(working, symbol, &WorkingLine::symbol);
    return line == working.end() ? nullptr : &*line;
}

std::string withUnit(double value, std::string_view unit)
{
    std::string text = workingNumber(value);
    if (!unit.empty())
        text += std::string(unit == "%" ? "" : " ") + std::string(unit);
    return text;
}

std::string symbol(std::string_view name)
{
    return "<i>" + notationHtml(displaySymbol(name)) + "</i>";
}

std::string verdict(bool met)
{
    return met ? "<b class=\"ok\">满足</b>" : "<b class=\"fail\">不满足</b>";
}

constexpr std::string_view kStyle = R"(<style>
@page { size: A4; margin: 16mm 15mm; }
body { font-family: "AR PL UMing CN", "AR PL SungtiL GB", "Noto Serif CJK SC", "SimSun", serif;
       font-size: 10.5pt; line-height: 1.45; color: #000; max-width: 180mm; margin: 0 auto; }
h1 { font-size: 17pt; text-align: center; margin: 0 0 2mm; letter-spacing: 0.1em; }
h2 { font-size: 12pt; border-bottom: 1px solid #000; margin: 5mm 0 2mm; padding-bottom: 1mm; }
.meta { text-align: center; font-size: 9.5pt; margin-bottom: 3mm; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 0.6pt solid #555; padding: 1mm 2mm; vertical-align: top; }
th { background: #eee; font-weight: normal; text-align: left; white-space: nowrap; }
tr { page-break-inside: avoid; }
td.num { text-align: right; white-space: nowrap; }
td.formula { font-family: "DejaVu Serif", serif; }
.ignored { color: #888; }
table.inputs td { padding: 0.6mm 1.5mm; font-size: 9.5pt; }
.figure { text-align: center; page-break-inside: avoid; }
.ok { color: #006000; } .fail { color: #b00000; }
ul { margin: 1mm 0; padding-left: 6mm; }
sub { font-size: 70%; }
</style>
)";

std::string inputCells(const InputRow& row, const BookContent& content)
{
    const CheckRule& rule = checkRule(content.kind);
    const bool ignored = std::ranges::find(rule.ignored, row.text) != rule.ignored.end();
    const std::string open = ignored ? "<td class=\"ignored\">" : "<td>";
    return open + std::string(row.name) + (ignored ? "（本验算不用）" : "") + "</td>" + open +
           symbol(row.symbol) + "</td>" +
           (ignored ? "<td class=\"num ignored\">" : "<td class=\"num\">") +
           escapeHtml(content.inputs.*row.text) + "</td>" + open + std::string(row.unit) + "</td>";
}

// Two inputs a row, so the inputs and the drawing share the first page.
void appendInputs(std::string& html, const BookContent& content)
{
    html += "<h2>一、设计条件</h2>\n<table class=\"inputs\">\n"
            "<tr><th>参数</th><th>符号</th><th>输入值</th><th>单位</th>"
            "<th>参数</th><th>符号</th><th>输入值</th><th>单位</th></tr>\n";
    constexpr std::size_t half = kInputRows.size() / 2;
    for (std::size_t i = 0; i < half; ++i)
        html += "<tr>" + inputCells(kInputRows[i], content) +
                inputCells(kInputRows[i + half], content) + "</tr>\n";
    html += "</table>\n";
}

void appendDrawing(std::string& html, const BookContent& content)
{
    html += "<h2>二、截面</h2>\n";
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

void appendWorking(std::string& html, const std::vector<WorkingLine>& working)
{
    html += "<h2>三、计算过程</h2>\n";
    if (working.empty()) {
        html += "<p>输入不完整或有误，未进行计算（见“提示”）。</p>\n";
        return;
    }
    html += "<table>\n<tr><th>计算项</th><th>公式</th><th>代入数值</th><th>结果</th></tr>\n";
    for (const WorkingLine& line : working) {
        html += "<tr><td>" + std::string(quantityName(line.symbol)) + " " + symbol(line.symbol) +
                "</td><td class=\"formula\">" + notationHtml(line.formula) +
                "</td><td class=\"formula\">" + escapeHtml(line.substituted) +
                "</td><td class=\"num\">" + escapeHtml(withUnit(line.value, line.unit)) +
                "</td></tr>\n";
    }
    html += "</table>\n";
}

std::string shownResult(const ShearCheckResult& result, ResultBox box)
{
    for (const CheckStep& step : result.steps) {
        if (step.kind == CheckStep::Kind::SetResult && step.target == box)
            return step.text;
    }
    return {};
}

void appendComparisons(std::string& html, const BookContent& content)
{
    const std::vector<WorkingLine>& working = content.outcome.working;
    const WorkingLine* V = findLine(working, "V");
    const WorkingLine* fcbh0 = findLine(working, "fcbh0");
    const WorkingLine* limit = findLine(working, "limit");
    const WorkingLine* Vc = findLine(working, "Vc");
    if (!V || !fcbh0 || !limit || !Vc)
        return;

    html += "<h2>四、验算</h2>\n<ol>\n";
    const double sectionLimit = limit->value * fcbh0->value;
    const bool sectionMet = !(V->value > sectionLimit);
    html += "<li>截面限制条件：" + symbol("V") + " = " + withUnit(V->value, "N") +
            (sectionMet ? " ≤ " : " &gt; ") + workingNumber(limit->value) + " " + symbol("fcbh0") +
            " = " + withUnit(sectionLimit, "N") + "，" + verdict(sectionMet) + "。</li>\n";

    const bool needsStirrups = V->value > Vc->value;
    html += "<li>是否按计算配箍：" + symbol("V") + " = " + withUnit(V->value, "N") +
            (needsStirrups ? " &gt; " : " ≤ ") + symbol("Vc") + " = " + withUnit(Vc->value, "N") +
            (needsStirrups ? "，需按计算配置箍筋。" : "，按构造要求配置箍筋即可。") + "</li>\n";

    const std::string vu = shownResult(content.outcome.result, ResultBox::vu);
    const std::string psv = shownResult(content.outcome.result, ResultBox::psv);
    const std::string psvmin = shownResult(content.outcome.result, ResultBox::psvmin);
    const std::optional<double> vv = toNumber(content.inputs.vv);
    if (!vu.empty() && vv) {
        // As the check compares them: the capacity as shown, the force as typed.
        const bool met = !(*toNumber(vu) < *vv);
        html += "<li>受剪承载力：" + symbol("V") + " = " + withUnit(*vv, "kN") +
                (met ? " ≤ " : " &gt; ") + symbol("Vu") + " = " + vu + " kN，" + verdict(met) +
                "。</li>\n";
    }
    if (!psv.empty() && !psvmin.empty()) {
        const bool met = !(*toNumber(psv) < *toNumber(psvmin));
        html += "<li>最小配箍率：" + symbol("psv") + " = " + psv + "%" + (met ? " ≥ " : " &lt; ") +
                symbol("psvmin") + " = " + psvmin + "%，" + verdict(met) + "。</li>\n";
    }
    html += "</ol>\n";
    if (content.outcome.utilisation)
        html += "<p>" + symbol("V/Vu") + " = " + formatFixed(*content.outcome.utilisation, 3) +
                "</p>\n";
}

void appendWarnings(std::string& html, const ShearCheckResult& result)
{
    html += "<h2>五、提示</h2>\n";
    std::string items;
    for (const CheckStep& step : result.steps) {
        if (step.kind == CheckStep::Kind::Warning)
            items += "<li>" + escapeHtml(step.text) + "</li>\n";
    }
    html += items.empty() ? "<p>无。</p>\n" : "<ul>\n" + items + "</ul>\n";
}

void appendDesign(std::string& html, const StirrupDesign& design)
{
    html += "<h2>六、配箍设计</h2>\n";
    if (!design.warnings.empty()) {
        html += "<p>不进行配箍设计：</p>\n<ul>\n";
        for (const std::string& warning : design.warnings)
            html += "<li>" + escapeHtml(warning) + "</li>\n";
        html += "</ul>\n";
        return;
    }
    html += "<p>所需 " + symbol("Asv") + "/<i>s</i> = " + design.requiredText +
            " mm²/mm（按承载力与最小配箍率两者取大）。各肢数、直径下满足验算的最大间距（" +
            std::to_string(kDesignSpacingMin) + "～" + std::to_string(kDesignSpacingMax) +
            " mm，级差 " + std::to_string(kDesignSpacingStep) + " mm）：</p>\n";
    html += "<table>\n<tr><th>肢数 <i>n</i> \\ 直径 <i>d</i> (mm)</th>";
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
            std::to_string(kDesignSpacingMin) + " mm 亦不满足。</p>\n";
}

} // namespace

BookContent bookOf(CheckKind kind, const DesignInputs& inputs, bool withDesign, std::string version,
                   std::string date)
{
    BookContent content{
        kind,           inputs, explainCheck(kind, inputs), std::nullopt, std::move(version),
        std::move(date)};
    if (withDesign)
        content.design = designStirrups(kind, inputs);
    return content;
}

std::string renderCalculationBook(const BookContent& content)
{
    std::string html = "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>箍筋抗剪计算书</title>\n";
    html += kStyle;
    html += "</head>\n<body>\n<h1>箍筋抗剪计算书</h1>\n";
    html += "<p class=\"meta\">" + std::string(checkTitle(content.kind)) +
            " · 按 GBJ 10-89 验算斜截面受剪承载力<br>Tovrane " + escapeHtml(content.version) +
            " · " + escapeHtml(content.date) + "</p>\n";
    appendInputs(html, content);
    appendDrawing(html, content);
    appendWorking(html, content.outcome.working);
    appendComparisons(html, content);
    appendWarnings(html, content.outcome.result);
    if (content.design)
        appendDesign(html, *content.design);
    html += "</body>\n</html>\n";
    return html;
}

} // namespace tovrane::book
