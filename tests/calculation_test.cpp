// SPDX-FileCopyrightText: 2026 Vandrel developers
// SPDX-License-Identifier: MIT

// Whole runs through the text interface, as the window makes them.
#include "calc/box_names.h"
#include "calc/calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace box = calc::box;

using Texts = std::map<std::string, std::string>;
using Writes = std::vector<std::pair<std::string, std::string>>;

Texts defaultTexts()
{
    return {{box::windPressure, "0.4"},
            {box::columnSpacing, "6"},
            {box::wallWeight, "0.3"},
            {box::fy, "235"},
            {box::f, "215"},
            {box::fv, "125"},
            {box::b, "200"},
            {box::h, "400"},
            {box::tf, "10"},
            {box::tw, "6"},
            {box::height, "9"},
            {box::bracingSpacing, "6"}};
}

struct Outcome {
    Writes writes;
    std::optional<calc::Fault> fault;
};

Outcome run(const Texts& changes, int mode = calc::SimplySupported)
{
    Texts texts = defaultTexts();
    for (const auto& [box, text] : changes)
        texts[box] = text;
    Outcome r;
    r.fault = calc::runCalculation(
        texts, mode, [&](const std::string& box, const std::string& text) { r.writes.emplace_back(box, text); });
    return r;
}

struct WholeRun {
    const char* name;
    Texts changes;
    int mode;
    std::vector<std::string> shown; // in the order of calc::resultBoxes
};

void PrintTo(const WholeRun& c, std::ostream* os)
{
    *os << c.name;
}

class WholeRunTest : public testing::TestWithParam<WholeRun> { };

