#pragma once

#include "ui/views/HudView.h"
