// A report module that has only its version label: the editor must not call what it lacks.
#include "Rexor.h"

extern "C" REXOR_API const char* OznaceniVerzeDLL(void) { return "falešný"; }
