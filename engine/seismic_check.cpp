/*
 * Checks the seismic end of a frame beam as one family of the shared frame: runFamily drives
 * SeismicFamily through readFirst, workOut, keep and judge. readFirst takes the seismic grade from
 * the context and reads the six optional seismic inputs before the common ones, because whether V
 * may be left empty depends on the end moments. workOut writes each quantity as a line of the
 * sheet, in formula order: strengths, the design shear, h0, the section limit, the capacity
 * divided by γRE, the stirrup ratios and the hinge zone's limits. judge compares them clause by
 * clause, always on the texts the result boxes show. Everything is a template over the number
 * type, so one body serves both the plain double run and the traced working.
 */
#include "engine/seismic_check.h"
#include "engine/check_family.h"

#include "engine/concrete_grades.h"
#include "engine/number_text.h"
#include "engine/run_family.h"
#include "engine/shear_quantities.h"
#include "engine/shown_text.h"
#include "engine/warning_catalogue.h"

#include <algorithm>
#include <cmath>

namespace tovrane {

// The largest leg spacing in the hinge zone, in mm. Where the grade row says so, it grows to 20 ×
// the stirrup diameter; a positive edition cap then bounds it, and a cap of 0 means no cap. For
// example, legSpacing 200 and d = 12 give max(200, 240) = 240, and a cap of 300 leaves 240.
double hingeLegSpacing(const SeismicRule& seismic, const SeismicGradeRow& row, double d)
{
    const double own = row.legSpacingGrowsWithD ? std::max(row.legSpacing, 20 * d) : row.legSpacing;
    return seismic.legSpacingCap > 0 ? std::min(own, seismic.legSpacingCap) : own;
}

namespace check_frame {
namespace {

// The seismic inputs, each given or not.
struct SeismicNumbers {
    // Each field stays nullopt when its text is empty, so later code can tell "not given" from any
    // number, zero included.
    std::optional<double> ln, mbl, mbr, vgb, dl, rhol;
};

// Pairs an input's position with the member it fills, so a single loop can convert all six inputs.
struct SeismicField {
    std::size_t index; // in kInputFields and InputTexts
    std::optional<double> SeismicNumbers::*number;
};

// This order is the order of conversion, so it decides which unreadable field gets reported when
// several are wrong.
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
// The clear span is also in kDesignShearInputs. readSeismicInputs leaves it out of the count and
// tests it separately, because it may be given on its own.
constexpr std::size_t kSpan = inputIndex(&DesignInputs::ln);

// The seismic inputs as numbers, or the warning that ends the check: a text
// that is no number, a span or bar not above 0, or some of the design
// shear's inputs without the rest.
std::optional<InputProblem> readSeismicInputs(const InputTexts& texts,
                                              const WarningCatalogue& catalogue,
                                              SeismicNumbers& numbers)
{
    // An empty text is skipped and stays nullopt. Any other text must convert, or the check ends
    // with that field's name and text.
    for (const SeismicField& field : kSeismicNumbers) {
        if (texts[field.index].empty())
            continue;
        const std::optional<double> number = toNumber(texts[field.index]);
        if (!number)
            return InputProblem{
                WarningId::NotANumber,
                warning::notANumber(kInputFields[field.index].name, texts[field.index])};
        // Writes through the member pointer, so every field in kSeismicNumbers lands in its own
        // member.
        numbers.*field.number = *number;
    }
    // Counts only Mbl, Mbr and VGb. The span is the element skipped, so at most 3 can be counted.
    const auto given = std::ranges::count_if(kDesignShearInputs, [&](std::size_t index) {
        return index != kSpan && !texts[index].empty();
    });
    // The only accepted sets are none of the three, or all three together with ln. For example,
    // Mbl and Mbr typed with VGb and ln empty give given = 2, which is partly. All three typed
    // with ln empty is also partly.
    const bool partly =
        given != 0 && (given != std::ssize(kDesignShearInputs) - 1 || texts[kSpan].empty());
    if (partly) {
        // Collects the name of every empty field among the four, ln included, joined by the list
        // separator. The warning therefore names everything still to fill in.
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
    // ln and dl must exceed 0. Testing !(v > 0) also rejects a NaN that toNumber might return.
    for (const auto& [name, value] : {std::pair{"ln", numbers.ln}, std::pair{"dl", numbers.dl}}) {
        if (value && !(*value > 0))
            return InputProblem{WarningId::NotPositive, warning::notPositive(name)};
    }
    // rhol may be 0 but not negative, so it is tested apart from ln and dl.
    if (numbers.rhol && *numbers.rhol < 0)
        return InputProblem{WarningId::NotPositive, warning::notNegative("rhol")};
    // On success the all-or-none rule holds. Wherever mbl is set, mbr, vgb and ln are set too, and
    // the later code dereferences them relying on this.
    return std::nullopt;
}

// The design shear's terms and the checked force.
template <class Num> struct DesignShear {
    // Set only when Vb is worked out from the moments. judgeSection fills the Vb box only then.
    std::optional<std::string> shownVb; // kN, as shown, when worked out from the moments
    double checked = 0;                 // the force checked, kN as shown
    Num V{};                            // the same in N
};

// V as typed, where it is not worked out from the end moments: said to be
// the design shear already raised, or the fourth grade's own.
template <class Num>
void typedShear(const SeismicRule& seismic, const SeismicGradeRow& row, const InputNumbers& numbers,
                const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet, DesignShear<Num>& shear)
{
    // numbers.vv is already a magnitude here, because inWorkingType took fabs of it in place
    // before the working began.
    shear.checked = numbers.vv;
    shear.V = sheet.line(Quantity::V, formula::shearForce(x.vv));
    // Notes exist only on sheets that keep them (the traced one), so the plain run builds no
    // strings.
    if constexpr (Worksheet<Num>::keepsNotes) {
        const std::string clause = "（第 " + std::string(seismic.clauses.designShear) + " 条）。";
        // A grade row whose etaVb is 0 has no raising factor, and its note says V is checked as
        // typed. Any other grade reaches here only because the moments were left out.
        if (row.etaVb == 0)
            sheet.note("抗震等级为四级，剪力设计值 V 按输入值验算" + clause);
        else // the window's way, without the end moments
            sheet.note("未输入梁端弯矩：V 按输入值验算，应已是按强剪弱弯调整（ηvb = " +
                       workingNumber(row.etaVb) + "）后的梁端剪力设计值" + clause);
    }
}

// ΣMb: the two end moments' magnitudes added, or the larger alone where
// both hog and the grade takes the smaller as zero.
template <class Num>
Num momentSum(const SeismicGradeRow& row, std::string_view clause, const SeismicNumbers& e,
              Worksheet<Num>& sheet)
{
    // Both ends count as hogging only when both moments are negative. For example, Mbl = −120 and
    // Mbr = −80 give 120 where the row takes the larger, and 200 otherwise.
    const bool bothHogging = *e.mbl < 0 && *e.mbr < 0;
    Num sum;
    // The formula text and its substituted form are built only inside the lambda that written
    // calls, so building them costs nothing on a plain sheet.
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
        // Each magnitude is named as an input in the sheet's force unit, so a kN working writes
        // the moments as typed.
        const ForceUnit forces = sheet.forces();
        sum = namedInput<Num>("|Mbl|", std::fabs(*e.mbl), magnitudeText(*e.mbl), forces) +
              namedInput<Num>("|Mbr|", std::fabs(*e.mbr), magnitudeText(*e.mbr), forces);
        if (Worksheet<Num>::keepsNotes && bothHogging)
            sheet.note("两端弯矩均为负弯矩，两者绝对值相加，偏于安全（第 " + std::string(clause) +
                       " 条）。");
    }
    // The sum is written as its own line, cited to the design-shear clause.
    return sheet.line(Quantity::sumMb, sum, clause);
}

// Vb = ηvb ΣMb / ln + VGb from the end moments, and the force checked: the
// larger of V typed and Vb as shown, or V typed alone. False where Vb's
// shown text does not read back.
template <class Num>
bool designShear(const SeismicRule& seismic, const SeismicGradeRow& row, const SeismicNumbers& e,
                 const InputNumbers& numbers, bool forceTyped, const BasicInputNumbers<Num>& x,
                 Worksheet<Num>& sheet, DesignShear<Num>& shear)
{
    // This test must stay the same as the one for fromMoments in readFirst. Otherwise a check
    // allowed to leave V empty would fall back to the typed V.
    if (!(e.mbl && row.etaVb > 0)) {
        typedShear(seismic, row, numbers, x, sheet, shear);
        return true;
    }
    // Past this point mbl is set, so mbr, vgb and ln are set as well, by the all-or-none rule of
    // readSeismicInputs.
    const std::string_view clause = seismic.clauses.designShear;
    const ForceUnit forces = sheet.forces();
    const Num eta = sheet.line(Quantity::etaVb, constant<Num>(row.etaVb), clause);
    const Num sum = momentSum(row, clause, e, sheet);
    // ln is typed in mm, the same unit as h in the ln / h ratio, and is divided by 1000 into
    // metres so that ΣMb / ln comes out as a force. For example, ηvb 1.2, ΣMb 200 and ln 5000 give
    // 1.2 × 200 / 5 = 48, and VGb 60 makes Vb 108.
    const Num ln = sheet.line(
        Quantity::ln, namedInput<Num>("ln", *e.ln, numberText(*e.ln), forces) / constant<Num>(1000),
        clause);
    // Analyses give the gravity shear with its sign; its magnitude is added.
    const Num vgb = namedInput<Num>(
        "VGb", std::fabs(*e.vgb),
        [v = *e.vgb] { return v < 0 ? "|" + workingNumber(v) + "|" : workingNumber(v); }, forces);
    // Vb is in kN at this point. It is converted to N only at the V line below.
    const Num vb = sheet.line(Quantity::Vb, eta * sum / ln + vgb, clause);
    // The later comparisons use the value Vb shows to two decimals. A shown text that does not
    // read back returns false, and workOut then stops with OutOfRange.
    const ShownNumber shown = formatShown(valueOf(vb), 2);
    if (!shown.value)
        return false;
    shear.shownVb = shown.text;
    // An empty V counts as 0, so the moments alone decide. A typed V that is larger than Vb
    // overrides it.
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
    // The checked force in kN is scaled into N for the working. This V is the one compared with
    // Vmax.
    shear.V = sheet.line(Quantity::V, unitFactor<Num>(1000) * larger);
    return true;
}

// The hinge zone's length, largest spacing and smallest diameter, each a
// line of the working with how it was reached.
template <class Num> struct HingeLimits {
    Num length{}, spacing{}, diameter{};
    // Kept as a plain double because it goes only into a note and into the kept quantities, never
    // into a formula line.
    double legSpacing = 0; // the largest leg spacing, mm
};

// The hinge zone's length: the grade's multiple of h, at least the least length.
template <class Num>
Num hingeLength(const SeismicRule& seismic, const SeismicGradeRow& row, double h,
                Worksheet<Num>& sheet)
{
    // For example, a multiple of 1.5 with h = 600 and a least length of 500 gives max(900, 500) =
    // 900 mm.
    const double length = std::max(row.hingeLengthPerH * h, seismic.hingeLeastLength);
    return sheet.line(Quantity::hingeLength,
                      written<Num>(length,
                                   [&] {
                                       const std::string least =
                                           workingNumber(seismic.hingeLeastLength);
                                       const std::string factor =
                                           workingNumber(row.hingeLengthPerH);
                                       return std::pair{"max(" + factor + " × h, " + least + ")",
                                                        "max(" + factor + " × " + workingNumber(h) +
                                                            ", " + least + ")"};
                                   }),
                      seismic.clauses.hingeTable);
}

// The hinge zone's largest spacing: h / 4, the grade's multiple of dl where
// dl is given, and the grade's cap, raised for heavy stirrups of many legs
// where the grade allows.
template <class Num>
Num hingeSpacing(const SeismicRule& seismic, const SeismicGradeRow& row, bool raised,
                 const SeismicNumbers& e, double h, Worksheet<Num>& sheet)
{
    // A raised spacing replaces the grade's cap with the edition's raised cap. h / 4 and the dl
    // term still apply.
    const double cap = raised ? seismic.raisedSpacingCap : row.spacingCap;
    // For example, h = 600 and a cap of 100 give min(150, 100) = 100. A multiple of 8 with dl = 20
    // adds 160, which leaves 100.
    double spacing = std::min(h / 4, cap);
    // Without dl the limit has no bar-diameter term. noteHinge then says so in the working.
    if (e.dl)
        spacing = std::min(spacing, row.spacingPerDl * *e.dl);
    return sheet.line(Quantity::hingeSpacing,
                      written<Num>(spacing,
                                   [&] {
                                       const std::string perDl = workingNumber(row.spacingPerDl);
                                       std::string formula = "min(h / 4, ";
                                       std::string substituted =
                                           "min(" + workingNumber(h) + " / 4, ";
                                       if (e.dl) {
                                           formula += perDl + " × dl, ";
                                           substituted +=
                                               perDl + " × " + workingNumber(*e.dl) + ", ";
                                       }
                                       formula += workingNumber(cap) + ")";
                                       substituted += workingNumber(cap) + ")";
                                       return std::pair{formula, substituted};
                                   }),
                      seismic.clauses.hingeTable);
}

// The hinge zone's smallest diameter: the grade's, larger where the tension
// ratio is heavy, and never below the edition's own at this height.
template <class Num>
Num hingeDiameter(const EditionRule& edition, const SeismicGradeRow& row, const SeismicNumbers& e,
                  double h, Worksheet<Num>& sheet)
{
    const SeismicRule& seismic = *edition.seismic;
    // A ratio not given never counts as heavy. The ratio is compared as a percentage, the unit the
    // note writes it in.
    const bool heavy = e.rhol && *e.rhol > seismic.heavyTensionRatio;
    const double own = row.dmin + (heavy ? seismic.heavyExtraD : 0);
    const DiameterRow* nonSeismicRow = rowForHeight(edition.diameter, h);
    // Where the edition's diameter table has no row for this height, its term is 0, so the grade's
    // own diameter decides.
    const double nonSeismic = nonSeismicRow ? nonSeismicRow->dmin : 0;
    return sheet.line(Quantity::hingeDiameter,
                      written<Num>(std::max(own, nonSeismic),
                                   [&] {
                                       const std::string table =
                                           workingNumber(row.dmin) +
                                           (heavy ? " + " + workingNumber(seismic.heavyExtraD)
                                                  : "");
                                       const std::string text =
                                           "max(" + table + ", " + workingNumber(nonSeismic) + ")";
                                       return std::pair{"max(" + table + ", dmin(h))", text};
                                   }),
                      seismic.clauses.hingeTable);
}

// What the working says of the hinge zone beside its lines: the inputs left
// out, a raised spacing and the rules the check leaves to the drawing.
template <class Num>
void noteHinge(const SeismicRule& seismic, const SeismicNumbers& e, bool raised,
               const HingeLimits<Num>& limits, Worksheet<Num>& sheet)
{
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
        sheet.note(
            "加密区长度 " + workingNumber(valueOf(limits.length)) + " mm 内箍筋肢距不宜大于 " +
            workingNumber(limits.legSpacing) + " mm，第一个箍筋距框架节点边缘不大于 " +
            workingNumber(seismic.firstStirrupFromFace) +
            " mm；加密区以外箍筋间距不宜大于加密区间距的 2 倍，并满足非抗震的最大间距和最小直径（" +
            hinge + "）。");
    }
}

// Works out the three hinge limits as lines of the working, then adds the leg spacing and the
// notes. The raised spacing needs a grade that allows it, a positive raised cap, a stirrup
// diameter above the threshold and enough legs.
template <class Num>
HingeLimits<Num> hingeLimits(const EditionRule& edition, const SeismicGradeRow& row,
                             const SeismicNumbers& e, const InputNumbers& numbers,
                             Worksheet<Num>& sheet)
{
    const SeismicRule& seismic = *edition.seismic;
    // Uses the plain numbers, not the traced ones: d and n decide a case here and are never a term
    // of a formula.
    const bool raised = row.spacingMayRise && seismic.raisedSpacingCap > 0 &&
                        numbers.d > seismic.raiseAboveD && numbers.n >= seismic.raiseFromLegs;
    HingeLimits<Num> limits;
    limits.length = hingeLength(seismic, row, numbers.h, sheet);
    limits.spacing = hingeSpacing(seismic, row, raised, e, numbers.h, sheet);
    limits.diameter = hingeDiameter(edition, row, e, numbers.h, sheet);
    limits.legSpacing = hingeLegSpacing(seismic, row, numbers.d);
    noteHinge(seismic, e, raised, limits, sheet);
    return limits;
}

// The seismic end's family: the grade and the seismic inputs read first,
// since the end moments decide whether V may be left empty.
struct SeismicFamily : FamilyDefaults {
    // Reserves room for the ten or so steps a seismic result usually holds, up from the default of
    // six.
    static constexpr std::size_t kUsualSteps = 10;

