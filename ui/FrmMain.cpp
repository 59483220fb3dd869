#include "ui/FrmMain.h"
