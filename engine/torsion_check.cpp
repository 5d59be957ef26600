#include "engine/torsion_check.h"
#include "engine/check_family.h"

#include "engine/concrete_grades.h"
#include "engine/number_text.h"
#include "engine/run_family.h"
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

// The shear-torsion family.
struct TorsionFamily : FamilyDefaults {
    static constexpr std::size_t kUsualSteps = 8;

    struct Inputs {
        TorsionNumbers e;
        bool concentrated = false; // a rectangle under concentrated loads
        Flange compression, tension;
    };

    template <class Num> struct Terms : CommonTerms<Num> {
        Num T{}, hw{}, hwOverB{};
        // The plastic torsion modulus and the torque, shared among web and flanges.
        Num Wtw{}, Wtfc{}, Wtf{}, Wt{}, Tw{}, Tfc{}, Tf{}, bffEffective{}, bfEffective{};
        // The core inside the stirrups.
        Num ccor{}, Acor{}, ucor{}, zeta{};
        // The section limit and the test for detailing alone.
        Num k{}, sectionStress{}, sectionLimit{}, detailingStress{}, detailingLimit{};
        bool detailing = false;
        // The stirrups, where more than detailing is needed; the areas per
        // spacing are 0 in the formulas where their path is not taken.
        Num lambda{}, shearCoefficient{}, A1req{}, A1{}, A1ratio{};
        Num AsvOverS = constant<Num>(0), Ast1OverS = constant<Num>(0);
        std::string_view capacityClause; // of the path taken
        Num rhoTlMin{}, AstlReq{};

        bool allFinite() const
        {
            return std::ranges::all_of(
                std::initializer_list<double>{valueOf(this->V), valueOf(T), valueOf(Wt),
                                              valueOf(sectionStress), valueOf(detailingStress),
                                              valueOf(this->psv), valueOf(this->psvmin),
                                              valueOf(AstlReq)},
                [](double v) { return std::isfinite(v); });
        }
    };

    // Any grade but none asks for a seismic check, which this one is not.
    static std::optional<InputProblem> readFirst(const CheckContext& context, const InputTexts&,
                                                 Inputs& own)
    {
        if (const std::optional<NotOffered> refused =
                offer(context.edition, Family::ShearTorsion, context.askedGrade()))
            return InputProblem{WarningId::TorsionKind,
                                std::string(*refused == NotOffered::NoClauses
                                                ? context.catalogue.torsionKind
                                                : context.catalogue.torsionSeismic)};
        own.concentrated = context.rule.loading == Loading::Concentrated;
        return std::nullopt;
    }

    static std::optional<InputProblem> readOwn(const CheckContext& context, const InputTexts& texts,
                                               const InputNumbers& numbers, Inputs& own)
    {
        if (std::optional<InputProblem> failed =
                readTorsionInputs(texts, !own.concentrated, context.catalogue, own.e))
            return failed;
        // A closed torsion stirrup has two legs at least.
        if (numbers.n < 2)
            return InputProblem{WarningId::NotPositive, std::string(context.catalogue.torsionLegs)};
        return std::nullopt;
    }

    template <class Num>
    static std::optional<InputProblem> settle(const CheckContext&, const InputTexts& texts,
                                              Inputs& own, InputNumbers& numbers,
                                              Worksheet<Num>& sheet);

    template <class Num>
    static std::optional<InputProblem>
    workOut(const CheckContext& context, const Inputs& own, const ConcreteGrade* grade,
            const InputNumbers& numbers, const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet,
            Terms<Num>& t);

    template <class Num>
    static void keep(const Terms<Num>& t, const Inputs&, const InputNumbers&, CheckQuantities& q)
    {
        q.hw = valueOf(t.hw);
        q.limitCoefficient = valueOf(t.k);
        q.lambda = valueOf(t.lambda);
        q.T = valueOf(t.T);
        q.Wt = valueOf(t.Wt);
        q.asvOverS = valueOf(t.AsvOverS);
        q.ast1OverS = valueOf(t.Ast1OverS);
        q.a1req = valueOf(t.A1req);
        q.astlReq = valueOf(t.AstlReq);
    }

