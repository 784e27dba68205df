#pragma once

// The whole kit, for screens and levels.

#include "Classes/kit/Chance.h"
#include "Classes/kit/KivActions.h"
#include "Classes/kit/KivNavigation.h"
#include "Classes/kit/KivNodes.h"
#include "Classes/kit/KivSound.h"
#include "Classes/kit/KivTimer.h"
#include "Classes/kit/Text.h"
