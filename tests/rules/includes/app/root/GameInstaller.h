#pragma once

#include "town/views/TownView.h"