    template <class Num>
    static std::optional<Verdict> judge(const CheckContext& context, const Inputs& own,
                                        const Terms<Num>& t, const InputNumbers& numbers,
                                        Worksheet<Num>& sheet, CheckOutcome& outcome);
};

// A flange counts with a height above 0 and a width above b; the web height
// is the section's less the flanges that count, never 0 or less.
template <class Num>
std::optional<InputProblem> TorsionFamily::settle(const CheckContext&, const InputTexts& texts,
                                                  Inputs& own, InputNumbers& numbers,
                                                  Worksheet<Num>& sheet)
{
    own.compression = flangeOf(numbers.hff, own.e.bff, numbers.b);
    own.tension = flangeOf(numbers.hf, own.e.bf, numbers.b);
    if (!own.compression.counts)
        numbers.hff = 0;
    if (!own.tension.counts)
        numbers.hf = 0;
    if (!(numbers.h - numbers.hff - numbers.hf > 0))
        return InputProblem{WarningId::NotPositive, warning::notPositive("h − hf′ − hf")};
    // Said once the inputs are taken: a check stopped on them has no working.
    if constexpr (Worksheet<Num>::keepsNotes) {
        constexpr std::size_t kBff = inputIndex(&DesignInputs::bff);
        constexpr std::size_t kBf = inputIndex(&DesignInputs::bf);
        if (own.concentrated && (!texts[kBff].empty() || !texts[kBf].empty()))
            sheet.note("集中荷载作用下按矩形截面计算，翼缘宽度不计。");
    }
    return std::nullopt;
}

// A flange's width as it counts: as given, or b + 6 hf where it is wider.
template <class Num>
Num effectiveFlangeWidth(const TorsionRule& tr, const BasicInputNumbers<Num>& x, const Num& height,
                         double width, std::string_view symbol, Worksheet<Num>& sheet)
{
    const Num six = constant<Num>(tr.flangeWidthPerHeight);
    const Num given = named<Num>(symbol, width);
    if (valueOf(given) <= valueOf(x.b + six * height))
        return given;
    if constexpr (Worksheet<Num>::keepsNotes)
        sheet.note(std::string(symbol) + " = " + workingNumber(width) + " 大于 b + " +
                   workingNumber(tr.flangeWidthPerHeight) + " × 翼缘高度，按 b + " +
                   workingNumber(tr.flangeWidthPerHeight) + " × 翼缘高度计算（第 " +
                   std::string(tr.clauses.modulus) + " 条）。");
    return x.b + six * height;
}

// The plastic torsion modulus, shared among web and flanges, and the torque
// each takes: a rectangle's Wt is its web's; a flanged section's adds its
// flanges'.
template <class Num>
void workOutModulus(const TorsionRule& tr, const TorsionFamily::Inputs& own,
                    const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet,
                    TorsionFamily::Terms<Num>& t)
{
    const TorsionClauses& clauses = tr.clauses;
    const bool compression = own.compression.counts;
    const bool tension = own.tension.counts;
    const bool flanged = compression || tension;
    const auto flangeModulus = [&](const Num& height, const Num& width) {
        return height * height * (width - x.b) / constant<Num>(2);
    };
    if (compression)
        t.bffEffective = effectiveFlangeWidth(tr, x, x.hff, own.compression.width, "bf′", sheet);
    if (tension)
        t.bfEffective = effectiveFlangeWidth(tr, x, x.hf, own.tension.width, "bf", sheet);
    t.Wtw = sheet.line(flanged ? Quantity::Wtw : Quantity::Wt, rectangleModulus(x.b, x.h),
                       clauses.modulus);
    if (compression)
        t.Wtfc = sheet.line(Quantity::Wtfc, flangeModulus(x.hff, t.bffEffective), clauses.modulus);
    if (tension)
        t.Wtf = sheet.line(Quantity::Wtf, flangeModulus(x.hf, t.bfEffective), clauses.modulus);
    t.Wt = t.Wtw;
    if (compression)
        t.Wt = t.Wt + t.Wtfc;
    if (tension)
        t.Wt = t.Wt + t.Wtf;
    if (flanged)
        t.Wt = sheet.line(Quantity::Wt, t.Wt, clauses.modulus);
    t.Tw = flanged ? sheet.line(Quantity::Tw, t.T * t.Wtw / t.Wt, clauses.flanges) : t.T;
    if (compression)
        t.Tfc = sheet.line(Quantity::Tfc, t.T * t.Wtfc / t.Wt, clauses.flanges);
    if (tension)
        t.Tf = sheet.line(Quantity::Tf, t.T * t.Wtf / t.Wt, clauses.flanges);
}

