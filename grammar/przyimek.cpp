#include "grammar/przyimek.h"
