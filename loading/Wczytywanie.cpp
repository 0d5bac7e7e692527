#include "loading/Wczytywanie.h"
