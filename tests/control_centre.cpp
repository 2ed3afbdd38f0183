// SPDX-FileCopyrightText: 2026 Vandrel developers
// SPDX-License-Identifier: MIT

// Prints the middle of a control of the window, "X Y" in pixels from the top-left corner of its
// client area, for the scripts that click it (scripts/harness.sh).
#include "form/form1_layout.h"
#include "form/twips.h"

#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: control_centre NAME\n";
        return 2;
    }
    const form::ControlSpec* control = form::findControl(argv[1]);
    if (control == nullptr) {
        std::cerr << "control_centre: the window has no control " << argv[1] << '\n';
        return 1;
    }
    const form::PixelRect placed = form::placedOnWindow(*control);
    std::cout << placed.left + (placed.width / 2) << ' ' << placed.top + (placed.height / 2) << '\n';
    return 0;
}