// The core inside the stirrups and ζ as it counts; stops where the cover
// leaves no core.
template <class Num>
std::optional<InputProblem> workOutCore(const TorsionRule& tr, const TorsionNumbers& e,
                                        const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet,
                                        TorsionFamily::Terms<Num>& t)
{
    const TorsionClauses& clauses = tr.clauses;
    t.ccor = named<Num>("ccor", e.ccor);
    const Num bcor = sheet.line(Quantity::bcor, x.b - constant<Num>(2) * t.ccor, clauses.zeta);
    const Num hcor = sheet.line(Quantity::hcor, x.h - constant<Num>(2) * t.ccor, clauses.zeta);
    if (!(valueOf(bcor) > 0) || !(valueOf(hcor) > 0))
        return InputProblem{WarningId::NotPositive,
                            warning::notPositive(valueOf(bcor) > 0 ? "h − 2ccor" : "b − 2ccor")};
    t.Acor = sheet.line(Quantity::Acor, bcor * hcor, clauses.zeta);
    t.ucor = sheet.line(Quantity::ucor, constant<Num>(2) * (bcor + hcor), clauses.zeta);
    t.zeta = sheet.line(Quantity::zeta,
                        e.zeta > tr.zetaHigh ? capAt(constant<Num>(e.zeta), tr.zetaHigh)
                                             : constant<Num>(e.zeta),
                        clauses.zeta);
    if constexpr (Worksheet<Num>::keepsNotes) {
        if (e.zeta > tr.zetaHigh)
            sheet.note("ζ = " + workingNumber(e.zeta) + " 大于 " + workingNumber(tr.zetaHigh) +
                       "，按 " + workingNumber(tr.zetaHigh) + " 计算（第 " +
                       std::string(clauses.zeta) + " 条）。");
    }
    return std::nullopt;
}

// The section limit and the test for detailing alone, on the whole T and Wt.
template <class Num>
void workOutLimits(const TorsionRule& tr, const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet,
                   TorsionFamily::Terms<Num>& t)
{
    const TorsionClauses& clauses = tr.clauses;
    t.k = sheet.line(Quantity::limitCoefficient, formula::sectionCoefficient(t.hwOverB),
                     clauses.section);
    if constexpr (Worksheet<Num>::keepsNotes) {
        if (valueOf(t.hwOverB) > kSectionLimit.narrowFrom)
            sheet.note("hw/b 大于 " + workingNumber(kSectionLimit.narrowFrom) + "，规范第 " +
                       std::string(clauses.section) + " 条未包括此类截面，截面限制按 hw/b = " +
                       workingNumber(kSectionLimit.narrowFrom) + " 取值。");
    }
    const Num bh0 = x.b * t.h0;
    t.sectionStress = sheet.line(Quantity::sectionStress,
                                 t.V / bh0 + t.T / (constant<Num>(tr.sectionTorsionFactor) * t.Wt),
                                 clauses.section);
    t.sectionLimit =
        sheet.line(Quantity::sectionStressLimit, t.k * t.betaC * t.fc, clauses.section);
    t.detailingStress =
        sheet.line(Quantity::detailingStress, t.V / bh0 + t.T / t.Wt, clauses.detailing);
    t.detailingLimit = sheet.line(Quantity::detailingStressLimit,
                                  constant<Num>(tr.detailingFactor) * t.ft, clauses.detailing);
    t.detailing = valueOf(t.detailingStress) <= valueOf(t.detailingLimit);
}

