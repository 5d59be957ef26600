/*
 * Runs the shear check of a column, or of another member carrying axial force, as a family handed
 * to runFamily. readFirst reads the flags, section, numbers and seismic grade into Inputs. workOut
 * fills Terms with the working, keep copies chosen terms into CheckQuantities, and judge turns
 * those terms into result boxes, warnings and a Verdict. Inside workOut the steps run in a fixed
 * order (strengths, the force checked, the section, the capacity) because each step reads terms
 * the one before it set: λ may need t.checked, and Vu needs λ. Under a seismic grade, the rule's
 * grade row drives Vc from the ends, γRE, the hinge-zone stirrup limits and the axial ratio. The
 * same code is built for plain doubles and for Traced numbers, and notes go only to sheets that
 * keep them.
 */
#include "engine/column_check.h"

#include "engine/check_family.h"
#include "engine/column_inputs.h"
#include "engine/column_stirrups.h"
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

// Position of the Asb field in the input texts, so noteUnused can read that field directly.
constexpr std::size_t kBentUpBars = inputIndex(&DesignInputs::asb);

// A moment or force put into formulas by its magnitude: |−120| where typed
// with its sign.
template <class Num> Num magnitude(std::string_view symbol, double typed, ForceUnit forces)
{
    // The formula works on |typed|. The shown text keeps the sign inside bars, so a reader can see
    // that a negative entry was used by its size.
    return namedInput<Num>(
        symbol, std::fabs(typed),
        [typed] { return typed < 0 ? "|" + workingNumber(typed) + "|" : workingNumber(typed); },
        forces);
}

// The family of a member with axial force.
struct ColumnFamily : FamilyDefaults {
    static constexpr std::size_t kUsualSteps = 8;

    // What readFirst reads, before any formula runs.
    struct Inputs {
        ColumnNumbers e;
        bool tension = false;
        // Zero means no seismic grade. 1 and up index rule.grades as grade − 1.
        int grade = 0;
        // Stays null without a grade. Code that dereferences it runs only under a grade.
        const ColumnGradeRow* row = nullptr; // under a grade
        bool fromEnds = false;               // Vc is worked out from the ends
        bool forceTyped = false;
    };

    template <class Num> struct Terms : CommonTerms<Num> {
        std::optional<std::string> shownVc; // kN, as shown, when worked out
        // The force in kN, compared against the shown Vu so the verdict agrees with the printed
        // numbers. t.V holds the same force in N for the formulas.
        double checked = 0;                 // the force checked, kN as shown
        // The section-limit choice and memberOf use the λ before clamping. A clamped λ could fall
        // on the wrong side of shortUpTo.
        double rawLambda = 0;               // λ before it is held: it decides "λ ≤ 2"
        Num hw{}, hwOverB{}, limitCoefficient{}, gammaRE{}, shearLimit{}, lambda{};
        Num N{}, Vcn{}, Asv{}, Tsv{}, tensionFloor{}, Vu{}, utilisation{};
        Num axialRatio{}; // N / (fc A), under a grade in compression

        // axialRatio defaults to zero, so it passes this test where it was never worked out (no
        // grade, or tension).
        bool allFinite() const
        {
            return std::ranges::all_of(
                std::initializer_list<double>{valueOf(this->V), valueOf(this->h0),
                                              valueOf(shearLimit), valueOf(lambda), valueOf(N),
                                              valueOf(Vcn), valueOf(Tsv), valueOf(Vu),
                                              valueOf(this->psv), rawLambda, valueOf(axialRatio)},
                [](double v) { return std::isfinite(v); });
        }
    };

    static std::optional<InputProblem> readFirst(const CheckContext& context,
                                                 const InputTexts& texts, Inputs& own);
    // V may be left empty only when Vc comes from the end moments. checkedForce then takes the
    // typed force as 0.
    static bool forceMayBeEmpty(const Inputs& own) { return own.fromEnds; }

    template <class Num>
    static std::optional<InputProblem> settle(const CheckContext& context, const InputTexts& texts,
                                              Inputs& own, InputNumbers&, Worksheet<Num>& sheet)
    {
        // Notes are written only for a sheet type that keeps them; a sheet that does not keep
        // notes does nothing here.
        if constexpr (Worksheet<Num>::keepsNotes)
            noteUnused(context, texts, own, sheet);
        return std::nullopt;
    }

    // What the working says of inputs given and not used, so none is
    // dropped unseen.
    static void noteUnused(const CheckContext& context, const InputTexts& texts, const Inputs& own,
                           Worksheet<Traced>& sheet);

    template <class Num>
    static std::optional<InputProblem>
    workOut(const CheckContext& context, const Inputs& own, const ConcreteGrade* grade,
            const InputNumbers& numbers, const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet,
            Terms<Num>& t);

    template <class Num>
    static void keep(const Terms<Num>& t, const Inputs& own, const InputNumbers&,
                     CheckQuantities& q)
    {
        q.seismicGrade = own.grade;
        // Without a grade, t.gammaRE is never set and stays zero. Storing 1 keeps the stored
        // factor neutral rather than zero.
        q.gammaRE = own.grade ? valueOf(t.gammaRE) : 1;
        q.hw = valueOf(t.hw);
        q.limitCoefficient = valueOf(t.limitCoefficient);
        q.shearLimit = valueOf(t.shearLimit);
        q.lambda = valueOf(t.lambda);
        q.Vc = valueOf(t.Vcn);
        q.Tsv = valueOf(t.Tsv);
        q.Vu = valueOf(t.Vu);
    }

