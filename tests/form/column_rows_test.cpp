// The one column a narrow screen lays the window out in: every control of
// every frame has exactly one place in it, each input and result beside a
// label of its own frame, so a control added to the window without a place
// in the column, or a label named wrongly, shows here.

#include "form/control_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tovrane::form {
namespace {

const ControlDescription* find(const std::string& name)
{
    for (const ControlDescription& control : controls()) {
        if (name == control.name)
            return &control;
    }
    return nullptr;
}

bool isFrame(const char* name)
{
    const ControlDescription* control = find(name);
    return control != nullptr && control->kind == ControlKind::Frame;
}

TEST(ColumnRows, PlaceEveryControlOfTheFramesOnce)
{
    std::map<std::string, int> places;
    for (const ColumnRow& row : columnRows()) {
        const ControlDescription* control = find(row.control);
        ASSERT_NE(control, nullptr) << row.control;
        ++places[row.control];
        const bool button = control->kind == ControlKind::PushButton;
        EXPECT_EQ(row.label == nullptr, button)
            << row.control << ": a box has a label, a button none";
        for (const char* label : {row.label, row.unit}) {
            if (label == nullptr)
                continue;
            const ControlDescription* caption = find(label);
            ASSERT_NE(caption, nullptr) << label;
            EXPECT_EQ(caption->kind, ControlKind::Label) << label;
            EXPECT_STREQ(caption->parent, control->parent) << label << " beside " << row.control;
            ++places[label];
        }
    }
    for (const ControlDescription& control : controls()) {
        if (isFrame(control.parent))
            EXPECT_EQ(places[control.name], 1) << control.name;
        else
            EXPECT_EQ(places.count(control.name), 0u) << control.name << " is not in a frame";
    }
}

} // namespace
} // namespace tovrane::form
