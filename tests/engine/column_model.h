/*
 * Works out, apart from the engine, the steps the column shear check should give for one case
 * whose inputs are held as text by field name. expectedSteps reads fields through number and flag,
 * takes fc and ft from kConcretes by grade, and then goes in a fixed order. It finds the seismic
 * design shear vc when a seismic grade is set, then λ, the section limit, the capacity, psv, and
 * the stirrup limits. For seismic cases it also checks the hinge zone and the axial compression
 * ratio. Each result is appended as a Step in that order. fixed rounds values the way they are
 * shown, and several comparisons use that shown text. The newer and tension arguments switch
 * factor tables and the compression or tension form of the formulas.
 */
#pragma once

// The shear check of a rectangular member with axial force, written out
// once more from the clauses, apart from the engine: plain numbers, the
// rules in the order a designer applies them, and the steps the check
// should give. The tests run both on the same cases.

#include "step_matchers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tovrane::test::column {

// fc and ft, N/mm², of the grades the cases use.
struct Concrete {
    // grade must match the case's "c" field exactly; fc and ft are design strengths in N/mm².
    double grade, fc, ft;
};
// expectedSteps dereferences its find_if result directly, so every case must use one of these five
// grades.
inline constexpr Concrete kConcretes[] = {
    {25, 11.9, 1.27}, {30, 14.3, 1.43}, {40, 19.1, 1.71}, {70, 31.8, 2.14}, {80, 35.9, 2.22}};

// Rounds as printf's %.*f does, so fixed(89.0234, 2) gives "89.02"; the model compares these texts
// wherever the check compares shown values.
inline std::string fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The inputs of one case, by field name; a name absent is empty.
using Texts = std::map<std::string, std::string>;

// std::stod parses any other text. It throws when the text does not begin with a number, and it
// ignores trailing characters after one.
inline std::optional<double> number(const Texts& texts, const std::string& name)
{
    const auto found = texts.find(name);
    if (found == texts.end() || found->second.empty())
        return std::nullopt;
    return std::stod(found->second);
}

// A field counts as set only when its number is exactly 1; any other number reads false. An absent
// or empty field gives the opening value.
inline bool flag(const Texts& texts, const std::string& name, bool opening)
{
    const std::optional<double> value = number(texts, name);
    return value ? *value == 1 : opening;
}