    template <class Num>
    static std::optional<Verdict> judge(const CheckContext& context, const Inputs& own,
                                        const Terms<Num>& t, const InputNumbers& numbers,
                                        Worksheet<Num>& sheet, CheckOutcome& outcome);
};

void ColumnFamily::noteUnused(const CheckContext& context, const InputTexts& texts,
                              const Inputs& own, Worksheet<Traced>& sheet)
{
    // Each note below names an input that was given but that this member's path does not read, so
    // the working explains why it is absent.
    const ColumnNumbers& e = own.e;
    const ColumnRule& rule = *context.edition.column;
    const std::optional<double> bentUp = toNumber(texts[kBentUpBars]);
    // An empty field, or one reading as 0, says nothing and gets no note. Any other entry, even
    // unreadable text, is reported as unused.
    if (!texts[kBentUpBars].empty() && (!bentUp || *bentUp != 0))
        sheet.note("柱的斜截面受剪承载力不计弯起钢筋，Asb 和 αs 不用。");
    if (!e.frame && (e.mc || e.hn))
        sheet.note("其他构件（frame = 0）的 λ 不由 M、Hn 求得，M、Hn 不用。");
    // The actual capacities count only under a grade whose row says so (byCapacities). Without a
    // row they are always unused.
    const bool capacitiesUsed = own.row && byCapacities(*own.row, e);
    if ((e.mcuat || e.mcuab) && !capacitiesUsed)
        sheet.note("Mcuat、Mcuab 只用于一级框架结构的柱端剪力，本验算不用。");
    // The capacities route was open and the end moments were used, but only one capacity or
    // neither was typed. The note warns that the cross-check by capacityFactor(Mcuat + Mcuab)/Hn
    // did not happen.
    if (capacitiesUsed && !rule.capacitiesReplace && e.mct && !(e.mcuat && e.mcuab))
        sheet.note("未输入 Mcuat、Mcuab：Vc 未按 " + workingNumber(rule.capacityFactor) +
                   "(Mcuat + Mcuab)/Hn 核对（第 " + std::string(rule.clauses.designShear) +
                   " 条）。");
}

std::optional<InputProblem> ColumnFamily::readFirst(const CheckContext& context,
                                                    const InputTexts& texts, Inputs& own)
{
    // Reading stops at the first problem and returns it. Later fields are not checked until
    // earlier ones pass.
    const WarningCatalogue& catalogue = context.catalogue;
    if (offer(context.edition, Family::Column, context.askedGrade()))
        return InputProblem{WarningId::ColumnKind, catalogue.columnKind};
    if (!context.seismicGrade)
        return InputProblem{WarningId::SeismicGrade,
                            filledIn(catalogue.seismicGrade, shownText(texts[kSeismicGradeField]))};
    // A grade of 0 still comes through here as a value. Only a missing grade stops the check.
    own.grade = *context.seismicGrade;
    own.tension = context.kind == CheckKind::Tension;
    if (std::optional<InputProblem> failed = readFlags(texts, catalogue, own.e))
        return failed;
    // A seismic grade applies to frame columns only. A non-frame member with a grade is refused
    // before any numbers are read.
    if (own.grade != 0 && !own.e.frame)
        return InputProblem{WarningId::SeismicGrade, catalogue.columnFrameGrade};
    if (std::optional<InputProblem> failed = readSection(texts, catalogue))
        return failed;
    if (std::optional<InputProblem> failed = readNumbers(texts, catalogue, own.e))
        return failed;
    // Recorded before the grade test, because checkedForce and workOutSection use it on both
    // paths.
    own.forceTyped = !texts[kForce].empty();
    // Without a grade there is no row, and fromEnds keeps its default false.
    if (own.grade == 0)
        return std::nullopt;
    const ColumnRule& rule = *context.edition.column;
    // Grade g picks row g − 1; grade 1 picks the first row.
    own.row = &rule.grades[static_cast<std::size_t>(own.grade - 1)];
    // readDesignShear decides fromEnds. Its result, or no problem, is the result of readFirst.
    return readDesignShear(rule, *own.row, catalogue, own.e, own.fromEnds);
}

