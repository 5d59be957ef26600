#pragma once

#include <QString>

#include <optional>

namespace tovrane {

// The message for the user when a report operation failed, in the words of
// the warning box ("Dear！…"); no value when the operation worked.
using ReportError = std::optional<QString>;

} // namespace tovrane