// The steps of a check that gets past its inputs.
inline std::vector<Step> expectedSteps(bool newer, bool tension, const Texts& in)
{
    // These required fields are dereferenced without checking, so each case must supply them.
    const double b = *number(in, "b"), h = *number(in, "h"), a = *number(in, "a");
    const double grade = *number(in, "c");
    const Concrete concrete = *std::find_if(std::begin(kConcretes), std::end(kConcretes),
                                            [&](const Concrete& c) { return c.grade == grade; });
    const double fc = concrete.fc, ft = concrete.ft;
    // βc is 1 up to grade 50 and then falls linearly: grade 80 gives 1 − 30/150 = 0.8.
    const double betaC = grade <= 50 ? 1 : 1 - (grade - 50) / 150;
    // Under newer the stirrup strength is capped at 360; otherwise the 1e9 cap leaves it as typed.
    const double fyv = std::min(*number(in, "fyv"), newer ? 360.0 : 1e9);
    const double legs = *number(in, "n"), d = *number(in, "d"), s = *number(in, "s");
    // nn is in kN and only its size is used; whether the force is tension comes from the tension
    // argument, not from its sign.
    const double N = 1000 * std::fabs(*number(in, "nn"));
    // 0 means non-seismic; grades 1 to 4 index the factor tables below as seismic − 1.
    const int seismic = static_cast<int>(number(in, "seismic").value_or(0));
    const bool frame = flag(in, "frame", true), frameStructure = flag(in, "structure", true);
    const bool root = flag(in, "root", false), corner = flag(in, "corner", false);
    const std::optional<double> typed = number(in, "vv");
    const std::optional<double> dl = number(in, "dl"), dlmax = number(in, "dlmax");
    const std::optional<double> rhoc = number(in, "rhoc"), hn = number(in, "hn");
    const double h0 = h - a;
    std::vector<Step> steps;

    // The design shear of a seismic frame column, kN.
    std::optional<double> vc;
    const auto mct = number(in, "mct"), mcb = number(in, "mcb");
    const auto mcuat = number(in, "mcuat"), mcuab = number(in, "mcuab");
    if (seismic) {
        const int g = seismic - 1;
        const double etaFrame10[] = {1.5, 1.3, 1.2, 1.1}, etaOther10[] = {1.4, 1.2, 1.1, 1.1};
        const double eta02[] = {1.4, 1.2, 1.1, 1.0};
        const double root10[] = {1.7, 1.5, 1.3, 1.2}, root02[] = {1.5, 1.25, 1.15, 1.0};
        // The capacity route needs grade 1, a frame structure and both end capacities. hn must
        // then be given, because it is dereferenced.
        const bool fromCapacities = seismic == 1 && frameStructure && mcuat && mcuab;
        std::optional<double> byMoments, byCapacities;
        if (fromCapacities)
            byCapacities = 1.2 * (std::fabs(*mcuat) + std::fabs(*mcuab)) / (*hn / 1000);
        // Under newer the capacity route replaces the moment route. Otherwise both routes run and
        // the larger result is kept.
        if (mct && !(newer && fromCapacities)) {
            const double eta = newer ? (frameStructure ? etaFrame10[g] : etaOther10[g]) : eta02[g];
            const double rootFactor = root && frameStructure ? (newer ? root10[g] : root02[g]) : 1;
            // Example: newer, frame structure, grade 2, not root, mct 100, mcb 80, hn 3000 gives
            // 1.3 × 180 / 3 = 78 kN.
            byMoments = eta * (std::fabs(*mct) + rootFactor * std::fabs(*mcb)) / (*hn / 1000);
        }
        if (byMoments || byCapacities)
            vc = std::max(byMoments.value_or(0), byCapacities.value_or(0));
        // The corner factor applies at every grade under newer, but only at grades 1 and 2
        // otherwise.
        if (vc && corner && (newer || seismic <= 2))
            *vc *= 1.1;
    }
    double checked = typed.value_or(0);
    if (vc) {
        // The shown two-decimal vc, not the exact value, competes with the typed force. The larger
        // of the two becomes the force checked.
        const std::string shown = fixed(*vc, 2);
        steps.push_back({"vc", shown});
        checked = std::max(checked, std::stod(shown));
    }
    const double V = 1000 * checked;

    // λ as found and as held.
    double lambda;
    // The order of choice is: a typed λ; for a frame with mc given, Mc/(V h0), with units turned
    // to N·mm and N; for a frame otherwise, Hn/(2h0); for a non-frame, aa/h0; and finally 1.5.
    if (const auto typedLambda = number(in, "lambda"))
        lambda = *typedLambda;
    else if (frame && number(in, "mc"))
        lambda = 1e6 * std::fabs(*number(in, "mc")) / (1000 * (typed ? *typed : checked) * h0);
    else if (frame)
        lambda = *hn / (2 * h0);
    else if (const auto aa = number(in, "aa"))
        lambda = *aa / h0;
    else
        lambda = 1.5;
    // Only the capacity uses the held value. The raw λ still chooses k and the short-column rules,
    // so a frame λ of 0.8 is held at 1.0 but still counts as short.
    const double held = std::clamp(lambda, frame ? 1.0 : 1.5, 3.0);

    // The section.
    const double ratio = h0 / b;
    // Non-seismic k depends on h0/b: up to 4 gives 0.25, from 6 gives 0.2, and between them it is
    // interpolated. A ratio of 5 gives 0.225.
    const double k = seismic      ? (lambda > 2 ? 0.2 : 0.15)
                     : ratio <= 4 ? 0.25
                     : ratio >= 6 ? 0.2
                                  : 0.2 + 0.025 * (6 - ratio);
    // γRE divides both the section limit and the capacity in seismic cases.
    const double gammaRE = seismic ? 0.85 : 1;
    // The section warning does not stop the model; the capacity steps still follow.
    if (V > k * betaC * fc * b * h0 / gammaRE)
        steps.push_back({"warning", "section"});

    // The capacity.
    const double axial = tension ? N : std::min(N, 0.3 * fc * b * h);
    // With λ held at 3, the non-seismic coefficient is 1.75 / 4 = 0.4375.
    const double concrete_ = (seismic ? 1.05 : 1.75) / (held + 1) * ft * b * h0;
    const double Vcn =
        tension ? concrete_ - 0.2 * axial : concrete_ + (seismic ? 0.056 : 0.07) * axial;
    const double Tsv = fyv * legs * 3.1415926 * d * d / 4 / s * h0;
    // psv is a percentage. For example, 2 legs of d 8 at s 200 on b 200 give 100 × 100.53 / 40000
    // = 0.2513.
    const double psv = 100 * legs * 3.1415926 * d * d / 4 / (b * s);
    // The detailing shortcut exists only for non-seismic compression. V equal to Vcn still counts
    // as detailing, and no vu is pushed then.
    if (!seismic && !tension && V <= Vcn) {
        steps.push_back({"warning", "detailing"});
    } else {
        // In tension the capacity is never taken below the stirrup term alone, even when Vcn is
        // negative.
        const double bracket = tension ? std::max(Vcn + Tsv, Tsv) : Vcn + Tsv;
        const std::string vu = fixed(bracket / gammaRE / 1000, 2);
        steps.push_back({"vu", vu});
        // The force is compared with vu as shown, to two decimals.
        if (checked > std::stod(vu))
            steps.push_back({"warning", "capacity"});
        if (tension && Tsv < 0.36 * ft * b * h0)
            steps.push_back({"warning", "tension-floor"});
    }
    // psv is pushed in every branch, after the detailing warning as well.
    steps.push_back({"psv", fixed(psv, 4)});

    // Non-seismic cases end here. The hinge-zone and axial-ratio steps apply only to seismic
    // grades.
    if (!seismic) { // every column's stirrups
        const bool heavy = rhoc && *rhoc > 3;
        double smax = heavy ? 200 : 400;
        // Example: b 250, h 500, no heavy ratio, dl 20 gives min(400, 250, 300) = 250.
        smax = std::min(smax, std::min(b, h));
        if (dl)
            smax = std::min(smax, (heavy ? 10 : 15) * *dl);
        double dmin = heavy ? 8 : 6;
        // The diameter must also be at least a quarter of the largest longitudinal bar.
        if (dlmax)
            dmin = std::max(dmin, *dlmax / 4);
        if (s > smax)
            steps.push_back({"warning", "spacing"});
        if (d < dmin)
            steps.push_back({"warning", "diameter"});
        return steps;
    }

    // The hinge zone.
    const bool shortColumn = lambda <= 2;
    double smax;
    // This uses the raw λ; under newer the 100 mm spacing also cannot exceed 6 dl.
    if (shortColumn) {
        smax = 100;
        if (newer && dl)
            smax = std::min(smax, 6 * *dl);
    } else {
        // Indexed by seismic − 1: 6 dl at grade 1 and 8 dl at the other grades.
        const double perDl[] = {6, 8, 8, 8};
        double cap = seismic <= 2 ? 100 : 150;
        if (root && seismic >= 3)
            cap = 100;
        // Larger stirrups raise the cap to 150 for non-root columns. Under newer this covers grade
        // 1 with d > 12 or grade 2 with d ≥ 10; otherwise only the grade 2 rule applies.
        const bool raised = newer ? ((seismic == 1 && d > 12) || (seismic == 2 && d >= 10))
                                  : (seismic == 2 && d >= 10);
        if (!root && raised)
            cap = 150;
        smax = dl ? std::min(cap, perDl[seismic - 1] * *dl) : cap;
    }
    // The base minimum diameter is 10 at grade 1, 8 at grades 2 and 3, and 6 at grade 4.
    double dmin = seismic == 1 ? 10 : seismic == 4 ? 6 : 8;
    if (seismic == 3 && b <= 400 && h <= 400)
        dmin = 6;
    if (seismic == 4 && (root || shortColumn || (newer && rhoc && *rhoc > 3)))
        dmin = 8;
    if (s > smax)
        steps.push_back({"warning", "hinge-spacing"});
    if (d < dmin)
        steps.push_back({"warning", "hinge-diameter"});

    // The axial compression ratio.
    if (!tension) {
        const double frame10[] = {0.65, 0.75, 0.85, 0.90}, other10[] = {0.75, 0.85, 0.90, 0.95};
        // The older tables hold 0 at grade 4, and the limit > 0 test below then skips the check.
        const double frame02[] = {0.7, 0.8, 0.9, 0}, other02[] = {0.75, 0.85, 0.95, 0};
        double limit = newer ? (frameStructure ? frame10 : other10)[seismic - 1]
                             : (frameStructure ? frame02 : other02)[seismic - 1];
        if (limit > 0) {
            if (grade >= 75)
                limit -= 0.10;
            else if (grade >= 65)
                limit -= 0.05;
            if (shortColumn)
                limit -= 0.05;
            // The ratio is rounded to three decimals and the limit to two, so 0.75 − 0.05 compares
            // as 0.70. For example, grade 30 with b = h = 500 and N = 2500 kN gives 0.699, which
            // gives no warning.
            if (std::stod(fixed(N / (fc * b * h), 3)) > std::round(limit * 100) / 100)
                steps.push_back({"warning", "axial-ratio"});
        }
    }
    return steps;
}

} // namespace tovrane::test::column
