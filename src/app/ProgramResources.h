#pragma once
// The program's pictures live in a static library: whoever reads them first makes sure the
// library's resources are registered, also when no main window was made.
#include <QtGlobal>

inline void InitProgramResources() { Q_INIT_RESOURCE(skedra); }
