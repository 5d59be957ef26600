/*
 * Holds the constant table of windows that run checks and looks rows up in it by id, by name, by
 * side-window row or by check kind. The main window's buttons, boxes and reported inputs are local
 * arrays here, while the torsion and column rows take theirs, and their side-window row, from
 * their own headers. Two compile-time checks guard the table: each row sits at the index of its
 * WindowId, and each row's reported inputs contain the main window's six in order with at most one
 * more.
 */
#include "form/session_windows.h"

#include "form/column_window.h"
#include "form/torsion_window.h"

#include <algorithm>
#include <array>

namespace tovrane::form {
namespace {

constexpr std::array<CheckButton, 2> kMainChecks{{
    {CheckKind::General, "Command1", nullptr},
    {CheckKind::Concentrated, "Command3", nullptr},
}};
// Vu comes first because capacityBox falls back to it when a family marks no box of its own.
constexpr std::array<WindowResult, 3> kMainResults{{
    {ResultBox::vu, nullptr},
    {ResultBox::psv, nullptr},
    {ResultBox::psvmin, nullptr},
}};
// The heading's six inputs, which reportsUnderTheHeading measures every other row's list against.
constexpr std::array<const char*, 6> kMainReported{"vv", "fyv", "c", "b", "h", "a"};
// The heading's six in order, with the torque t after them as the one input of its own.
constexpr std::array<const char*, 7> kTorsionReported{"vv", "fyv", "c", "b", "h", "a", "t"};
// A column's line leads with V, N and λ as held, then the heading's others.
constexpr std::array<const char*, 7> kColumnReported{"vv", "nn", "fyv", "c", "b", "h", "a"};

// The row order must follow WindowId, because sessionWindow indexes this array directly.
constexpr std::array kWindows{
    SessionWindow{
        .id = WindowId::Main,
        .name = "main",
        .family = Family::Shear,
        .checks = kMainChecks,
        .results = kMainResults,
        .reported = kMainReported,
    },
    SessionWindow{
        .id = WindowId::Torsion,
        .name = "torsion",
        .family = Family::ShearTorsion,
        .checks = kTorsionButtons,
        .results = kTorsionResults,
        .reported = kTorsionReported,
        .side = &kTorsionWindow,
    },
    SessionWindow{
        .id = WindowId::Column,
        .name = "column",
        .family = Family::Column,
        .checks = kColumnButtons,
        .results = kColumnResults,
        .reported = kColumnReported,
        .side = &kColumnWindow,
    },
};

constexpr bool inIdOrder()
{
    // Compares each row's id, cast to its underlying number, with its place, so Main must be 0,
    // Torsion 1 and Column 2.
    for (std::size_t i = 0; i < kWindows.size(); ++i) {
        if (static_cast<std::size_t>(kWindows[i].id) != i)
            return false;
    }
    return true;
}
static_assert(inIdOrder(), "sessionWindow(id) reads the row at the id's place");

// A report line repeats the six inputs its heading names, in their order,
// and at most one of the window's own before them or after them.
constexpr bool reportsUnderTheHeading()
{
    for (const SessionWindow& window : kWindows) {
        // Only 6 or 7 names pass, since the heading has six and one extra is allowed.
        if (window.reported.size() < kMainReported.size() ||
            window.reported.size() > kMainReported.size() + 1)
            return false;
        // Counts how many heading names appear in order. For column, "vv" moves at to 1, "nn" is
        // skipped because it is not "fyv", and "fyv", "c", "b" and "h" with "a" bring it to 6.
        std::size_t at = 0;
        for (const char* name : window.reported) {
            if (at < kMainReported.size() && std::string_view(name) == kMainReported[at])
                ++at;
        }
        // A heading name that is missing or out of order leaves at short of 6.
        if (at != kMainReported.size())
            return false;
    }
    return true;
}
static_assert(reportsUnderTheHeading());

} // namespace

std::span<const SessionWindow> sessionWindows()
{
    return kWindows;
}

const SessionWindow& sessionWindow(WindowId id)
{
    // This is valid only because of the inIdOrder assertion above.
    return kWindows[static_cast<std::size_t>(id)];
}

const SessionWindow* findSessionWindow(std::string_view name)
{
    // The string_view is compared with each row's const char* by content, not by address, and the
    // first match wins.
    const auto found = std::ranges::find(kWindows, name, &SessionWindow::name);
    return found == kWindows.end() ? nullptr : &*found;
}

const SessionWindow* windowOfChecks(const SideWindowRow& side)
{
    // Matches by address, so only the very row object a session row points to is found, and F4's
    // row gives nullptr.
    const auto found = std::ranges::find(kWindows, &side, &SessionWindow::side);
    return found == kWindows.end() ? nullptr : &*found;
}

bool isSideWindow(const SessionWindow& window)
{
    return window.side != nullptr;
}

bool runsCheck(const SessionWindow& window, CheckKind kind)
{
    // A linear search over the window's own buttons.
    return std::ranges::find(window.checks, kind, &CheckButton::kind) != window.checks.end();
}

} // namespace tovrane::form
