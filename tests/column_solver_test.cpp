// SPDX-FileCopyrightText: 2026 Vandrel developers
// SPDX-License-Identifier: MIT

// The displayed deflection against CalculiX, a finite-element solver nobody here wrote, on a
// shell model of the column: no beam formula enters the test. The web and both flanges are
// plates on their mid-surfaces, the wind is a pressure on one flange whose line load is the
// calculation's own q, and the solver is asked for the column's deflection where the
// calculation takes it: at mid-height of a column on fork supports, at the free end of a
// cantilever whose base is held at every node.
//
// How far the two may differ, for the columns generated below (H from 20 to 30 times h, flange
// area 0.6 to 1.2 times the web's, tf at most h/15, a displayed deflection of 10 mm or more):
//   solver / shown = (1 + shear) · (Ix / Ix of the plates) · (δ / shown) · (1 ± mesh)
// - shear: the web's shear deformation, which the beam formula leaves out, adds
//   k·(E/G)·Ix/(hw·tw·H²), with E/G = 2·(1 + ν) = 2.6 and k = 9.6 on fork supports, 4 for the
//   cantilever: at most 4.2 % and 1.7 % over these columns;
// - overlap: mid-surface plates meet at the flanges' mid-planes, so the web runs on through half
//   of each flange and the flanges sit tf/2 further out than their inner faces: the plates' Ix
//   is above the section's by 0.5 % to 3.2 %;
// - rounding: the box shows δ rounded down to 0.1 mm unless within 0.01 mm of the next tenth,
//   δ − 0.09 ≤ shown ≤ δ + 0.01, which is +0.9 % to −0.1 % at 10 mm;
// - mesh: quadratic shells, 4 across the web and each flange and 40 along the column, move by
//   less than 0.1 % when refined to 6 and 80.
// Hence 0.965 to 1.055 on fork supports and 0.965 to 1.030 for the cantilever. A cantilever
// taken as eight times the simply supported deflection shows 1/1.2 of what it should (a ratio
// of 1.16 or more), and an Ix without the web's own term is at least 11 % too small over these
// sections (a ratio of 0.94 or less): each fails every case of its kind.
#include "calc/box_names.h"
#include "calc/calculation.h"
#include "calc/gross_section.h"
#include "splitmix64.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace box = calc::box;

struct Column {
    double b, h, tf, tw;          // plates [mm]
    double height;                // H [m]
    double windPressure, spacing; // w0 [kN/m²], s [m]
    int mode;
};

// How a case is named where the test runner lists it.
void PrintTo(const Column& c, std::ostream* out)
{
    *out << (c.mode == calc::SimplySupported ? "简支" : "悬臂") << " b " << c.b << " h " << c.h << " tf " << c.tf
         << " tw " << c.tw << " H " << c.height << " w0 " << c.windPressure << " s " << c.spacing;
}

struct Band {
    double low, high;
};
#ifdef VANDREL_CCX
const char* const solverProgram = VANDREL_CCX;
#else
const char* const solverProgram = nullptr;
#endif

const Band forkSupports{0.965, 1.055};
const Band cantilever{0.965, 1.030};

std::map<std::string, std::string> texts(const Column& c)
{
    const auto text = [](double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    };
    return {{box::windPressure, text(c.windPressure)},
            {box::columnSpacing, text(c.spacing)},
            {box::wallWeight, "0.3"},
            {box::fy, "235"},
            {box::f, "215"},
            {box::fv, "125"},
            {box::b, text(c.b)},
            {box::h, text(c.h)},
            {box::tf, text(c.tf)},
            {box::tw, text(c.tw)},
            {box::height, text(c.height)},
            {box::bracingSpacing, "3"}};
}

// The deflection the window shows for the column [mm], if the run gets that far.
std::optional<double> shownDeflection(const Column& c)
{
    std::optional<double> shown;
    calc::runCalculation(texts(c), c.mode, [&](const std::string& box, const std::string& text) {
        if (box == box::deflection)
            shown = calc::parseNumber(text);
    });
    return shown;
}

