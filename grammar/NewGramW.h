// SPDX-License-Identifier: GPL-3.0-or-later
// The grammar engine: the lexicon with its built-in words, the dictionary's
// section handlers, the stem helpers and the inflection of nouns, adjectives
// and verbs.
#pragma once

#include "grammar/cstr.h"
#include "grammar/czasownik.h"
#include "grammar/przyimek.h"
#include "grammar/przymiotnik.h"
#include "grammar/rzeczownik.h"
#include "grammar/sekcje.h"
#include "grammar/slownik.h"
#include "grammar/tematy.h"
