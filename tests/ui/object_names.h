// SPDX-FileCopyrightText: 2026 Vandrel developers
// SPDX-License-Identifier: MIT

#pragma once

// The boxes of calc/box_names.h as the window's object names.
#include "calc/box_names.h"
#include "ui/form1.h"

#include <QStringList>

#include <functional>

inline QStringList objectNames(const auto& boxes, auto nameOf)
{
    QStringList list;
    for (const auto& box : boxes)
        list << ui::fromUtf8(std::invoke(nameOf, box));
    return list;
}

inline const QStringList inputBoxNames = objectNames(calc::inputBoxes, &calc::InputBox::name);
inline const QStringList resultBoxNames = objectNames(calc::resultBoxes, std::identity{});
