#pragma once

// The lines of the report file, as text: the title block a new report opens
// with and the line each saved calculation adds. The desktop writes them to
// its file and the browser page to its storage, both in GBK with CR LF.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tovrane::form {

// Lines 1 to 5: title, family credit, maker's credit, an empty line and the
// column headings.
inline constexpr std::array<std::string_view, 5> kReportTitleLines{
    "     Tovrane书",
    "       ---[( Kelmiro)设计]",
    "       ---[Praxen support@praxen.example]",
    "",
    "  V   fyv   c   b    h   a     Vu     ρ(%)  ρmin(%)",
};

// The nine texts of one line in UTF-8, as the controls of the same names show
// them (untrimmed, unconverted, possibly empty), and the tag of the edition the
// results were checked by ("GB50010-2010"), empty for the default.
// A check in shear and torsion (F5's) puts the torque after a, its outer leg
// needed where Vu goes, and "剪扭" before the edition. A member with axial
// force (F7's) leads with V as checked, N and λ as held, then fyv, C, b, h
// and a, Vu and ρsv (it has no minimum ratio), and "柱" before the edition.
struct AxialReport {
    std::string n;      // N as typed, kN
    std::string lambda; // λ as the check held it
};

struct ReportRow {
    std::string vv, fyv, c, b, h, a, vu, psv, psvmin;
    std::string edition;
    std::string seismic; // "抗震二级" after the edition; empty for none
    std::optional<std::string> torque = std::nullopt; // T, kN·m: a check in shear and torsion
    std::optional<AxialReport> axial = std::nullopt;  // a member with axial force
};

// The tag before the edition on a line of a check in shear and torsion.
inline constexpr std::string_view kTorsionReportTag = "剪扭";
// And on a line of a member with axial force.
inline constexpr std::string_view kColumnReportTag = "柱";

// Two spaces before each of the nine texts (ten with the torque), and before
// the torsion tag and the edition's and the seismic grade's tags when there
// are; nothing else.
std::string reportDataLine(const ReportRow& line);

} // namespace tovrane::form
