#include "grammar/rzeczownik.h"