// Vc = ηvc (Mct + Mcb) / Hn from the end moments (the bottom end at the base
// raised first in a frame structure), or from the actual capacities, the
// larger where both count; a corner column's raised last; as shown.
template <class Num>
ShownNumber endShear(const ColumnRule& rule, const ColumnGradeRow& row, const ColumnNumbers& e,
                     Worksheet<Num>& sheet, Num& vc)
{
    const ColumnClauses& clauses = rule.clauses;
    const ForceUnit forces = sheet.forces();
    // Hn is typed in mm and divided by 1000, giving metres. Moments in kN·m over metres then give
    // kN. For example, Mct = 200, Mcb = −100 and Hn = 3000 give sum 300 over 3 m, so Vc = ηvc ×
    // 100 kN.
    const Num hn = sheet.line(
        Quantity::Hn, namedInput<Num>("Hn", *e.hn, numberText(*e.hn), forces) / constant<Num>(1000),
        clauses.designShear);
    // The capacities route needs the row's permission and both capacities typed. A single capacity
    // is ignored, and noteUnused reports that.
    const bool capacities = byCapacities(row, e) && e.mcuat && e.mcuab;
    std::optional<Num> fromMoments, fromCapacities;
    // The moments are used whenever Mct is typed, except where the capacities are in use and the
    // rule lets them replace the moments.
    if (e.mct && !(capacities && rule.capacitiesReplace)) {
        const Num eta = sheet.line(
            Quantity::etaVc, constant<Num>(e.frameStructure ? row.etaVcFrame : row.etaVcOther),
            clauses.designShear);
        Num bottom = magnitude<Num>("Mcb", *e.mcb, forces);
        // The base factor applies only to the bottom end of a ground-storey column in a frame
        // structure. A factor of exactly 1 is skipped, so no empty line or note appears.
        if (e.root && e.frameStructure && row.rootFactor != 1) {
            bottom = constant<Num>(row.rootFactor) * bottom;
            if constexpr (Worksheet<Num>::keepsNotes)
                sheet.note("底层柱下端弯矩设计值乘以 " + workingNumber(row.rootFactor) + "（第 " +
                           std::string(clauses.designShear) + " 条）。");
        }
        const Num sum = sheet.line(Quantity::sumMc, magnitude<Num>("Mct", *e.mct, forces) + bottom,
                                   clauses.designShear);
        fromMoments = eta * sum / hn;
    }
    if (capacities)
        fromCapacities = constant<Num>(rule.capacityFactor) *
                         (magnitude<Num>("Mcuat", *e.mcuat, forces) +
                          magnitude<Num>("Mcuab", *e.mcuab, forces)) /
                         hn;
    // Where both routes gave a value, the larger governs.
    Num value = fromMoments && fromCapacities ? larger(*fromMoments, *fromCapacities)
                : fromMoments                 ? *fromMoments
                                              : *fromCapacities;
    // The corner factor multiplies the already-chosen value, and that line cites the corner clause
    // instead of the design-shear clause.
    const bool corner = e.corner && row.cornerRaised;
    if (corner)
        value = constant<Num>(rule.cornerFactor) * value;
    vc = sheet.line(Quantity::Vcol, value, corner ? clauses.corner : clauses.designShear);
    // Vc is rounded to two places for showing. Where formatting yields no value, checkedForce
    // reports failure, and workOut stops with OutOfRange.
    return formatShown(valueOf(vc), 2);
}

// The force checked: the larger of V typed and Vc as shown, or V typed
// alone; under a grade without the ends, V typed is the design value.
template <class Num>
bool checkedForce(const CheckContext& context, const ColumnFamily::Inputs& own,
                  const InputNumbers& numbers, const BasicInputNumbers<Num>& x,
                  Worksheet<Num>& sheet, ColumnFamily::Terms<Num>& t)
{
    const ForceUnit forces = sheet.forces();
    // Without end-moment input, the typed V is both the kN value compared and the N value used in
    // formulas.
    if (!own.fromEnds) {
        t.checked = numbers.vv;
        t.V = sheet.line(Quantity::V, formula::shearForce(x.vv));
        if constexpr (Worksheet<Num>::keepsNotes) {
            // Under a grade, the note reminds the reader that the typed V must already carry the
            // strong-shear adjustment, since nothing here raises it.
            if (own.grade)
                sheet.note(
                    "未输入柱端弯矩：V 按输入值验算，应已是按强剪弱弯调整后的柱端剪力设计值（第 " +
                    std::string(context.edition.column->clauses.designShear) + " 条）。");
        }
        return true;
    }
    Num vc;
    ShownNumber shownVc = endShear(*context.edition.column, *own.row, own.e, sheet, vc);
    if (!shownVc.value)
        return false;
    const double shown = *shownVc.value;
    t.shownVc = std::move(shownVc.text);
    // An untyped V counts as 0, so the shown Vc alone governs. For example, typed 80 and shown
    // 95.00 give checked = 95.
    const double typed = own.forceTyped ? numbers.vv : 0;
    // The comparison uses the rounded Vc that was shown, not the unrounded vc. This keeps the
    // working's numbers consistent with the text.
    t.checked = std::max(typed, shown);
    const Num larger =
        own.forceTyped
            ? namedInput<Num>(
                  "max(vv, Vc)", t.checked,
                  [&] { return "max(" + workingNumber(typed) + ", " + *t.shownVc + ")"; }, forces)
            : namedInput<Num>(
                  "Vc", t.checked, [&] { return *t.shownVc; }, forces);
    // checked is in kN. The factor 1000 gives t.V in N for the section and capacity formulas.
    t.V = sheet.line(Quantity::V, unitFactor<Num>(1000) * larger);
    return true;
}

