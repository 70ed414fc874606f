/*
 * Sounds the system alert and counts each call for tests to read.
 */
#include "ui/app/Beep.h"

#include <QApplication>

namespace {
int beeps = 0;
}

void Beep() {
  ++beeps;
  QApplication::beep();
}

int BeepCount() { return beeps; }
void ResetBeepCount() { beeps = 0; }
