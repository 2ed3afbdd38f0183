// SPDX-FileCopyrightText: 2026 Vandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "calc/design_input.h"

#include <array>
#include <string_view>

// The names of the window's boxes the calculation reads and writes: the window's table of
// controls, the calculation, the tests and the benchmarks all take them from here. Plain
// character arrays, so that a name serves as a std::string, a string view or a Qt string alike.
namespace calc {

namespace box {

// Input boxes
inline constexpr char windPressure[] = "TxtWind";
inline constexpr char columnSpacing[] = "TxtSpace";
inline constexpr char wallWeight[] = "TxtDead";
inline constexpr char fy[] = "txtfy";
inline constexpr char f[] = "TxtF";
inline constexpr char fv[] = "TxtFv";
inline constexpr char b[] = "Txtb";
inline constexpr char h[] = "Txth";
inline constexpr char tf[] = "Txttf";
inline constexpr char tw[] = "Txttw";
inline constexpr char height[] = "TxtHeight";
inline constexpr char bracingSpacing[] = "TxtSSpace";

// Result boxes
inline constexpr char stressInPlane[] = "TxtStressx";
inline constexpr char stressOutOfPlane[] = "TxtStressy";
inline constexpr char selfWeight[] = "TxtDeadweight";
inline constexpr char deflection[] = "TxtDeflection";
inline constexpr char spanRatio[] = "TxtRatio";

} // namespace box

// The field of DesignInput that a box fills.
using InputField = double DesignInput::*;

struct InputBox {
    std::string_view name;
    InputField field;
};

// Each input box and the field it fills, in the order a run reads them.
inline constexpr std::array<InputBox, 12> inputBoxes = {{
    {box::windPressure, &DesignInput::windPressure},
    {box::columnSpacing, &DesignInput::columnSpacing},
    {box::wallWeight, &DesignInput::wallWeight},
    {box::fy, &DesignInput::fy},
    {box::f, &DesignInput::f},
    {box::fv, &DesignInput::fv},
    {box::b, &DesignInput::b},
    {box::h, &DesignInput::h},
    {box::tf, &DesignInput::tf},
    {box::tw, &DesignInput::tw},
    {box::height, &DesignInput::height},
    {box::bracingSpacing, &DesignInput::bracingSpacing},
}};

// The result boxes in the order a run writes them.
inline constexpr std::array<std::string_view, 5> resultBoxes
    = {box::stressInPlane, box::stressOutOfPlane, box::selfWeight, box::deflection, box::spanRatio};

} // namespace calc
