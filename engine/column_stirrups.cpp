/*
 * Works out a column's stirrup and axial limits as min or max of terms, each kept with its formula
 * and the numbers put in when withTexts is set. LimitTerms gathers the terms and combines them.
 * columnStirrupLimits builds the non-seismic spacing and diameter limits; hingeZone builds the
 * hinge zone's spacing, diameter, length, leg spacing and outside spacing from a grade's row;
 * axialRatioLimit lowers a row's axial limit for the concrete grade and a short column. A term
 * whose input (dl, dl,max, Hn) is not given is left out.
 */
#include "engine/column_stirrups.h"

#include "engine/traced.h" // workingNumber

#include <algorithm>
#include <array>
#include <cmath>

namespace tovrane {
namespace {

// One term of a min() or max(): its formula, its number put in, its value.
struct Term {
    std::string_view formula;
    double factor = 1; // of the value it multiplies, 1 for a plain number
    double of = 0;     // the value multiplied, where factor is not 1
    double value = 0;
};

// An empty formula marks a plain number, printed as its value alone.
constexpr Term number(double value)
{
    return {{}, 1, 0, value};
}
// A factor below 1 stands for a division: 0.25 on dl,max = 20 gives 5, written dl,max / 4.
constexpr Term times(std::string_view symbol, double factor, double of)
{
    return {symbol, factor, of, factor * of};
}

// The terms combined by min or max; their texts made only where asked.
class LimitTerms {
public:
    // Holds at most four terms; the callers here add at most three.
    void add(Term term) { terms_[size_++] = term; }

    ColumnLimit combined(bool smallest, bool withTexts) const
    {
        // terms_[0] seeds the result, so at least one term is needed; every caller here adds a
        // term unconditionally.
        ColumnLimit limit{terms_[0].value, {}, {}};
        for (std::size_t i = 1; i < size_; ++i)
            limit.value = smallest ? std::min(limit.value, terms_[i].value)
                                   : std::max(limit.value, terms_[i].value);
        if (!withTexts)
            return limit;
        for (std::size_t i = 0; i < size_; ++i) {
            const Term& term = terms_[i];
            const std::string separator = i == 0 ? "" : ", ";
            if (term.formula.empty()) {
                limit.formula += separator + workingNumber(term.value);
                limit.substituted += separator + workingNumber(term.value);
            } else {
                limit.formula += separator + formulaOf(term);
                limit.substituted += separator + numbersOf(term);
            }
        }
        // A single term is printed bare, without min( or max(.
        if (size_ > 1) {
            const std::string name = smallest ? "min(" : "max(";
            limit.formula = name + limit.formula + ")";
            limit.substituted = name + limit.substituted + ")";
        }
        return limit;
    }

private:
    static std::string formulaOf(const Term& term)
    {
        if (term.factor == 1)
            return std::string(term.formula);
        // Written as a division by 1 / factor, matching how times() takes a divisor.
        if (term.factor < 1)
            return std::string(term.formula) + " / " + workingNumber(1 / term.factor);
        // A factor above 1 is written before the symbol, as 15 dl with 15 × 20 put in.
        return workingNumber(term.factor) + " " + std::string(term.formula);
    }
    static std::string numbersOf(const Term& term)
    {
        if (term.factor == 1)
            return workingNumber(term.of);
        if (term.factor < 1)
            return workingNumber(term.of) + " / " + workingNumber(1 / term.factor);
        return workingNumber(term.factor) + " × " + workingNumber(term.of);
    }

