#include "grammar/tematy.h"
