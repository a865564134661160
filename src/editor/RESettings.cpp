#include "editor/RESettings.h"
