// The page's requests by named fields: what is read, and what is refused as
// the page's own mistake rather than taken for some other beam.

#include "outputs/page_request.h"

#include <gtest/gtest.h>

namespace tovrane::outputs {
namespace {

TEST(PageRequest, ReadsACheckByItsNamedFields)
{
    const auto request = PageRequest::read(
        R"({"code": "gb50010-2010", "check": "concentrated", "inputs": {"vv": "150", "aa": "900"},
            "index": 2, "withDesign": true, "date": "2026-12-13"})");
    ASSERT_TRUE(request);
    const std::optional<CheckRequest> check = request->check();
    ASSERT_TRUE(check);
    EXPECT_EQ(check->edition, Edition::Gb50010_2010);
    EXPECT_EQ(check->kind, CheckKind::Concentrated);
    DesignInputs expected = openingInputs(); // a field not named keeps its opening text
    expected.vv = "150";
    expected.aa = "900";
    EXPECT_EQ(check->inputs, expected);
    EXPECT_EQ(request->number("index"), 2);
    EXPECT_TRUE(request->flag("withDesign"));
    EXPECT_FALSE(request->flag("absent"));
    EXPECT_EQ(request->text("date"), "2026-12-13");
    EXPECT_EQ(request->text("index"), std::nullopt); // a number is not a text
}

TEST(PageRequest, RefusesWhatIsNotOneObjectOfFields)
{
    for (const char* text : {"", "not json", "[1, 2]", R"("code")", R"({"code": "gbj10-89")",
                             R"({"nested": {"a": 1}})", R"({"inputs": {"vv": 150}})",
                             R"({"list": ["a"]})", R"({"code": null})"})
        EXPECT_FALSE(PageRequest::read(text)) << text;
}

TEST(PageRequest, GivesNoCheckForAnUnknownCodeCheckOrField)
{
    for (const char* text :
         {R"({"check": "general"})", R"({"code": "gbj10-89"})",
          R"({"code": "gb50010-1989", "check": "general"})",
          R"({"code": "gbj10-89", "check": "bending"})",
          R"({"code": "gbj10-89", "check": "general", "inputs": {"width": "200"}})"}) {
        const auto request = PageRequest::read(text);
        ASSERT_TRUE(request) << text;
        EXPECT_FALSE(request->check()) << text;
    }
}

} // namespace
} // namespace tovrane::outputs
