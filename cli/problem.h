#pragma once

// What stops tovrane-check, in one shape: the kind decides the exit status,
// the line and the detail make the message on stderr.

#include <cstddef>
#include <optional>
#include <string>

namespace tovrane::cli {

struct Problem {
    enum class Kind {
        Usage,     // the command line is wrong, or an input cannot be opened
        Malformed, // the batch file is not a batch
        Failed,    // reading or writing failed part-way
    };
    Kind kind = Kind::Usage;
    std::optional<std::size_t> line; // of the batch file
    std::string detail;
};

inline Problem usageProblem(std::string detail)
{
    return {Problem::Kind::Usage, std::nullopt, std::move(detail)};
}
inline Problem malformedAt(std::size_t line, std::string detail)
{
    return {Problem::Kind::Malformed, line, std::move(detail)};
}
inline Problem failedProblem(std::string detail)
{
    return {Problem::Kind::Failed, std::nullopt, std::move(detail)};
}
inline Problem failedAt(std::size_t line, std::string detail)
{
    return {Problem::Kind::Failed, line, std::move(detail)};
}

// Exit statuses: 0 the beam passes (a batch: all was written), 3 the check
// gave a warning, 2 a usage error or a malformed batch, 1 a read or write
// failure.
inline constexpr int kExitPasses = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitWarned = 3;

int exitStatus(Problem::Kind kind);

// "line 3: unknown check \"x\"", or the detail alone.
std::string describe(const Problem& problem);

} // namespace tovrane::cli
