#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# Runs a command with the variables that sign with the throw-away keys of scripts/signing_keys.sh.
#
#     with_keys.sh KEYS-FOLDER COMMAND...
set -euo pipefail
mapfile -t keys <"$1/keys.env"
exec env "${keys[@]}" "${@:2}"