    std::array<Term, 4> terms_{};
    std::size_t size_ = 0;
};

bool heavy(const ColumnRule& rule, const ColumnMember& member)
{
    // An absent ρc is never heavy; with the default heavyRatio, ρc must exceed 3.
    return member.rhoc && *member.rhoc > rule.heavyRatio;
}

bool shortColumn(const ColumnRule& rule, const ColumnMember& member)
{
    // λ equal to shortUpTo (2 by default) counts as short.
    return member.rawLambda <= rule.shortUpTo;
}

} // namespace

ColumnStirrupLimits columnStirrupLimits(const ColumnRule& rule, const ColumnMember& member,
                                        bool withTexts)
{
    // Heavy steel swaps spacingCap for heavyCap and spacingPerDl for heavyPerDl: b = 300, h = 500,
    // dl = 20 gives min(400, 300, 300) = 300, heavy min(300, 200, 200) = 200.
    const bool heavySteel = heavy(rule, member);
    LimitTerms spacing;
    if (!heavySteel)
        spacing.add(number(rule.spacingCap));
    spacing.add(times("min(b, h)", 1, std::min(member.b, member.h)));
    if (member.dl)
        spacing.add(times("dl", heavySteel ? rule.heavyPerDl : rule.spacingPerDl, *member.dl));
    if (heavySteel)
        spacing.add(number(rule.heavyCap));
    LimitTerms diameter;
    // dl,max = 25 gives 6.25 against leastD 6, so d ≥ 6.25; without dl,max only the fixed minimum
    // remains.
    if (member.dlmax)
        diameter.add(times("dl,max", 1 / rule.dlmaxDivisor, *member.dlmax));
    diameter.add(number(heavySteel ? rule.heavyD : rule.leastD));
    return {spacing.combined(true, withTexts), diameter.combined(false, withTexts)};
}

HingeZone hingeZone(const ColumnRule& rule, const ColumnGradeRow& row, const ColumnMember& member,
                    bool withTexts)
{
    HingeZone zone;
    const bool shortOne = shortColumn(rule, member);
    LimitTerms spacing;
    // A short column ignores the row's caps: min(6 dl, 100) where the rule has shortColumnPerDl,
    // else 100 alone.
    if (shortOne) {
        if (rule.shortColumnPerDl && member.dl)
            spacing.add(times("dl", rule.shortColumnSpacingPerDl, *member.dl));
        spacing.add(number(rule.shortColumnSpacingCap));
    } else {
        double cap = row.spacingCap;
        // At the root rootSpacingCap overrides; away from it the cap rises only from below
        // raisedCap, as 2010 grade 1 with d = 14 > 12 goes from 100 to 150.
        if (member.root && row.rootSpacingCap > 0) {
            cap = row.rootSpacingCap;
        } else if (!member.root && cap < rule.raisedCap &&
                   ((row.raiseAboveD > 0 && member.d > row.raiseAboveD) ||
                    (row.raiseFromD > 0 && member.d >= row.raiseFromD))) {
            cap = rule.raisedCap;
            zone.raised = true;
        }
        if (member.dl)
            spacing.add(times("dl", row.spacingPerDl, *member.dl));
        spacing.add(number(cap));
    }
    zone.spacing = spacing.combined(true, withTexts);

    LimitTerms diameter;
    // b and h both within 400 take smallSectionDmin instead of dmin, 6 rather than 8 for grade 3.
    const bool small = row.smallSectionDmin > 0 && member.b <= rule.smallSectionUpTo &&
                       member.h <= rule.smallSectionUpTo;
    diameter.add(number(small ? row.smallSectionDmin : row.dmin));
    if (member.root && row.rootDmin > 0)
        diameter.add(number(row.rootDmin));
    if (row.shortColumnDmin > 0 && (shortOne || (rule.heavyRatioLiftsDmin && heavy(rule, member))))
        diameter.add(number(row.shortColumnDmin));
    zone.diameter = diameter.combined(false, withTexts);

    // Hn = 2000 with h = 500 gives 4 ≤ 4, the full height; a short or corner column may be full
    // height with no Hn, but length is then not set.
    zone.fullHeight = shortOne || (member.corner && row.cornerFullHeight) ||
                      (member.hn && *member.hn / member.h <= rule.fullHeightHnOverH);
    if (member.hn) {
        if (zone.fullHeight) {
            zone.length = ColumnLimit{*member.hn, withTexts ? "Hn" : "",
                                      withTexts ? workingNumber(*member.hn) : ""};
        } else {
            LimitTerms length;
            // Otherwise max(long side, Hn/6 or Hn/3 at the root, 500): b = 400, h = 600, Hn = 3600
            // gives 600, at the root 1200.
            length.add(times("max(b, h)", 1, std::max(member.b, member.h)));
            length.add(
                times("Hn", 1 / (member.root ? rule.rootHingePerHn : rule.hingePerHn), *member.hn));
            length.add(number(rule.hingeLeast));
            zone.length = length.combined(false, withTexts);
        }
    }
    zone.legSpacing =
        row.legSpacingGrowsWithD ? std::max(row.legSpacing, 20 * member.d) : row.legSpacing;
    if (member.dl)
        zone.outside = row.outsidePerDl * *member.dl;
    return zone;
}

std::optional<ColumnLimit> axialRatioLimit(const ColumnRule& rule, const ColumnGradeRow& row,
                                           const ColumnMember& member, bool withTexts)
{
    const double base = member.frameStructure ? row.axialLimitFrame : row.axialLimitOther;
    // A row's limit of 0 means none, as for grade 4 in the 2002 table.
    if (base == 0)
        return std::nullopt;
    double limit = base;
    std::string formula = withTexts ? workingNumber(base) : "";
    const auto less = [&](double by) {
        limit -= by;
        if (withTexts)
            formula += " − " + workingNumber(by);
    };
    // Concrete grade 75 and up takes the larger cut, 65 to 74 the smaller; 2010 grade 1 frame,
    // grade 70, λ = 1.8 gives 0.65 − 0.05 − 0.05 = 0.55.
    if (member.grade >= 75)
        less(rule.highestGradeReduction);
    else if (member.grade >= 65)
        less(rule.highGradeReduction);
    if (shortColumn(rule, member))
        less(rule.shortColumnReduction);
    // Two decimals, as the code's table and its reductions are written.
    limit = std::round(limit * 100) / 100;
    // Formula and substituted text coincide, since the limit is built from numbers alone.
    return ColumnLimit{limit, formula, formula};
}

} // namespace tovrane
