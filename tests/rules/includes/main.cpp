#include "app/root/GameInstaller.h"
