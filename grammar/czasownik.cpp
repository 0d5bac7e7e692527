#include "grammar/czasownik.h"
