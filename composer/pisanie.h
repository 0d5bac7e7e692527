// SPDX-License-Identifier: GPL-3.0-or-later
// The verse composer: random choices, phrase builders and verse lines.
#pragma once

#include "composer/frazy.h"
#include "composer/losowanie.h"
#include "composer/wers.h"
