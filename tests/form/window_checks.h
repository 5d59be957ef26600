#pragma once

// A check by a window of the session, its steps carried out as a front end
// carries them out, for the session's tests.

#include "form/session.h"

namespace tovrane::form {

inline constexpr WindowId kMain = WindowId::Main;
inline constexpr WindowId kTorsion = WindowId::Torsion;
inline constexpr WindowId kColumn = WindowId::Column;

inline void runIn(Session& session, WindowId window, CheckKind kind)
{
    for (const CheckStep& step : session.startCheck(window, kind).steps)
        session.takeStep(window, step);
}

} // namespace tovrane::form
