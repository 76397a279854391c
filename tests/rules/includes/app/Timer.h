#pragma once

#include "platform/async/Task.h"
