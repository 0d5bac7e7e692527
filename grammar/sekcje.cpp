#include "grammar/sekcje.h"
