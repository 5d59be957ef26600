#include "engine/shear_check.h"

#include "engine/concrete_grades.h"
#include "engine/number_text.h"
#include "engine/shear_quantities.h"

#include <algorithm>
#include <cmath>

namespace tovrane {
namespace {

// How an input is written in formulas.
std::string_view inputSymbol(std::string_view field)
{
    if (field == "hff")
        return "hf′";
    if (field == "asb")
        return "Asb";
    if (field == "sb")
        return "αs";
    return field;
}

template <class Num> BasicInputNumbers<Num> inNumberType(const InputNumbers& numbers)
{
    if constexpr (std::is_same_v<Num, Traced>) {
        const auto named = [&](std::string_view field) {
            return Traced::named(inputSymbol(field), numbers.*findInputField(field)->number);
        };
        return {named("vv"), named("fyv"), named("c"),   named("b"), named("h"),
                named("a"),  named("hf"),  named("hff"), named("n"), named("d"),
                named("s"),  named("asb"), named("sb"),  named("aa")};
    } else {
        return numbers;
    }
}

template <class Num> Num concreteStrength(double fc, double grade)
{
    if constexpr (std::is_same_v<Num, Traced>)
        return Traced::atom(fc, "fc(C)", "fc(C" + workingNumber(grade) + ")");
    else
        return fc;
}

bool isIgnored(const CheckRule& rule, std::string DesignInputs::*text)
{
    return std::ranges::find(rule.ignored, text) != rule.ignored.end();
}

bool allFinite(std::initializer_list<double> values)
{
    return std::ranges::all_of(values, [](double v) { return std::isfinite(v); });
}

// Steps 1 to 3: the texts as numbers, or the one warning that ends the check.
std::optional<std::string> convertInputs(const CheckRule& rule, const DesignInputs& texts,
                                         InputNumbers& numbers)
{
    // The grade is read before the force is tested.
    const std::optional<double> grade = toNumber(texts.c);
    if (!grade)
        return warning::notANumber("c", texts.c);
    if (texts.vv.empty())
        return std::string(warning::kEnterShearForce);

    for (const InputField& field : kInputFields) {
        if (isIgnored(rule, field.text))
            continue;
        const std::string& text = texts.*field.text;
        const std::optional<double> number =
            field.text == &DesignInputs::c ? grade : toNumber(text);
        if (!number)
            return warning::notANumber(field.name, text);
        numbers.*field.number = *number;
    }

    // b divides hw and the stirrup ratio, s the stirrup terms, fyv the minimum ratio.
    for (const auto& [name, value] :
         {std::pair{"b", numbers.b}, std::pair{"s", numbers.s}, std::pair{"fyv", numbers.fyv}}) {
        if (value == 0)
            return warning::zeroDivisor(name);
    }
    return std::nullopt;
}

void endWithWarning(ShearCheckResult& result, std::string_view text)
{
    result.steps.clear();
    result.warn(text);
}

// Step 7 on the values worked out.
void appendCapacityStage(double Vu, double vv, double psv, double psvmin, ShearCheckResult& result)
{
    ShownNumber shownVu = formatShown(Vu, 2);
    ShownNumber shownPsv = formatShown(psv, 4);
    ShownNumber shownPsvmin = formatShown(psvmin, 4);
    if (!shownVu.value || !shownPsv.value || !shownPsvmin.value)
        return endWithWarning(result, warning::kOutOfRange);

    result.set(ResultBox::vu, std::move(shownVu.text));
    if (*shownVu.value < vv)
        result.warn(warning::kCapacityShort);
    result.set(ResultBox::psv, std::move(shownPsv.text));
    result.set(ResultBox::psvmin, std::move(shownPsvmin.text));
    if (*shownPsv.value < *shownPsvmin.value)
        result.warn(warning::kBelowMinimumRatio);
}

template <class Num>
void runRule(const CheckRule& rule, const DesignInputs& texts, Worksheet<Num>& sheet,
             CheckOutcome& outcome)
{
    ShearCheckResult& result = outcome.result;
    result.steps.reserve(6); // the longest result: one allocation
    InputNumbers numbers;
    if (const std::optional<std::string> failed = convertInputs(rule, texts, numbers))
        return endWithWarning(result, *failed);
    const BasicInputNumbers<Num> x = inNumberType<Num>(numbers);
    const double fcValue = fcForGrade(numbers.c).value_or(0.0);

    // Step 4, each quantity a line of the working, in the order a hand
    // calculation writes them down.
    const Num fc = sheet.line("fc", "N/mm²", concreteStrength<Num>(fcValue, numbers.c));
    const Num V = sheet.line("V", "N", formula::shearForce(x.vv));
    const Num h0 = sheet.line("h0", "mm", formula::effectiveDepth(x.h, x.a));
    if (rule.concreteTerm == ConcreteTermRule::ShearSpan && valueOf(h0) == 0) {
        sheet.clear(); // λ = aa / h0 cannot be formed
        return endWithWarning(result, warning::kZeroEffectiveDepth);
    }
    const Num fcbh0 = sheet.line("fcbh0", "N", formula::concreteBase(fc, x.b, h0));
    sheet.line("Asv", "mm²", formula::stirrupArea(x));
    const Num Tsv = sheet.line("Tsv", "N", formula::stirrupTerm(x, h0));
    const Num Tsb = sheet.line("Tsb", "N", formula::bentUpBarTerm(x));

    const Num hw = sheet.line("hw", "mm",
                              rule.webHeight == WebHeightRule::FromFlanges
                                  ? formula::webHeight(x.h, x.hf, x.hff, h0)
                                  : h0);
    const Num r = sheet.line("hw/b", "", hw / x.b);
    sheet.line("limit", "", formula::sectionCoefficient(r));

    Num kd;
    if (rule.concreteTerm == ConcreteTermRule::Fixed) {
        kd = sheet.line("kd", "", constant<Num>(0.07));
    } else {
        const Num lambda = sheet.line("lambda", "", formula::shearSpanRatio(x.aa, h0));
        kd = sheet.line("kd", "", formula::shearSpanCoefficient(lambda));
    }
    const Num Vc = sheet.line("Vc", "N", kd * fcbh0);
    const std::size_t workingToDetailing = sheet.size();

    const Num Vu =
        sheet.line("Vu", "kN", formula::capacity(Vc, constant<Num>(rule.stirrupFactor), Tsv, Tsb));
    const Num utilisation = sheet.line("V/Vu", "", x.vv / Vu);
    const Num psv = sheet.line("psv", "%", formula::stirrupRatioPercent(x));
    const Num psvmin = sheet.line("psvmin", "%", formula::minimumStirrupRatioPercent(fc, x.fyv));

    if (!allFinite({valueOf(V), valueOf(h0), valueOf(fcbh0), valueOf(Tsv), valueOf(Tsb),
                    valueOf(hw), valueOf(r), valueOf(kd), valueOf(Vu), valueOf(psv),
                    valueOf(psvmin)})) {
        sheet.clear();
        return endWithWarning(result, warning::kOutOfRange);
    }

    // Steps 5 to 7.
    if (const auto sectionWarning = sectionSizeWarning(valueOf(V), valueOf(fcbh0), valueOf(r)))
        result.warn(*sectionWarning);

    if (valueOf(V) <= valueOf(Vc)) {
        result.warn(warning::kDetailingSuffices);
        sheet.truncate(workingToDetailing);
        return;
    }

    if (std::isfinite(valueOf(utilisation)))
        outcome.utilisation = valueOf(utilisation);
    appendCapacityStage(valueOf(Vu), numbers.vv, valueOf(psv), valueOf(psvmin), result);
    if (result.steps.size() == 1 && result.steps.front().text == warning::kOutOfRange) {
        sheet.clear();
        outcome.utilisation.reset();
    }
}

} // namespace

void addCapacityResults(double Vu, const InputNumbers& x, double fc, ShearCheckResult& result)
{
    appendCapacityStage(Vu, x.vv, stirrupRatioPercent(x), minimumStirrupRatioPercent(fc, x.fyv),
                        result);
}

ShearCheckResult runCheck(CheckKind kind, const DesignInputs& inputs)
{
    return assessCheck(kind, inputs).result;
}

CheckOutcome assessCheck(CheckKind kind, const DesignInputs& inputs)
{
    CheckOutcome outcome;
    assessCheck(kind, inputs, outcome);
    return outcome;
}

void assessCheck(CheckKind kind, const DesignInputs& inputs, CheckOutcome& outcome)
{
    outcome.result.steps.clear();
    outcome.utilisation.reset();
    outcome.working.clear();
    Worksheet<double> sheet;
    runRule(checkRule(kind), inputs, sheet, outcome);
}

CheckOutcome explainCheck(CheckKind kind, const DesignInputs& inputs)
{
    CheckOutcome outcome;
    Worksheet<Traced> sheet;
    runRule(checkRule(kind), inputs, sheet, outcome);
    outcome.working = sheet.lines();
    return outcome;
}

} // namespace tovrane