    struct Inputs {
        int grade = 0;
        const SeismicGradeRow* row = nullptr;
        SeismicNumbers e;
        bool forceTyped = false;
        // The one flag that decides whether the common reading may accept an empty force, through
        // forceMayBeEmpty.
        bool fromMoments = false; // V is worked out from the end moments
    };

    template <class Num> struct Terms : CommonTerms<Num> {
        DesignShear<Num> shear;
        // The ratio as shown. It stays nullopt when ln is not given or when its shown text does
        // not read back.
        std::optional<double> spanDepth; // ln / h as shown, when ln is given
        bool shortSpan = false;
        Num gammaRE{}, limit{}, Vmax{}, lambda{}, coefficient{}, Vc{}, Asv{}, Tsv{}, Vu{},
            utilisation{};
        HingeLimits<Num> hinge;

        // Tests only the quantities the judgement needs. λ, γRE and the limit coefficient are left
        // out, and an infinite V / Vu is dealt with when the check closes.
        bool allFinite() const
        {
            return std::ranges::all_of(
                std::initializer_list<double>{valueOf(this->V), valueOf(this->h0), valueOf(Vmax),
                                              valueOf(coefficient), valueOf(Vc), valueOf(Asv),
                                              valueOf(Tsv), valueOf(Vu), valueOf(this->psv),
                                              valueOf(this->psvmin)},
                [](double v) { return std::isfinite(v); });
        }
    };

