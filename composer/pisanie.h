// The verse composer: random choices, phrase builders and verse lines.
#pragma once

#include "composer/frazy.h"
#include "composer/losowanie.h"
#include "composer/wers.h"
