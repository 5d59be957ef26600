#include "engine/seismic_check.h"
#include "engine/check_family.h"

#include "engine/check_frame.h"
#include "engine/concrete_grades.h"
#include "engine/number_text.h"
#include "engine/shear_quantities.h"
#include "engine/shown_text.h"
#include "engine/warning_catalogue.h"

#include <algorithm>
#include <cmath>

namespace tovrane {

std::optional<int> parseSeismicGrade(std::string_view text)
{
    if (text.empty() || text == "0")
        return 0;
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '4')
        return text[0] - '0';
    return std::nullopt;
}

double hingeLegSpacing(const SeismicRule& seismic, const SeismicGradeRow& row, double d)
{
    const double own = row.legSpacingGrowsWithD ? std::max(row.legSpacing, 20 * d) : row.legSpacing;
    return seismic.legSpacingCap > 0 ? std::min(own, seismic.legSpacingCap) : own;
}

namespace check_frame {
namespace {

// The seismic inputs, each given or not.
struct SeismicNumbers {
    std::optional<double> ln, mbl, mbr, vgb, dl, rhol;
};

struct SeismicField {
    std::size_t index; // in kInputFields and InputTexts
    std::optional<double> SeismicNumbers::*number;
};

constexpr std::array<SeismicField, 6> kSeismicNumbers{{
    {inputIndex(&DesignInputs::ln), &SeismicNumbers::ln},
    {inputIndex(&DesignInputs::mbl), &SeismicNumbers::mbl},
    {inputIndex(&DesignInputs::mbr), &SeismicNumbers::mbr},
    {inputIndex(&DesignInputs::vgb), &SeismicNumbers::vgb},
    {inputIndex(&DesignInputs::dl), &SeismicNumbers::dl},
    {inputIndex(&DesignInputs::rhol), &SeismicNumbers::rhol},
}};

// The inputs of the design shear from the end moments: the moments and VGb
// all or none, and with them the clear span, which may also stand alone for
// the span's own rules.
constexpr std::array<std::size_t, 4> kDesignShearInputs{
    inputIndex(&DesignInputs::ln), inputIndex(&DesignInputs::mbl), inputIndex(&DesignInputs::mbr),
    inputIndex(&DesignInputs::vgb)};
constexpr std::size_t kSpan = inputIndex(&DesignInputs::ln);

// The seismic inputs as numbers, or the warning that ends the check: a text
// that is no number, a span or bar not above 0, or some of the design
// shear's inputs without the rest.
std::optional<InputProblem> readSeismicInputs(const InputTexts& texts,
                                              const WarningCatalogue& catalogue,
                                              SeismicNumbers& numbers)
{
    for (const SeismicField& field : kSeismicNumbers) {
        if (texts[field.index].empty())
            continue;
        const std::optional<double> number = toNumber(texts[field.index]);
        if (!number)
            return InputProblem{
                WarningId::NotANumber,
                warning::notANumber(kInputFields[field.index].name, texts[field.index])};
        numbers.*field.number = *number;
    }
    const auto given = std::ranges::count_if(kDesignShearInputs, [&](std::size_t index) {
        return index != kSpan && !texts[index].empty();
    });
    const bool partly =
        given != 0 && (given != std::ssize(kDesignShearInputs) - 1 || texts[kSpan].empty());
    if (partly) {
        std::string missing;
        for (const std::size_t index : kDesignShearInputs) {
            if (!texts[index].empty())
                continue;
            if (!missing.empty())
                missing += "、";
            missing += kInputFields[index].name;
        }
        return InputProblem{WarningId::SeismicInputs, filledIn(catalogue.seismicInputs, missing)};
    }
    for (const auto& [name, value] : {std::pair{"ln", numbers.ln}, std::pair{"dl", numbers.dl}}) {
        if (value && !(*value > 0))
            return InputProblem{WarningId::NotPositive, warning::notPositive(name)};
    }
    if (numbers.rhol && *numbers.rhol < 0)
        return InputProblem{WarningId::NotPositive, warning::notNegative("rhol")};
    return std::nullopt;
}

// A value whose working is written as given, made only for the working.
template <class Num, class Texts> Num written(double value, Texts&& texts)
{
    if constexpr (std::is_same_v<Num, Traced>) {
        auto [formula, substituted] = texts();
        return Traced::atom(value, std::move(formula), std::move(substituted));
    } else {
        return value;
    }
}

// A value put into formulas by its symbol, its text made for the working alone.
template <class Num, class Text>
Num namedInput(std::string_view symbol, double value, Text&& number, ForceUnit forces)
{
    if constexpr (std::is_same_v<Num, Traced>)
        return Traced::named(symbol, value, number(), forces);
    else
        return value;
}

// "|−420|": a moment taken by its magnitude.
auto magnitudeText(double value)
{
    return [value] { return "|" + workingNumber(value) + "|"; };
}

auto numberText(double value)
{
    return [value] { return workingNumber(value); };
}

// The design shear's terms and the checked force.
template <class Num> struct DesignShear {
    std::optional<std::string> shownVb; // kN, as shown, when worked out from the moments
    double checked = 0;                 // the force checked, kN as shown
    Num V{};                            // the same in N
};

// Vb = ηvb ΣMb / ln + VGb from the end moments, and the force checked: the
// larger of V typed and Vb as shown, or V typed alone.
template <class Num>
std::optional<DesignShear<Num>> designShear(const SeismicRule& seismic, const SeismicGradeRow& row,
                                            const SeismicNumbers& e, const InputNumbers& numbers,
                                            bool forceTyped, const BasicInputNumbers<Num>& x,
                                            Worksheet<Num>& sheet)
{
    DesignShear<Num> shear;
    const bool fromMoments = e.mbl && row.etaVb > 0;
    if (!fromMoments) {
        shear.checked = numbers.vv;
        shear.V = sheet.line(Quantity::V, formula::shearForce(x.vv));
        if constexpr (Worksheet<Num>::keepsNotes) {
            const std::string clause =
                "（第 " + std::string(seismic.clauses.designShear) + " 条）。";
            if (row.etaVb == 0)
                sheet.note("抗震等级为四级，剪力设计值 V 按输入值验算" + clause);
            else // the window's way, without the end moments
                sheet.note("未输入梁端弯矩：V 按输入值验算，应已是按强剪弱弯调整（ηvb = " +
                           workingNumber(row.etaVb) + "）后的梁端剪力设计值" + clause);
        }
        return shear;
    }
    const std::string_view clause = seismic.clauses.designShear;
    const ForceUnit forces = sheet.forces();
    const Num eta = sheet.line(Quantity::etaVb, constant<Num>(row.etaVb), clause);
    const bool bothHogging = *e.mbl < 0 && *e.mbr < 0;
    Num sum;
    if (bothHogging && row.hoggingPairTakesLarger) {
        sum = written<Num>(std::max(std::fabs(*e.mbl), std::fabs(*e.mbr)), [&] {
            return std::pair{std::string("max(|Mbl|, |Mbr|)"), "max(" + magnitudeText(*e.mbl)() +
                                                                   ", " + magnitudeText(*e.mbr)() +
                                                                   ")"};
        });
        if constexpr (Worksheet<Num>::keepsNotes)
            sheet.note("一级框架梁两端弯矩均为负弯矩时，绝对值较小的弯矩取零（第 " +
                       std::string(clause) + " 条）。");
    } else {
        sum = namedInput<Num>("|Mbl|", std::fabs(*e.mbl), magnitudeText(*e.mbl), forces) +
              namedInput<Num>("|Mbr|", std::fabs(*e.mbr), magnitudeText(*e.mbr), forces);
        if (Worksheet<Num>::keepsNotes && bothHogging)
            sheet.note("两端弯矩均为负弯矩，两者绝对值相加，偏于安全（第 " + std::string(clause) +
                       " 条）。");
    }
    sum = sheet.line(Quantity::sumMb, sum, clause);
    const Num ln = sheet.line(
        Quantity::ln, namedInput<Num>("ln", *e.ln, numberText(*e.ln), forces) / constant<Num>(1000),
        clause);
    // Analyses give the gravity shear with its sign; its magnitude is added.
    const Num vgb = namedInput<Num>(
        "VGb", std::fabs(*e.vgb),
        [v = *e.vgb] { return v < 0 ? "|" + workingNumber(v) + "|" : workingNumber(v); }, forces);
    const Num vb = sheet.line(Quantity::Vb, eta * sum / ln + vgb, clause);
    const ShownNumber shown = formatShown(valueOf(vb), 2);
    if (!shown.value)
        return std::nullopt;
    shear.shownVb = shown.text;
    const double typed = forceTyped ? numbers.vv : 0;
    shear.checked = std::max(typed, *shown.value);
    // Named as a force, so that a working in kN writes it without the 1000.
    const Num larger =
        forceTyped
            ? namedInput<Num>(
                  "max(vv, Vb)", shear.checked,
                  [&] { return "max(" + workingNumber(typed) + ", " + shown.text + ")"; }, forces)
            : namedInput<Num>(
                  "Vb", shear.checked, [&] { return shown.text; }, forces);
    shear.V = sheet.line(Quantity::V, unitFactor<Num>(1000) * larger);
    return shear;
}

// The hinge zone's length, largest spacing and smallest diameter, each a
// line of the working with how it was reached.
template <class Num> struct HingeLimits {
    Num length{}, spacing{}, diameter{};
};

template <class Num>
HingeLimits<Num> hingeLimits(const EditionRule& edition, const SeismicGradeRow& row,
                             const SeismicNumbers& e, const InputNumbers& numbers,
                             Worksheet<Num>& sheet)
{
    const SeismicRule& seismic = *edition.seismic;
    const std::string_view clause = seismic.clauses.hingeTable;
    const double h = numbers.h;
    HingeLimits<Num> limits;
    const double length = std::max(row.hingeLengthPerH * h, seismic.hingeLeastLength);
    limits.length =
        sheet.line(Quantity::hingeLength,
                   written<Num>(length,
                                [&] {
                                    const std::string least =
                                        workingNumber(seismic.hingeLeastLength);
                                    const std::string factor = workingNumber(row.hingeLengthPerH);
                                    return std::pair{"max(" + factor + " × h, " + least + ")",
                                                     "max(" + factor + " × " + workingNumber(h) +
                                                         ", " + least + ")"};
                                }),
                   clause);

    const bool raised = row.spacingMayRise && seismic.raisedSpacingCap > 0 &&
                        numbers.d > seismic.raiseAboveD && numbers.n >= seismic.raiseFromLegs;
    const double cap = raised ? seismic.raisedSpacingCap : row.spacingCap;
    double spacing = std::min(h / 4, cap);
    if (e.dl)
        spacing = std::min(spacing, row.spacingPerDl * *e.dl);
    limits.spacing =
        sheet.line(Quantity::hingeSpacing,
                   written<Num>(spacing,
                                [&] {
                                    const std::string perDl = workingNumber(row.spacingPerDl);
                                    std::string formula = "min(h / 4, ";
                                    std::string substituted = "min(" + workingNumber(h) + " / 4, ";
                                    if (e.dl) {
                                        formula += perDl + " × dl, ";
                                        substituted += perDl + " × " + workingNumber(*e.dl) + ", ";
                                    }
                                    formula += workingNumber(cap) + ")";
                                    substituted += workingNumber(cap) + ")";
                                    return std::pair{formula, substituted};
                                }),
                   clause);

    const bool heavy = e.rhol && *e.rhol > seismic.heavyTensionRatio;
    const double own = row.dmin + (heavy ? seismic.heavyExtraD : 0);
    double nonSeismic = 0; // the edition's own smallest diameter at this height
    for (const DiameterRow& rule : edition.diameter) {
        if (h <= rule.hUpTo) {
            nonSeismic = rule.dmin;
            break;
        }
    }
    limits.diameter =
        sheet.line(Quantity::hingeDiameter,
                   written<Num>(std::max(own, nonSeismic),
                                [&] {
                                    const std::string table =
                                        workingNumber(row.dmin) +
                                        (heavy ? " + " + workingNumber(seismic.heavyExtraD) : "");
                                    const std::string text =
                                        "max(" + table + ", " + workingNumber(nonSeismic) + ")";
                                    return std::pair{"max(" + table + ", dmin(h))", text};
                                }),
                   clause);

    if constexpr (Worksheet<Num>::keepsNotes) {
        const std::string hinge = "第 " + std::string(seismic.clauses.hinge) + " 条";
        if (!e.dl)
            sheet.note("未输入 dl：加密区箍筋最大间距未计纵筋直径一项（" + hinge + "）。");
        if (!e.rhol)
            sheet.note("未输入 ρl：加密区箍筋最小直径未按纵向受拉钢筋配筋率大于 " +
                       workingNumber(seismic.heavyTensionRatio) + "% 加大（" + hinge + "）。");
        if (raised)
            sheet.note("箍筋直径大于 " + workingNumber(seismic.raiseAboveD) + " mm 且肢数不少于 " +
                       workingNumber(seismic.raiseFromLegs) + " 肢，最大间距放宽到 " +
                       workingNumber(seismic.raisedSpacingCap) + " mm；此时箍筋肢距不宜大于 " +
                       workingNumber(seismic.raisedSpacingCap) + " mm，请核对施工图（" + hinge +
                       "表注）。");
        const double legs = hingeLegSpacing(seismic, row, numbers.d);
        sheet.note(
            "加密区长度 " + workingNumber(valueOf(limits.length)) + " mm 内箍筋肢距不宜大于 " +
            workingNumber(legs) + " mm，第一个箍筋距框架节点边缘不大于 " +
            workingNumber(seismic.firstStirrupFromFace) +
            " mm；加密区以外箍筋间距不宜大于加密区间距的 2 倍，并满足非抗震的最大间距和最小直径（" +
            hinge + "）。");
    }
    return limits;
}

} // namespace

template <class Num>
void runSeismicRule(const EditionRule& edition, const CheckRule& rule, const InputTexts& texts,
                    Worksheet<Num>& sheet, CheckOutcome& outcome)
{
    const WarningCatalogue& catalogue = warningCatalogue(edition.edition);
    const std::optional<int> grade = parseSeismicGrade(texts[kSeismicGradeField]);
    if (!grade || offer(edition, Family::SeismicEnd, *grade))
        return endWithWarning(
            outcome, WarningId::SeismicGrade,
            filledIn(catalogue.seismicGrade, shownText(texts[kSeismicGradeField])));
    const SeismicRule& seismic = *edition.seismic;
    const SeismicGradeRow& row = seismicGradeRow(*grade);
    const SeismicClauses& clauses = seismic.clauses;

    SeismicNumbers e;
    if (const std::optional<InputProblem> failed = readSeismicInputs(texts, catalogue, e))
        return endWithWarning(outcome, failed->id, failed->text);
    const bool fromMoments = e.mbl && row.etaVb > 0;
    InputNumbers numbers;
    if (const std::optional<InputProblem> failed = convertInputs(rule, texts, numbers, fromMoments))
        return endWithWarning(outcome, failed->id, failed->text);
    const ConcreteGrade* concrete = findGrade(edition.grades, numbers.c);
    if (!concrete)
        return endWithWarning(outcome, WarningId::Grade,
                              filledIn(catalogue.grade, shownText(texts[kGrade])));
    const bool forceTyped = !texts[kForce].empty();
    const bool forceWasNegative = numbers.vv < 0;
    numbers.vv = std::fabs(numbers.vv);
    const BasicInputNumbers<Num> x = inNumberType<Num>(numbers, forceWasNegative, sheet.forces());

    // The working, each quantity a line, in the order the formulas need them.
    const Strengths<Num> strengths = strengthLines(edition, concrete, numbers, x, sheet);
    const Num& fc = strengths.fc;
    const Num& ft = strengths.ft;
    const Num& betaC = strengths.betaC;
    const Num& fyv = strengths.fyv;
    const std::optional<DesignShear<Num>> shear =
        designShear(seismic, row, e, numbers, forceTyped, x, sheet);
    if (!shear)
        return stopWorking(sheet, outcome, WarningId::OutOfRange);
    const Num& V = shear->V;
    const Num h0 = sheet.line(Quantity::h0, formula::effectiveDepth(x.h, x.a));
    const ConcreteCoefficient& coefficientRule = rule.concreteCoefficient;
    if (const auto problem = depthProblem(valueOf(h0), coefficientRule.fromShearSpan))
        return stopWorking(sheet, outcome, *problem);

    std::optional<double> spanDepth;
    if (e.ln) {
        const Num ratio = sheet.line(
            Quantity::lnOverH,
            namedInput<Num>("ln", *e.ln, numberText(*e.ln), sheet.forces()) / x.h, clauses.section);
        spanDepth = shownValue(Quantity::lnOverH, valueOf(ratio));
    }
    const bool shortSpan = spanDepth && *spanDepth <= seismic.shortSpanUpTo;
    if (Worksheet<Num>::keepsNotes && !spanDepth)
        sheet.note("未输入 ln：截面限制取 " + workingNumber(seismic.longSpanLimit) +
                   "，未验算跨高比（第 " + std::string(clauses.section) + "、" +
                   std::string(clauses.spanDepth) + " 条）；跨高比不大于 " +
                   workingNumber(seismic.shortSpanUpTo) + " 的梁应输入 ln。");
    const Num gammaRE =
        sheet.line(Quantity::gammaRE, constant<Num>(seismic.gammaRE), clauses.capacity);
    const Num limit = sheet.line(
        Quantity::limitCoefficient,
        constant<Num>(shortSpan ? seismic.shortSpanLimit : seismic.longSpanLimit), clauses.section);
    if (Worksheet<Num>::keepsNotes && shortSpan && !seismic.writesShortSpanLimit)
        sheet.note("ln/h ≤ " + workingNumber(seismic.shortSpanUpTo) + "：本规范第 " +
                   std::string(clauses.section) + " 条只给出跨高比大于 " +
                   workingNumber(seismic.shortSpanUpTo) + " 的梁的 " +
                   workingNumber(seismic.longSpanLimit) + "，本梁不在其内；按 " +
                   std::string(seismic.shortSpanSource) + "取 " +
                   workingNumber(seismic.shortSpanLimit) + "，偏于安全。");
    const Num Vmax =
        sheet.line(Quantity::shearLimit, limit * betaC * fc * x.b * h0 / gammaRE, clauses.section);

    Num lambda{};
    Num coefficient;
    if (coefficientRule.fromShearSpan) {
        lambda = sheet.line(Quantity::lambda, formula::shearSpanRatio(x.aa, h0, coefficientRule),
                            clauses.capacity);
        coefficient =
            sheet.line(edition.concreteCoefficient,
                       formula::shearSpanCoefficient(lambda, coefficientRule), clauses.capacity);
    } else {
        coefficient = sheet.line(edition.concreteCoefficient, constant<Num>(coefficientRule.fixed),
                                 clauses.capacity);
    }
    const Num Vc =
        sheet.line(Quantity::Vc, constant<Num>(seismic.concreteShare) * coefficient * ft * x.b * h0,
                   clauses.capacity);
    const Num Asv = sheet.line(Quantity::Asv, formula::stirrupArea(x), clauses.capacity);
    const Num Tsv = sheet.line(Quantity::Tsv, formula::stirrupTerm(fyv, x, h0), clauses.capacity);
    const Num stirrups = rule.stirrupFactor == 1 ? Tsv : constant<Num>(rule.stirrupFactor) * Tsv;
    const Num Vu = sheet.line(Quantity::Vu, (Vc + stirrups) / gammaRE * unitFactor<Num>(0.001),
                              clauses.capacity);
    const Num utilisation = sheet.line(Quantity::VOverVu, V * unitFactor<Num>(0.001) / Vu);
    const Num psv = sheet.line(Quantity::psv, formula::stirrupRatioPercent(x), clauses.minRatio);
    const Num psvmin =
        sheet.line(Quantity::psvmin, formula::minimumStirrupRatioPercent(row.minimumRatio, ft, fyv),
                   clauses.minRatio);
    const HingeLimits<Num> hinge = hingeLimits(edition, row, e, numbers, sheet);
    if constexpr (Worksheet<Num>::keepsNotes) {
        if (numbers.asb != 0)
            sheet.note("抗震验算不计弯起钢筋的受剪承载力（第 " + std::string(clauses.capacity) +
                       " 条）。");
        if (*grade == 1)
            sheet.note("一级框架结构及 9 度设防时梁端剪力应按实配受弯承载力 1.1ΣMbua/ln + VGb "
                       "计算，本程序不计算，请将该值作为 V 输入（第 " +
                       std::string(clauses.designShear) + " 条）。");
        sheet.note("最小配箍率 " + workingNumber(row.minimumRatio) +
                   "ft/fyv 适用于梁全长，加密区以外的箍筋亦应满足（第 " +
                   std::string(clauses.minRatio) + " 条）。");
    }
    for (const double value :
         {valueOf(V), valueOf(h0), valueOf(Vmax), valueOf(coefficient), valueOf(Vc), valueOf(Asv),
          valueOf(Tsv), valueOf(Vu), valueOf(psv), valueOf(psvmin)}) {
        if (!std::isfinite(value))
            return stopWorking(sheet, outcome, WarningId::OutOfRange);
    }

    CheckQuantities& q = keepCommonQuantities(outcome, strengths, numbers, V, h0, psv, psvmin);
    q.seismicGrade = *grade;
    q.gammaRE = seismic.gammaRE;
    q.limitCoefficient = valueOf(limit);
    q.shearLimit = valueOf(Vmax);
    q.lambda = valueOf(lambda);
    q.concreteCoefficient = valueOf(coefficient);
    q.Vc = valueOf(Vc);
    q.Tsv = valueOf(Tsv);
    q.Tsb = 0; // bent-up bars are not counted
    q.Vu = valueOf(Vu);
    q.smax = valueOf(hinge.spacing);
    q.dmin = valueOf(hinge.diameter);
    q.hingeLength = valueOf(hinge.length);
    q.hingeLegSpacing = hingeLegSpacing(seismic, row, numbers.d);
    q.lnOverH = spanDepth.value_or(0);

    // The steps, in the order the clauses are judged.
    ShearCheckResult& result = outcome.result;
    result.steps.reserve(10);
    if (spanDepth && *spanDepth < seismic.leastSpanDepth)
        result.warn(WarningId::SpanDepth,
                    filledIn(catalogue.spanDepth, quantityText(Quantity::lnOverH, *spanDepth)));
    if (shear->shownVb)
        result.set(ResultBox::vb, std::string(*shear->shownVb));
    if (valueOf(V) > valueOf(Vmax))
        result.warn(WarningId::Section,
                    shortSpan && !seismic.writesShortSpanLimit
                        ? catalogue.seismicShortSpanSection
                        : filledIn(catalogue.seismicSection, workingNumber(valueOf(limit))));
    ShownNumber shownVu = formatShown(valueOf(Vu), 2);
    ShownNumber shownPsv = formatShown(valueOf(psv), 4);
    ShownNumber shownPsvmin = formatShown(valueOf(psvmin), 4);
    if (!shownVu.value || !shownPsv.value || !shownPsvmin.value)
        return stopWorking(sheet, outcome, WarningId::OutOfRange);
    result.set(ResultBox::vu, std::move(shownVu.text));
    if (*shownVu.value < shear->checked)
        result.warn(WarningId::Capacity, catalogue.seismicCapacity);
    result.set(ResultBox::psv, std::move(shownPsv.text));
    result.set(ResultBox::psvmin, std::move(shownPsvmin.text));
    if (*shownPsv.value < *shownPsvmin.value)
        result.warn(WarningId::MinRatio,
                    filledIn(catalogue.seismicMinRatio, workingNumber(row.minimumRatio)));
    if (numbers.s > valueOf(hinge.spacing))
        result.warn(WarningId::HingeSpacing,
                    filledIn(catalogue.hingeSpacing, workingNumber(valueOf(hinge.spacing))));
    if (numbers.d < valueOf(hinge.diameter))
        result.warn(WarningId::HingeDiameter,
                    filledIn(catalogue.hingeDiameter, workingNumber(valueOf(hinge.diameter))));
    if (e.rhol && *e.rhol > seismic.tensionRatioCap)
        result.warn(WarningId::TensionRatio,
                    filledIn(catalogue.tensionRatio, workingNumber(*e.rhol)));

    sheet.arrange(edition.seismicWorkingOrder);
    outcome.reach = CheckReach::Capacity;
    if (std::isfinite(valueOf(utilisation)))
        outcome.utilisation = valueOf(utilisation);
    else
        sheet.drop(Quantity::VOverVu);
}

template void runSeismicRule(const EditionRule&, const CheckRule&, const InputTexts&,
                             Worksheet<double>&, CheckOutcome&);
template void runSeismicRule(const EditionRule&, const CheckRule&, const InputTexts&,
                             Worksheet<Traced>&, CheckOutcome&);

} // namespace check_frame
} // namespace tovrane