// The outer leg's need where both actions count: βt from their ratio, the
// shear's Asv/s and torsion's Ast1/s.
template <class Num>
Num combinedNeed(const TorsionRule& tr, const TorsionFamily::Inputs& own, std::string_view combined,
                 const Num& stirrupsShear, const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet,
                 TorsionFamily::Terms<Num>& t)
{
    const Num bh0 = x.b * t.h0;
    const Num ratio = t.V * t.Wt / (t.T * bh0);
    const Num raw =
        own.concentrated
            ? constant<Num>(1.5) / (constant<Num>(1) + constant<Num>(tr.betaTConcentrated) *
                                                           (t.lambda + constant<Num>(1)) * ratio)
            : constant<Num>(1.5) / (constant<Num>(1) + constant<Num>(tr.betaTGeneral) * ratio);
    const Num betaT =
        sheet.line(Quantity::betaT, clampBetween(raw, tr.betaTLow, tr.betaTHigh), combined);
    if constexpr (Worksheet<Num>::keepsNotes) {
        if (valueOf(raw) != valueOf(betaT))
            sheet.note("βt 按公式为 " + quantityText(Quantity::betaT, valueOf(raw)) + "，取 " +
                       quantityText(Quantity::betaT, valueOf(betaT)) + "（第 " +
                       std::string(combined) + " 条）。");
    }
    t.AsvOverS =
        sheet.line(Quantity::AsvOverS,
                   floorAt((t.V - (constant<Num>(1.5) - betaT) * t.shearCoefficient * t.ft * bh0) /
                               stirrupsShear,
                           0),
                   combined);
    t.Ast1OverS =
        sheet.line(Quantity::Ast1OverS,
                   torsionStirrups(tr, t.Tw, betaT, t.ft, t.Wtw, t.zeta, t.fyv, t.Acor), combined);
    return x.s * t.AsvOverS / x.n + x.s * t.Ast1OverS;
}

// The outer leg needed at s: by pure torsion where the shear may be left
// out, by shear alone where the torque may, else by both.
template <class Num>
void workOutLeg(const TorsionRule& tr, const CheckRule& rule, const TorsionFamily::Inputs& own,
                std::string_view combined, const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet,
                TorsionFamily::Terms<Num>& t)
{
    const TorsionClauses& clauses = tr.clauses;
    const double ks = rule.stirrupFactor;
    const Num stirrupsShear =
        ks == 1 ? t.fyv * t.h0 : constant<Num>(ks) * t.fyv * t.h0; // ks fyv h0, × Asv/s
    const Num bh0 = x.b * t.h0;
    const Num shearLeftOut = sheet.line(
        Quantity::shearLeftOut,
        own.concentrated
            ? constant<Num>(tr.concentratedShearLeftOut) /
                  (t.lambda + constant<Num>(rule.concreteCoefficient.offset)) * t.ft * bh0
            : constant<Num>(tr.shearLeftOut) * t.ft * bh0,
        clauses.leftOut);
    const Num torsionLeftOut = sheet.line(
        Quantity::torsionLeftOut, constant<Num>(tr.torsionLeftOut) * t.ft * t.Wt, clauses.leftOut);
    const bool pureTorsion = valueOf(t.V) <= valueOf(shearLeftOut);
    const bool shearAlone = !pureTorsion && valueOf(t.T) <= valueOf(torsionLeftOut);
    t.capacityClause = pureTorsion || shearAlone ? clauses.leftOut : combined;
    Num A1req;
    if (pureTorsion) {
        const Num betaT = sheet.line(Quantity::betaT, constant<Num>(1), clauses.leftOut);
        t.Ast1OverS = sheet.line(
            Quantity::Ast1OverS,
            torsionStirrups(tr, t.Tw, betaT, t.ft, t.Wtw, t.zeta, t.fyv, t.Acor), clauses.leftOut);
        A1req = x.s * t.Ast1OverS;
    } else if (shearAlone) {
        t.AsvOverS = sheet.line(Quantity::AsvOverS,
                                floorAt((t.V - t.shearCoefficient * t.ft * bh0) / stirrupsShear, 0),
                                clauses.leftOut);
        A1req = x.s * t.AsvOverS / x.n;
    } else {
        A1req = combinedNeed(tr, own, combined, stirrupsShear, x, sheet, t);
    }
    if constexpr (Worksheet<Num>::keepsNotes)
        sheet.note(pureTorsion ? "V ≤ Vl：可不计剪力，按纯扭构件计算（第 " +
                                     std::string(clauses.leftOut) + " 条）。"
                   : shearAlone ? "T ≤ Tl：可不计扭矩，按受剪构件计算（第 " +
                                      std::string(clauses.leftOut) + " 条）。"
                                : "按剪扭构件计算（第 " + std::string(combined) + " 条）。");
    t.A1req = sheet.line(Quantity::A1req, A1req, combined);
    t.A1ratio = sheet.line(Quantity::A1ratio, t.A1req / t.A1);
}

