#include "app/UniResources.h"
