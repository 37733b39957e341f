#include "engine/core/trackable.h"
