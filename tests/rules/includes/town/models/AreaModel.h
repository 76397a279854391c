#pragma once

#include "world/models/PlotModel.h"
