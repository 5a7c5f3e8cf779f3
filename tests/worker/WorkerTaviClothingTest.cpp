#include "WorkerFixture.h"