// Each flange's share as pure torsion, with a core of its own.
template <class Num>
void workOutFlangeStirrups(const TorsionRule& tr, Quantity quantity, const Num& share,
                           const Num& modulus, const Num& height, const Num& width,
                           const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet,
                           const TorsionFamily::Terms<Num>& t)
{
    const Num inner = width - x.b - constant<Num>(2) * t.ccor;
    const Num deep = height - constant<Num>(2) * t.ccor;
    if (!(valueOf(inner) > 0) || !(valueOf(deep) > 0)) {
        if constexpr (Worksheet<Num>::keepsNotes)
            sheet.note("翼缘扣除 2ccor 后无核心（" + std::string(quantityRow(quantity).symbol) +
                       " 无法计算）：翼缘所承担的扭矩应另行配筋或并入腹板。");
        return;
    }
    sheet.line(
        quantity,
        torsionStirrups(tr, share, constant<Num>(1), t.ft, modulus, t.zeta, t.fyv, deep * inner),
        tr.clauses.flanges);
}

// The stirrups where more than detailing is needed: the shear's concrete
// term (0.7, or 1.75 / (λ + 1) under concentrated loads), the outer leg
// and the flanges' own.
template <class Num>
void workOutStirrups(const TorsionRule& tr, const CheckRule& rule, const TorsionFamily::Inputs& own,
                     std::string_view combined, const InputNumbers& numbers,
                     const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet,
                     TorsionFamily::Terms<Num>& t)
{
    const ConcreteCoefficient& coefficientRule = rule.concreteCoefficient;
    t.shearCoefficient = constant<Num>(coefficientRule.fixed);
    if (coefficientRule.fromShearSpan) {
        t.lambda = sheet.line(Quantity::lambda,
                              formula::shearSpanRatio(x.aa, t.h0, coefficientRule), combined);
        t.shearCoefficient = formula::shearSpanCoefficient(t.lambda, coefficientRule);
    }
    t.capacityClause = combined;
    if (t.detailing)
        return;
    t.A1 = sheet.line(Quantity::A1, formula::stirrupPi<Num>() * x.d * x.d / constant<Num>(4),
                      combined);
    workOutLeg(tr, rule, own, combined, x, sheet, t);
    if constexpr (Worksheet<Num>::keepsNotes) {
        if (numbers.asb != 0)
            sheet.note("剪扭构件验算不计弯起钢筋。");
    }
    if (own.compression.counts)
        workOutFlangeStirrups(tr, Quantity::Ast1fcOverS, t.Tfc, t.Wtfc, x.hff, t.bffEffective, x,
                              sheet, t);
    if (own.tension.counts)
        workOutFlangeStirrups(tr, Quantity::Ast1fOverS, t.Tf, t.Wtf, x.hf, t.bfEffective, x, sheet,
                              t);
}