// λ from the member's inputs, before it is held: a frame column's from λ
// typed, M / (V h0) or Hn / (2 h0); another member's from λ typed, aa / h0,
// or 1.5 under a uniform load.
template <class Num>
Num shearSpan(const ColumnRule& rule, const ColumnFamily::Inputs& own, const Num& h0,
              double shearKn, Worksheet<Num>& sheet)
{
    const ColumnNumbers& e = own.e;
    const double depth = valueOf(h0);
    // A typed λ always wins over any derived one, whether or not the member is a frame column.
    if (e.lambda)
        return namedInput<Num>("λ", *e.lambda, numberText(*e.lambda), sheet.forces());
    // The !(shearKn > 0) form also catches a negative or NaN shear, not just zero. Any of these
    // would make M / (V h0) meaningless.
    if (e.frame && e.mc && !(shearKn > 0)) {
        // λ = M / (V h0) grows without bound as V falls to 0: its cap, the
        // safe side of the concrete's term.
        if constexpr (Worksheet<Num>::keepsNotes)
            sheet.note("V = 0：λ = M / (V h0) 取上限 " + workingNumber(rule.lambdaHigh) + "（第 " +
                       std::string(rule.clauses.compression) + " 条）。");
        return constant<Num>(rule.lambdaHigh);
    }
    // M in kN·m and V in kN with h0 in mm reduce to 1000 |M| / (V h0). For example, M = 150, V =
    // 100 and h0 = 500 give 1000 × 150 / 50000 = 3.
    if (e.frame && e.mc)
        return written<Num>(1000 * std::fabs(*e.mc) / (shearKn * depth), [&] {
            return std::pair{std::string("M / (V h0)"), magnitudeText(*e.mc)() + " × 10⁶ / (" +
                                                            workingNumber(shearKn) + " × 10³ × " +
                                                            workingNumber(depth) + ")"};
        });
    // Without M, a frame column takes half the clear height over h0. Hn here stays in mm, the same
    // unit as h0.
    if (e.frame)
        return written<Num>(*e.hn / (2 * depth), [&] {
            return std::pair{std::string("Hn / (2 h0)"),
                             workingNumber(*e.hn) + " / (2 × " + workingNumber(depth) + ")"};
        });
    if (e.aa)
        return written<Num>(*e.aa / depth, [&] {
            return std::pair{std::string("aa / h0"),
                             workingNumber(*e.aa) + " / " + workingNumber(depth)};
        });
    // A member with neither λ nor aa falls back to the rule's opening value, as under a uniform
    // load.
    if constexpr (Worksheet<Num>::keepsNotes)
        sheet.note("未输入 λ 和 aa：按均布荷载取 λ = " + workingNumber(rule.otherLambdaOpening) +
                   "（第 " + std::string(rule.clauses.compression) + " 条）。");
    return constant<Num>(rule.otherLambdaOpening);
}

// The section: h0, hw, λ and the section-size limit, by λ under a grade.
template <class Num>
std::optional<InputProblem>
workOutSection(const CheckContext& context, const ColumnFamily::Inputs& own,
               const InputNumbers& numbers, const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet,
               ColumnFamily::Terms<Num>& t)
{
    const ColumnRule& rule = *context.edition.column;
    const ColumnClauses& clauses = rule.clauses;
    // h0 is worked out first because λ, hw and the limit all divide by or multiply it. A depth
    // problem stops the check before any of them.
    t.h0 = sheet.line(Quantity::h0, formula::effectiveDepth(x.h, x.a));
    if (const auto problem = depthProblem(valueOf(t.h0), true))
        return stopFor(*problem);
    // For this section, hw is taken equal to h0.
    t.hw = sheet.line(Quantity::hw, t.h0, clauses.section);
    t.hwOverB = sheet.line(Quantity::hwOverB, t.hw / x.b, clauses.section);
    // M / (V h0) takes the V that goes with M: as typed, or Vc where none is.
    const Num raw = shearSpan(rule, own, t.h0, own.forceTyped ? numbers.vv : t.checked, sheet);
    t.rawLambda = valueOf(raw);
    // Frame and other members clamp λ from below at different bounds, but share the upper bound
    // lambdaHigh.
    const double low = own.e.frame ? rule.frameLambdaLow : rule.otherLambdaLow;
    t.lambda =
        sheet.line(Quantity::lambda, clampBetween(raw, low, rule.lambdaHigh), clauses.compression);
    // Without a grade, the limit coefficient follows hw/b through the section formula, and no γRE
    // applies.
    if (own.grade == 0) {
        t.limitCoefficient = sheet.line(Quantity::limitCoefficient,
                                        formula::sectionCoefficient(t.hwOverB), clauses.section);
        t.shearLimit =
            sheet.line(Quantity::shearLimit, t.limitCoefficient * t.betaC * t.fc * x.b * t.h0,
                       clauses.section);
        return std::nullopt;
    }
    t.gammaRE = sheet.line(Quantity::gammaRE, constant<Num>(rule.gammaRE), clauses.seismicCapacity);
    // Under a grade, the coefficient is chosen by the raw λ against shortUpTo. The limit is then
    // divided by γRE.
    t.limitCoefficient =
        sheet.line(Quantity::limitCoefficient,
                   constant<Num>(t.rawLambda > rule.shortUpTo ? rule.longLimit : rule.shortLimit),
                   clauses.seismicSection);
    t.shearLimit = sheet.line(Quantity::shearLimit,
                              t.limitCoefficient * t.betaC * t.fc * x.b * t.h0 / t.gammaRE,
                              clauses.seismicSection);
    return std::nullopt;
}

