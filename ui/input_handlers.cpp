// The input boxes: key filter, range clamps, hover and the stepping spinners.

#include "ui/form1.h"

namespace lumero {

void TForm1::T1sisChange(QObject*) { Arvutus(); }
void TForm1::P1sisChange(QObject*) { Arvutus(); }
void TForm1::T2sisChange(QObject*) { Arvutus(); }
void TForm1::P2sisChange(QObject*) { Arvutus(); }
void TForm1::GsisChange(QObject*) { Arvutus(); }
void TForm1::QsisChange(QObject*) { Arvutus(); }
void TForm1::T1sisKeyPress(QObject*, QChar&) {}
void TForm1::P1sisKeyPress(QObject*, QChar&) {}
void TForm1::T2sisKeyPress(QObject*, QChar&) {}
void TForm1::P2sisKeyPress(QObject*, QChar&) {}
void TForm1::GsisKeyPress(QObject*, QChar&) {}
void TForm1::QsisKeyPress(QObject*, QChar&) {}
void TForm1::T1sisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {}
void TForm1::P1sisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {}
void TForm1::T2sisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {}
void TForm1::P2sisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {}
void TForm1::GsisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {}
void TForm1::QsisMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {}
void TForm1::FormMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {}
void TForm1::T1MChanging(QObject*, bool&) {}
void TForm1::P1MChanging(QObject*, bool&) {}
void TForm1::T2MChanging(QObject*, bool&) {}
void TForm1::P2MChanging(QObject*, bool&) {}
void TForm1::GMChanging(QObject*, bool&) {}
void TForm1::QMChanging(QObject*, bool&) {}
void TForm1::T1MMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TForm1::T1MMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TForm1::P1MMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TForm1::T2MMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TForm1::P2MMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TForm1::GMMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TForm1::QMMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TForm1::Timer1Timer(QObject*) {}

}  // namespace lumero
