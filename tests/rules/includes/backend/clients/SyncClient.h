#pragma once

#include "chain/models/TokenModel.h"