// The capacity: N (capped in compression), the concrete's and the axial
// force's term, the stirrups' and Vu; in tension Vu is never below the
// stirrups' term alone.
template <class Num>
void workOutCapacity(const CheckContext& context, const ColumnFamily::Inputs& own,
                     const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet,
                     ColumnFamily::Terms<Num>& t)
{
    const ColumnRule& rule = *context.edition.column;
    const ColumnClauses& clauses = rule.clauses;
    const bool seismic = own.grade != 0;
    const std::string_view clause =
        seismic       ? (own.tension ? clauses.seismicTension : clauses.seismicCapacity)
        : own.tension ? clauses.tension
                      : clauses.compression;
    // N uses the size of the typed axial force. Whether the force is tension or compression comes
    // from the check kind, not from its sign.
    t.N = sheet.line(Quantity::N,
                     formula::shearForce(magnitude<Num>("nn", own.e.n, sheet.forces())), clause);
    Num axial = t.N;
    // Only compression is capped. In tension the full N is subtracted.
    if (!own.tension) {
        const Num cap =
            sheet.line(Quantity::axialCap, constant<Num>(rule.axialCap) * t.fc * x.b * x.h, clause);
        // The N line keeps the full value. Only the term added to Vcn uses the cap, and the axial
        // ratio later also reads the uncapped t.N.
        if (valueOf(t.N) > valueOf(cap)) {
            axial = cap;
            if constexpr (Worksheet<Num>::keepsNotes)
                sheet.note("N 大于 " + workingNumber(rule.axialCap) +
                           "fcA，取 N = " + workingNumber(rule.axialCap) + "fcA 计算（第 " +
                           std::string(clause) + " 条）。");
        }
    }
    const double concrete = seismic ? rule.seismicConcrete : rule.concrete;
    const double factor = own.tension ? rule.tensionFactor
                          : seismic   ? rule.seismicCompressionFactor
                                      : rule.compressionFactor;
    // The concrete term falls as λ rises, through the 1/(λ + 1) factor. The clamp in
    // workOutSection bounds how far it can move.
    const Num concreteTerm =
        constant<Num>(concrete) / (t.lambda + constant<Num>(1)) * t.ft * x.b * t.h0;
    t.Vcn = sheet.line(Quantity::Vcn,
                       own.tension ? concreteTerm - constant<Num>(factor) * axial
                                   : concreteTerm + constant<Num>(factor) * axial,
                       clause);
    t.Asv = sheet.line(Quantity::Asv, formula::stirrupArea(x), clause);
    t.Tsv = sheet.line(Quantity::Tsv, formula::stirrupTerm(t.fyv, x, t.h0), clause);
    Num bracket = t.Vcn + t.Tsv;
    // In tension a large N can make Vcn negative. The bracket is then held at Tsv, so Vu never
    // drops below the stirrups' own term.
    if (own.tension) {
        // tensionFloor is recorded here, and judgeCapacity later compares Tsv against it.
        t.tensionFloor = sheet.line(Quantity::tensionFloor,
                                    constant<Num>(rule.tensionFloor) * t.ft * x.b * t.h0, clause);
        if (valueOf(bracket) < valueOf(t.Tsv)) {
            bracket = t.Tsv;
            if constexpr (Worksheet<Num>::keepsNotes)
                sheet.note("Vcn + Tsv 小于 Tsv = fyv Asv/s h0，取 Tsv 计算（第 " +
                           std::string(clause) + " 条）。");
        }
    }
    // The bracket is in N. The factor 0.001 turns Vu into kN, and the seismic path divides by γRE
    // before that.
    t.Vu = sheet.line(Quantity::Vu,
                      (seismic ? bracket / t.gammaRE : bracket) * unitFactor<Num>(0.001), clause);
    // t.V is in N, so it is scaled to kN before dividing by Vu. The ratio is only reported where
    // the capacity was judged.
    t.utilisation = sheet.line(Quantity::VOverVu, t.V * unitFactor<Num>(0.001) / t.Vu);
    t.psv = sheet.line(Quantity::psv, formula::stirrupRatioPercent(x));
}

template <class Num>
std::optional<InputProblem>
ColumnFamily::workOut(const CheckContext& context, const Inputs& own, const ConcreteGrade* grade,
                      const InputNumbers& numbers, const BasicInputNumbers<Num>& x,
                      Worksheet<Num>& sheet, Terms<Num>& t)
{
    // Fills the strength part of Terms (fc, ft, fyv, βc) that every later step reads.
    static_cast<Strengths<Num>&>(t) = strengthLines(context.edition, grade, numbers, x, sheet);
    // A failed Vc is reported as out of range, and no later term is worked out.
    if (!checkedForce(context, own, numbers, x, sheet, t))
        return stopFor(WarningId::OutOfRange);
    if (std::optional<InputProblem> stop = workOutSection(context, own, numbers, x, sheet, t))
        return stop;
    workOutCapacity(context, own, x, sheet, t);
    // The axial ratio uses the uncapped N and is worked out only for a graded member in
    // compression.
    if (own.grade != 0 && !own.tension)
        t.axialRatio = sheet.line(Quantity::axialRatio, t.N / (t.fc * x.b * x.h),
                                  context.edition.column->clauses.axialRatio);
    return std::nullopt;
}

