#pragma once

#include "economy/models/TradeModel.h"
