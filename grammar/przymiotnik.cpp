#include "grammar/przymiotnik.h"
