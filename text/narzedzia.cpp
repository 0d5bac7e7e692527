#include "text/narzedzia.h"