    static std::optional<InputProblem> readFirst(const CheckContext& context,
                                                 const InputTexts& texts, Inputs& own)
    {
        // The grade was parsed once by the dispatcher. A missing grade, or one that offer flags
        // for this edition and family, ends the check with the grade text as typed.
        const std::optional<int> grade = context.seismicGrade;
        if (!grade || offer(context.edition, Family::SeismicEnd, *grade))
            return InputProblem{
                WarningId::SeismicGrade,
                filledIn(context.catalogue.seismicGrade, shownText(texts[kSeismicGradeField]))};
        own.grade = *grade;
        own.row = &seismicGradeRow(*grade);
        if (std::optional<InputProblem> failed = readSeismicInputs(texts, context.catalogue, own.e))
            return failed;
        // Only whether the V text is empty is recorded here. Its number is read later with the
        // common inputs.
        own.forceTyped = !texts[kForce].empty();
        // Needs the row, so it can be worked out only after the grade has been found.
        own.fromMoments = own.e.mbl && own.row->etaVb > 0;
        return std::nullopt;
    }
    static bool forceMayBeEmpty(const Inputs& own) { return own.fromMoments; }

    template <class Num>
    static std::optional<InputProblem>
    workOut(const CheckContext& context, const Inputs& own, const ConcreteGrade* grade,
            const InputNumbers& numbers, const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet,
            Terms<Num>& t);

