// SPDX-FileCopyrightText: 2026 Vandrel developers
// SPDX-License-Identifier: MIT

#pragma once

// The boxes of calc/box_names.h as the window's object names.
#include "calc/box_names.h"

#include <QStringList>

#include <functional>
#include <string_view>

inline QStringList objectNames(const auto& boxes, auto nameOf)
{
    QStringList list;
    for (const auto& box : boxes) {
        const std::string_view name = std::invoke(nameOf, box);
        list << QString::fromUtf8(name.data(), qsizetype(name.size()));
    }
    return list;
}

inline const QStringList inputBoxNames = objectNames(calc::inputBoxes, &calc::InputBox::name);
inline const QStringList resultBoxNames = objectNames(calc::resultBoxes, std::identity{});
