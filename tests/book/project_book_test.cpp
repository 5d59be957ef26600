// A project's book: the summary a checker reads first, and each beam's pages
// as that beam's own book, headed by its member.

#include "../engine/step_matchers.h"
#include "book/calculation_book.h"
#include "book/project_book.h"

#include <gtest/gtest.h>

namespace tovrane::book {
namespace {

using test::inputsWith;

BookContent beam(std::string member, std::string vv, Edition edition = kDefaultEdition)
{
    BookContent content = bookOf(edition, CheckKind::General, inputsWith({{"vv", vv}}), false,
                                 "2002.09.0007", "2026-12-13");
    content.heading = {"综合楼", std::move(member), "张工"};
    return content;
}

ProjectBook threeBeams()
{
    // 100 kN passes, 250 kN exceeds Vu by GB 50010-2010, "abc" is no force.
    return {{"综合楼", {}, "张工"},
            {beam("KL-1", "100"), beam("KL-2 \"A\" <b>", "250", Edition::Gb50010_2010),
             beam("KL-3", "abc")},
            "2002.09.0007",
            "2026-12-13"};
}

std::string bodyOf(const std::string& page)
{
    const std::size_t start = page.find("<body>\n") + 7;
    return page.substr(start, page.find("</body>") - start);
}

std::size_t count(const std::string& text, std::string_view part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(ProjectBook, SummarisesEveryBeamAndMarksThoseThatFail)
{
    const ProjectBook project = threeBeams();
    EXPECT_EQ(beamVerdict(project.beams[0]), BeamVerdict::Passes);
    EXPECT_EQ(beamVerdict(project.beams[1]), BeamVerdict::Fails);
    EXPECT_EQ(beamVerdict(project.beams[2]), BeamVerdict::NotChecked);

    const std::string summary = renderProjectSummary(project);
    EXPECT_NE(summary.find("满足 1 根，不满足 1 根，输入有误 1 根"), std::string::npos);
    EXPECT_EQ(count(summary, "<tr class=\"failing\""), 2u);
    // The rows in the file's order: member, V, Vu, ρsv, ρsv,min, verdict.
    const std::size_t first = summary.find("<td class=\"member\">KL-1</td>");
    const std::size_t second = summary.find("KL-2 &quot;A&quot; &lt;b&gt;");
    const std::size_t third = summary.find("<td class=\"member\">KL-3</td>");
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    const auto numbers = [](std::initializer_list<std::string_view> texts) {
        std::string cells;
        for (const std::string_view text : texts)
            cells += "<td class=\"number\">" + std::string(text) + "</td>";
        return cells;
    };
    EXPECT_NE(summary.find(numbers({"100", "119.42", "0.2793", "0.0952"}) +
                           "<td class=\"number\"><b class=\"ok\">满足</b></td>"),
              std::string::npos);
    EXPECT_NE(summary.find(numbers({"abc", "—", "—", "—"}) +
                           "<td class=\"number\"><b class=\"fail\">输入有误</b></td>"),
              std::string::npos);
    EXPECT_EQ(summary.find("<b>"), std::string::npos); // the member's text stays text
}

// A seismic frame beam's end in a project: its row holds its results (Vb
// among them, which once overran the row's three boxes), and its book says
// that it does not hold the seismic check rather than judge it by the
// non-seismic comparisons.
// A seismic beam's row gives the force it was checked for (here Vb from the
// end moments, above the V typed), and its pages name the grade in their
// running head.
TEST(ProjectBook, HoldsASeismicBeamByTheForceItWasCheckedFor)
{
    BookContent seismic = bookOf(Edition::Gb50010_2010, CheckKind::General,
                                 inputsWith({{"seismic", "2"},
                                             {"vv", "40"},
                                             {"ln", "6900"},
                                             {"mbl", "-50"},
                                             {"mbr", "40"},
                                             {"vgb", "30"}}),
                                 false, "2002.09.0007", "2026-12-13");
    seismic.heading.member = "KL-1";
    const ProjectBook project{{"综合楼", {}, "张工"}, {seismic}, "2002.09.0007", "2026-12-13"};
    EXPECT_NE(renderProjectSummary(project).find("<td class=\"number\">45.65</td>"
                                                 "<td class=\"number\">93.25</td>"),
              std::string::npos);
    const std::string page = renderProjectBook(project);
    EXPECT_NE(page.find("@top-right { content: \"构件：KL-1　抗震二级\"; "), std::string::npos);
    EXPECT_NE(page.find("梁端剪力设计值</h2>"), std::string::npos);
}

// Each beam's pages are its own book, word for word, on pages named after it
// whose running head names its member.
TEST(ProjectBook, GivesEachBeamItsOwnBookOnPagesHeadedByItsMember)
{
    const ProjectBook project = threeBeams();
    const std::string html = renderProjectBook(project);
    for (std::size_t i = 0; i < project.beams.size(); ++i) {
        const std::string name = "beam-" + std::to_string(i + 1);
        const std::size_t section =
            html.find("<section class=\"beam\" id=\"" + name + "\" style=\"page: " + name + "\">");
        ASSERT_NE(section, std::string::npos) << name;
        const std::string own = bodyOf(renderCalculationBook(project.beams[i]));
        EXPECT_EQ(html.substr(html.find('\n', section) + 1, own.size()), own) << name;
        EXPECT_NE(html.find("<a href=\"#" + name + "\">"), std::string::npos) << name;
    }
    EXPECT_NE(html.find("@page beam-2 {\n  @top-left { content: \"工程：综合楼\"; "),
              std::string::npos);
    EXPECT_NE(html.find("@top-right { content: \"构件：KL-2 \\22 A\\22  \\3C b\\3E \"; "),
              std::string::npos);
    // The summary's pages name no member.
    EXPECT_NE(html.find("@page {\n  @top-left { content: \"工程：综合楼\"; "), std::string::npos);
    EXPECT_NE(html.find("@top-right { content: \"\"; "), std::string::npos);
}

} // namespace
} // namespace tovrane::book
