#include "book/project_book.h"

#include "book/book_page.h"
#include "book/html.h"
#include "book/seismic_sections.h"
#include "engine/number_text.h"
#include "engine/quantities.h"

#include <array>
#include <cmath>
#include <optional>

namespace tovrane::book {
namespace {

// Where the summary is read: in a browser, whose table keeps the numbers
// and editions on one line and gives the rest room; or laid out by the
// window's toolkit, whose table squeezes every column that may wrap to its
// narrowest beside one that may not, so that nothing there is kept on one
// line and the heads are cells of their own shade.
enum class Reader { Browser, Toolkit };

constexpr std::string_view kBrowserSummaryStyle = R"(<style>
table.summary td, table.summary th { white-space: nowrap; }
table.summary td.member, table.summary td.kind { white-space: normal; }
</style>
)";

constexpr std::string_view kSummaryStyle = R"(<style>
table.summary td, table.summary th { text-align: center; }
table.summary td.member, table.summary td.kind { text-align: left; }
td.number { white-space: nowrap; }
table.summary td, table.summary th { padding: 3px 3px; }
table.summary tr.failing td { background: #f6dada; }
table.summary { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
section.beam { break-before: page; page-break-before: always; }
table.summary a { color: inherit; text-decoration: none; }
</style>
)";

// The texts the check put into its result boxes: Vu, ρsv, ρsv,min (and a
// seismic check's Vb).
std::array<std::string, kResultBoxes> resultTexts(const BookContent& beam)
{
    std::array<std::string, kResultBoxes> texts;
    for (const CheckStep& step : beam.outcome.result.steps) {
        if (step.kind == CheckStep::Kind::SetResult)
            texts[static_cast<std::size_t>(step.target)] = step.text;
    }
    return texts;
}

// The force the beam was checked for: V as typed, or under a seismic grade
// the larger of it and Vb from the end moments, as shown.
std::string checkedForce(const BookContent& beam,
                         const std::array<std::string, kResultBoxes>& results)
{
    const std::string& vb = results[static_cast<std::size_t>(ResultBox::vb)];
    const std::optional<double> shownVb = toNumber(vb);
    const std::optional<double> typed = toNumber(beam.inputs.vv);
    if (shownVb && (!typed || *shownVb > std::fabs(*typed)))
        return vb;
    return beam.inputs.vv;
}

// A number, an edition or a verdict, kept on one line by either reader.
std::string cell(std::string_view text)
{
    return "<td class=\"number\">" + (text.empty() ? std::string("—") : escapeHtml(text)) + "</td>";
}

std::string verdictCell(BeamVerdict verdict)
{
    switch (verdict) {
    case BeamVerdict::Passes:
        return "<td class=\"number\"><b class=\"ok\">满足</b></td>";
    case BeamVerdict::Fails:
        return "<td class=\"number\"><b class=\"fail\">不满足</b></td>";
    case BeamVerdict::NotChecked:
        return "<td class=\"number\"><b class=\"fail\">输入有误</b></td>";
    }
    return {};
}

std::string beamAnchor(std::size_t index)
{
    return "beam-" + std::to_string(index + 1);
}

void appendSummary(std::string& html, const ProjectBook& project, Reader reader)
{
    const bool linked = reader == Reader::Browser; // to each beam's pages
    std::array<std::size_t, 3> counts{};           // passes, fails, not checked
    for (const BookContent& beam : project.beams)
        ++counts[static_cast<std::size_t>(beamVerdict(beam))];
    html += "<h1>箍筋抗剪计算书</h1>\n<p class=\"meta\">共 " +
            std::to_string(project.beams.size()) + " 根梁<br>Tovrane " +
            escapeHtml(project.version) + " · " + escapeHtml(project.date) + "</p>\n";
    html += "<table class=\"heading\" width=\"100%\">\n<tr>" +
            headingCells("工程名称", project.heading.project) +
            headingCells("计算人", project.heading.engineer) + "</tr>\n<tr>" +
            headingCells("日期", project.date) + "<td></td><td></td></tr>\n</table>\n";
    html += "<h2>汇总</h2>\n<p>满足 " + std::to_string(counts[0]) + " 根，不满足 " +
            std::to_string(counts[1]) + " 根" +
            (counts[2] ? "，输入有误 " + std::to_string(counts[2]) + " 根" : std::string()) +
            "；不满足与输入有误的梁以底色标出。</p>\n";
    const auto head = [reader](std::string_view text, std::string_view width = {}) {
        const std::string sized = width.empty() ? "" : " width=\"" + std::string(width) + "\"";
        return reader == Reader::Browser
                   ? "<th" + sized + ">" + std::string(text) + "</th>"
                   : "<td" + sized + " bgcolor=\"#eeeeee\">" + std::string(text) + "</td>";
    };
    // Every column its share, so that both tables give the same widths.
    html +=
        "<table class=\"summary\" width=\"100%\">\n<thead><tr>" + head("序号", "5%") +
        head("构件", "12%") + head("验算", "19%") + head("规范", "14%") +
        head(symbol(Quantity::V) + " (kN)", "8%") + head(symbol(Quantity::Vu) + " (kN)", "10%") +
        head(symbol(Quantity::psv) + " (%)", "10%") +
        head(symbol(Quantity::psvmin) + " (%)", "12%") + head("结论", "10%") + "</tr></thead>\n";
    for (std::size_t i = 0; i < project.beams.size(); ++i) {
        const BookContent& beam = project.beams[i];
        const BeamVerdict verdict = beamVerdict(beam);
        const std::array<std::string, kResultBoxes> results = resultTexts(beam);
        const std::string member =
            beam.heading.member.empty() ? std::string("—") : escapeHtml(beam.heading.member);
        html +=
            verdict == BeamVerdict::Passes ? "<tr>" : "<tr class=\"failing\" bgcolor=\"#f6dada\">";
        html += "<td class=\"number\">" + std::to_string(i + 1) + "</td><td class=\"member\">" +
                (linked ? "<a href=\"#" + beamAnchor(i) + "\">" + member + "</a>" : member) +
                "</td><td class=\"kind\">" + std::string(checkKindTitle(beam.kind)) + "</td>" +
                cell(editionTitle(beam.edition)) + cell(checkedForce(beam, results)) +
                cell(results[0]) + cell(results[1]) + cell(results[2]) + verdictCell(verdict) +
                "</tr>\n";
    }
    html += "</table>\n";
}

std::string pageHead(const ProjectBook& project, Reader reader)
{
    std::string html = "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>箍筋抗剪计算书</title>\n";
    html += bookStyleSheet();
    html += kSummaryStyle;
    if (reader == Reader::Browser)
        html += kBrowserSummaryStyle;
    html += "<style>\n" + pageBoxes(project.heading);
    return html;
}

} // namespace

ProjectBook projectBookOf(std::span<const SavedInputs> beams, const BookHeading& heading,
                          bool withDesign, const std::string& version, const std::string& date)
{
    ProjectBook project{{heading.project, {}, heading.engineer}, {}, version, date};
    project.beams.reserve(beams.size());
    for (const SavedInputs& beam : beams) {
        BookContent& content = project.beams.emplace_back(
            bookOf(beam.edition, beam.kind, beam.inputs, withDesign, version, date));
        content.heading = {heading.project, beam.member, heading.engineer};
    }
    return project;
}

BeamVerdict beamVerdict(const BookContent& beam)
{
    if (beam.outcome.reach == CheckReach::Inputs)
        return BeamVerdict::NotChecked;
    return beam.outcome.passes() ? BeamVerdict::Passes : BeamVerdict::Fails;
}

std::string renderProjectSummary(const ProjectBook& project)
{
    std::string html = pageHead(project, Reader::Toolkit) + "</style>\n</head>\n<body>\n";
    appendSummary(html, project, Reader::Toolkit);
    return html + "</body>\n</html>\n";
}

std::string renderProjectBook(const ProjectBook& project)
{
    std::string html = pageHead(project, Reader::Browser);
    // Each beam's pages are named after it, so their heads name its member.
    for (std::size_t i = 0; i < project.beams.size(); ++i)
        html += pageBoxes(project.beams[i].heading, beamAnchor(i), seismicTitle(project.beams[i]));
    html += "</style>\n</head>\n<body>\n";
    appendSummary(html, project, Reader::Browser);
    for (std::size_t i = 0; i < project.beams.size(); ++i) {
        html += "<section class=\"beam\" id=\"" + beamAnchor(i) +
                "\" style=\"page: " + beamAnchor(i) + "\">\n";
        appendBookBody(html, project.beams[i]);
        html += "</section>\n";
    }
    return html + "</body>\n</html>\n";
}

} // namespace tovrane::book
