#pragma once
class MainWindowForm;

// The window's dark look: style sheets in their fixed order and the
// white item backgrounds of the parameter combo boxes.
void applyStyling(MainWindowForm *ui);
