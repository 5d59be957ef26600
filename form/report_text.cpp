#include "form/report_text.h"

namespace tovrane::form {
namespace {

std::string columnDataLine(const ReportRow& line, const AxialReport& axial)
{
    std::string text;
    for (const std::string* piece : {&line.vv, &axial.n, &axial.lambda, &line.fyv, &line.c, &line.b,
                                     &line.h, &line.a, &line.vu, &line.psv})
        text += "  " + *piece;
    text += "  " + std::string(kColumnReportTag);
    return text;
}

} // namespace

std::string reportDataLine(const ReportRow& line)
{
    if (line.axial) {
        std::string text = columnDataLine(line, *line.axial);
        for (const std::string* tag : {&line.edition, &line.seismic}) {
            if (!tag->empty())
                text += "  " + *tag;
        }
        return text;
    }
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