// Gathers the section, bars and column flags that the stirrup and hinge-zone limits read. It
// passes the unclamped λ.
ColumnMember memberOf(const ColumnFamily::Inputs& own, const InputNumbers& numbers,
                      double rawLambda)
{
    const ColumnNumbers& e = own.e;
    return {.b = numbers.b,
            .h = numbers.h,
            .d = numbers.d,
            .grade = numbers.c,
            .dl = e.dl,
            .dlmax = e.dlmax,
            .rhoc = e.rhoc,
            .hn = e.hn,
            .frameStructure = e.frameStructure,
            .root = e.root,
            .corner = e.corner,
            .rawLambda = rawLambda};
}

// A limit as a line of the working: its formula and numbers where written.
template <class Num>
double limitLine(Quantity quantity, const ColumnLimit& limit, std::string_view clause,
                 Worksheet<Num>& sheet)
{
    // The limit is recorded as a written line, showing the limit's own formula and substituted
    // text. Its value is returned so callers can compare and store it.
    sheet.line(quantity,
               written<Num>(limit.value,
                            [&] {
                                return std::pair{limit.formula, limit.substituted};
                            }),
               clause);
    return limit.value;
}

// Vc where worked out, then the section-size limit.
template <class Num>
void judgeSection(const CheckContext& context, const ColumnFamily::Inputs& own,
                  const ColumnFamily::Terms<Num>& t, const Worksheet<Num>& sheet,
                  CheckOutcome& outcome)
{
    const ColumnClauses& clauses = context.edition.column->clauses;
    const WarningCatalogue& catalogue = context.catalogue;
    ShearCheckResult& result = outcome.result;
    // The Vc box is filled only where Vc came from the end moments.
    if (t.shownVc)
        result.set(ResultBox::vc, std::string(*t.shownVc));
    // A passing section returns with no warning. A failing one warns with text that depends on the
    // grade.
    if (judgeRule(sheet, outcome, WarningId::Section, {valueOf(t.V)}, Relation::AtMost,
                  {valueOf(t.shearLimit)}, own.grade ? clauses.seismicSection : clauses.section))
        return;
    result.warn(
        WarningId::Section,
        own.grade
            ? filledIn(catalogue.columnSeismicSection, workingNumber(valueOf(t.limitCoefficient)))
            : catalogue.section[static_cast<std::size_t>(sectionBand(valueOf(t.hwOverB)))]);
}

// In compression without a grade, the test for detailing alone; else Vu
// against the force checked (on the shown text) and, in tension, the
// stirrups' term against its floor; then ρsv. How far the check went, or
// nothing where a shown text does not read back.
template <class Num>
std::optional<CheckReach>
judgeCapacity(const CheckContext& context, const ColumnFamily::Inputs& own,
              const ColumnFamily::Terms<Num>& t, const Worksheet<Num>& sheet, CheckOutcome& outcome)
{
    const ColumnClauses& clauses = context.edition.column->clauses;
    const WarningCatalogue& catalogue = context.catalogue;
    ShearCheckResult& result = outcome.result;
    // ρsv is formatted first. Where it does not read back, the whole judgement yields nothing,
    // before any other box is set.
    ShownNumber shownPsv = formatShown(valueOf(t.psv), 4);
    if (!shownPsv.value)
        return std::nullopt;
    CheckReach reach = CheckReach::Capacity;
    // Only an ungraded member in compression can be settled by detailing alone. There V ≤ Vcn
    // skips the Vu comparison, and no Vu box is set.
    if (own.grade == 0 && !own.tension &&
        judgeRule(sheet, outcome, WarningId::Detailing, {valueOf(t.V)}, Relation::AtMost,
                  {valueOf(t.Vcn)}, clauses.detailing)) {
        result.warn(WarningId::Detailing, catalogue.columnDetailing);
        reach = CheckReach::Detailing;
    } else {
        ShownNumber shownVu = formatShown(valueOf(t.Vu), 2);
        if (!shownVu.value)
            return std::nullopt;
        const std::string_view clause = own.grade     ? clauses.seismicCapacity
                                        : own.tension ? clauses.tension
                                                      : clauses.compression;
        // Both sides are in kN: the checked force against Vu read back from its two-place text, so
        // the verdict matches the printed Vu.
        const bool carried = judgeRule(sheet, outcome, WarningId::Capacity, {t.checked},
                                       Relation::AtMost, {*shownVu.value, shownVu.text}, clause);
        result.set(ResultBox::vu, std::move(shownVu.text));
        if (!carried)
            result.warn(WarningId::Capacity,
                        own.grade ? (own.tension ? catalogue.columnSeismicTensionCapacity
                                                 : catalogue.columnSeismicCapacity)
                                  : (own.tension ? catalogue.columnTensionCapacity
                                                 : catalogue.columnCapacity));
        // The tension floor is judged only in tension, whatever the result of the capacity
        // comparison.
        if (own.tension && !judgeRule(sheet, outcome, WarningId::TensionFloor, {valueOf(t.Tsv)},
                                      Relation::AtLeast, {valueOf(t.tensionFloor)},
                                      own.grade ? clauses.seismicTension : clauses.tension))
            result.warn(WarningId::TensionFloor, catalogue.tensionFloor);
    }
    result.set(ResultBox::psv, std::move(shownPsv.text));
    return reach;
}

