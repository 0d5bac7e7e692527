// SPDX-License-Identifier: GPL-3.0-or-later
// The verse composer: its state, phrase builders, verse lines and stanzas.
#pragma once

#include "composer/frazy.h"
#include "composer/kompozytor.h"
#include "composer/strofa.h"
#include "composer/wers.h"
