#include "ui/styling.h"
void applyStyling(MainWindowForm *) {}
