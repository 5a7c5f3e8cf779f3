#include "FigureFixture.h"
