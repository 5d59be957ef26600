#pragma once

// A request of the browser page, its fields named: {"code": "gb50010-2010",
// "check": "general", "inputs": {"vv": "150", …}, "index": 2}. Read without
// exceptions, as the page's module is built without them.

#include "engine/check_rules.h"
#include "engine/design_inputs.h"
#include "engine/edition.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tovrane::outputs {

// A check's edition, kind and inputs, as the page names them.
struct CheckRequest {
    Edition edition;
    CheckKind kind;
    DesignInputs inputs;
};

class PageRequest {
public:
    // Nothing when the text is not one JSON object whose fields are texts,
    // numbers or booleans, and an "inputs" object of texts.
    static std::optional<PageRequest> read(std::string_view json);

    std::optional<std::string_view> text(std::string_view key) const;
    std::optional<double> number(std::string_view key) const;
    bool flag(std::string_view key) const; // false when not given

    // code, check and inputs; an input not given keeps its opening text.
    // Nothing when the code or the check is not known, or an input is not
    // a field.
    std::optional<CheckRequest> check() const;

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, double, std::less<>> numbers_;
    std::map<std::string, bool, std::less<>> flags_;
    std::map<std::string, std::string, std::less<>> inputs_;
};

} // namespace tovrane::outputs
