#include "speech/VorpethSpeech.h"
