// SPDX-FileCopyrightText: 2026 Vandrel developers
// SPDX-License-Identifier: MIT

#pragma once

// Constants that more than one step of the check uses.

namespace calc {

inline constexpr double wallLoadFactor = 1.2; // load factor on the wall weight (axial force)
inline constexpr double windLoadFactor = 1.4; // load factor on wind (bending moment)

inline constexpr double elasticModulusMpa = 206000; // steel's modulus of elasticity [MPa]
// The same in N/m², for the deflection; the product is exact: 2.06e11.
inline constexpr double elasticModulusSi = elasticModulusMpa * 1e6;
static_assert(elasticModulusSi == 2.06e11);

} // namespace calc
