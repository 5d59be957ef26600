/*
 * Finds input fields by exact name or by a likely misspelling, and moves a check's inputs between
 * owned strings and views. Every step goes through kInputFields, whose member pointers tie each
 * field's name to its string in DesignInputs. Both lookups by name use one search, so a field and
 * its index always agree. textsOf and inputsOf walk the table in the same order, so a text keeps
 * its place in InputTexts.
 */
#include "engine/design_inputs.h"

#include <algorithm>
#include <utility>

namespace tovrane {

std::optional<std::size_t> findInputIndex(std::string_view name)
{
    // The projection compares each field's name, and the index is the found row's distance from
    // the table's start.
    const auto it = std::ranges::find(kInputFields, name, &InputField::name);
    if (it == kInputFields.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - kInputFields.begin());
}

std::optional<InputField> findInputField(std::string_view name)
{
    if (const std::optional<std::size_t> index = findInputIndex(name))
        return kInputFields[*index];
    return std::nullopt;
}

std::optional<InputField> likelyInputField(std::string_view name)
{
    // Folds only ASCII A to Z, so multibyte symbols such as "ρl" pass through unchanged.
    const auto lower = [](std::string_view text) {
        std::string out(text);
        for (char& ch : out)
            ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
        return out;
    };
    for (const InputField& field : kInputFields) {
        // The first field in table order wins: "V" matches vv's symbol exactly, and "B" matches
        // nothing until it is lowered to b's name "b".
        if (name == field.symbol || lower(name) == field.name || lower(name) == lower(field.symbol))
            return field;
    }
    // Spellings with an ASCII apostrophe or a right quote stand for the prime in hff's symbol;
    // they are tried only after no table entry matched.
    if (name == "hf'" || name == "hf’")
        return findInputField("hff");
    return std::nullopt;
}

InputTexts textsOf(const DesignInputs& inputs)
{
    // Unrolled while compiling: each check starts here.
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        // The pack expands to one view per field, in table order, each pointing into inputs'
        // strings.
        return InputTexts{std::string_view(inputs.*kInputFields[I].text)...};
    }
    (std::make_index_sequence<kInputFields.size()>{});
}

DesignInputs inputsOf(const InputTexts& texts)
{
    DesignInputs inputs;
    for (std::size_t i = 0; i < kInputFields.size(); ++i)
        inputs.*kInputFields[i].text = texts[i];
    return inputs;
}

DesignInputs openingInputs()
{
    DesignInputs inputs;
    for (const InputField& field : kInputFields)
        inputs.*field.text = field.opening;
    return inputs;
}

} // namespace tovrane
