// F4 梁端剪力设计值: what the window shows of a frame beam's end, by edition,
// grade and the inputs given.

#include "form/beam_end.h"

#include "engine/stirrup_design.h"
#include "form/design_texts.h"
#include "form/window_texts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tovrane::form {
namespace {

// The example beam of a published design text (GB 50010-2010, grade 2,
// 300 × 650, a 40, C25, fyv 300, ln 6.9 m, ΣMb 813 kN·m, VGb 110 kN), which
// gives Vb = 251.39 kN.
DesignInputs exampleBeam(std::string grade)
{
    DesignInputs inputs = openingInputs();
    inputs.b = "300";
    inputs.h = "650";
    inputs.a = "40";
    inputs.c = "25";
    inputs.fyv = "300";
    inputs.s = "100";
    inputs.seismic = std::move(grade);
    inputs.ln = "6900";
    inputs.mbl = "-413";
    inputs.mbr = "400";
    inputs.vgb = "110";
    return inputs;
}

const TableLine* lineOf(const BeamEndView& view, std::string_view symbol)
{
    const auto found = std::ranges::find(view.lines, symbol, &TableLine::symbol);
    return found == view.lines.end() ? nullptr : &*found;
}

TEST(BeamEnd, WorksOutVbAndTheHingeZoneAsTheWorkingWritesThem)
{
    const BeamEndView view =
        beamEndView(Edition::Gb50010_2010, CheckKind::General, exampleBeam("2"));
    EXPECT_EQ(view.notice, "");
    EXPECT_EQ(view.vb, "251.39");
    const TableLine* vb = lineOf(view, "Vb");
    ASSERT_NE(vb, nullptr);
    EXPECT_EQ(vb->text, "ηvb × ΣMb / ln + VGb = 1.2 × 813 / 6.9 + 110 = 251.39 kN");
    EXPECT_EQ(vb->clause, "11.3.2");
    const TableLine* length = lineOf(view, "lh");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->text, "max(1.5 × h, 500) = max(1.5 × 650, 500) = 975 mm");
    for (const std::string_view symbol : {"ηvb", "ΣMb", "ln/h", "γRE", "sh,max", "dh,min"})
        EXPECT_NE(lineOf(view, symbol), nullptr) << symbol;
    // The leg spacing and the inputs left empty are said beside the lines.
    EXPECT_TRUE(std::ranges::any_of(view.notes, [](const std::string& note) {
        return note.find("肢距不宜大于 250 mm") != std::string::npos;
    }));
}

// Nothing is worked out where the clauses or the inputs are missing; the
// window says why instead, in the check's own words where it has them.
TEST(BeamEnd, SaysWhyNothingIsWorkedOut)
{
    DesignInputs partly = exampleBeam("2");
    partly.vgb.clear();
    DesignInputs noMoments = exampleBeam("2");
    noMoments.mbl = noMoments.mbr = noMoments.vgb = "";
    noMoments.vv = "200";
    const struct {
        const char* name;
        Edition edition;
        DesignInputs inputs;
        std::string notice;
    } cases[] = {
        {"NoSeismicClauses", Edition::Gbj10_89, exampleBeam("2"),
         *familyRefusal(Edition::Gbj10_89, Family::SeismicEnd)},
        {"NoGradeChosen", Edition::Gb50010_2010, exampleBeam("0"),
         std::string(kNoSeismicGradeChosen)},
        {"SomeMomentInputsMissing", Edition::Gb50010_2002, partly, "vgb"},
    };
    for (const auto& c : cases) {
        const BeamEndView view = beamEndView(c.edition, CheckKind::General, c.inputs);
        EXPECT_NE(view.notice.find(c.notice), std::string::npos) << c.name << ": " << view.notice;
        EXPECT_TRUE(view.lines.empty()) << c.name;
        EXPECT_EQ(view.vb, "") << c.name;
    }
    // V typed without the moments: the hinge zone still, but no Vb to take.
    const BeamEndView typed = beamEndView(Edition::Gb50010_2010, CheckKind::General, noMoments);
    EXPECT_EQ(typed.vb, "");
    EXPECT_EQ(lineOf(typed, "Vb"), nullptr);
    EXPECT_NE(lineOf(typed, "sh,max"), nullptr);
}

// 配箍设计 of a seismic beam says its rows are the hinge zone's stirrups, how
// long the zone is and what spacing is allowed outside it.
TEST(BeamEnd, DesignNamesTheHingeZone)
{
    const DesignInputs seismic = exampleBeam("2");
    DesignInputs plain = seismic;
    plain.seismic = "0";
    plain.vv = "250";
    const auto summary = [](const DesignInputs& inputs) {
        return designSummary(CheckKind::General,
                             designStirrups(Edition::Gb50010_2010, CheckKind::General, inputs));
    };
    EXPECT_NE(summary(seismic).find(
                  "加密区长度 975 mm（梁两端各）；加密区以外箍筋间距不大于加密区间距的 2 倍"),
              std::string::npos)
        << summary(seismic);
    EXPECT_EQ(summary(plain).find("加密区"), std::string::npos);
}

} // namespace
} // namespace tovrane::form
