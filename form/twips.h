// SPDX-FileCopyrightText: 2026 Vandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "form/form1_layout.h"

namespace form {

// 15 twips to a logical pixel, rounded to the nearest pixel; the front end maps logical pixels to
// the screen (Qt's high-DPI scaling, the browser's CSS pixels), so the layout keeps its
// proportions everywhere.
constexpr int twipsToPixels(int twips)
{
    return (twips + 7) / 15;
}

struct PixelRect {
    int left, top, width, height;
};

constexpr PixelRect toPixels(const TwipRect& r)
{
    return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height)};
}

// Where a control stands on the window's client area, in pixels: its own place moved by that of
// each group box holding it, every one rounded to pixels on its own as the window places them.
constexpr PixelRect placedOnWindow(const ControlSpec& control)
{
    PixelRect placed = toPixels(control.rect);
    for (const ControlSpec* box = findControl(control.container); box != nullptr; box = findControl(box->container)) {
        const PixelRect origin = toPixels(box->rect);
        placed.left += origin.left;
        placed.top += origin.top;
    }
    return placed;
}

} // namespace form
