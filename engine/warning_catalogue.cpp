/*
 * Builds, for every edition row, the warning texts the checks show, each naming the condition, the
 * edition's title and its clause. shearCatalogueOf starts a catalogue with the shear texts.
 * addSeismicTexts, addTorsionTexts and addColumnTexts then fill their own fields on it; where the
 * row lacks a part, only one text is set for that part, pointing to the editions that offer it.
 * warningCatalogue makes every catalogue once and hands out references to them. Texts that repeat
 * a value keep "{}", which filledIn replaces when the warning is raised.
 */
#include "engine/warning_catalogue.h"
#include "engine/check_family.h"

#include "engine/check_rules.h"
#include "engine/quantities.h"
#include "engine/traced.h"

#include <algorithm>

namespace tovrane {
namespace {

// "第 6.3.1 条" for a clause, a table as it is: "表 9.2.9".
std::string cited(std::string_view clause)
{
    // A clause number begins with a digit and is wrapped, so "6.3.1" gives "第 6.3.1 条". Anything
    // else, such as a table's name, passes through unchanged, and an empty clause gives an empty
    // text.
    if (!clause.empty() && clause.front() >= '0' && clause.front() <= '9')
        return "第 " + std::string(clause) + " 条";
    return std::string(clause);
}

// Fills the section, detailing, capacity, minimum-ratio, spacing, diameter and grade texts, and
// leaves the fields of the other checks to the add functions that follow.
WarningCatalogue shearCatalogueOf(const EditionRule& rule)
{
    const Clauses& clauses = rule.clauses;
    // A row with no section clause cites nothing, so the fixed texts of the warning namespace are
    // used; spacing, diameter and grade then stay empty.
    if (clauses.section.empty()) { // the window's own words
        WarningCatalogue own;
        own.section = {std::string(warning::kSectionLimit025),
                       std::string(warning::kSectionLimit020),
                       std::string(warning::kSectionLimitBetween)};
        own.detailing = warning::kDetailingSuffices;
        own.capacity = warning::kCapacityShort;
        own.minRatio = warning::kBelowMinimumRatio;
        return own;
    }
    const std::string title(editionTitle(rule.edition));
    // Each citation reads "（title 第 x 条）" in full-width brackets, with the edition's own title.
    const auto source = [&](std::string_view clause) {
        return "（" + title + " " + cited(clause) + "）";
    };
    const std::string sectionSource = source(clauses.section);
    const std::string resize = "，请您调整截面尺寸或砼强度！";
    // The minimum stirrup ratio is written against fc or ft, whichever the row's minimum-ratio
    // rule names, using that quantity's printed symbol.
    const std::string_view strength =
        quantityRow(rule.minimumRatio.strength == ConcreteStrength::Fc ? Quantity::fc
                                                                       : Quantity::ft)
            .symbol;
    // rule.grades must hold at least one grade, since front() and back() are read unguarded. The
    // step is the gap between the first two grades, so grades 20 and 25 give 级差 5, and a single
    // grade gives 0.
    const ConcreteGrade& first = rule.grades.front();
    const double step = rule.grades.size() > 1 ? rule.grades[1].grade - first.grade : 0;
    WarningCatalogue catalogue;
    // The three texts are indexed by SectionBand: the UpTo4 entry prints kSectionLimit.wide, the
    // From6 entry prints .narrow, and the Between entry names the interpolated limit.
    catalogue.section = {"Dear！不满足 V≤" + workingNumber(kSectionLimit.wide) + "βcfcbh0" +
                             sectionSource + resize,
                         "Dear！不满足 V≤" + workingNumber(kSectionLimit.narrow) + "βcfcbh0" +
                             sectionSource + resize,
                         "Dear！V 超过按 hw/b 插值的截面限制" + sectionSource + resize};
    catalogue.detailing = "Dear！V≤Vc" + source(clauses.detailing) + "，请您按构造要求配筋即可！";
    catalogue.capacity = "Dear！Vu<V" + source(clauses.capacity) + "，请您调整配筋！";
    catalogue.minRatio = "Dear！配箍率小于最小配箍率 " +
                         workingNumber(rule.minimumRatio.coefficient) + std::string(strength) +
                         "/fyv" + source(clauses.minRatio) + "，请调整！";
    // Spacing, diameter and grade keep "{}" for the value, which filledIn puts in when the check
    // fails; the grade text also quotes the table's lowest and highest grades.
    catalogue.spacing = "Dear！箍筋间距大于最大间距 {} mm" + source(clauses.spacing) + "，请调整！";
    catalogue.diameter =
        "Dear！箍筋直径小于最小直径 {} mm" + source(clauses.diameter) + "，请调整！";
    catalogue.grade = "Dear！" + title + " 中没有混凝土强度等级 C{}（C" + std::string(first.text) +
                      "～C" + std::string(rule.grades.back().text) + "，级差 " +
                      workingNumber(step) + "），请您检查！";
    return catalogue;
}

// Without seismic clauses only seismicGrade is set, sending the user to the editions listed for
// the seismic family; every other seismic text stays empty.
void addSeismicTexts(const EditionRule& rule, WarningCatalogue& catalogue)
{
    const std::string title(editionTitle(rule.edition));
    if (!rule.seismic) {
        catalogue.seismicGrade =
            "Dear！" + title +
            " 没有框架梁的抗震验算条文，抗震等级只能取 0（非抗震）；抗震验算请选用 " +
            offeringTitles(Family::SeismicEnd) + "！";
        return;
    }
    const SeismicClauses& clauses = rule.seismic->clauses;
    const auto source = [&](std::string_view clause) {
        return "（" + title + " " + cited(clause) + "）";
    };
    catalogue.seismicGrade = "Dear！抗震等级“{}”无效，只能为 0（非抗震）、1、2、3 或 4，请您检查！";
    catalogue.seismicInputs = "Dear！按强剪弱弯求梁端剪力设计值 Vb 还需输入 {}" +
                              source(clauses.designShear) + "，请您检查！";
    catalogue.spanDepth = "Dear！梁净跨与截面高度之比 ln/h = {} 小于 " +
                          workingNumber(rule.seismic->leastSpanDepth) + source(clauses.spanDepth) +
                          "，请您检查！";
    catalogue.seismicSection =
        "Dear！不满足 V≤{}βcfcbh0/γRE" + source(clauses.section) + "，请您调整截面尺寸或砼强度！";
    // The short-span text is made only when writesShortSpanLimit is false, and otherwise the field
    // stays empty. Its source string is cited as given, not through cited and without the title.
    if (!rule.seismic->writesShortSpanLimit)
        catalogue.seismicShortSpanSection =
            "Dear！不满足 V≤" + workingNumber(rule.seismic->shortSpanLimit) + "βcfcbh0/γRE（" +
            std::string(rule.seismic->shortSpanSource) + "），请您调整截面尺寸或砼强度！";
    catalogue.seismicCapacity = "Dear！Vu<V" + source(clauses.capacity) + "，请您调整配筋！";
    catalogue.seismicMinRatio =
        "Dear！配箍率小于最小配箍率 {}ft/fyv" + source(clauses.minRatio) + "，请调整！";
    catalogue.tensionRatio = "Dear！梁端纵向受拉钢筋配筋率 ρl = {}% 大于 " +
                             workingNumber(rule.seismic->tensionRatioCap) + "%" +
                             source(clauses.tensionRatio) + "，请调整！";
    catalogue.hingeSpacing =
        "Dear！梁端加密区箍筋间距大于最大间距 {} mm" + source(clauses.hinge) + "，请调整！";
    catalogue.hingeDiameter =
        "Dear！梁端加密区箍筋直径小于最小直径 {} mm" + source(clauses.hinge) + "，请调整！";
}

// Without a torsion rule only torsionKind is set, naming the check's title from the family row and
// the editions that offer it.
void addTorsionTexts(const EditionRule& rule, WarningCatalogue& catalogue)
{
    const std::string title(editionTitle(rule.edition));
    if (!rule.torsion) {
        catalogue.torsionKind = "Dear！本程序未包括 " + title + " 的" +
                                std::string(familyRow(Family::ShearTorsion).checkTitle) +
                                "，请选用 " + offeringTitles(Family::ShearTorsion) + "！";
        return;
    }
    const TorsionRule& torsion = *rule.torsion;
    const TorsionClauses& clauses = torsion.clauses;
    const auto source = [&](std::string_view clause) {
        return "（" + title + " " + cited(clause) + "）";
    };
    catalogue.torsionSeismic =
        "Dear！剪扭构件验算只按非抗震组合进行，抗震等级须为 0（非抗震），请您检查！";
    catalogue.emptyT = "Dear！请您输入扭矩设计值 T！";
    catalogue.zeta = "Dear！ζ = {} 小于 " + workingNumber(torsion.zetaLow) + source(clauses.zeta) +
                     "，请您调整受扭纵筋与箍筋的配筋强度比！";
    catalogue.torsionSection =
        "Dear！V/(bh0)+T/(0.8Wt)>{}βcfc" + source(clauses.section) + "，请您调整截面尺寸或砼强度！";
    catalogue.torsionDetailing = "Dear！V/(bh0)+T/Wt≤0.7ft" + source(clauses.detailing) +
                                 "，可按构造要求配置箍筋和受扭纵筋！";
    // This text cites no fixed clause. Its second "{}" sits inside "第 … 条" and takes the clause of
    // the path the check took, so it is filled by the list form of filledIn, with A1,req first.
    catalogue.torsionCapacity =
        "Dear！外侧单肢箍筋所需面积 {} mm² 大于实配面积（" + title + " 第 {} 条），请您调整配筋！";
    catalogue.torsionLegs =
        "Dear！受扭箍筋应为封闭箍筋，肢数 n 不应少于 2" + source(clauses.combined) + "，请您检查！";
    catalogue.torsionMinRatio = "Dear！配箍率小于剪扭构件最小配箍率 " +
                                workingNumber(torsion.minimumRatio) + "ft/fyv" +
                                source(clauses.minRatio) + "，请调整！";
    catalogue.torsionLongitudinal =
        "Dear！受扭纵筋 Astl 小于所需 {} mm²" + source(clauses.longitudinal) + "，请您调整纵筋！";
}

// Without a column rule only columnKind is set; otherwise every column text is written, citing the
// row's column clauses.
void addColumnTexts(const EditionRule& rule, WarningCatalogue& catalogue)
{
    const std::string title(editionTitle(rule.edition));
    if (!rule.column) {
        catalogue.columnKind = "Dear！本程序未包括 " + title + " 的" +
                               std::string(familyRow(Family::Column).checkTitle) + "，请选用 " +
                               offeringTitles(Family::Column) + "！";
        return;
    }
    const ColumnRule& column = *rule.column;
    const ColumnClauses& clauses = column.clauses;
    const auto source = [&](std::string_view clause) {
        return "（" + title + " " + cited(clause) + "）";
    };
    catalogue.columnSection = "Dear！柱按矩形截面验算，hf、hf′、bf、bf′ 应为空或 0，请您检查！";
    catalogue.columnFrameGrade =
        "Dear！抗震等级只用于框架柱，其他构件（frame = 0）的抗震等级须为 0，请您检查！";
    catalogue.emptyN = "Dear！请您输入轴向力设计值 N！";
    catalogue.emptyLambda =
        "Dear！框架柱请您输入剪跨比 λ、柱端弯矩 M 或柱净高 Hn" + source(clauses.compression) + "！";
    catalogue.columnInputs = "Dear！按强剪弱弯求柱端剪力设计值 Vc 还需输入 {}" +
                             source(clauses.designShear) + "，请您检查！";
    catalogue.columnMcua =
        "Dear！一级框架结构的框架柱按实配受弯承载力求 Vc，请您输入 Mcuat 和 Mcuab" +
        source(clauses.designShear) + "！";
    catalogue.flag = "Dear！{} 只能为 0 或 1，请您检查！";
    catalogue.columnSeismicSection = "Dear！不满足 V≤{}βcfcbh0/γRE" +
                                     source(clauses.seismicSection) +
                                     "，请您调整截面尺寸或砼强度！";
    // The detailing text prints the row's concrete and compressionFactor coefficients, so the text
    // always matches what the row holds.
    catalogue.columnDetailing = "Dear！V≤" + workingNumber(column.concrete) + "/(λ+1)ftbh0+" +
                                workingNumber(column.compressionFactor) + "N" +
                                source(clauses.detailing) + "，请您按构造要求配置箍筋即可！";
    catalogue.columnCapacity = "Dear！Vu<V" + source(clauses.compression) + "，请您调整配筋！";
    catalogue.columnSeismicCapacity =
        "Dear！Vu<V" + source(clauses.seismicCapacity) + "，请您调整配筋！";
    catalogue.columnTensionCapacity = "Dear！Vu<V" + source(clauses.tension) + "，请您调整配筋！";
    catalogue.columnSeismicTensionCapacity =
        "Dear！Vu<V" + source(clauses.seismicTension) + "，请您调整配筋！";
    catalogue.tensionFloor = "Dear！fyv·Asv/s·h0 小于 " + workingNumber(column.tensionFloor) +
                             "ftbh0" + source(clauses.tension) + "，请您调整配筋！";
    catalogue.columnSpacing =
        "Dear！柱箍筋间距大于最大间距 {} mm" + source(clauses.stirrups) + "，请调整！";
    catalogue.columnDiameter =
        "Dear！柱箍筋直径小于最小直径 {} mm" + source(clauses.stirrups) + "，请调整！";
    catalogue.columnHingeSpacing =
        "Dear！柱端加密区箍筋间距大于最大间距 {} mm" + source(clauses.hinge) + "，请调整！";
    catalogue.columnHingeDiameter =
        "Dear！柱端加密区箍筋直径小于最小直径 {} mm" + source(clauses.hinge) + "，请调整！";
    catalogue.axialRatio = "Dear！轴压比 μN = {} 大于限值 {}" + source(clauses.axialRatio) +
                           "，请您调整截面或砼强度！";
}

// shearCatalogueOf must run first because it makes the catalogue. The three add functions write
// disjoint fields, so their order among themselves does not change the result.
WarningCatalogue catalogueOf(const EditionRule& rule)
{
    WarningCatalogue catalogue = shearCatalogueOf(rule);
    addSeismicTexts(rule, catalogue);
    addTorsionTexts(rule, catalogue);
    addColumnTexts(rule, catalogue);
    return catalogue;
}

} // namespace

const WarningCatalogue& warningCatalogue(Edition edition)
{
    // Made once, on first use, from the rows of every edition.
    static const std::array<WarningCatalogue, kEditionRules.size()> catalogues = [] {
        std::array<WarningCatalogue, kEditionRules.size()> made;
        for (std::size_t i = 0; i < kEditionRules.size(); ++i)
            made[i] = catalogueOf(kEditionRules[i]);
        return made;
    }();
    // The edition's underlying value indexes both this array and kEditionRules, so the rows must
    // stand in the enum's order. C++ runs the static's first-use initialisation once, even across
    // threads.
    return catalogues[static_cast<std::size_t>(edition)];
}

// Only the first "{}" is replaced: "间距 {} mm" with "200" gives "间距 200 mm". Any later "{}" is
// kept, and a text without one is returned as is.
std::string filledIn(std::string_view text, std::string_view value)
{
    const std::size_t at = text.find("{}");
    if (at == std::string_view::npos)
        return std::string(text);
    std::string out(text.substr(0, at));
    out += value;
    out += text.substr(at + 2);
    return out;
}

// Each value takes the next "{}" in the part of the text not yet copied, so a value that itself
// holds "{}" is never filled into. Values beyond the last "{}" are dropped, and any "{}" beyond
// the last value stays. For axialRatio, {"1.05", "0.9"} gives μN = 1.05 and a limit of 0.9.
std::string filledIn(std::string_view text, std::initializer_list<std::string_view> values)
{
    std::size_t size = text.size();
    for (const std::string_view value : values)
        size += value.size();
    std::string out;
    out.reserve(size);
    for (const std::string_view value : values) {
        const std::size_t at = text.find("{}");
        if (at == std::string_view::npos)
            break;
        out += text.substr(0, at);
        out += value;
        text.remove_prefix(at + 2);
    }
    out += text;
    return out;
}

} // namespace tovrane
