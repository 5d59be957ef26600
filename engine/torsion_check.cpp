#include "engine/torsion_check.h"
#include "engine/check_family.h"

#include "engine/check_frame.h"
#include "engine/concrete_grades.h"
#include "engine/number_text.h"
#include "engine/seismic_check.h"
#include "engine/shear_quantities.h"
#include "engine/shown_text.h"
#include "engine/warning_catalogue.h"

#include <algorithm>
#include <cmath>

namespace tovrane::check_frame {
namespace {

// The torsion inputs as numbers; a flange width or Astl left empty is none.
struct TorsionNumbers {
    double t = 0; // kN·m, its magnitude
    bool tWasNegative = false;
    std::optional<double> bff, bf, astl;
    double ccor = 0, zeta = 0, fy = 0;
};

constexpr std::size_t kTorque = inputIndex(&DesignInputs::t);

struct TorsionField {
    std::size_t index;
    bool optional; // empty: none
};

constexpr std::array<TorsionField, 7> kTorsionFields{{
    {inputIndex(&DesignInputs::t), false},
    {inputIndex(&DesignInputs::bff), true},
    {inputIndex(&DesignInputs::bf), true},
    {inputIndex(&DesignInputs::ccor), false},
    {inputIndex(&DesignInputs::zeta), false},
    {inputIndex(&DesignInputs::fy), false},
    {inputIndex(&DesignInputs::astl), true},
}};

// The torsion inputs, or the warning that ends the check: no torque, a text
// that is no number, fy of 0 (it divides) or ζ not above 0 (its root divides).
std::optional<InputProblem> readTorsionInputs(const InputTexts& texts, bool withFlanges,
                                              const WarningCatalogue& catalogue, TorsionNumbers& e)
{
    if (texts[kTorque].empty())
        return InputProblem{WarningId::EmptyT, catalogue.emptyT};
    std::array<std::optional<double>, kTorsionFields.size()> read;
    for (std::size_t i = 0; i < kTorsionFields.size(); ++i) {
        const TorsionField& field = kTorsionFields[i];
        const std::string_view text = texts[field.index];
        const bool flange = field.index == inputIndex(&DesignInputs::bff) ||
                            field.index == inputIndex(&DesignInputs::bf);
        if ((field.optional && text.empty()) || (flange && !withFlanges))
            continue;
        read[i] = toNumber(text);
        if (!read[i])
            return InputProblem{WarningId::NotANumber,
                                warning::notANumber(kInputFields[field.index].name, text)};
    }
    e.tWasNegative = *read[0] < 0;
    e.t = std::fabs(*read[0]);
    e.bff = read[1];
    e.bf = read[2];
    e.ccor = *read[3];
    e.zeta = *read[4];
    e.fy = *read[5];
    e.astl = read[6];
    // fy divides and a core wider than the section is no core: neither may
    // be 0 or less.
    if (!(e.fy > 0))
        return InputProblem{WarningId::NotPositive, warning::notPositive("fy")};
    if (!(e.ccor > 0))
        return InputProblem{WarningId::NotPositive, warning::notPositive("ccor")};
    if (!(e.zeta > 0))
        return InputProblem{WarningId::NotPositive, warning::notPositive("zeta")};
    for (const auto& [name, value] :
         {std::pair{"bff", e.bff}, std::pair{"bf", e.bf}, std::pair{"astl", e.astl}}) {
        if (value && *value < 0)
            return InputProblem{WarningId::NotPositive, warning::notNegative(name)};
    }
    return std::nullopt;
}

// A value put into formulas by its symbol, its text made for the working
// alone: a check run for its steps pays for no text. A value typed with its
// sign and taken by its magnitude reads |−20|.
template <class Num> Num named(std::string_view symbol, double value, bool wasNegative = false)
{
    if constexpr (std::is_same_v<Num, Traced>) {
        std::string text = workingNumber(wasNegative ? -value : value);
        return Traced::named(symbol, value, wasNegative ? "|" + text + "|" : std::move(text));
    } else {
        return value;
    }
}

// Wt of a rectangle b × h: b²(3h − b)/6 with b the shorter side.
template <class Num> Num rectangleModulus(const Num& b, const Num& h)
{
    const bool upright = valueOf(b) <= valueOf(h);
    const Num& shorter = upright ? b : h;
    const Num& longer = upright ? h : b;
    return shorter * shorter * (constant<Num>(3) * longer - shorter) / constant<Num>(6);
}

// A flange that counts: of height above 0 and width given above b.
struct Flange {
    bool counts = false;
    double width = 0; // as given
};

Flange flangeOf(double height, const std::optional<double>& width, double b)
{
    return {height > 0 && width && *width > b, width.value_or(0)};
}

// The pure-torsion stirrup one leg needs per unit of spacing:
// (T − 0.35 βt ft Wt) / (1.2 √ζ fyv Acor), at least 0.
template <class Num>
Num torsionStirrups(const TorsionRule& tr, const Num& T, const Num& betaT, const Num& ft,
                    const Num& Wt, const Num& zeta, const Num& fyv, const Num& Acor)
{
    return floorAt((T - constant<Num>(tr.concreteTorsion) * betaT * ft * Wt) /
                       (constant<Num>(tr.stirrupTorsion) * squareRoot(zeta) * fyv * Acor),
                   0);
}

} // namespace

template <class Num>
void runTorsionRule(const EditionRule& edition, const CheckRule& rule, const InputTexts& texts,
                    Worksheet<Num>& sheet, CheckOutcome& outcome)
{
    const WarningCatalogue& catalogue = warningCatalogue(edition.edition);
    // Any grade but none asks for a seismic check, which this one is not.
    const int typedGrade = askedGrade(texts[kSeismicGradeField]);
    if (const std::optional<NotOffered> refused = offer(edition, Family::ShearTorsion, typedGrade))
        return endWithWarning(outcome, WarningId::TorsionKind,
                              *refused == NotOffered::NoClauses ? catalogue.torsionKind
                                                                : catalogue.torsionSeismic);
    const TorsionRule& tr = *edition.torsion;
    const TorsionClauses& clauses = tr.clauses;
    const bool concentrated = rule.kind == CheckKind::ConcentratedTorsion;

    InputNumbers numbers;
    if (const std::optional<InputProblem> failed = convertInputs(rule, texts, numbers))
        return endWithWarning(outcome, failed->id, failed->text);
    TorsionNumbers e;
    if (const std::optional<InputProblem> failed =
            readTorsionInputs(texts, !concentrated, catalogue, e))
        return endWithWarning(outcome, failed->id, failed->text);
    // A closed torsion stirrup has two legs at least.
    if (numbers.n < 2)
        return endWithWarning(outcome, WarningId::NotPositive, catalogue.torsionLegs);
    const ConcreteGrade* grade = findGrade(edition.grades, numbers.c);
    if (!grade)
        return endWithWarning(outcome, WarningId::Grade,
                              filledIn(catalogue.grade, shownText(texts[kGrade])));
    // A flange counts with a height above 0 and a width above b; the web
    // height is the section's less the flanges that count, never 0 or less.
    const Flange compression = flangeOf(numbers.hff, e.bff, numbers.b);
    const Flange tension = flangeOf(numbers.hf, e.bf, numbers.b);
    if (!compression.counts)
        numbers.hff = 0;
    if (!tension.counts)
        numbers.hf = 0;
    if (!(numbers.h - numbers.hff - numbers.hf > 0))
        return endWithWarning(outcome, WarningId::NotPositive,
                              warning::notPositive("h − hf′ − hf"));
    // Said once the inputs are taken: a check stopped on them has no working.
    if constexpr (Worksheet<Num>::keepsNotes) {
        constexpr std::size_t kBff = inputIndex(&DesignInputs::bff);
        constexpr std::size_t kBf = inputIndex(&DesignInputs::bf);
        if (concentrated && (!texts[kBff].empty() || !texts[kBf].empty()))
            sheet.note("集中荷载作用下按矩形截面计算，翼缘宽度不计。");
    }
    const bool forceWasNegative = numbers.vv < 0;
    numbers.vv = std::fabs(numbers.vv);
    const BasicInputNumbers<Num> x = inNumberType<Num>(numbers, forceWasNegative, ForceUnit::N);

    // The working, in the order the clauses need it.
    // Named, not bound: a lambda below takes them, which older compilers
    // refuse for structured bindings.
    const Strengths<Num> strengths = strengthLines(edition, grade, numbers, x, sheet);
    const Num& fc = strengths.fc;
    const Num& ft = strengths.ft;
    const Num& betaC = strengths.betaC;
    const Num& fyv = strengths.fyv;
    const Num V = sheet.line(Quantity::V, constant<Num>(1000) * x.vv);
    const Num T =
        sheet.line(Quantity::T, constant<Num>(1e6) * named<Num>("t", e.t, e.tWasNegative));
    const Num h0 = sheet.line(Quantity::h0, formula::effectiveDepth(x.h, x.a));
    if (const auto problem = depthProblem(valueOf(h0), true))
        return stopWorking(sheet, outcome, *problem);
    const Num hw = sheet.line(Quantity::hw, rule.webHeight == WebHeightRule::FromFlanges
                                                ? formula::webHeight(x.h, x.hf, x.hff, h0)
                                                : h0);
    const Num hwOverB = sheet.line(Quantity::hwOverB, hw / x.b);

    // The plastic torsion modulus, shared among web and flanges.
    const bool flanged = compression.counts || tension.counts;
    // The clause of shear and torsion together: a rectangle's, or a T or I section's.
    const std::string_view combined = flanged ? clauses.combinedFlanged : clauses.combined;
    // A flange's width as it counts: as given, or b + 6 hf where it is wider.
    const Num six = constant<Num>(tr.flangeWidthPerHeight);
    const auto effectiveWidth = [&](const Num& height, double width, std::string_view symbol) {
        const Num given = named<Num>(symbol, width);
        if (valueOf(given) > valueOf(x.b + six * height)) {
            if constexpr (Worksheet<Num>::keepsNotes)
                sheet.note(std::string(symbol) + " = " + workingNumber(width) + " 大于 b + " +
                           workingNumber(tr.flangeWidthPerHeight) + " × 翼缘高度，按 b + " +
                           workingNumber(tr.flangeWidthPerHeight) + " × 翼缘高度计算（第 " +
                           std::string(clauses.modulus) + " 条）。");
            return x.b + six * height;
        }
        return given;
    };
    const Num bffEffective =
        compression.counts ? effectiveWidth(x.hff, compression.width, "bf′") : constant<Num>(0);
    const Num bfEffective =
        tension.counts ? effectiveWidth(x.hf, tension.width, "bf") : constant<Num>(0);
    const auto flangeModulus = [&](const Num& height, const Num& width) {
        return height * height * (width - x.b) / constant<Num>(2);
    };
    // A rectangle's Wt is its web's; a flanged section's adds its flanges'.
    const Num Wtw = sheet.line(flanged ? Quantity::Wtw : Quantity::Wt, rectangleModulus(x.b, x.h),
                               clauses.modulus);
    const Num Wtfc =
        compression.counts
            ? sheet.line(Quantity::Wtfc, flangeModulus(x.hff, bffEffective), clauses.modulus)
            : constant<Num>(0);
    const Num Wtf = tension.counts ? sheet.line(Quantity::Wtf, flangeModulus(x.hf, bfEffective),
                                                clauses.modulus)
                                   : constant<Num>(0);
    Num Wt = Wtw;
    if (compression.counts)
        Wt = Wt + Wtfc;
    if (tension.counts)
        Wt = Wt + Wtf;
    if (flanged)
        Wt = sheet.line(Quantity::Wt, Wt, clauses.modulus);
    const Num Tw = flanged ? sheet.line(Quantity::Tw, T * Wtw / Wt, clauses.flanges) : T;
    const Num Tfc = compression.counts ? sheet.line(Quantity::Tfc, T * Wtfc / Wt, clauses.flanges)
                                       : constant<Num>(0);
    const Num Tf =
        tension.counts ? sheet.line(Quantity::Tf, T * Wtf / Wt, clauses.flanges) : constant<Num>(0);

    // The core inside the stirrups.
    const Num ccor = named<Num>("ccor", e.ccor);
    const Num bcor = sheet.line(Quantity::bcor, x.b - constant<Num>(2) * ccor, clauses.zeta);
    const Num hcor = sheet.line(Quantity::hcor, x.h - constant<Num>(2) * ccor, clauses.zeta);
    if (!(valueOf(bcor) > 0) || !(valueOf(hcor) > 0)) {
        sheet.clear();
        return endWithWarning(outcome, WarningId::NotPositive,
                              warning::notPositive(valueOf(bcor) > 0 ? "h − 2ccor" : "b − 2ccor"));
    }
    const Num Acor = sheet.line(Quantity::Acor, bcor * hcor, clauses.zeta);
    const Num ucor = sheet.line(Quantity::ucor, constant<Num>(2) * (bcor + hcor), clauses.zeta);
    const Num zeta = sheet.line(Quantity::zeta,
                                e.zeta > tr.zetaHigh ? capAt(constant<Num>(e.zeta), tr.zetaHigh)
                                                     : constant<Num>(e.zeta),
                                clauses.zeta);
    if constexpr (Worksheet<Num>::keepsNotes) {
        if (e.zeta > tr.zetaHigh)
            sheet.note("ζ = " + workingNumber(e.zeta) + " 大于 " + workingNumber(tr.zetaHigh) +
                       "，按 " + workingNumber(tr.zetaHigh) + " 计算（第 " +
                       std::string(clauses.zeta) + " 条）。");
    }

    // The section limit and the test for detailing alone, on the whole T and Wt.
    const Num k = sheet.line(Quantity::limitCoefficient, formula::sectionCoefficient(hwOverB),
                             clauses.section);
    if constexpr (Worksheet<Num>::keepsNotes) {
        if (valueOf(hwOverB) > kSectionLimit.narrowFrom)
            sheet.note("hw/b 大于 " + workingNumber(kSectionLimit.narrowFrom) + "，规范第 " +
                       std::string(clauses.section) + " 条未包括此类截面，截面限制按 hw/b = " +
                       workingNumber(kSectionLimit.narrowFrom) + " 取值。");
    }
    const Num bh0 = x.b * h0;
    const Num sectionStress =
        sheet.line(Quantity::sectionStress,
                   V / bh0 + T / (constant<Num>(tr.sectionTorsionFactor) * Wt), clauses.section);
    const Num sectionLimit =
        sheet.line(Quantity::sectionStressLimit, k * betaC * fc, clauses.section);
    const Num detailingStress =
        sheet.line(Quantity::detailingStress, V / bh0 + T / Wt, clauses.detailing);
    const Num detailingLimit = sheet.line(
        Quantity::detailingStressLimit, constant<Num>(tr.detailingFactor) * ft, clauses.detailing);
    const bool detailing = valueOf(detailingStress) <= valueOf(detailingLimit);

    // The shear's own concrete term: 0.7, or 1.75 / (λ + 1) under concentrated loads.
    const ConcreteCoefficient& coefficientRule = rule.concreteCoefficient;
    Num lambda{};
    Num shearCoefficient = constant<Num>(coefficientRule.fixed);
    if (coefficientRule.fromShearSpan) {
        lambda = sheet.line(Quantity::lambda, formula::shearSpanRatio(x.aa, h0, coefficientRule),
                            combined);
        shearCoefficient = formula::shearSpanCoefficient(lambda, coefficientRule);
    }
    const double ks = rule.stirrupFactor;
    const Num stirrupsShear =
        ks == 1 ? fyv * h0 : constant<Num>(ks) * fyv * h0; // ks fyv h0, × Asv/s

    Num AsvOverS = constant<Num>(0);
    Num Ast1OverS = constant<Num>(0);
    Num A1req{};
    Num A1{};
    Num A1ratio{};
    std::string_view capacityClause = combined; // of the path taken
    if (!detailing) {
        A1 = sheet.line(Quantity::A1, formula::stirrupPi<Num>() * x.d * x.d / constant<Num>(4),
                        combined);
        const Num shearLeftOut = sheet.line(
            Quantity::shearLeftOut,
            concentrated ? constant<Num>(tr.concentratedShearLeftOut) /
                               (lambda + constant<Num>(coefficientRule.offset)) * ft * bh0
                         : constant<Num>(tr.shearLeftOut) * ft * bh0,
            clauses.leftOut);
        const Num torsionLeftOut = sheet.line(
            Quantity::torsionLeftOut, constant<Num>(tr.torsionLeftOut) * ft * Wt, clauses.leftOut);
        const bool pureTorsion = valueOf(V) <= valueOf(shearLeftOut);
        const bool shearAlone = !pureTorsion && valueOf(T) <= valueOf(torsionLeftOut);
        if (pureTorsion || shearAlone)
            capacityClause = clauses.leftOut;
        if (pureTorsion) {
            const Num betaT = sheet.line(Quantity::betaT, constant<Num>(1), clauses.leftOut);
            Ast1OverS = sheet.line(Quantity::Ast1OverS,
                                   torsionStirrups(tr, Tw, betaT, ft, Wtw, zeta, fyv, Acor),
                                   clauses.leftOut);
            A1req = x.s * Ast1OverS;
        } else if (shearAlone) {
            AsvOverS = sheet.line(Quantity::AsvOverS,
                                  floorAt((V - shearCoefficient * ft * bh0) / stirrupsShear, 0),
                                  clauses.leftOut);
            A1req = x.s * AsvOverS / x.n;
        } else {
            const Num ratio = V * Wt / (T * bh0);
            const Num raw = concentrated
                                ? constant<Num>(1.5) /
                                      (constant<Num>(1) + constant<Num>(tr.betaTConcentrated) *
                                                              (lambda + constant<Num>(1)) * ratio)
                                : constant<Num>(1.5) /
                                      (constant<Num>(1) + constant<Num>(tr.betaTGeneral) * ratio);
            const Num betaT =
                sheet.line(Quantity::betaT, clampBetween(raw, tr.betaTLow, tr.betaTHigh), combined);
            if constexpr (Worksheet<Num>::keepsNotes) {
                if (valueOf(raw) != valueOf(betaT))
                    sheet.note("βt 按公式为 " + quantityText(Quantity::betaT, valueOf(raw)) +
                               "，取 " + quantityText(Quantity::betaT, valueOf(betaT)) + "（第 " +
                               std::string(combined) + " 条）。");
            }
            AsvOverS = sheet.line(
                Quantity::AsvOverS,
                floorAt((V - (constant<Num>(1.5) - betaT) * shearCoefficient * ft * bh0) /
                            stirrupsShear,
                        0),
                combined);
            Ast1OverS =
                sheet.line(Quantity::Ast1OverS,
                           torsionStirrups(tr, Tw, betaT, ft, Wtw, zeta, fyv, Acor), combined);
            A1req = x.s * AsvOverS / x.n + x.s * Ast1OverS;
        }
        if constexpr (Worksheet<Num>::keepsNotes) {
            sheet.note(pureTorsion ? "V ≤ Vl：可不计剪力，按纯扭构件计算（第 " +
                                         std::string(clauses.leftOut) + " 条）。"
                       : shearAlone ? "T ≤ Tl：可不计扭矩，按受剪构件计算（第 " +
                                          std::string(clauses.leftOut) + " 条）。"
                                    : "按剪扭构件计算（第 " + std::string(combined) + " 条）。");
            if (numbers.asb != 0)
                sheet.note("剪扭构件验算不计弯起钢筋。");
        }
        A1req = sheet.line(Quantity::A1req, A1req, combined);
        A1ratio = sheet.line(Quantity::A1ratio, A1req / A1);
        // Each flange's share as pure torsion, with a core of its own.
        const auto flangeStirrups = [&](Quantity quantity, const Num& share, const Num& modulus,
                                        const Num& height, const Num& width) {
            const Num inner = width - x.b - constant<Num>(2) * ccor;
            const Num deep = height - constant<Num>(2) * ccor;
            if (!(valueOf(inner) > 0) || !(valueOf(deep) > 0)) {
                if constexpr (Worksheet<Num>::keepsNotes)
                    sheet.note("翼缘扣除 2ccor 后无核心（" +
                               std::string(quantityRow(quantity).symbol) +
                               " 无法计算）：翼缘所承担的扭矩应另行配筋或并入腹板。");
                return;
            }
            sheet.line(
                quantity,
                torsionStirrups(tr, share, constant<Num>(1), ft, modulus, zeta, fyv, deep * inner),
                clauses.flanges);
        };
        if (compression.counts)
            flangeStirrups(Quantity::Ast1fcOverS, Tfc, Wtfc, x.hff, bffEffective);
        if (tension.counts)
            flangeStirrups(Quantity::Ast1fOverS, Tf, Wtf, x.hf, bfEffective);
    }

    // The minimums.
    const Num psv = sheet.line(Quantity::psv, formula::stirrupRatioPercent(x), clauses.minRatio);
    const Num psvmin =
        sheet.line(Quantity::psvmin, formula::minimumStirrupRatioPercent(tr.minimumRatio, ft, fyv),
                   clauses.minRatio);
    const Num fy = named<Num>("fy", e.fy);
    const Num rhoTlMin =
        sheet.line(Quantity::rhoTlMin,
                   constant<Num>(100) * constant<Num>(tr.longitudinalRatio) *
                       // No torque needs no torsion bars; no shear, the cap.
                       squareRoot(valueOf(T) == 0   ? constant<Num>(0)
                                  : valueOf(V) == 0 ? constant<Num>(tr.longitudinalCap)
                                                    : capAt(T / (V * x.b), tr.longitudinalCap)) *
                       ft / fy,
                   clauses.longitudinal);
    const Num forTorsion = zeta * fyv * Ast1OverS * ucor / fy;
    const Num AstlReq =
        sheet.line(Quantity::AstlReq,
                   detailing ? rhoTlMin / constant<Num>(100) * x.b * x.h
                             : larger(forTorsion, rhoTlMin / constant<Num>(100) * x.b * x.h),
                   clauses.longitudinal);
    if constexpr (Worksheet<Num>::keepsNotes)
        sheet.note("受扭箍筋应做成封闭式，末端做成 135° 弯钩，弯钩平直段长度不应小于 10d。");
    for (const double value :
         {valueOf(V), valueOf(T), valueOf(Wt), valueOf(sectionStress), valueOf(detailingStress),
          valueOf(psv), valueOf(psvmin), valueOf(AstlReq)}) {
        if (!std::isfinite(value))
            return stopWorking(sheet, outcome, WarningId::OutOfRange);
    }

    CheckQuantities& q = keepCommonQuantities(outcome, strengths, numbers, V, h0, psv, psvmin);
    q.hw = valueOf(hw);
    q.limitCoefficient = valueOf(k);
    q.lambda = valueOf(lambda);
    q.T = valueOf(T);
    q.Wt = valueOf(Wt);
    q.asvOverS = valueOf(AsvOverS);
    q.ast1OverS = valueOf(Ast1OverS);
    q.a1req = valueOf(A1req);
    q.astlReq = valueOf(AstlReq);

    // The steps, in the order the clauses are judged.
    ShearCheckResult& result = outcome.result;
    result.steps.reserve(8);
    if (e.zeta < tr.zetaLow)
        result.warn(WarningId::Zeta, filledIn(catalogue.zeta, workingNumber(e.zeta)));
    if (valueOf(sectionStress) > valueOf(sectionLimit))
        result.warn(WarningId::Section,
                    filledIn(catalogue.torsionSection, workingNumber(valueOf(k))));
    if (detailing) {
        result.warn(WarningId::Detailing, catalogue.torsionDetailing);
    } else {
        ShownNumber needed = formatShown(valueOf(A1req), 2);
        const ShownNumber provided = formatShown(valueOf(A1), 2);
        if (!needed.value || !provided.value)
            return stopWorking(sheet, outcome, WarningId::OutOfRange);
        const std::string neededText = needed.text;
        result.set(ResultBox::a1req, std::move(needed.text));
        if (*provided.value < *needed.value)
            result.warn(WarningId::Capacity,
                        filledIn(catalogue.torsionCapacity, {neededText, capacityClause}));
        outcome.utilisation = valueOf(A1ratio);
    }
    ShownNumber shownPsv = formatShown(valueOf(psv), 4);
    ShownNumber shownPsvmin = formatShown(valueOf(psvmin), 4);
    ShownNumber shownAstl = formatShown(valueOf(AstlReq), 2);
    if (!shownPsv.value || !shownPsvmin.value || !shownAstl.value)
        return stopWorking(sheet, outcome, WarningId::OutOfRange);
    const bool belowMinimum = *shownPsv.value < *shownPsvmin.value;
    result.set(ResultBox::psv, std::move(shownPsv.text));
    result.set(ResultBox::psvmin, std::move(shownPsvmin.text));
    if (belowMinimum)
        result.warn(WarningId::MinRatio, catalogue.torsionMinRatio);
    const double astlNeeded = *shownAstl.value;
    const std::string astlText = shownAstl.text;
    result.set(ResultBox::astlreq, std::move(shownAstl.text));
    if (e.astl && *e.astl < astlNeeded)
        result.warn(WarningId::TorsionLongitudinal,
                    filledIn(catalogue.torsionLongitudinal, astlText));
    applyDetailingRules(edition, catalogue, numbers, !detailing, sheet, outcome);

    sheet.arrange(edition.torsionWorkingOrder);
    outcome.reach = CheckReach::Capacity;
}

template void runTorsionRule(const EditionRule&, const CheckRule&, const InputTexts&,
                             Worksheet<double>&, CheckOutcome&);
template void runTorsionRule(const EditionRule&, const CheckRule&, const InputTexts&,
                             Worksheet<Traced>&, CheckOutcome&);

} // namespace tovrane::check_frame
