#pragma once

#include "auth/models/WalletModel.h"
