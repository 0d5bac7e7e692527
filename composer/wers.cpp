#include "composer/wers.h"
