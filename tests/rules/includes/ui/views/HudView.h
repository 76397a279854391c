#pragma once

#include "app/Timer.h"
#include "chain/models/TokenModel.h"