// Slender columns of realistic proportions, the same on every run.
std::vector<Column> generatedColumns()
{
    vandrel_test::SplitMix64 random(20261213);
    const auto pick = [&](double low, double high, double step) {
        const auto steps = static_cast<std::uint64_t>(std::lround((high - low) / step)) + 1;
        return low + static_cast<double>(random.next() % steps) * step;
    };
    std::vector<Column> columns;
    while (columns.size() < 14) {
        Column c{};
        c.h = pick(300, 800, 50);
        c.b = pick(150, 0.8 * c.h, 25);
        c.tf = pick(8, 20, 2);
        c.tw = pick(6, 12, 2);
        c.height = std::round(c.h * pick(20, 30, 0.5) / 100) / 10;
        c.windPressure = pick(0.3, 0.9, 0.05);
        c.spacing = pick(4, 9, 0.5);
        c.mode = columns.size() % 2 == 0 ? calc::SimplySupported : calc::Cantilever;
        const double flangeOverWeb = (c.b * c.tf) / ((c.h - 2 * c.tf) * c.tw);
        if (flangeOverWeb < 0.6 || flangeOverWeb > 1.2 || c.tf > c.h / 15 || shownDeflection(c).value_or(0) < 10)
            continue;
        columns.push_back(c);
    }
    return columns;
}

// Writes the column as a CalculiX input: x across the flanges, y along the web, z up the column;
// lengths in mm, forces in N. Each plate is meshed with 8-node shells (S8R) on a grid of
// half-element points; the web's nodes at the measured height form the set MEASURE.
std::string shellModel(const Column& c, double lineLoad /* [N/m] */)
{
    constexpr int acrossElements = 4, alongElements = 40;
    const int top = 2 * alongElements, measured = c.mode == calc::SimplySupported ? alongElements : top;
    const double d = c.h - c.tf, length = c.height * 1000;
    struct Plate {
        const char* name;
        double x0, y0, dx, dy; // the plate's first point and the step to the next [mm]
        double thickness;
    };
    const double webStep = d / (2 * acrossElements), flangeStep = c.b / (2 * acrossElements);
    const Plate plates[] = {{"WEB", 0, -d / 2, 0, webStep, c.tw},
                            {"LOADED", -c.b / 2, d / 2, flangeStep, 0, c.tf},
                            {"FREE", -c.b / 2, -d / 2, flangeStep, 0, c.tf}};
    // Where the web meets a flange, the two share their nodes.
    std::map<std::tuple<long, long, int>, int> ids;
    std::ostringstream nodes, elements;
    std::vector<int> held, axial, measure;
    nodes.precision(10);
    const auto node = [&](const Plate& p, int a, int k) {
        const double x = p.x0 + a * p.dx, y = p.y0 + a * p.dy;
        const auto [it, added]
            = ids.try_emplace({std::lround(x * 1000), std::lround(y * 1000), k}, static_cast<int>(ids.size()) + 1);
        if (added) {
            nodes << it->second << ',' << x << ',' << y << ',' << k * length / top << '\n';
            const bool web = p.dx == 0;
            // Fork supports hold the web's ends across and along the wind, and its middle
            // lengthwise at the foot; a cantilever's base is held at every node.
            if (c.mode == calc::SimplySupported ? web && (k == 0 || k == top) : k == 0)
                held.push_back(it->second);
            if (web && k == 0 && a == acrossElements)
                axial.push_back(it->second);
            if (web && k == measured)
                measure.push_back(it->second);
        }
        return it->second;
    };
    int element = 0;
    for (const Plate& p : plates) {
        elements << "*ELEMENT,TYPE=S8R,ELSET=" << p.name << '\n';
        for (int a = 0; a < 2 * acrossElements; a += 2) {
            for (int k = 0; k < top; k += 2) {
                elements << ++element;
                for (const auto& [da, dk] : {std::pair{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 0}, {2, 1}, {1, 2}, {0, 1}})
                    elements << ',' << node(p, a + da, k + dk);
                elements << '\n';
            }
        }
    }
    const auto set = [](const char* name, const std::vector<int>& members) {
        std::string text = std::string("*NSET,NSET=") + name + '\n';
        for (const int id : members)
            text += std::to_string(id) + '\n';
        return text;
    };
    std::ostringstream model;
    model.precision(10);
    model << "*NODE\n"
          << nodes.str() << elements.str() << set("HELD", held) << set("AXIAL", axial)
          << set("MEASURE", measure)
          // Steel's modulus as the codes give it, written here rather than taken from the
          // calculation, so that a slip in the calculation's is caught.
          << "*MATERIAL,NAME=STEEL\n*ELASTIC\n206000,0.3\n";
    for (const Plate& p : plates)
        model << "*SHELL SECTION,ELSET=" << p.name << ",MATERIAL=STEEL\n" << p.thickness << '\n';
    model << (c.mode == calc::SimplySupported ? "*BOUNDARY\nHELD,1,2\nAXIAL,3,3\n" : "*BOUNDARY\nHELD,1,3\n")
          << "*STEP\n*STATIC\n*DLOAD\nLOADED,P," << lineLoad / 1000 / c.b
          << "\n*NODE PRINT,NSET=MEASURE\nU\n*END STEP\n";
    return model.str();
}