// The minimums: the stirrup ratio and the longitudinal torsion bars.
template <class Num>
void workOutMinimums(const TorsionRule& tr, const TorsionNumbers& e,
                     const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet,
                     TorsionFamily::Terms<Num>& t)
{
    const TorsionClauses& clauses = tr.clauses;
    t.psv = sheet.line(Quantity::psv, formula::stirrupRatioPercent(x), clauses.minRatio);
    t.psvmin = sheet.line(Quantity::psvmin,
                          formula::minimumStirrupRatioPercent(tr.minimumRatio, t.ft, t.fyv),
                          clauses.minRatio);
    const Num fy = named<Num>("fy", e.fy);
    t.rhoTlMin = sheet.line(Quantity::rhoTlMin,
                            constant<Num>(100) * constant<Num>(tr.longitudinalRatio) *
                                // No torque needs no torsion bars; no shear, the cap.
                                squareRoot(valueOf(t.T) == 0 ? constant<Num>(0)
                                           : valueOf(t.V) == 0
                                               ? constant<Num>(tr.longitudinalCap)
                                               : capAt(t.T / (t.V * x.b), tr.longitudinalCap)) *
                                t.ft / fy,
                            clauses.longitudinal);
    const Num forTorsion = t.zeta * t.fyv * t.Ast1OverS * t.ucor / fy;
    const Num least = t.rhoTlMin / constant<Num>(100) * x.b * x.h;
    t.AstlReq = sheet.line(Quantity::AstlReq, t.detailing ? least : larger(forTorsion, least),
                           clauses.longitudinal);
    if constexpr (Worksheet<Num>::keepsNotes)
        sheet.note("受扭箍筋应做成封闭式，末端做成 135° 弯钩，弯钩平直段长度不应小于 10d。");
}

// The working, in the order the clauses need it.
template <class Num>
std::optional<InputProblem>
TorsionFamily::workOut(const CheckContext& context, const Inputs& own, const ConcreteGrade* grade,
                       const InputNumbers& numbers, const BasicInputNumbers<Num>& x,
                       Worksheet<Num>& sheet, Terms<Num>& t)
{
    const EditionRule& edition = context.edition;
    const TorsionRule& tr = *edition.torsion;
    static_cast<Strengths<Num>&>(t) = strengthLines(edition, grade, numbers, x, sheet);
    t.V = sheet.line(Quantity::V, constant<Num>(1000) * x.vv);
    t.T =
        sheet.line(Quantity::T, constant<Num>(1e6) * named<Num>("t", own.e.t, own.e.tWasNegative));
    t.h0 = sheet.line(Quantity::h0, formula::effectiveDepth(x.h, x.a));
    if (const auto problem = depthProblem(valueOf(t.h0), true))
        return stopFor(*problem);
    t.hw = sheet.line(Quantity::hw, context.rule.webHeight == WebHeightRule::FromFlanges
                                        ? formula::webHeight(x.h, x.hf, x.hff, t.h0)
                                        : t.h0);
    t.hwOverB = sheet.line(Quantity::hwOverB, t.hw / x.b);
    workOutModulus(tr, own, x, sheet, t);
    if (std::optional<InputProblem> stop = workOutCore(tr, own.e, x, sheet, t))
        return stop;
    workOutLimits(tr, x, sheet, t);
    // The clause of shear and torsion together: a rectangle's, or a T or I section's.
    const bool flanged = own.compression.counts || own.tension.counts;
    workOutStirrups(tr, context.rule, own,
                    flanged ? tr.clauses.combinedFlanged : tr.clauses.combined, numbers, x, sheet,
                    t);
    workOutMinimums(tr, own.e, x, sheet, t);
    return std::nullopt;
}

// ζ, the section limit, and either detailing alone or the outer leg needed
// against the one provided, on their shown texts; false where one does not
// read back.
template <class Num>
bool judgeSection(const CheckContext& context, const TorsionFamily::Inputs& own,
                  const TorsionFamily::Terms<Num>& t, const Worksheet<Num>& sheet,
                  CheckOutcome& outcome)
{
    const TorsionRule& tr = *context.edition.torsion;
    const WarningCatalogue& catalogue = context.catalogue;
    ShearCheckResult& result = outcome.result;
    if (!judgeRule(sheet, outcome, WarningId::Zeta, {own.e.zeta}, Relation::AtLeast, {tr.zetaLow},
                   tr.clauses.zeta))
        result.warn(WarningId::Zeta, filledIn(catalogue.zeta, workingNumber(own.e.zeta)));
    if (!judgeRule(sheet, outcome, WarningId::Section, {valueOf(t.sectionStress)}, Relation::AtMost,
                   {valueOf(t.sectionLimit)}, tr.clauses.section))
        result.warn(WarningId::Section,
                    filledIn(catalogue.torsionSection, workingNumber(valueOf(t.k))));
    // Decided with the working, which it shortens: kept here in its turn.
    keepJudgement(sheet, outcome, WarningId::Detailing, {valueOf(t.detailingStress)},
                  Relation::AtMost, {valueOf(t.detailingLimit)}, t.detailing, tr.clauses.detailing);
    if (t.detailing) {
        result.warn(WarningId::Detailing, catalogue.torsionDetailing);
        return true;
    }
    ShownNumber needed = formatShown(valueOf(t.A1req), 2);
    const ShownNumber provided = formatShown(valueOf(t.A1), 2);
    if (!needed.value || !provided.value)
        return false;
    const std::string neededText = needed.text;
    const bool carried =
        judgeRule(sheet, outcome, WarningId::Capacity, {*needed.value, needed.text},
                  Relation::AtMost, {*provided.value, provided.text}, t.capacityClause);
    result.set(ResultBox::a1req, std::move(needed.text));
    if (!carried)
        result.warn(WarningId::Capacity,
                    filledIn(catalogue.torsionCapacity, {neededText, t.capacityClause}));
    return true;
}

