#pragma once

// The checks by the names the command line uses.
#include "engine/check_rules.h"
#include "engine/shear_check.h"

namespace tovrane::cli {

using tovrane::CheckKind;
using tovrane::checkKindName;
using tovrane::parseCheckKind;
using tovrane::runCheck;

} // namespace tovrane::cli
