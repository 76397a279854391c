#pragma once

#include "app/root/GameInstaller.h"
#include "town/models/AreaModel.h"