    template <class Num>
    static void keep(const Terms<Num>& t, const Inputs& own, const InputNumbers& numbers,
                     CheckQuantities& q);

    template <class Num>
    static std::optional<Verdict> judge(const CheckContext& context, const Inputs& own,
                                        const Terms<Num>& t, const InputNumbers& numbers,
                                        Worksheet<Num>& sheet, CheckOutcome& outcome);
};

// The section limit: ln / h where ln is given, γRE and Vmax.
template <class Num>
void workOutSectionLimit(const SeismicRule& seismic, const SeismicNumbers& e,
                         const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet,
                         SeismicFamily::Terms<Num>& t)
{
    // The clauses are kept in a local only so that each line can cite its own clause number.
    const SeismicClauses& clauses = seismic.clauses;
    if (e.ln) {
        // ln and h are both in mm, so the ratio has no unit. It is taken as shown, so a judgement
        // and its box agree.
        const Num ratio = sheet.line(
            Quantity::lnOverH,
            namedInput<Num>("ln", *e.ln, numberText(*e.ln), sheet.forces()) / x.h, clauses.section);
        t.spanDepth = shownValue(Quantity::lnOverH, valueOf(ratio));
    }
    // Without ln the beam never counts as short, so the long-span coefficient applies.
    t.shortSpan = t.spanDepth && *t.spanDepth <= seismic.shortSpanUpTo;
    if (Worksheet<Num>::keepsNotes && !t.spanDepth)
        sheet.note("未输入 ln：截面限制取 " + workingNumber(seismic.longSpanLimit) +
                   "，未验算跨高比（第 " + std::string(clauses.section) + "、" +
                   std::string(clauses.spanDepth) + " 条）；跨高比不大于 " +
                   workingNumber(seismic.shortSpanUpTo) + " 的梁应输入 ln。");
    t.gammaRE = sheet.line(Quantity::gammaRE, constant<Num>(seismic.gammaRE), clauses.capacity);
    t.limit =
        sheet.line(Quantity::limitCoefficient,
                   constant<Num>(t.shortSpan ? seismic.shortSpanLimit : seismic.longSpanLimit),
                   clauses.section);
    // Writes a note when the edition has no short-span coefficient of its own and the value comes
    // from the named source.
    if (Worksheet<Num>::keepsNotes && t.shortSpan && !seismic.writesShortSpanLimit)
        sheet.note("ln/h ≤ " + workingNumber(seismic.shortSpanUpTo) + "：本规范第 " +
                   std::string(clauses.section) + " 条只给出跨高比大于 " +
                   workingNumber(seismic.shortSpanUpTo) + " 的梁的 " +
                   workingNumber(seismic.longSpanLimit) + "，本梁不在其内；按 " +
                   std::string(seismic.shortSpanSource) + "取 " +
                   workingNumber(seismic.shortSpanLimit) + "，偏于安全。");
    // Vmax is in N: a coefficient times N/mm² times mm², so it is compared directly with V, which
    // is also in N.
    t.Vmax = sheet.line(Quantity::shearLimit, t.limit * t.betaC * t.fc * x.b * t.h0 / t.gammaRE,
                        clauses.section);
}

// The capacity under reversed loads, divided by γRE, and the stirrup ratios
// with the grade's minimum.
template <class Num>
void workOutCapacity(const EditionRule& edition, const CheckRule& rule, const SeismicGradeRow& row,
                     const BasicInputNumbers<Num>& x, Worksheet<Num>& sheet,
                     SeismicFamily::Terms<Num>& t)
{
    const SeismicRule& seismic = *edition.seismic;
    const SeismicClauses& clauses = seismic.clauses;
    const ConcreteCoefficient& coefficientRule = rule.concreteCoefficient;
    // λ is a line only when the coefficient comes from the shear span. Otherwise it stays 0, and
    // keep stores that 0.
    if (coefficientRule.fromShearSpan) {
        t.lambda =
            sheet.line(Quantity::lambda, formula::shearSpanRatio(x.aa, t.h0, coefficientRule),
                       clauses.capacity);
        t.coefficient =
            sheet.line(edition.concreteCoefficient,
                       formula::shearSpanCoefficient(t.lambda, coefficientRule), clauses.capacity);
    } else {
        t.coefficient = sheet.line(edition.concreteCoefficient,
                                   constant<Num>(coefficientRule.fixed), clauses.capacity);
    }
    // The concrete share reduces the coefficient's term for reversed loads. Vc stays in N.
    t.Vc = sheet.line(Quantity::Vc,
                      constant<Num>(seismic.concreteShare) * t.coefficient * t.ft * x.b * t.h0,
                      clauses.capacity);
    t.Asv = sheet.line(Quantity::Asv, formula::stirrupArea(x), clauses.capacity);
    t.Tsv = sheet.line(Quantity::Tsv, formula::stirrupTerm(t.fyv, x, t.h0), clauses.capacity);
    // With a factor of 1, Tsv is used as it is, and no product is written.
    const Num stirrups =
        rule.stirrupFactor == 1 ? t.Tsv : constant<Num>(rule.stirrupFactor) * t.Tsv;
    // The sum in N is divided by γRE and scaled into kN, the unit of the Vu box.
    t.Vu = sheet.line(Quantity::Vu, (t.Vc + stirrups) / t.gammaRE * unitFactor<Num>(0.001),
                      clauses.capacity);
    // V in N is scaled to kN to match Vu. A Vu near zero makes the ratio non-finite, and close
    // drops it.
    t.utilisation = sheet.line(Quantity::VOverVu, t.V * unitFactor<Num>(0.001) / t.Vu);
    t.psv = sheet.line(Quantity::psv, formula::stirrupRatioPercent(x), clauses.minRatio);
    t.psvmin = sheet.line(Quantity::psvmin,
                          formula::minimumStirrupRatioPercent(row.minimumRatio, t.ft, t.fyv),
                          clauses.minRatio);
}

// What the working says of the clauses the check leaves to the engineer.
template <class Num>
void noteWhatIsLeft(const SeismicClauses& clauses, const SeismicFamily::Inputs& own,
                    const InputNumbers& numbers, Worksheet<Num>& sheet)
{
    if constexpr (Worksheet<Num>::keepsNotes) {
        // Bent-up bars that are typed are noted as left out. keep stores Tsb as 0 for the same
        // reason.
        if (numbers.asb != 0)
            sheet.note("抗震验算不计弯起钢筋的受剪承载力（第 " + std::string(clauses.capacity) +
                       " 条）。");
        if (own.grade == 1)
            sheet.note("一级框架结构及 9 度设防时梁端剪力应按实配受弯承载力 1.1ΣMbua/ln + VGb "
                       "计算，本程序不计算，请将该值作为 V 输入（第 " +
                       std::string(clauses.designShear) + " 条）。");
        sheet.note("最小配箍率 " + workingNumber(own.row->minimumRatio) +
                   "ft/fyv 适用于梁全长，加密区以外的箍筋亦应满足（第 " +
                   std::string(clauses.minRatio) + " 条）。");
    }
}

// The working, each quantity a line, in the order the formulas need them.
template <class Num>
std::optional<InputProblem>
SeismicFamily::workOut(const CheckContext& context, const Inputs& own, const ConcreteGrade* grade,
                       const InputNumbers& numbers, const BasicInputNumbers<Num>& x,
                       Worksheet<Num>& sheet, Terms<Num>& t)
{
    const EditionRule& edition = context.edition;
    const SeismicRule& seismic = *edition.seismic;
    // Fills only the Strengths base of the terms. The derived members are set by the steps below.
    static_cast<Strengths<Num>&>(t) = strengthLines(edition, grade, numbers, x, sheet);
    // The only failure before h0 is a Vb whose shown text does not read back.
    if (!designShear(seismic, *own.row, own.e, numbers, own.forceTyped, x, sheet, t.shear))
        return stopFor(WarningId::OutOfRange);
    t.V = t.shear.V;
    // h0 is tested before any line divides by it: λ uses h0, and so does the stirrup term.
    t.h0 = sheet.line(Quantity::h0, formula::effectiveDepth(x.h, x.a));
    if (const auto problem =
            depthProblem(valueOf(t.h0), context.rule.concreteCoefficient.fromShearSpan))
        return stopFor(*problem);
    workOutSectionLimit(seismic, own.e, x, sheet, t);
    workOutCapacity(edition, context.rule, *own.row, x, sheet, t);
    // Works from the plain h and d, after the capacity, so the hinge lines follow the capacity
    // lines in the working.
    t.hinge = hingeLimits(edition, *own.row, own.e, numbers, sheet);
    noteWhatIsLeft(seismic.clauses, own, numbers, sheet);
    return std::nullopt;
}

template <class Num>
void SeismicFamily::keep(const Terms<Num>& t, const Inputs& own, const InputNumbers&,
                         CheckQuantities& q)
{
    q.seismicGrade = own.grade;
    q.gammaRE = valueOf(t.gammaRE);
    q.limitCoefficient = valueOf(t.limit);
    q.shearLimit = valueOf(t.Vmax);
    q.lambda = valueOf(t.lambda);
    q.concreteCoefficient = valueOf(t.coefficient);
    q.Vc = valueOf(t.Vc);
    q.Tsv = valueOf(t.Tsv);
    q.Tsb = 0; // bent-up bars are not counted
    q.Vu = valueOf(t.Vu);
    q.smax = valueOf(t.hinge.spacing);
    q.dmin = valueOf(t.hinge.diameter);
    q.hingeLength = valueOf(t.hinge.length);
    q.hingeLegSpacing = valueOf(t.hinge.legSpacing);
    // 0 stands for "ln not given", since spanDepth is empty then.
    q.lnOverH = t.spanDepth.value_or(0);
}

// The span to depth, the design shear's box and the section limit.
template <class Num>
void judgeSection(const CheckContext& context, const SeismicFamily::Terms<Num>& t,
                  const Worksheet<Num>& sheet, CheckOutcome& outcome)
{
    const SeismicRule& seismic = *context.edition.seismic;
    const WarningCatalogue& catalogue = context.catalogue;
    ShearCheckResult& result = outcome.result;
    // The span-to-depth ratio is judged only when it is known. It must be at least the edition's
    // least ratio.
    if (t.spanDepth &&
        !judgeRule(sheet, outcome, WarningId::SpanDepth, {*t.spanDepth}, Relation::AtLeast,
                   {seismic.leastSpanDepth}, seismic.clauses.spanDepth))
        result.warn(WarningId::SpanDepth,
                    filledIn(catalogue.spanDepth, quantityText(Quantity::lnOverH, *t.spanDepth)));
    // The Vb box gets text only when Vb was worked out. Otherwise it keeps whatever it held.
    if (t.shear.shownVb)
        result.set(ResultBox::vb, std::string(*t.shear.shownVb));
    // Both sides are in N. A short span without a written coefficient gets its own warning text,
    // because there is no limit value to fill in.
    if (!judgeRule(sheet, outcome, WarningId::Section, {valueOf(t.V)}, Relation::AtMost,
                   {valueOf(t.Vmax)}, seismic.clauses.section))
        result.warn(WarningId::Section,
                    t.shortSpan && !seismic.writesShortSpanLimit
                        ? catalogue.seismicShortSpanSection
                        : filledIn(catalogue.seismicSection, workingNumber(valueOf(t.limit))));
}

// Vu against the force checked and the stirrup ratio against the grade's
// minimum, both on the shown texts; false where one does not read back.
template <class Num>
bool judgeCapacity(const CheckContext& context, const SeismicFamily::Inputs& own,
                   const SeismicFamily::Terms<Num>& t, const Worksheet<Num>& sheet,
                   CheckOutcome& outcome)
{
    const SeismicClauses& clauses = context.edition.seismic->clauses;
    const WarningCatalogue& catalogue = context.catalogue;
    // Vu is rounded to two decimals and the ratios to four. Every comparison below uses these
    // rounded values, so a pass never contradicts a shown box. Any text that does not read back
    // makes judge return nothing, and the check stops with OutOfRange.
    ShownNumber shownVu = formatShown(valueOf(t.Vu), 2);
    ShownNumber shownPsv = formatShown(valueOf(t.psv), 4);
    ShownNumber shownPsvmin = formatShown(valueOf(t.psvmin), 4);
    if (!shownVu.value || !shownPsv.value || !shownPsvmin.value)
        return false;
    ShearCheckResult& result = outcome.result;
    // The checked force (kN as shown) against the shown Vu. The box is filled after the judgement,
    // since its text is moved out.
    const bool carried =
        judgeRule(sheet, outcome, WarningId::Capacity, {t.shear.checked}, Relation::AtMost,
                  {*shownVu.value, shownVu.text}, clauses.capacity);
    result.set(ResultBox::vu, std::move(shownVu.text));
    if (!carried)
        result.warn(WarningId::Capacity, catalogue.seismicCapacity);
    // The stirrup ratio must be at least the grade's minimum. Both sides are compared as their
    // four-decimal shown texts.
    const bool enough =
        judgeRule(sheet, outcome, WarningId::MinRatio, {*shownPsv.value, shownPsv.text},
                  Relation::AtLeast, {*shownPsvmin.value, shownPsvmin.text}, clauses.minRatio);
    result.set(ResultBox::psv, std::move(shownPsv.text));
    result.set(ResultBox::psvmin, std::move(shownPsvmin.text));
    if (!enough)
        result.warn(WarningId::MinRatio,
                    filledIn(catalogue.seismicMinRatio, workingNumber(own.row->minimumRatio)));
    return true;
}

// The hinge zone's spacing and diameter, and the tension steel at the
// beam's end where its ratio is given.
template <class Num>
void judgeEnd(const CheckContext& context, const SeismicFamily::Inputs& own,
              const SeismicFamily::Terms<Num>& t, const InputNumbers& numbers,
              const Worksheet<Num>& sheet, CheckOutcome& outcome)
{
    const SeismicRule& seismic = *context.edition.seismic;
    const SeismicClauses& clauses = seismic.clauses;
    const WarningCatalogue& catalogue = context.catalogue;
    ShearCheckResult& result = outcome.result;
    // The plain values of the limits. The typed spacing and diameter are compared with them.
    const double spacing = valueOf(t.hinge.spacing);
    const double diameter = valueOf(t.hinge.diameter);
    if (!judgeRule(sheet, outcome, WarningId::HingeSpacing, {numbers.s}, Relation::AtMost,
                   {spacing}, clauses.hingeTable))
        result.warn(WarningId::HingeSpacing,
                    filledIn(catalogue.hingeSpacing, workingNumber(spacing)));
    if (!judgeRule(sheet, outcome, WarningId::HingeDiameter, {numbers.d}, Relation::AtLeast,
                   {diameter}, clauses.hingeTable))
        result.warn(WarningId::HingeDiameter,
                    filledIn(catalogue.hingeDiameter, workingNumber(diameter)));
    // The tension ratio is judged only when given. It must not exceed the edition's cap.
    if (own.e.rhol && !judgeRule(sheet, outcome, WarningId::TensionRatio, {*own.e.rhol},
                                 Relation::AtMost, {seismic.tensionRatioCap}, clauses.tensionRatio))
        result.warn(WarningId::TensionRatio,
                    filledIn(catalogue.tensionRatio, workingNumber(*own.e.rhol)));
}

// The steps, in the order the clauses are judged.
template <class Num>
std::optional<Verdict> SeismicFamily::judge(const CheckContext& context, const Inputs& own,
                                            const Terms<Num>& t, const InputNumbers& numbers,
                                            Worksheet<Num>& sheet, CheckOutcome& outcome)
{
    // The section is judged first, so its steps come first even when judgeCapacity later fails and
    // the working is cleared.
    judgeSection(context, t, sheet, outcome);
    if (!judgeCapacity(context, own, t, sheet, outcome))
        return std::nullopt;
    judgeEnd(context, own, t, numbers, sheet, outcome);
    // Reaching here means the capacity was judged. For a traced sheet, runFamily then writes the
    // capacity aside, and close stores V / Vu only if it is finite.
    return Verdict{CheckReach::Capacity, context.edition.seismicWorkingOrder,
                   valueOf(t.utilisation)};
}

} // namespace

// The seismic end's entry in the dispatcher's table. It only binds SeismicFamily to the shared
// frame.
template <class Num>
void runSeismicRule(const CheckContext& context, const InputTexts& texts, Worksheet<Num>& sheet,
                    CheckOutcome& outcome)
{
    runFamily<SeismicFamily>(context, texts, sheet, outcome);
}

// Instantiated for both sheet types the dispatcher uses: double for assessCheck and runCheck,
// Traced for explainCheck.
template void runSeismicRule(const CheckContext&, const InputTexts&, Worksheet<double>&,
                             CheckOutcome&);
template void runSeismicRule(const CheckContext&, const InputTexts&, Worksheet<Traced>&,
                             CheckOutcome&);

} // namespace check_frame
} // namespace tovrane
