#include "app/EditionProfile.h"

EditionProfile g_profile;