// What the working says of a bar or ratio left empty: the rule's term it
// leaves out.
template <class Num>
void noteLeftOut(const ColumnRule& rule, const ColumnNumbers& e, Worksheet<Num>& sheet)
{
    if constexpr (Worksheet<Num>::keepsNotes) {
        // Each empty input leaves its term out of the limit, and the working says which term that
        // is.
        const std::string clause = "（第 " + std::string(rule.clauses.stirrups) + " 条）。";
        if (!e.dl)
            sheet.note("未输入 dl：箍筋最大间距未计纵向钢筋直径一项" + clause);
        if (!e.dlmax)
            sheet.note("未输入 dl,max：箍筋最小直径未计纵向钢筋最大直径的 1/4" + clause);
        if (!e.rhoc)
            sheet.note("未输入 ρc：未按全部纵向钢筋配筋率大于 " + workingNumber(rule.heavyRatio) +
                       "% 的要求验算" + clause);
    }
}

// Without a grade, the spacing and diameter every column's stirrups keep to.
template <class Num>
void judgeStirrups(const CheckContext& context, const ColumnFamily::Inputs& own,
                   const ColumnMember& member, const InputNumbers& numbers, Worksheet<Num>& sheet,
                   CheckOutcome& outcome)
{
    const ColumnRule& rule = *context.edition.column;
    const std::string_view clause = rule.clauses.stirrups;
    const WarningCatalogue& catalogue = context.catalogue;
    // The notes flag is passed on so that columnStirrupLimits builds formula texts only for a
    // sheet that keeps notes.
    const ColumnStirrupLimits limits =
        columnStirrupLimits(rule, member, Worksheet<Num>::keepsNotes);
    const double smax = limitLine(Quantity::smax, limits.spacing, clause, sheet);
    const double dmin = limitLine(Quantity::dmin, limits.diameter, clause, sheet);
    // These quantities hold the plain limits here. Under a grade, judgeHingeZone fills the same
    // fields with the hinge-zone limits.
    outcome.quantities.smax = smax;
    outcome.quantities.dmin = dmin;
    noteLeftOut(rule, own.e, sheet);
    // Spacing must not exceed smax and diameter must not fall below dmin. Each failure adds its
    // own warning with the limit filled in.
    if (!judgeRule(sheet, outcome, WarningId::Spacing, {numbers.s}, Relation::AtMost, {smax},
                   clause))
        outcome.result.warn(WarningId::Spacing,
                            filledIn(catalogue.columnSpacing, workingNumber(smax)));
    if (!judgeRule(sheet, outcome, WarningId::Diameter, {numbers.d}, Relation::AtLeast, {dmin},
                   clause))
        outcome.result.warn(WarningId::Diameter,
                            filledIn(catalogue.columnDiameter, workingNumber(dmin)));
}

// What the working says of the hinge zone beside its lines: what the check
// leaves to the checker and what it does not cover.
template <class Num>
void noteHingeZone(const ColumnRule& rule, const ColumnGradeRow& row, const ColumnMember& member,
                   const HingeZone& zone, Worksheet<Num>& sheet)
{
    if constexpr (Worksheet<Num>::keepsNotes) {
        const ColumnClauses& clauses = rule.clauses;
        const auto cite = [](std::string_view clause) {
            return "（第 " + std::string(clause) + " 条）";
        };
        // The plain limits are worked out again without formula texts, only to be listed. Under a
        // grade they are not judged.
        const ColumnStirrupLimits plain = columnStirrupLimits(rule, member, false);
        sheet.note("s、d 按柱端加密区验算；非加密区及第 " + std::string(clauses.stirrups) +
                   " 条的要求（s ≤ " + workingNumber(plain.spacing.value) + " mm，d ≥ " +
                   workingNumber(plain.diameter.value) + " mm）列出，不作判断。");
        if (zone.raised)
            sheet.note("加密区箍筋最大间距放宽到 " + workingNumber(rule.raisedCap) +
                       " mm，须箍筋肢距满足要求，请核对施工图" + cite(clauses.hinge) + "。");
        // Without a zone length, the note still says whether the zone takes the full height.
        if (!zone.length)
            sheet.note(std::string(zone.fullHeight ? "加密区取柱全高；" : "") +
                       "未输入 Hn：未给出加密区长度" + cite(clauses.hingeLength) + "。");
        else if (zone.fullHeight)
            sheet.note("加密区取柱全高" + cite(clauses.hingeLength) + "。");
        sheet.note("加密区箍筋肢距不宜大于 " + workingNumber(zone.legSpacing) + " mm" +
                   cite(clauses.legSpacing) + "；体积配箍率 λv 请另行核对" +
                   cite(clauses.volumetricRatio) + "。");
        if (zone.outside)
            sheet.note("非加密区箍筋间距不宜大于 " + workingNumber(row.outsidePerDl) + "dl = " +
                       workingNumber(*zone.outside) + " mm" + cite(clauses.outsideHinge) + "。");
        if (!member.dl)
            sheet.note("未输入 dl：加密区箍筋最大间距未计纵向钢筋直径一项" + cite(clauses.hinge) +
                       "。");
        sheet.note("未包括 9 度设防的一级框架和框支柱。");
    }
}

