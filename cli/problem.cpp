#include "cli/problem.h"

namespace tovrane::cli {

int exitStatus(Problem::Kind kind)
{
    switch (kind) {
    case Problem::Kind::Usage:
    case Problem::Kind::Malformed:
        return kExitUsage;
    case Problem::Kind::Failed:
        return kExitFailed;
    }
    return kExitFailed;
}

std::string describe(const Problem& problem)
{
    if (!problem.line)
        return problem.detail;
    return "line " + std::to_string(*problem.line) + ": " + problem.detail;
}

} // namespace tovrane::cli
