// SPDX-FileCopyrightText: 2026 Vandrel developers
// SPDX-License-Identifier: MIT

#include "calc/serviceability.h"

#include "calc/checked_real.h"
#include "calc/design_constants.h"

namespace calc {

namespace {
constexpr double steelDensity = 7850; // [kg/m³]
} // namespace

double selfWeight(const DesignInput& in, const GrossSection& gross)
{
    return ((Real(gross.A) * in.height) * steelDensity).value();
}

double deflection(const DesignInput& in, const GrossSection& gross, const Actions& actions)
{
    // 5·q·H⁴/384 is the mid-span deflection of a simply supported span; 5·q·H⁴/40 = q·H⁴/8 is the
    // tip deflection of a cantilever fixed at its base (E·I·w'''' = q, w = w' = 0 at the base,
    // w'' = w''' = 0 at the tip), 9.6 times as much. The program this one replaces divided by 48,
    // eight times the simply supported value, which understated the cantilever's deflection by a
    // sixth; 1.0.0 did the same. The numerator stays 5·q·H⁴ so that both share one order of
    // operations.
    const double divisor = in.supportMode == SimplySupported ? 384 : 40;
    const Real q = actions.q, H = in.height;
    const Real deltaMetres = ((((5 * q) * pow(H, 4)) / divisor) / elasticModulusSi) / gross.Ix;
    return (deltaMetres * 1000).value();
}

double spanRatio(double height, double roundedDeflection)
{
    // Height in m over deflection in mm, scaled so that both are in mm.
    return ((Real(height) / roundedDeflection) * 1000).value();
}

} // namespace calc
