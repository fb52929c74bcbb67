// The window's elliptic outline, its banded background and the drag by the handle.

#include "ui/form1.h"

namespace lumero {

void TForm1::Ovaal() {}
void TForm1::FormPaint(QObject*) {}
void TForm1::FormMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TForm1::FormMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TForm1::MOVMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TForm1::MOVMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {}
void TForm1::MOVMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

}  // namespace lumero
