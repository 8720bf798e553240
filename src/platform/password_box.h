#pragma once
class QLineEdit;

// Makes box show an "x" for every character typed, whatever the style's own
// masking character, as every password box of the program does.
void maskPasswordBox(QLineEdit *box);
