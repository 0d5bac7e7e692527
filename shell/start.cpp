#include "shell/interfejs.h"