// The solver's deflection of the web at the measured height, averaged over its nodes [mm].
double solverDeflection(const Column& c)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vandrel-ccx-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "no folder for the solver under " << std::filesystem::temp_directory_path();
        return 0;
    }
    const std::filesystem::path dir = pattern;
    std::ofstream(dir / "column.inp") << shellModel(c, calc::designActions(calc::readDesignInput(texts(c), c.mode)).q);
    const std::string command
        = "cd '" + dir.string() + "' && " + std::string(solverProgram) + " -i column >solver.log 2>&1";
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << "CalculiX failed; its output is in " << (dir / "solver.log").string();
        return 0;
    }
    std::ifstream dat(dir / "column.dat");
    std::string line;
    double sum = 0;
    int count = 0;
    while (std::getline(dat, line)) {
        std::istringstream fields(line);
        int id;
        double ux, uy, uz;
        if (fields >> id >> ux >> uy >> uz) {
            sum += std::abs(uy);
            ++count;
        }
    }
    std::filesystem::remove_all(dir);
    // A read that found fewer nodes than the web has is a failure, never a deflection.
    EXPECT_EQ(count, 9) << "displacements read from the solver's column.dat";
    return count == 0 ? 0 : sum / count;
}

class ColumnSolverTest : public testing::TestWithParam<Column> { };

TEST_P(ColumnSolverTest, ShownDeflectionAgreesWithTheSolver)
{
    if (solverProgram == nullptr)
        GTEST_SKIP() << "no CalculiX (ccx) on this machine; Debian 13 packages none";
    const Column& c = GetParam();
    const std::optional<double> shown = shownDeflection(c);
    ASSERT_TRUE(shown.has_value());
    const double solver = solverDeflection(c), ratio = solver / *shown;
    const Band band = c.mode == calc::SimplySupported ? forkSupports : cantilever;
    PrintTo(c, &std::cout);
    std::cout << ": shown " << *shown << " mm, solver " << solver << " mm, solver/shown " << ratio << " (allowed "
              << band.low << " to " << band.high << ")\n";
    EXPECT_GE(ratio, band.low);
    EXPECT_LE(ratio, band.high);
}

INSTANTIATE_TEST_SUITE_P(Generated, ColumnSolverTest, testing::ValuesIn(generatedColumns()),
                         [](const testing::TestParamInfo<Column>& info) {
                             return (info.param.mode == calc::SimplySupported ? "Simple" : "Cantilever")
                                    + std::to_string(info.index);
                         });

} // namespace