// Under a grade: the hinge zone's spacing and diameter, and in compression
// the axial compression ratio against its limit, compared as shown.
template <class Num>
void judgeHingeZone(const CheckContext& context, const ColumnFamily::Inputs& own,
                    const ColumnFamily::Terms<Num>& t, const ColumnMember& member,
                    const InputNumbers& numbers, Worksheet<Num>& sheet, CheckOutcome& outcome)
{
    const ColumnRule& rule = *context.edition.column;
    const ColumnClauses& clauses = rule.clauses;
    const WarningCatalogue& catalogue = context.catalogue;
    ShearCheckResult& result = outcome.result;
    const HingeZone zone = hingeZone(rule, *own.row, member, Worksheet<Num>::keepsNotes);
    // A zone length exists only where columnHingeZone could derive one. Without it, no length line
    // is written and the quantity stays unset.
    if (zone.length)
        outcome.quantities.hingeLength =
            limitLine(Quantity::columnHingeLength, *zone.length, clauses.hingeLength, sheet);
    const double spacing = limitLine(Quantity::hingeSpacing, zone.spacing, clauses.hinge, sheet);
    const double diameter = limitLine(Quantity::hingeDiameter, zone.diameter, clauses.hinge, sheet);
    outcome.quantities.smax = spacing;
    outcome.quantities.dmin = diameter;
    outcome.quantities.hingeLegSpacing = zone.legSpacing;
    noteHingeZone(rule, *own.row, member, zone, sheet);
    if (!judgeRule(sheet, outcome, WarningId::HingeSpacing, {numbers.s}, Relation::AtMost,
                   {spacing}, clauses.hinge))
        result.warn(WarningId::HingeSpacing,
                    filledIn(catalogue.columnHingeSpacing, workingNumber(spacing)));
    if (!judgeRule(sheet, outcome, WarningId::HingeDiameter, {numbers.d}, Relation::AtLeast,
                   {diameter}, clauses.hinge))
        result.warn(WarningId::HingeDiameter,
                    filledIn(catalogue.columnHingeDiameter, workingNumber(diameter)));
    // Tension members have no axial compression ratio to check, so the check ends after the
    // stirrups.
    if (own.tension)
        return;
    const std::optional<ColumnLimit> limit =
        axialRatioLimit(rule, *own.row, member, Worksheet<Num>::keepsNotes);
    // A grade row with no axial-ratio limit for this member skips the check without a line.
    if (!limit)
        return;
    limitLine(Quantity::axialRatioLimit, *limit, clauses.axialRatio, sheet);
    // The ratio is compared as read back from its three-place text, so the verdict matches the
    // shown ratio. Where it does not read back, the limit line stays but nothing is judged.
    const ShownNumber ratio = formatShown(valueOf(t.axialRatio), 3);
    if (!ratio.value)
        return;
    outcome.quantities.axialRatioLimit = limit->value;
    if (!judgeRule(sheet, outcome, WarningId::AxialRatio, {*ratio.value, ratio.text},
                   Relation::AtMost, {limit->value}, clauses.axialRatio))
        result.warn(WarningId::AxialRatio,
                    filledIn(catalogue.axialRatio, {ratio.text, workingNumber(limit->value)}));
}

template <class Num>
std::optional<Verdict> ColumnFamily::judge(const CheckContext& context, const Inputs& own,
                                           const Terms<Num>& t, const InputNumbers& numbers,
                                           Worksheet<Num>& sheet, CheckOutcome& outcome)
{
    // The section is judged first and never stops the rest. Only a shown text that fails to read
    // back in judgeCapacity ends the judgement with no verdict.
    judgeSection(context, own, t, sheet, outcome);
    const std::optional<CheckReach> reach = judgeCapacity(context, own, t, sheet, outcome);
    if (!reach)
        return std::nullopt;
    const ColumnMember member = memberOf(own, numbers, t.rawLambda);
    // Exactly one of the stirrup checks runs: the plain limits without a grade, the hinge zone
    // under one.
    if (own.grade == 0)
        judgeStirrups(context, own, member, numbers, sheet, outcome);
    else
        judgeHingeZone(context, own, t, member, numbers, sheet, outcome);
    std::optional<double> utilisation;
    // A member settled by detailing alone reports no utilisation.
    if (*reach == CheckReach::Capacity)
        utilisation = valueOf(t.utilisation);
    return Verdict{*reach, context.edition.columnWorkingOrder, utilisation};
}

} // namespace

template <class Num>
void runColumnRule(const CheckContext& context, const InputTexts& texts, Worksheet<Num>& sheet,
                   CheckOutcome& outcome)
{
    // ColumnFamily supplies the hooks, and runFamily carries a check through them in turn.
    runFamily<ColumnFamily>(context, texts, sheet, outcome);
}

// Explicit instantiations for the plain and the traced worksheet. They let the templates above
// stay in this file.
template void runColumnRule(const CheckContext&, const InputTexts&, Worksheet<double>&,
                            CheckOutcome&);
template void runColumnRule(const CheckContext&, const InputTexts&, Worksheet<Traced>&,
                            CheckOutcome&);

} // namespace tovrane::check_frame
