// The side windows' rows, as both front ends build them: what each element
// names is there to be built and found, a window of checks shows its checks
// and boxes and no other window does, and what a window's view gives has a
// place declared for it.

#include "form/side_window.h"

#include "form/beam_end.h"
#include "form/session_windows.h"
#include "form/window_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace tovrane::form {
namespace {

struct SideCase {
    const char* window;
    Edition edition;
    // Inputs under which the window shows all it can: lines, notes, what it hands.
    void (*fill)(DesignInputs& inputs);
};

// clang-format off
const SideCase kCases[] = {
    {"beamEnd", Edition::Gb50010_2010, [](DesignInputs& in) { in.seismic = "2"; in.ln = "6900"; in.mbl = "-413";
                                                               in.mbr = "400"; in.vgb = "110"; }},
    {"torsion", Edition::Gb50010_2002, [](DesignInputs& in) { in.vv = "85"; in.t = "20"; }},
    {"column",  Edition::Gb50010_2010, [](DesignInputs& in) { in.vv = "170"; in.nn = "712"; in.hn = "3000"; }},
};
// clang-format on

class SideWindowRows : public testing::TestWithParam<SideCase> {
protected:
    const SideWindowRow& row() const { return *findSideWindow(GetParam().window); }

    std::vector<const SideElement*> ofKind(ElementKind kind) const
    {
        std::vector<const SideElement*> found;
        for (const SideElement& element : row().elements) {
            if (element.kind == kind)
                found.push_back(&element);
        }
        return found;
    }
};

// Fields are inputs the session keeps beside the main window's controls (the
// page sends those with every beam); the widgets are found by unique names;
// a Hand button hands into a control of the main window; its command opens it.
TEST_P(SideWindowRows, NamesWhatTheBuildersFind)
{
    std::set<std::string> names;
    for (const SideElement& element : row().elements) {
        const std::string name = element.kind == ElementKind::Result
                                     ? std::string(resultBoxName(element.box))
                                     : std::string(element.name);
        EXPECT_TRUE(names.insert(name).second) << name;
        if (element.kind == ElementKind::Field) {
            const std::optional<InputField> field = findInputField(element.name);
            ASSERT_TRUE(field) << element.name;
            EXPECT_NE(field->scope, FieldScope::EveryCheck) << element.name;
        }
        if (element.kind == ElementKind::Button && element.action == ButtonAction::Hand) {
            const std::optional<InputField> into = findInputField(element.into);
            ASSERT_TRUE(into) << element.into;
            EXPECT_EQ(into->scope, FieldScope::EveryCheck) << element.into;
        }
    }
    EXPECT_FALSE(fieldsOf(row()).empty()); // typing starts at its first field
    EXPECT_EQ(sideWindowOpenedBy(row().opener), &row());
}

// A window of checks shows each of its checks and boxes once, in its order,
// with its 保存数据 and 计算过程; a window without a track of results (F4)
// has none of them.
TEST_P(SideWindowRows, ShowsTheChecksOfItsTrackOnly)
{
    const SessionWindow* checks = windowOfChecks(row());
    std::vector<CheckKind> run;
    std::set<ButtonAction> actions;
    for (const SideElement* button : ofKind(ElementKind::Button)) {
        actions.insert(button->action);
        if (button->action == ButtonAction::Check)
            run.push_back(button->check);
    }
    std::vector<ResultBox> boxes;
    for (const SideElement* result : ofKind(ElementKind::Result))
        boxes.push_back(result->box);
    if (!checks) {
        EXPECT_TRUE(run.empty());
        EXPECT_TRUE(boxes.empty());
        EXPECT_FALSE(actions.contains(ButtonAction::Save));
        return;
    }
    std::vector<CheckKind> ofTrack;
    for (const CheckButton& button : checks->checks)
        ofTrack.push_back(button.kind);
    std::vector<ResultBox> boxesOfTrack;
    for (const WindowResult& result : checks->results)
        boxesOfTrack.push_back(result.box);
    EXPECT_EQ(run, ofTrack);
    EXPECT_EQ(boxes, boxesOfTrack);
    EXPECT_TRUE(actions.contains(ButtonAction::Save));
    EXPECT_TRUE(actions.contains(ButtonAction::Working));
}

// Every text the view gives has its line or drawing, lines have their
// table, and what it hands its button; none of the window's lines of text
// is left without something to say under full inputs, but one that hides.
TEST_P(SideWindowRows, GivesAPlaceToAllItsViewShows)
{
    DesignInputs inputs = openingInputs();
    GetParam().fill(inputs);
    const SideView view = row().show(GetParam().edition, CheckKind::General, inputs);
    std::set<std::string> declared;
    for (const SideElement& element : row().elements) {
        if (element.kind == ElementKind::Text || element.kind == ElementKind::Drawing)
            declared.insert(element.name);
    }
    for (const auto& [name, text] : view.texts)
        EXPECT_TRUE(declared.contains(name)) << name;
    for (const SideElement* text : ofKind(ElementKind::Text)) {
        if (!text->hiddenWhenEmpty) {
            EXPECT_TRUE(view.texts.contains(text->name)) << text->name;
        }
    }
    EXPECT_EQ(!view.lines.empty(), ofKind(ElementKind::Table).size() == 1);
    const bool hands = std::ranges::any_of(ofKind(ElementKind::Button), [](const SideElement* b) {
        return b->action == ButtonAction::Hand;
    });
    EXPECT_EQ(!view.handed.empty(), hands);
}

INSTANTIATE_TEST_SUITE_P(Rows, SideWindowRows, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SideCase>& param) {
                             return std::string(param.param.window);
                         });

// Every side window is a case above, the windows of checks among them.
TEST(SideWindows, EachIsTestedAndFoundByNameAndCommand)
{
    std::set<std::string> tested;
    for (const SideCase& c : kCases)
        tested.insert(c.window);
    for (const SideWindowRow* row : sideWindows()) {
        EXPECT_TRUE(tested.contains(row->name)) << row->name;
        EXPECT_EQ(findSideWindow(row->name), row);
    }
    for (const SessionWindow& window : sessionWindows()) {
        if (isSideWindow(window)) {
            EXPECT_TRUE(std::ranges::find(sideWindows(), window.side) != sideWindows().end());
        }
    }
    EXPECT_EQ(sideWindowOpenedBy(Command::Working), nullptr);
}

// F4's view is its working's: the notes one a line, Vb what it hands to V.
TEST(SideWindows, BeamEndViewIsItsWorking)
{
    DesignInputs inputs = openingInputs();
    kCases[0].fill(inputs);
    const BeamEndView working = beamEndView(Edition::Gb50010_2010, CheckKind::General, inputs);
    const SideView view = beamEndSideView(Edition::Gb50010_2010, CheckKind::General, inputs);
    ASSERT_GE(working.notes.size(), 2u);
    std::string notes = working.notes[0];
    for (std::size_t i = 1; i < working.notes.size(); ++i)
        notes += "\n" + working.notes[i];
    EXPECT_EQ(view.texts.at("notes"), notes);
    EXPECT_EQ(view.lines, working.lines);
    EXPECT_EQ(view.handed, working.vb);
    EXPECT_EQ(view.handed, "251.39");
}

} // namespace
} // namespace tovrane::form