TEST_P(WholeRunTest, WritesAllFiveBoxesInOrder)
{
    const WholeRun& c = GetParam();
    const Outcome r = run(c.changes, c.mode);
    ASSERT_FALSE(r.fault.has_value());
    ASSERT_EQ(r.writes.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(r.writes[i].first, calc::resultBoxes[i]);
        EXPECT_EQ(r.writes[i].second, c.shown[i]) << calc::resultBoxes[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calculation, WholeRunTest,
    testing::Values(
        WholeRun{"Defaults", {}, 1, {" 39.02", " 61.66", " 443.7", " 5.4", " 1666.6"}},
        WholeRun{"DefaultsCantilever", {}, 2, {" 152.99", " 238.23", " 443.7", " 52.6", " 171.1"}},
        WholeRun{"ThinWeb", {{box::tw, "3"}}, 1, {" 43.15", " 66.27", " 363.1", " 5.9", " 1525.4"}},
        WholeRun{"WholeWebCompressed",
                 {{box::tw, "3"}, {box::windPressure, "0.02"}, {box::wallWeight, "2.0"}},
                 1,
                 {" 16.52", " 37.02", " 363.1", " .3", " 30000"}},
        WholeRun{"DeepSlenderWeb",
                 {{box::h, "800"}, {box::tw, "4"}, {box::windPressure, "0.6"}},
                 1,
                 {" 30.11", " 59.58", " 503", " 1.8", " 5000"}},
        WholeRun{"ShortBracing", {{box::bracingSpacing, "3"}}, 1, {" 39.02", " 42.35", " 443.7", " 5.4", " 1666.6"}},
        WholeRun{"Q345", {{box::fy, "345"}}, 1, {" 39.02", " 84.51", " 443.7", " 5.4", " 1666.6"}},
        WholeRun{"TallCantilever",
                 {{box::height, "12"}, {box::bracingSpacing, "4"}},
                 2,
                 {" 290.02", " 348.37", " 591.6", " 178.4", " 67.2"}},
        // Any mode other than 1 is a cantilever.
        WholeRun{"UnknownModeIsCantilever", {}, 7, {" 152.99", " 238.23", " 443.7", " 52.6", " 171.1"}},
        // Strengths f and fv are only shown to the user; no result depends on them.
        WholeRun{"DesignStrengthsIgnored",
                 {{box::f, "abc"}, {box::fv, "-1E300"}},
                 1,
                 {" 39.02", " 61.66", " 443.7", " 5.4", " 1666.6"}},
        // Text as typed: padding, a unit after the number, a full-width Chinese input method.
        WholeRun{
            "TypedTexts",
            {{box::windPressure, " 0.4 "}, {box::columnSpacing, "6m"}, {box::wallWeight, "０。３"}, {box::h, "&H190"}},
            1,
            {" 39.02", " 61.66", " 443.7", " 5.4", " 1666.6"}},
        // Suction instead of pressure runs through the same formulas with no check of sign; the
        // deflection −5.4807 mm rounds down to −5.5 and the ratio follows it.
        WholeRun{"NegativeWind", {{box::windPressure, "-0.4"}}, 1, {"-35.93", "-53.24", " 443.7", "-5.5", "-1636.4"}}),
    [](const testing::TestParamInfo<WholeRun>& info) { return std::string(info.param.name); });

struct FaultCase {
    const char* name;
    Texts changes;
    int mode;
    calc::Fault fault;
    std::size_t resultsBeforeFault;
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class FaultTest : public testing::TestWithParam<FaultCase> { };

TEST_P(FaultTest, StopsWhereTheFaultHappensKeepingEarlierResults)
{
    const FaultCase& c = GetParam();
    const Outcome r = run(c.changes, c.mode);
    ASSERT_TRUE(r.fault.has_value());
    EXPECT_EQ(*r.fault, c.fault);
    ASSERT_EQ(r.writes.size(), c.resultsBeforeFault);
    for (std::size_t i = 0; i < r.writes.size(); ++i)
        EXPECT_EQ(r.writes[i].first, calc::resultBoxes[i]);
    for (const auto& [box, text] : r.writes) {
        EXPECT_EQ(text.find("inf"), std::string::npos) << box;
        EXPECT_EQ(text.find("nan"), std::string::npos) << box;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calculation, FaultTest,
    testing::Values(
        FaultCase{"NoLoadAtAll", {{box::windPressure, "0"}, {box::wallWeight, "0"}}, 1, calc::Fault::DivisionByZero, 0},
        FaultCase{"NoWindGivesZeroDeflection", {{box::windPressure, "0"}}, 1, calc::Fault::DivisionByZero, 4},
        FaultCase{"NoBracingSpacing", {{box::bracingSpacing, "0"}}, 1, calc::Fault::DivisionByZero, 1},
        FaultCase{"YieldStrengthNotANumber", {{box::fy, "abc"}}, 1, calc::Fault::DivisionByZero, 0},
        FaultCase{"NegativeYieldStrength", {{box::fy, "-235"}}, 1, calc::Fault::InvalidArgument, 0},
        FaultCase{"NoWeb", {{box::tw, "0"}}, 1, calc::Fault::DivisionByZero, 0},
        FaultCase{"NoDepth", {{box::h, "0"}}, 2, calc::Fault::DivisionByZero, 0},
        FaultCase{"FlangeDoublingOverflows", {{box::tf, "1E308"}}, 1, calc::Fault::Overflow, 0},
        FaultCase{"HeightBeyondDoubleRange", {{box::height, "1E400"}}, 1, calc::Fault::Overflow, 0},
        FaultCase{"StrengthBeyondDoubleRange", {{box::fv, "-1E400"}}, 1, calc::Fault::Overflow, 0},
        FaultCase{"HexBeyondDoubleRange", {{box::b, "&H" + std::string(300, 'F')}}, 1, calc::Fault::Overflow, 0},
        // Pure suction bending: the two web edge stresses cancel under the compressed depth.
        FaultCase{"SuctionWithoutWallWeight",
                  {{box::windPressure, "-0.4"}, {box::wallWeight, "0"}},
                  1,
                  calc::Fault::DivisionByZero,
                  0},
        FaultCase{"HugeWindOverflowsAStress", {{box::windPressure, "1E300"}}, 1, calc::Fault::Overflow, 0},
        // h³ of the second moment of area is the first value beyond range.
        FaultCase{"DeepSectionOverflowsAPower", {{box::h, "1E103"}}, 1, calc::Fault::Overflow, 0},
        // Boxes are read in order and epsilon is formed as soon as fy is read: f and fv come
        // before it, the plate sizes and the height after it.
        FaultCase{"StrengthsBeforeEpsilon", {{box::fy, "0"}, {box::fv, "1E400"}}, 1, calc::Fault::Overflow, 0},
        FaultCase{
            "EpsilonBeforePlateSizes", {{box::fy, "-235"}, {box::b, "1E400"}}, 1, calc::Fault::InvalidArgument, 0},
        FaultCase{
            "EpsilonBeforeLaterBoxes", {{box::fy, "0"}, {box::height, "1E400"}}, 1, calc::Fault::DivisionByZero, 0}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(Calculation, MissingBoxesReadAsEmpty)
{
    std::vector<std::string> boxes;
    const auto fault
        = calc::runCalculation({}, 1, [&](const std::string& box, const std::string&) { boxes.push_back(box); });
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(*fault, calc::Fault::DivisionByZero); // 235 / fy with fy = 0
    EXPECT_TRUE(boxes.empty());
}

// Each input box fills a field of its own: two boxes sharing a field would leave a number unread.
TEST(Calculation, EachInputBoxFillsAFieldOfItsOwn)
{
    Texts texts;
    for (std::size_t i = 0; i < calc::inputBoxes.size(); ++i)
        texts[std::string(calc::inputBoxes[i].name)] = std::to_string(i + 1);
    const calc::DesignInput in = calc::readDesignInput(texts, calc::SimplySupported);
    for (std::size_t i = 0; i < calc::inputBoxes.size(); ++i)
        EXPECT_EQ(in.*calc::inputBoxes[i].field, double(i + 1)) << calc::inputBoxes[i].name;
}

TEST(Calculation, CheckResultHoldsTheRoundedNumbersOfAStoppedRun)
{
    calc::DesignInput in = calc::readDesignInput(defaultTexts(), 1);
    in.windPressure = 0;
    calc::CheckResult result;
    const auto fault = calc::checkColumn(in, result, [](const std::string&, const std::string&) { /* no boxes */ });
    ASSERT_EQ(fault, calc::Fault::DivisionByZero);
    EXPECT_EQ(result.selfWeight, 443.7);
    EXPECT_EQ(result.deflection, 0.0);
    EXPECT_FALSE(result.spanRatio.has_value());
}

} // namespace
