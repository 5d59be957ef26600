// Which edition offers which family, asked by every front end: the table of
// answers, and the editions a refusal points to.

#include "engine/check_family.h"

#include <gtest/gtest.h>

#include <optional>

namespace tovrane {
namespace {

using Answer = std::optional<NotOffered>;

struct OfferCase {
    Edition edition;
    Family family;
    int grade;
    Answer expected;
};

TEST(Offer, AnswersByTheEditionsClausesThenTheGrade)
{
    constexpr Answer yes = std::nullopt;
    constexpr Answer noClauses = NotOffered::NoClauses;
    constexpr Answer nonSeismic = NotOffered::NonSeismic;
    // clang-format off
    const OfferCase cases[] = {
        {Edition::Gbj10_89,     Family::Shear,        0, yes},
        {Edition::Gbj10_89,     Family::SeismicEnd,   2, noClauses},
        {Edition::Gbj10_89,     Family::ShearTorsion, 0, noClauses},
        // The clauses are asked first: GBJ 10-89 has none for either question.
        {Edition::Gbj10_89,     Family::ShearTorsion, 2, noClauses},
        {Edition::Gb50010_2002, Family::SeismicEnd,   1, yes},
        {Edition::Gb50010_2010, Family::SeismicEnd,   4, yes},
        {Edition::Gb50010_2002, Family::ShearTorsion, 0, yes},
        {Edition::Gb50010_2010, Family::ShearTorsion, 3, nonSeismic},
    };
    // clang-format on
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(std::string(editionName(c.edition)) + " " +
                     std::string(familyRow(c.family).name) + " " + std::to_string(c.grade));
        EXPECT_EQ(offer(c.edition, c.family, c.grade), c.expected);
    }
}

TEST(Offer, NamesTheEditionsThatOfferAFamily)
{
    EXPECT_EQ(offeringTitles(Family::SeismicEnd), "GB 50010-2002 或 GB 50010-2010");
    EXPECT_EQ(offeringNames(Family::ShearTorsion), "gb50010-2002 or gb50010-2010");
    EXPECT_EQ(offeringNames(Family::Shear), "gbj10-89, gb50010-2002 or gb50010-2010");
}

} // namespace
} // namespace tovrane
