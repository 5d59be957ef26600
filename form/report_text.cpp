#include "form/report_text.h"

namespace tovrane::form {
std::string reportDataLine(const ReportRow& line)
{
    std::string text;
    for (const std::string* piece : {&line.vv, &line.fyv, &line.c, &line.b, &line.h, &line.a})
        text += "  " + *piece;
    if (line.torque)
        text += "  " + *line.torque;
    for (const std::string* piece : {&line.vu, &line.psv, &line.psvmin})
        text += "  " + *piece;
    if (line.torque)
        text += "  " + std::string(kTorsionReportTag);
    for (const std::string* tag : {&line.edition, &line.seismic}) {
        if (!tag->empty())
            text += "  " + *tag;
    }
    return text;
}

} // namespace tovrane::form
