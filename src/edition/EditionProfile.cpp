/*
 * Defines the process-wide profile, built from its member initialisers.
 */
#include "edition/EditionProfile.h"

EditionProfile g_profile;
