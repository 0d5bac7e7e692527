#include "composer/frazy.h"