// The stirrup ratio against its minimum, and the longitudinal bars, where
// given, against those needed, on their shown texts; false where one does
// not read back.
template <class Num>
bool judgeMinimums(const CheckContext& context, const TorsionFamily::Inputs& own,
                   const TorsionFamily::Terms<Num>& t, const Worksheet<Num>& sheet,
                   CheckOutcome& outcome)
{
    const TorsionClauses& clauses = context.edition.torsion->clauses;
    const WarningCatalogue& catalogue = context.catalogue;
    ShownNumber shownPsv = formatShown(valueOf(t.psv), 4);
    ShownNumber shownPsvmin = formatShown(valueOf(t.psvmin), 4);
    ShownNumber shownAstl = formatShown(valueOf(t.AstlReq), 2);
    if (!shownPsv.value || !shownPsvmin.value || !shownAstl.value)
        return false;
    ShearCheckResult& result = outcome.result;
    const bool enough =
        judgeRule(sheet, outcome, WarningId::MinRatio, {*shownPsv.value, shownPsv.text},
                  Relation::AtLeast, {*shownPsvmin.value, shownPsvmin.text}, clauses.minRatio);
    result.set(ResultBox::psv, std::move(shownPsv.text));
    result.set(ResultBox::psvmin, std::move(shownPsvmin.text));
    if (!enough)
        result.warn(WarningId::MinRatio, catalogue.torsionMinRatio);
    const std::string astlText = shownAstl.text;
    const bool barsEnough =
        !own.e.astl ||
        judgeRule(sheet, outcome, WarningId::TorsionLongitudinal, {*own.e.astl}, Relation::AtLeast,
                  {*shownAstl.value, shownAstl.text}, clauses.longitudinal);
    result.set(ResultBox::astlreq, std::move(shownAstl.text));
    if (!barsEnough)
        result.warn(WarningId::TorsionLongitudinal,
                    filledIn(catalogue.torsionLongitudinal, astlText));
    return true;
}

// The steps, in the order the clauses are judged.
template <class Num>
std::optional<Verdict> TorsionFamily::judge(const CheckContext& context, const Inputs& own,
                                            const Terms<Num>& t, const InputNumbers& numbers,
                                            Worksheet<Num>& sheet, CheckOutcome& outcome)
{
    if (!judgeSection(context, own, t, sheet, outcome) ||
        !judgeMinimums(context, own, t, sheet, outcome))
        return std::nullopt;
    applyDetailingRules(context.edition, context.catalogue, numbers, !t.detailing, sheet, outcome);
    return Verdict{CheckReach::Capacity, context.edition.torsionWorkingOrder,
                   t.detailing ? std::nullopt : std::optional<double>(valueOf(t.A1ratio))};
}

} // namespace

template <class Num>
void runTorsionRule(const CheckContext& context, const InputTexts& texts, Worksheet<Num>& sheet,
                    CheckOutcome& outcome)
{
    runFamily<TorsionFamily>(context, texts, sheet, outcome);
}

template void runTorsionRule(const CheckContext&, const InputTexts&, Worksheet<double>&,
                             CheckOutcome&);
template void runTorsionRule(const CheckContext&, const InputTexts&, Worksheet<Traced>&,
                             CheckOutcome&);

} // namespace tovrane::check_frame
