/*
 * Defines the single App object that the header declares extern.
 */
#include "common/app_state.h"

AppState App;
