#include "outputs/page_request.h"

#include "engine/check_family.h"

#include <nlohmann/json.hpp>

namespace tovrane::outputs {

std::optional<PageRequest> PageRequest::read(std::string_view json)
{
    // No callback, no exceptions: a text that is not JSON is discarded.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    PageRequest request;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            request.texts_.emplace(key, value.get<std::string>());
        } else if (value.is_number()) {
            request.numbers_.emplace(key, value.get<double>());
        } else if (value.is_boolean()) {
            request.flags_.emplace(key, value.get<bool>());
        } else if (key == "inputs" && value.is_object()) {
            for (const auto& [name, text] : value.items()) {
                if (!text.is_string())
                    return std::nullopt;
                request.inputs_.emplace(name, text.get<std::string>());
            }
        } else {
            return std::nullopt;
        }
    }
    return request;
}

std::optional<std::string_view> PageRequest::text(std::string_view key) const
{
    const auto found = texts_.find(key);
    if (found == texts_.end())
        return std::nullopt;
    return found->second;
}

std::optional<double> PageRequest::number(std::string_view key) const
{
    const auto found = numbers_.find(key);
    if (found == numbers_.end())
        return std::nullopt;
    return found->second;
}

bool PageRequest::flag(std::string_view key) const
{
    const auto found = flags_.find(key);
    return found != flags_.end() && found->second;
}

std::optional<CheckRequest> PageRequest::check() const
{
    const std::optional<std::string_view> code = text("code");
    const std::optional<std::string_view> kind = text("check");
    const std::optional<Edition> edition = code ? parseEdition(*code) : std::nullopt;
    const std::optional<CheckKind> checkKind = kind ? parseCheckKind(*kind) : std::nullopt;
    if (!edition || !checkKind)
        return std::nullopt;
    CheckRequest request{*edition, *checkKind, openingInputs(kindRow(*checkKind).family)};
    for (const auto& [name, value] : inputs_) {
        const std::optional<InputField> field = findInputField(name);
        if (!field)
            return std::nullopt;
        request.inputs.*field->text = value;
    }
    return request;
}

} // namespace tovrane::outputs
